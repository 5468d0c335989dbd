/*
 * Dialog that changes one user's password. The old password is checked against the stored hash,
 * then the new one is hashed and stored through the main connection. load opens that connection if
 * it is closed and must run before change. Closing the window clears every box and closes the
 * connection, and WA_DeleteOnClose then deletes the dialog.
 */
#include "admin/frm_changepassword.h"
#include "ui_frm_changepassword.h"

#include "admin/admin_store.h"
#include "app/shared/windowhelpers.h"
#include "admin/newpassword.h"
#include "app/framework/messages.h"
#include "core/session.h"
#include "core/passwords.h"
#include "app/shared/timeconnectionclass.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QSqlQuery>

namespace orvane {

Frm_ChangePassword::Frm_ChangePassword(const QString &userId, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::Frm_ChangePassword>()), m_userId(userId)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // The size is fixed at the layout's preferred size.
    setFixedSize(sizeHint());
    connect(ui->cmdchangechange, &QPushButton::clicked, this, &Frm_ChangePassword::change);
}

Frm_ChangePassword::~Frm_ChangePassword() = default;

void Frm_ChangePassword::load()
{
    if (!mainConnection().isOpen())
        mainConnection().Conopen();
    ui->txtuserid->setText(m_userId);
    // The stored password is a hash and is never put back into a box.
    ui->txtpassword->clear();
    ui->txtnewpass->clear();
    ui->txtconfirmpass->clear();
}

void Frm_ChangePassword::keyPressEvent(QKeyEvent *event)
{
    // Escape presses "Change", as the window was designed.
    if (event->key() == Qt::Key_Escape) {
        change();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Frm_ChangePassword::change()
{
    // requireText refuses an empty old password before any store query is made.
    if (!requireText(ui->txtpassword, QStringLiteral("Enter password")))
        return;
    const DbResult<QString> stored = admin::passwordHash(mainConnection().cn(), m_userId);
    if (!succeeded(stored))
        return;
    // The typed text is trimmed before it is verified, and the new password below is trimmed the
    // same way, so leading or trailing blanks never count.
    if (!verifyPassword(ui->txtpassword->text().trimmed(), *stored)) {
        Messages::info(QStringLiteral("Error: The Password you have entered is wrong ,Please enter "
                                      "the password correctly"));
        ui->txtpassword->clear();
        ui->txtpassword->setFocus();
        return;
    }
    // true from newPasswordRefused stops the change before anything is stored.
    if (newPasswordRefused(this, ui->txtnewpass, ui->txtconfirmpass))
        return;
    if (!succeeded(admin::setPasswordOfUser(mainConnection().cn(), m_userId,
                                            hashPassword(ui->txtnewpass->text().trimmed()))))
        return;
    Messages::info(QStringLiteral("Password Changed"));
    emit passwordChanged();
    // After a change the sign-in window is shown, and only then does this window close.
    showSignIn();
    close();
}

void Frm_ChangePassword::closeEvent(QCloseEvent *event)
{
    ui->txtpassword->clear();
    ui->txtnewpass->clear();
    ui->txtconfirmpass->clear();
    // Closes the main connection even if it was already open before load ran.
    mainConnection().close();
    QDialog::closeEvent(event);
}

} // namespace orvane

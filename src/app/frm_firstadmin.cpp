/*
 * Asks twice for a new administrator password and creates the administrator in the program
 * folder's database. ok() stays open on any refusal; on success it hides the dialog and emits
 * created(). cancel() and closing the window both end the program. m_done tells closeEvent whether
 * the window is leaving on purpose.
 */
#include "app/frm_firstadmin.h"
#include "ui_frm_firstadmin.h"

#include "app/framework/messages.h"
#include "core/passwords.h"
#include "core/programfolder.h"
#include "data/databasesetup.h"

#include <QCloseEvent>

namespace orvane {

Frm_FirstAdmin::Frm_FirstAdmin(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::Frm_FirstAdmin>())
{
    ui->setupUi(this);
    setFixedSize(sizeHint().expandedTo(QSize(420, 0)));
    connect(ui->cmdok, &QPushButton::clicked, this, &Frm_FirstAdmin::ok);
    connect(ui->cmdcancel, &QPushButton::clicked, this, &Frm_FirstAdmin::cancel);
}

Frm_FirstAdmin::~Frm_FirstAdmin() = default;

void Frm_FirstAdmin::ok()
{
    const QString password = ui->txtnewpass->text();
    // An empty problem text means the password length is accepted.
    if (const QString problem = passwordLengthProblem(password); !problem.isEmpty()) {
        Messages::info(problem);
        ui->txtnewpass->setFocus();
        ui->txtnewpass->selectAll();
        return;
    }
    if (ui->txtconfirmpass->text() != password) {
        Messages::info(QStringLiteral("Error: The New password and the Confirm password are not matching"));
        ui->txtnewpass->clear();
        ui->txtconfirmpass->clear();
        ui->txtnewpass->setFocus();
        return;
    }
    QString error;
    // On failure the dialog stays open with both boxes still filled, so the user can try again.
    if (!DatabaseSetup::createAdministrator(ProgramFolder::path(), password, &error)) {
        Messages::failure(error);
        return;
    }
    ui->txtnewpass->clear();
    ui->txtconfirmpass->clear();
    // Set before hide so that a close which follows is not taken as Cancel.
    m_done = true;
    hide();
    emit created();
}

void Frm_FirstAdmin::cancel()
{
    m_done = true;
    hide();
    Program::end(0);
}

void Frm_FirstAdmin::closeEvent(QCloseEvent *event)
{
    // Closing the window without an administrator is the same as Cancel.
    if (!m_done) {
        // The close is refused, and cancel() hides the window and ends the program instead.
        event->ignore();
        cancel();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace orvane

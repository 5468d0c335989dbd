/*
 * Dialog with which an administrator sets a new password for the employee given at construction,
 * without giving the old one. load opens the main connection and shows that employee's name in a
 * disabled list. change checks the user's group again, hashes the new password and stores it by
 * employee id. Closing clears the boxes and closes the connection.
 */
#include "admin/frm_forgotpw.h"
#include "ui_frm_forgotpw.h"

#include "admin/admin_store.h"
#include "app/shared/windowhelpers.h"
#include "admin/newpassword.h"
#include "app/framework/messages.h"
#include "core/passwords.h"
#include "core/session.h"
#include "app/shared/timesheetmodule.h"
#include "app/shared/timeconnectionclass.h"

#include <QCloseEvent>
#include <QSqlQuery>

namespace orvane {

Frm_ForgotPW::Frm_ForgotPW(const QString &empname, qint32 empid, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::Frm_ForgotPW>()), m_empname(empname), m_empid(empid)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(ui->Cmd_Change, &QPushButton::clicked, this, &Frm_ForgotPW::change);
}

Frm_ForgotPW::~Frm_ForgotPW() = default;

void Frm_ForgotPW::load()
{
    if (!mainConnection().isOpen())
        mainConnection().Conopen();
    // The list only shows whose password is being set; the target is always m_empid, never the
    // list's choice.
    ui->cmbempname->setEnabled(false);
    employeenames_list(ui->cmbempname, QString(), QStringLiteral("y"));
    ui->cmbempname->setPlaceholderText(QStringLiteral("Please Select Employee"));
    // With no name given, nothing is chosen and the placeholder shows.
    if (m_empname.isEmpty()) {
        ui->cmbempname->setCurrentIndex(-1);
        return;
    }
    int index = ui->cmbempname->findText(m_empname);
    if (index < 0) {
        // The current user is left out of the list but may still be chosen.
        ui->cmbempname->addItem(m_empname);
        index = ui->cmbempname->count() - 1;
    }
    ui->cmbempname->setCurrentIndex(index);
}

void Frm_ForgotPW::change()
{
    if (currentUser().empgroup != QLatin1String("Administrator")) {
        Messages::info(kOnlyAdministrators);
        return;
    }
    // Here the new password is hashed exactly as typed, without trimming.
    if (newPasswordRefused(this, ui->txtnewpass, ui->txtcnfpass))
        return;
    if (!succeeded(admin::setPasswordOfEmployee(mainConnection().cn(), m_empid, hashPassword(ui->txtnewpass->text()))))
        return;
    close();
}

void Frm_ForgotPW::closeEvent(QCloseEvent *event)
{
    ui->txtnewpass->clear();
    ui->txtcnfpass->clear();
    mainConnection().close();
    QDialog::closeEvent(event);
}

} // namespace orvane

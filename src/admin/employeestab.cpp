// The Employee tab of the administration window.
#include "admin/mainform.h"
#include "ui_mainform.h"

#include "app/shared/windowquery.h"
#include "admin/adminrules.h"
#include "admin/frm_changepassword.h"
#include "admin/frm_forgotpw.h"
#include "app/framework/messages.h"
#include "app/core/passwords.h"
#include "app/core/session.h"
#include "app/shared/timesheetmodule.h"
#include "app/shared/timeconnectionclass.h"

#include <QGuiApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace orvane {

void MainForm::enterEmployeeTab()
{
    ui->lstemp->clear();
    employees_listview(ui->lstemp);
    fitColumns(ui->lstemp);
    employee_combo_lists(ui->cmbgroup, ui->cmbdesg, ui->cmbloc, ui->cmbstatus);
    ui->cmbstatus->setCurrentIndex(-1);
    fillEmployeeIds();
}

void MainForm::fillEmployeeIds()
{
    ui->txtempid->clear();
    ui->txtempid->addItem(QStringLiteral("Add New"));
    ui->txtempid->addItems(queryColumn(m_connection->cn(),
                                       QStringLiteral("select empid from emptable where status <>'D' order by empid")));
    ui->txtempid->setCurrentIndex(-1);
    ui->txtempid->clearEditText();
}

void MainForm::employeeIdChosen(const QString &text)
{
    if (text == QLatin1String("Add New")) {
        m_addMode = true;
        QSqlQuery q(m_connection->cn());
        int next = 1;
        if (runQuery(q, QStringLiteral("select max(empid) from emptable")) && q.next())
            next = q.value(0).toInt() + 1;
        // The number replaces "Add New" before the box gives up the focus, so
        // leaving it never checks the list entry's text.
        ui->txtempid->setEditText(QString::number(next));
        ui->txtempuid->setEnabled(true);
        ui->txtpass->setEnabled(true);
        ui->txtempid->setEnabled(false);
        for (QLineEdit *box : {ui->txtempname, ui->txtempuid, ui->txtpass, ui->txtcname})
            box->clear();
        for (QComboBox *box : {ui->cmbgroup, ui->cmbdesg, ui->cmbloc}) {
            box->setCurrentIndex(-1);
            box->clearEditText();
        }
        ui->cmbstatus->setCurrentIndex(ui->cmbstatus->findText(QStringLiteral("A")));
        return;
    }
    QSqlQuery q(m_connection->cn());
    if (!runQuery(q, QStringLiteral("select empid, ename, userid, empgroup, designation, location, "
                                     "status, cname from emptable where empid = ?"),
                   {text.trimmed()}))
        return;
    if (q.next()) {
        ui->txtempid->setEditText(q.value(0).toString());
        ui->txtempname->setText(q.value(1).toString());
        ui->txtempuid->setText(q.value(2).toString());
        ui->cmbgroup->setEditText(q.value(3).toString());
        ui->cmbdesg->setEditText(q.value(4).toString());
        ui->cmbloc->setEditText(q.value(5).toString());
        ui->cmbstatus->setCurrentIndex(ui->cmbstatus->findText(q.value(6).toString()));
        ui->txtcname->setText(q.value(7).toString());
    }
    // The password box only ever takes a new employee's password.
    ui->txtpass->clear();
    ui->txtempuid->setEnabled(false);
    ui->txtpass->setEnabled(false);
    m_addMode = false;
}

void MainForm::employeeClicked(QTreeWidgetItem *item)
{
    if (!item || ui->lstemp->topLevelItemCount() == 0)
        return;
    m_addMode = false;
    empid = static_cast<qint16>(item->text(0).toInt());
    empname = item->text(1);
    userid = item->text(2);
    group = item->text(3);
    desg = item->text(4);
    Loc = item->text(5);
    status = item->text(6);
    cname = item->text(7);
    if (!item->text(0).isEmpty()) {
        ui->txtempid->setEditText(item->text(0));
        ui->txtempname->setText(empname);
        ui->txtempuid->setText(userid);
        ui->cmbgroup->setEditText(group);
        ui->cmbdesg->setEditText(desg);
        ui->cmbloc->setEditText(Loc);
        ui->cmbstatus->setCurrentIndex(ui->cmbstatus->findText(status));
        ui->txtcname->setText(cname);
    }
    ui->txtempid->setEnabled(true);
    ui->txtempuid->setEnabled(false);
    ui->txtpass->setEnabled(false);
    ui->txtpass->clear();
}

bool MainForm::employeeIdExists(const QString &id)
{
    QSqlQuery q(m_connection->cn());
    if (!runQuery(q, QStringLiteral("select empid from emptable ")))
        return false;
    while (q.next()) {
        if (q.value(0).toString() == id)
            return true;
    }
    return false;
}

bool MainForm::userIdExists(const QString &userId)
{
    QSqlQuery q(m_connection->cn());
    return runQuery(q, QStringLiteral("select 1 from emptable where trim(userid) = ? collate nocase"),
                     {userId})
        && q.next();
}

void MainForm::saveEmployee()
{
    if (!administratorSaving())
        return;
    const EmployeeEntry entry{ui->txtempid->currentText(), ui->txtempname->text(),
                              ui->txtempuid->text(),       ui->txtpass->text(),
                              ui->cmbgroup->currentText(), ui->cmbdesg->currentText(),
                              ui->cmbloc->currentText(),   ui->cmbstatus->currentText()};
    if (const auto problem = missingEmployeeField(entry, m_addMode)) {
        Messages::info(problem->message, problem->caption);
        if (!problem->focus.isEmpty()) {
            QWidget *box = findChild<QWidget *>(problem->focus);
            // Back on the tab in add mode the id box is empty and disabled:
            // open it again so that "Add New" can be chosen.
            if (box == ui->txtempid)
                box->setEnabled(true);
            box->setFocus();
        }
        return;
    }

    QSqlDatabase db = m_connection->cn();
    if (m_addMode) {
        if (employeeIdExists(entry.id)) {
            Messages::info(QStringLiteral("Employee ID already exists ,please enter other Employee ID"));
            ui->txtempid->setFocus();
            ui->txtempid->clearEditText();
            return;
        }
        // Sign-in, password changes and allocation find employees by user id.
        if (userIdExists(entry.userid.trimmed())) {
            Messages::info(QStringLiteral("User ID already exists ,please enter other User ID"),
                           QStringLiteral("User ID"));
            ui->txtempuid->setFocus();
            ui->txtempuid->selectAll();
            return;
        }
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const QString computer = ui->txtcname->text().trimmed();
        QSqlQuery q(db);
        const bool ok = runQuery(
            q,
            QStringLiteral("insert into emptable (ename, userid, password, empgroup, designation, "
                           "location, status, cname) values (?, ?, ?, ?, ?, ?, ?, ?)"),
            {entry.name.trimmed(), entry.userid.trimmed(), hashPassword(entry.password.trimmed()),
             entry.group.trimmed(), entry.designation.trimmed(), entry.location.trimmed(),
             entry.status.trimmed(), computer.isEmpty() ? QStringLiteral("Default") : computer});
        QGuiApplication::restoreOverrideCursor();
        if (!ok)
            return;
        ui->txtpass->clear();
    } else {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        QSqlQuery q(db);
        const bool ok = runQuery(
            q,
            QStringLiteral("update emptable set ename = ?, empgroup = ?, designation = ?, "
                           "location = ?, status = ?, cname = ? where empid = ?"),
            {entry.name, entry.group, entry.designation, entry.location, entry.status,
             ui->txtcname->text(), entry.id.trimmed()});
        QGuiApplication::restoreOverrideCursor();
        if (!ok)
            return;
    }

    ui->lstemp->clear();
    employees_listview(ui->lstemp);
    fitColumns(ui->lstemp);
    fillEmployeeIds();
    if (ui->txtempid->count() > 1) {
        ui->txtempid->setCurrentIndex(1);
        employeeIdChosen(ui->txtempid->itemText(1));
    }
    m_addMode = false;
    ui->txtempid->setEnabled(true);
    for (QLineEdit *box : {ui->txtempname, ui->txtempuid, ui->txtpass})
        box->clear();
}

void MainForm::openChangePassword()
{
    if (userid.isEmpty()) {
        Messages::info(QStringLiteral("Select an Employee from the list first"));
        ui->lstemp->setFocus();
        return;
    }
    if (m_changePassword)
        m_changePassword->close();
    m_changePassword = new Frm_ChangePassword(userid, this);
    m_changePassword->load();
    m_changePassword->show();
}

void MainForm::openForgotPassword()
{
    if (currentUser().empgroup != QLatin1String("Administrator")) {
        Messages::info(kOnlyAdministrators);
        return;
    }
    if (empid == 0) {
        Messages::info(QStringLiteral("Select an Employee from the list first"));
        ui->lstemp->setFocus();
        return;
    }
    if (m_forgotPassword)
        m_forgotPassword->close();
    m_forgotPassword = new Frm_ForgotPW(empname, empid, this);
    m_forgotPassword->load();
    m_forgotPassword->show();
}

} // namespace orvane

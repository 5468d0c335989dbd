// The Project Allocation tab of the administration window.
#include "admin/mainform.h"
#include "ui_mainform.h"

#include "app/shared/windowquery.h"
#include "app/core/conventions.h"
#include "app/framework/messages.h"
#include "app/core/session.h"
#include "app/shared/timeconnectionclass.h"
#include "data/transaction.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace orvane {

namespace {
QTreeWidgetItem *nameItem(const QString &name)
{
    auto *item = new QTreeWidgetItem;
    item->setText(0, name);
    return item;
}

bool validPosition(int position, const QTreeWidget *list)
{
    return position >= 0 && position < list->topLevelItemCount();
}
} // namespace

void MainForm::enterAllocationTab()
{
    ui->CmbPjNm->clear();
    ui->CmbPjNm->addItems(queryColumn(m_connection->cn(), QStringLiteral("select fqv_zv_project_name from project")));
    ui->CmbPjNm->setCurrentIndex(-1);
    ui->CmbPjNm->clearEditText();
    ui->LvEmpNam->clear();
    ui->LvAlcEmp->clear();
    m_employeeClicked = -1;
    m_allocatedClicked = -1;
    const QStringList names =
        queryColumn(m_connection->cn(), QStringLiteral("select ename from emptable where status <> 'D'"));
    for (const QString &name : names)
        ui->LvEmpNam->addTopLevelItem(nameItem(name.trimmed()));
}

QString MainForm::projectIdByName(const QString &name, bool *found)
{
    QSqlQuery q(m_connection->cn());
    const bool ok = runQuery(
                        q, QStringLiteral("select fqv_zv_project_id from project where fqv_zv_project_name = ?"),
                        {name})
        && q.next();
    if (found)
        *found = ok;
    return ok ? q.value(0).toString() : QString();
}

void MainForm::projectChange()
{
    if (!m_connection)
        return;
    ui->LvAlcEmp->clear();
    m_allocatedClicked = -1;
    const QString id = projectIdByName(ui->CmbPjNm->currentText());
    // Allocations in force, in the order they were made; resigned employees
    // stay listed while allocated.
    const QStringList names =
        queryColumn(m_connection->cn(),
                    QStringLiteral("select e.ename from allocation a "
                                   "join emptable e on e.empid = a.fqv_zv_empid "
                                   "where a.fqv_zv_project_id = ? and "
                                   "(a.fqv_zv_de_allocated_date is null or a.fqv_zv_de_allocated_date = '') "
                                   "order by a.rowid"),
                    {id});
    for (const QString &name : names)
        ui->LvAlcEmp->addTopLevelItem(nameItem(name));
}

bool MainForm::isAllocatedListed(const QString &name) const
{
    for (int i = 0; i < ui->LvAlcEmp->topLevelItemCount(); ++i) {
        if (ui->LvAlcEmp->topLevelItem(i)->text(0) == name)
            return true;
    }
    return false;
}

void MainForm::addEmployee()
{
    if (ui->CmbPjNm->currentText().trimmed().isEmpty()) {
        Messages::info(QStringLiteral("Select a Project Name first!"), kAppTitle);
        return;
    }
    if (!validPosition(m_employeeClicked, ui->LvEmpNam)) {
        Messages::info(QStringLiteral("Please Select an Employee Name to Add"),
                       QStringLiteral("Select an Employee Name"));
        ui->LvEmpNam->setFocus();
        return;
    }
    const QString name = ui->LvEmpNam->topLevelItem(m_employeeClicked)->text(0);
    if (ui->LvAlcEmp->topLevelItemCount() == 0) {
        ui->LvAlcEmp->addTopLevelItem(nameItem(name));
        return;
    }
    if (isAllocatedListed(name)) {
        // Said only when the employee also has an ended allocation here.
        QSqlQuery q(m_connection->cn());
        if (runQuery(q,
                      QStringLiteral("select 1 from emptable, allocation, project "
                                     "where emptable.ename = ? and emptable.empid = allocation.fqv_zv_empid "
                                     "and project.fqv_zv_project_name = ? "
                                     "and allocation.fqv_zv_project_id = project.fqv_zv_project_id "
                                     "and allocation.fqv_zv_allocated_date is not null "
                                     "and allocation.fqv_zv_de_allocated_date is not null"),
                      {name, ui->CmbPjNm->currentText().trimmed()})
            && q.next()) {
            Messages::info(QStringLiteral("Employee ") + name + QStringLiteral(" already Added to this Project List"),
                           kAppTitle, MsgIcon::None);
            ui->LvEmpNam->setFocus();
        }
        return;
    }
    ui->LvAlcEmp->addTopLevelItem(nameItem(name));
}

void MainForm::addEveryEmployee()
{
    ui->LvAlcEmp->clear();
    m_allocatedClicked = -1;
    for (int i = 0; i < ui->LvEmpNam->topLevelItemCount(); ++i)
        ui->LvAlcEmp->addTopLevelItem(nameItem(ui->LvEmpNam->topLevelItem(i)->text(0)));
}

void MainForm::deallocate()
{
    if (!administratorSaving())
        return;
    if (ui->LvAlcEmp->topLevelItemCount() == 0) {
        Messages::info(QStringLiteral("No Operation to perform now"), QStringLiteral("Empty List"));
        return;
    }
    if (!validPosition(m_allocatedClicked, ui->LvAlcEmp)) {
        Messages::info(QStringLiteral("Select an Employee Name from the List ")
                           + QStringLiteral("to De-allocate  from the Project"),
                       QStringLiteral("Employee Name"));
        ui->LvAlcEmp->setFocus();
        return;
    }
    if (Messages::ask(QStringLiteral("Do you want to De-allocate him from the Project?"),
                      QStringLiteral("Employee Name"), MsgButtons::OkCancel)
        != MsgAnswer::Ok) {
        ui->LvAlcEmp->setFocus();
        return;
    }
    const QString name = ui->LvAlcEmp->topLevelItem(m_allocatedClicked)->text(0);
    // Only an allocation in force ends; an entry added but never saved has none.
    QSqlQuery q(m_connection->cn());
    if (runQuery(q,
                  QStringLiteral("select allocation.rowid from emptable, allocation, project "
                                 "where emptable.ename = ? and emptable.empid = allocation.fqv_zv_empid "
                                 "and project.fqv_zv_project_name = ? "
                                 "and allocation.fqv_zv_project_id = project.fqv_zv_project_id "
                                 "and (allocation.fqv_zv_de_allocated_date is null "
                                 "or allocation.fqv_zv_de_allocated_date = '') "
                                 "order by allocation.rowid limit 1"),
                  {name, ui->CmbPjNm->currentText().trimmed()})
        && q.next()) {
        const QVariant row = q.value(0);
        QSqlQuery update(m_connection->cn());
        if (!runQuery(update,
                       QStringLiteral("update allocation set fqv_zv_de_allocated_date = ? where rowid = ?"),
                       {isoDate(QDate::currentDate()), row}))
            return;
    }
    delete ui->LvAlcEmp->takeTopLevelItem(m_allocatedClicked);
    m_allocatedClicked = -1;
}

void MainForm::saveAllocation()
{
    if (!administratorSaving())
        return;
    const QString projectName = ui->CmbPjNm->currentText();
    if (projectName.isEmpty()) {
        Messages::info(QStringLiteral("Please Select a Project from the List"),
                       QStringLiteral("Select Project Name"));
        ui->CmbPjNm->setFocus();
        return;
    }
    if (ui->LvAlcEmp->topLevelItemCount() == 0) {
        Messages::info(QStringLiteral("No Employees for allocation for this Project \n"
                                      "Add Employees to 'Allocated to Project List'"),
                       QStringLiteral("Select Project Name"));
        ui->LvEmpNam->setFocus();
        return;
    }
    bool projectFound = false;
    const QString projectId = projectIdByName(projectName, &projectFound);
    if (!projectFound) {
        Messages::info(QStringLiteral("There is no Project named ") + projectName
                           + QStringLiteral(" ,please select a Project from the List"),
                       QStringLiteral("Select Project Name"));
        ui->CmbPjNm->setFocus();
        return;
    }

    QSqlDatabase db = m_connection->cn();
    QSqlQuery q(db);
    // The allocating user is the signed-in employee.
    qint16 allocatedBy = currentUser().empid;
    if (runQuery(q, QStringLiteral("select empid from emptable where ename = ?"),
                  {currentUser().username})
        && q.next())
        allocatedBy = static_cast<qint16>(q.value(0).toInt());

    Transaction transaction(db);
    if (!transaction.status()) {
        Messages::failure(transaction.status().error().text);
        return;
    }
    const QString today = isoDate(QDate::currentDate());
    bool ok = true;
    for (int i = 0; ok && i < ui->LvAlcEmp->topLevelItemCount(); ++i) {
        const QString name = ui->LvAlcEmp->topLevelItem(i)->text(0);
        ok = runQuery(q, QStringLiteral("select empid from emptable where ename = ?"), {name});
        if (!ok || !q.next())
            continue;
        const QVariant employee = q.value(0);
        ok = runQuery(q,
                       QStringLiteral("select rowid, fqv_zv_de_allocated_date from allocation "
                                      "where fqv_zv_project_id = ? and fqv_zv_empid = ? "
                                      "order by rowid limit 1"),
                       {projectId, employee});
        if (!ok)
            break;
        QSqlQuery write(db);
        if (!q.next()) {
            ok = runQuery(write,
                           QStringLiteral("insert into allocation (fqv_zv_project_id, fqv_zv_empid, "
                                          "fqv_zv_allocated_by, fqv_zv_allocated_date) "
                                          "values (?, ?, ?, ?)"),
                           {projectId, employee, allocatedBy, today});
        } else if (!q.value(1).isNull() && !q.value(1).toString().isEmpty()) {
            // Re-activation keeps who allocated first and when.
            ok = runQuery(write,
                           QStringLiteral("update allocation set fqv_zv_de_allocated_date = null "
                                          "where rowid = ?"),
                           {q.value(0)});
        }
    }
    if (!ok) {
        transaction.rollback();
        return;
    }
    if (const DbStatus committed = transaction.commit(); !committed) {
        Messages::failure(committed.error().text);
        return;
    }
    Messages::info(QStringLiteral("Employee(s) Allocated to Project ") + projectName
                       + QStringLiteral("\nEmployee(s) ") + QStringLiteral("Successfully Allocated to Project ")
                       + projectName,
                   kAppTitle, MsgIcon::None);
    projectChange();
}

} // namespace orvane

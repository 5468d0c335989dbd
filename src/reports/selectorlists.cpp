/*
 * Builds the lists and single lookups that the report selectors offer, each as one SQL statement
 * read through readEntries, sql::scalar or sql::column. The functions share no state and can be
 * called in any order.
 */
#include "reports/selectorlists.h"

#include "data/projectlookup.h"
#include "data/sql.h"

#include <QSqlQuery>

namespace orvane::selector {

DbResult<ListEntries> employees(const QSqlDatabase &db)
{
    // Ordering by rowid keeps the employees in insertion order rather than by id or name.
    return readEntries(db, QStringLiteral("Reading the employee names"),
                           QStringLiteral("SELECT empid, ename FROM emptable ORDER BY rowid"));
}

DbResult<ListEntries> allocatedEmployees(const QSqlDatabase &db, const QString &projectId)
{
    // The inner join drops allocation rows whose employee id has no emptable row. An employee
    // allocated twice gives two entries.
    return readEntries(db, QStringLiteral("Reading the employees allocated to the project"),
                           QStringLiteral("SELECT e.empid, e.ename FROM allocation a "
                                          "JOIN emptable e ON e.empid = a.fqv_zv_empid "
                                          "WHERE a.fqv_zv_project_id = ? ORDER BY a.rowid"),
                           {projectId});
}

DbResult<bool> employeeExists(const QSqlDatabase &db, const QVariant &empid)
{
    const DbResult<QVariant> found =
        sql::scalar(db, QStringLiteral("Looking up the employee"),
                    QStringLiteral("SELECT 1 FROM emptable WHERE empid = ?"), {empid});
    // A failed query passes its error through. It is not read as "no such employee".
    if (!found)
        return found.error();
    // The selected 1 is never null, so a null result means no row matched.
    return !found->isNull();
}

DbResult<QStringList> workElementAttributes(const QSqlDatabase &db, bool leaveOutBlank)
{
    // %1 is either the trim test or empty. With leaveOutBlank, an attribute of "  " trims to ''
    // and is dropped. NULLs are dropped either way.
    return sql::column(db, QStringLiteral("Reading the attributes"),
                       QStringLiteral("SELECT DISTINCT fqv_wbs_com_act_attribute FROM tqvzv_pro_component "
                                      "WHERE fqv_wbs_com_act_attribute IS NOT NULL %1 "
                                      "ORDER BY fqv_wbs_com_act_attribute")
                           .arg(leaveOutBlank ? QStringLiteral("AND trim(fqv_wbs_com_act_attribute) <> ''")
                                              : QString()));
}

DbResult<QStringList> timesheetPhases(const QSqlDatabase &db)
{
    return sql::column(db, QStringLiteral("Reading the phases of the time entries"),
                       QStringLiteral("SELECT DISTINCT ts_description FROM timesheets ORDER BY ts_description"));
}

} // namespace orvane::selector

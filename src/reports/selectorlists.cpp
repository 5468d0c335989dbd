#include "reports/selectorlists.h"

#include "data/sql.h"

namespace orvane::selector {

DbResult<QStringList> projectNames(const QSqlDatabase &db)
{
    return sql::column(db, QStringLiteral("Reading the project names"),
                       QStringLiteral("SELECT fqv_zv_project_name FROM project ORDER BY rowid"));
}

DbResult<QStringList> employeeNames(const QSqlDatabase &db)
{
    return sql::column(db, QStringLiteral("Reading the employee names"),
                       QStringLiteral("SELECT ename FROM emptable ORDER BY rowid"));
}

DbResult<QStringList> allocatedEmployeeNames(const QSqlDatabase &db, const QString &projectId)
{
    return sql::column(db, QStringLiteral("Reading the employees allocated to the project"),
                       QStringLiteral("SELECT e.ename FROM allocation a JOIN emptable e ON e.empid = a.fqv_zv_empid "
                                      "WHERE a.fqv_zv_project_id = ? ORDER BY a.rowid"),
                       {projectId});
}

DbResult<QStringList> workElementAttributes(const QSqlDatabase &db, bool leaveOutBlank)
{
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

DbResult<QVariant> projectIdByName(const QSqlDatabase &db, const QString &name)
{
    return sql::scalar(db, QStringLiteral("Looking up the project"),
                       QStringLiteral("SELECT fqv_zv_project_id FROM project WHERE fqv_zv_project_name = ? "
                                      "ORDER BY rowid LIMIT 1"),
                       {name});
}

DbResult<QVariant> employeeIdByName(const QSqlDatabase &db, const QString &name)
{
    return sql::scalar(db, QStringLiteral("Looking up the employee"),
                       QStringLiteral("SELECT empid FROM emptable WHERE ename = ? ORDER BY rowid LIMIT 1"), {name});
}

} // namespace orvane::selector

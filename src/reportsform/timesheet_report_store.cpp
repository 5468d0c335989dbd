/*
 * Runs the read statements behind the report tabs on a connection the caller gives, each returning
 * its rows or the data layer's error so the window can report it. companyName, projects and
 * allocatedEmployees are single queries. choiceLists runs a fixed series of reads, then the
 * project and employee lists, and stops at the first that fails, returning nothing partial.
 */
#include "reportsform/timesheet_report_store.h"

#include "data/projectlookup.h"
#include "data/sql.h"

#include <QSqlQuery>
#include <QVariant>

namespace orvane::timesheetreport {

DbResult<std::optional<QString>> companyName(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    if (DbStatus s = sql::exec(q, QStringLiteral("read the company name"),
                               QStringLiteral("SELECT fqv_zv_companyname FROM tqvzv_companydetails "
                                              "ORDER BY rowid LIMIT 1"));
        !s)
        return s.error();
    // No row gives an empty optional, which callers tell apart from a failed read.
    return q.next() ? std::optional<QString>(q.value(0).toString()) : std::optional<QString>();
}

DbResult<QList<QPair<QString, QString>>> projects(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    if (DbStatus s = sql::exec(q, QStringLiteral("list the projects"),
                               QStringLiteral("SELECT fqv_zv_project_name, fqv_zv_project_id FROM project"));
        !s)
        return s.error();
    QList<QPair<QString, QString>> list;
    while (q.next())
        list.append({q.value(0).toString(), q.value(1).toString()});
    return list;
}

DbResult<ListEntries> allocatedEmployees(const QSqlDatabase &db, const QString &projectId)
{
    // The DISTINCT subquery lists an employee allocated several times only once; allocated ids
    // with no emptable row are dropped by the join.
    return readEntries(db, QStringLiteral("list the project's employees"),
                   QStringLiteral("SELECT e.empid, e.ename FROM (SELECT DISTINCT fqv_zv_empid FROM allocation "
                                  "WHERE fqv_zv_project_id = ?) a JOIN emptable e ON e.empid = a.fqv_zv_empid"),
                   {projectId});
}

DbResult<ChoiceLists> choiceLists(const QSqlDatabase &db)
{
    ChoiceLists lists;
    // Each simple column read is a target list, the purpose text passed with its statement, and
    // the statement, so one loop runs them all.
    const struct {
        QStringList *list;
        const char *purpose;
        const char *sql;
    } reads[] = {
        {&lists.techniques, "list the techniques", "SELECT fqv_tch_name FROM tqvzv_report_tech"},
        {&lists.managers, "list the project managers",
         "SELECT DISTINCT fqv_hv_pm FROM project WHERE fqv_hv_pm IS NOT NULL"},
        {&lists.phases, "list the phases", "SELECT DISTINCT fqv_zv_phase FROM tqvzv_task_master"},
        {&lists.tasks, "list the tasks", "SELECT DISTINCT fqv_zv_task FROM tqvzv_task_master"},
        {&lists.attributes, "list the attributes",
         "SELECT DISTINCT fqv_wbs_com_act_attribute FROM tqvzv_pro_component "
         "WHERE fqv_wbs_com_act_attribute IS NOT NULL"},
    };
    for (const auto &read : reads) {
        DbResult<QStringList> texts =
            sql::column(db, QString::fromLatin1(read.purpose), QString::fromLatin1(read.sql));
        // The first failure returns at once; lists filled before it are discarded with the local
        // result.
        if (!texts)
            return texts.error();
        *read.list = *texts;
    }
    DbResult<ListEntries> projects = projectNames(db);
    if (!projects)
        return projects.error();
    lists.projects = *projects;
    // Each employee with the id, so two of one name are both offered.
    DbResult<ListEntries> employees =
        readEntries(db, QStringLiteral("list the employees"),
                    QStringLiteral("SELECT empid, ename FROM emptable WHERE status <> 'D' ORDER BY rowid"));
    if (!employees)
        return employees.error();
    lists.employees = *employees;
    return lists;
}

} // namespace orvane::timesheetreport

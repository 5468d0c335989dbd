/*
 * Supplies what the estimate-copy window lists: the employees of a group, the projects allocated
 * to an employee that still lack an estimate, the other projects of a technique, and one project's
 * fields. Each function runs one select and returns its rows or the data layer's error.
 */
#include "estimation/services/addnew_project_store.h"

#include "data/projectlookup.h"
#include "data/sql.h"

#include <QSqlQuery>

namespace orvane::estimatecopy {

DbResult<QStringList> employeesOfGroup(const QSqlDatabase &db, const QString &group)
{
    // Rows with status 'D' are left out. A null status also fails the <> test in SQL and is left
    // out.
    return sql::column(db, QStringLiteral("list the employees"),
                       QStringLiteral("select ename from emptable where empgroup = ? and status <> 'D' "
                                      "order by rowid"),
                       {group});
}

DbResult<ListEntries> projectsToEstimate(const QSqlDatabase &db, const QVariant &empid)
{
    QSqlQuery q(db);
    if (DbStatus s = sql::exec(q, QStringLiteral("list the projects to estimate"),
                               QStringLiteral("select p.fqv_zv_project_id, p.fqv_zv_project_name from allocation a "
                                              "join project p on p.fqv_zv_project_id = a.fqv_zv_project_id "
                                              "where a.fqv_zv_empid = ? and (p.fqv_zv_estime is null "
                                              "or p.fqv_zv_estime = 0 or p.fqv_zv_estime = '') order by a.rowid"),
                               {empid});
        !s)
        return s.error();
    ListEntries once;
    QVariantList listed;
    // A project allocated more than once comes back on several join rows. The QVariant list keeps
    // the first one, in allocation order, and skips the rest; the contains() check is linear, so
    // the cost grows with the square of the row count.
    while (q.next()) {
        // Allocated twice: listed once.
        if (listed.contains(q.value(0)))
            continue;
        listed.append(q.value(0));
        once.append({q.value(0), q.value(1).toString()});
    }
    return once;
}

DbResult<ListEntries> projectsOfTechnique(const QSqlDatabase &db, const QString &technique, const QVariant &exceptId)
{
    // SQLite's "is not" compares nulls as values. A null exceptId therefore leaves out only
    // projects whose id is null.
    return readEntries(db, QStringLiteral("list the projects of the technique"),
                       QStringLiteral("select fqv_zv_project_id, fqv_zv_project_name from project "
                                      "where fqv_hv_est_tech = ? and fqv_zv_project_id is not ? "
                                      "order by fqv_zv_project_name"),
                       {technique, exceptId});
}

DbResult<std::optional<ProjectDetails>> projectDetails(const QSqlDatabase &db, const QVariant &id)
{
    QSqlQuery q(db);
    if (DbStatus s = sql::exec(q, QStringLiteral("read the project"),
                               QStringLiteral("select fqv_zv_project_id, fqv_hv_est_tech, fqv_zv_project_type, "
                                              "fqv_zv_project_incharge, fqv_hv_pm, fqv_hv_gl, "
                                              "fqv_zv_project_start_date, fqv_zv_project_end_date "
                                              "from project where fqv_zv_project_id = ?"),
                               {id});
        !s)
        return s.error();
    // An unknown id gives an empty optional, not an error. Start and end stay QVariants, so a null
    // date stays null.
    if (!q.next())
        return std::optional<ProjectDetails>();
    return std::optional<ProjectDetails>(ProjectDetails{q.value(0).toString(), q.value(1).toString(),
                                                        q.value(2).toString(), q.value(3).toString(),
                                                        q.value(4).toString(), q.value(5).toString(), q.value(6),
                                                        q.value(7)});
}

} // namespace orvane::estimatecopy

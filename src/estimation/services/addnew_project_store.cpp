#include "estimation/services/addnew_project_store.h"

#include "data/sql.h"

#include <QSqlQuery>

namespace orvane::estimatecopy {

DbResult<QStringList> employeesOfGroup(const QSqlDatabase &db, const QString &group)
{
    return sql::column(db, QStringLiteral("list the employees"),
                       QStringLiteral("select ename from emptable where empgroup = ? and status <> 'D' "
                                      "order by rowid"),
                       {group});
}

DbResult<QStringList> projectsToEstimate(const QSqlDatabase &db, const QVariant &empid)
{
    const DbResult<QStringList> names = sql::column(
        db, QStringLiteral("list the projects to estimate"),
        QStringLiteral("select p.fqv_zv_project_name from allocation a "
                       "join project p on p.fqv_zv_project_id = a.fqv_zv_project_id "
                       "where a.fqv_zv_empid = ? and (p.fqv_zv_estime is null or p.fqv_zv_estime = 0 "
                       "or p.fqv_zv_estime = '') order by a.rowid"),
        {empid});
    if (!names)
        return names;
    QStringList once;
    for (const QString &name : *names)
        if (!once.contains(name)) // allocated twice: listed once
            once << name;
    return once;
}

DbResult<QStringList> projectsOfTechnique(const QSqlDatabase &db, const QString &technique, const QString &exceptName)
{
    return sql::column(db, QStringLiteral("list the projects of the technique"),
                       QStringLiteral("select distinct fqv_zv_project_name from project "
                                      "where fqv_hv_est_tech = ? and fqv_zv_project_name <> ? "
                                      "order by fqv_zv_project_name"),
                       {technique, exceptName});
}

DbResult<std::optional<ProjectDetails>> projectDetails(const QSqlDatabase &db, const QString &name)
{
    QSqlQuery q(db);
    if (DbStatus s = sql::exec(q, QStringLiteral("read the project"),
                               QStringLiteral("select fqv_zv_project_id, fqv_hv_est_tech, fqv_zv_project_type, "
                                              "fqv_zv_project_incharge, fqv_hv_pm, fqv_hv_gl, "
                                              "fqv_zv_project_start_date, fqv_zv_project_end_date "
                                              "from project where fqv_zv_project_name = ? order by rowid limit 1"),
                               {name});
        !s)
        return s.error();
    if (!q.next())
        return std::optional<ProjectDetails>();
    return std::optional<ProjectDetails>(ProjectDetails{q.value(0).toString(), q.value(1).toString(),
                                                        q.value(2).toString(), q.value(3).toString(),
                                                        q.value(4).toString(), q.value(5).toString(), q.value(6),
                                                        q.value(7)});
}

} // namespace orvane::estimatecopy

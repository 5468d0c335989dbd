/*
 * Figure helpers for the effort distribution window, plus the queries it runs against the main
 * database: finding the signed-in employee, their allocated projects, a project's type and
 * estimate, its stored distribution or its type's phases, and the transaction that replaces the
 * stored distribution. Each query returns either its rows or the error from the sql helpers, so
 * callers can tell a failed query apart from one that found nothing.
 */
#include "planning/effort_split.h"

#include "core/conventions.h"
#include "data/sql.h"
#include "data/transaction.h"

#include <QSqlError>
#include <QSqlQuery>

namespace orvane {

QList<double> equalSplit(double estimate, int phases)
{
    QList<double> split;
    if (phases <= 0)
        return split;
    // Shares are not adjusted to add up to the estimate: 100 over 3 phases gives 33.33 three
    // times, 99.99 in all.
    const double share = roundHalfEven(estimate / phases, 2);
    for (int i = 0; i < phases; ++i)
        split.append(share);
    return split;
}

float assignedTotal(const QStringList &personDays)
{
    double total = 0;
    for (const QString &text : personDays)
        total += leadingNumber(text);
    // Summed in double precision and narrowed only once at the end.
    return static_cast<float>(total);
}

std::optional<double> assignedPercentage(float total, double estimate)
{
    // Written as a negation so that a NaN estimate also gives none.
    if (!(estimate > 0))
        return std::nullopt;
    // Example: 50 assigned of a 200 estimate gives 25.00.
    return roundHalfEven(static_cast<double>(total) / estimate * 100.0, 2);
}

QString phaseDaysText(double personDays)
{
    QString text = QString::number(roundHalfEven(personDays, 2), 'f', 2);
    // Only the zero before the point is dropped: 0.5 becomes ".50" and -0.25 becomes "-.25", while
    // 12.5 keeps its digits as "12.50".
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text;
}

DbResult<std::optional<int>> employeeIdOfUser(const QSqlDatabase &db, const QString &userId)
{
    // Both sides are upper-cased so the match ignores case; when several employees share the user
    // id, the earliest row wins.
    const DbResult<QVariant> id = sql::scalar(db, QStringLiteral("find the signed-in employee"),
                                              QStringLiteral("select empid from emptable where upper(userid) = upper(?) "
                                                             "order by rowid limit 1"),
                                              {userId});
    if (!id)
        return id.error();
    // A null result gives none; any other value is read as the id.
    return id->isNull() ? std::optional<int>() : std::optional<int>(id->toInt());
}

DbResult<QList<AllocatedProject>> allocatedProjects(const QSqlDatabase &db, int empid)
{
    QSqlQuery q(db);
    // The inner query keeps only allocations with no de-allocation date, null or empty, and folds
    // repeated allocations of one project into a single row ordered by its first. The left join
    // keeps projects missing from the project table, and the third column flags them.
    if (DbStatus s = sql::exec(q, QStringLiteral("list the allocated projects"),
                               QStringLiteral(
                                   "select a.fqv_zv_project_id, p.fqv_zv_project_name, p.fqv_zv_project_id is null "
                                   "from (select fqv_zv_project_id, min(rowid) as firstrow from allocation "
                                   "      where fqv_zv_empid = ? "
                                   "        and (fqv_zv_de_allocated_date is null or fqv_zv_de_allocated_date = '') "
                                   "      group by fqv_zv_project_id) a "
                                   "left join project p on p.fqv_zv_project_id = a.fqv_zv_project_id "
                                   "order by a.firstrow"),
                               {empid});
        !s)
        return s.error();
    QList<AllocatedProject> projects;
    while (q.next())
        projects.append({q.value(0).toString(),
                         q.value(2).toBool() ? std::optional<QString>() : std::optional<QString>(q.value(1).toString())});
    return projects;
}

DbResult<std::optional<PlannedProject>> plannedProject(const QSqlDatabase &db, const QVariant &id)
{
    QSqlQuery q(db);
    if (DbStatus s = sql::exec(q, QStringLiteral("read the project"),
                               QStringLiteral("select fqv_zv_project_id, fqv_zv_project_type, fqv_zv_estime from project "
                                              "where fqv_zv_project_id = ?"),
                               {id});
        !s)
        return s.error();
    // No matching project is not an error: it returns an empty optional.
    if (!q.next())
        return std::optional<PlannedProject>();
    // The estimate stays a QVariant so a null estimate is told apart from 0.
    return std::optional<PlannedProject>(PlannedProject{q.value(0).toString(), q.value(1).toString(), q.value(2)});
}

DbResult<QList<std::pair<QString, QVariant>>> storedDistribution(const QSqlDatabase &db,
                                                                 const QString &projectId)
{
    QSqlQuery q(db);
    if (DbStatus s = sql::exec(q, QStringLiteral("read the effort distribution"),
                               QStringLiteral("select tqvyv_phase, tqvyv_pd from tqvorv_eff_dist where tqvyv_projid = ? "
                                              "order by rowid"),
                               {projectId});
        !s)
        return s.error();
    QList<std::pair<QString, QVariant>> phases;
    while (q.next())
        phases.append({q.value(0).toString(), q.value(1)});
    return phases;
}

DbResult<QStringList> typePhases(const QSqlDatabase &db, const QString &projectType)
{
    // Grouping lists each phase once, in the order of its first row for the type.
    return sql::column(db, QStringLiteral("list the phases of the project type"),
                       QStringLiteral("select fqv_zv_phase from tqvzv_task_master where fqv_zv_prjtype = ? "
                                      "group by fqv_zv_phase order by min(rowid)"),
                       {projectType});
}

DbStatus saveEffortDistribution(QSqlDatabase db, const QString &projectId,
                                const QList<std::pair<QString, double>> &phases)
{
    const QString purpose = QStringLiteral("save the effort distribution");
    Transaction tx(db, purpose);
    if (!tx.status())
        return tx.status();
    // Every return before commit leaves the transaction uncommitted, so the rows are replaced only
    // when all statements succeed; an empty phase list only deletes.
    if (DbStatus s = sql::exec(db, purpose, QStringLiteral("delete from tqvorv_eff_dist where tqvyv_projid = ?"),
                               {projectId});
        !s)
        return s;
    QSqlQuery add(db);
    // Prepared once and re-bound for each phase.
    if (!add.prepare(QStringLiteral("insert into tqvorv_eff_dist (tqvyv_projid, tqvyv_phase, tqvyv_pd) "
                                    "values (?, ?, ?)")))
        return dbError(purpose, add.lastError());
    for (const auto &[phase, personDays] : phases) {
        add.bindValue(0, projectId);
        add.bindValue(1, phase);
        add.bindValue(2, personDays);
        if (DbStatus s = sql::exec(add, purpose); !s)
            return s;
    }
    return tx.commit();
}

} // namespace orvane

/*
 * Runs the SQL behind the holiday calendar and the schedule window through sql::exec, each
 * statement with a purpose text. Any failed statement is returned as the result's error before
 * rows are read. Dates are written as ISO text and read back through dateFromText. A project's
 * schedule row can be added or changed by saveEfforts, rewritten only where it already exists by
 * saveSchedule, and read back into optionals by readSchedule.
 */
#include "planning/schedulestore.h"

#include "core/conventions.h"
#include "data/sql.h"

#include <QSqlQuery>

namespace orvane {

DbResult<QList<QDate>> readHolidays(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    if (DbStatus s = sql::exec(q, QStringLiteral("read the holidays"),
                               QStringLiteral("SELECT fqv_zv_holiday FROM tqvzv_holidays"));
        !s)
        return s.error();
    QList<QDate> days;
    while (q.next())
        days.append(dateFromText(q.value(0).toString()));
    return days;
}

DbStatus addHoliday(const QSqlDatabase &db, const QDate &day)
{
    return sql::exec(db, QStringLiteral("add the holiday"),
                     QStringLiteral("INSERT INTO tqvzv_holidays (fqv_zv_holiday) VALUES (?)"), {isoDate(day)});
}

DbResult<int> deleteHoliday(const QSqlDatabase &db, const QDate &day)
{
    QSqlQuery q(db);
    if (DbStatus s = sql::exec(q, QStringLiteral("delete the holiday"),
                               QStringLiteral("DELETE FROM tqvzv_holidays WHERE fqv_zv_holiday = ?"),
                               {isoDate(day)});
        !s)
        return s.error();
    // 0 when that date was not stored.
    return q.numRowsAffected();
}

DbResult<ScheduledProject> scheduledProject(const QSqlDatabase &db, const QVariant &id)
{
    QSqlQuery q(db);
    if (DbStatus s = sql::exec(q, QStringLiteral("read the project"),
                               QStringLiteral("SELECT fqv_zv_project_id, fqv_zv_estime FROM project "
                                              "WHERE fqv_zv_project_id = ?"),
                               {id.isValid() ? id : QVariant(QString())});
        !s)
        return s.error();
    ScheduledProject project;
    // Only the first matching row is read; with none, found stays false and id and estimate stay
    // empty.
    if (q.next()) {
        project.found = true;
        project.id = q.value(0).toString();
        // Kept as a QVariant so a null estimate stays distinguishable from 0.
        project.estimate = q.value(1);
    }
    return project;
}

DbResult<StoredSchedule> readSchedule(const QSqlDatabase &db, const QString &projectId)
{
    QSqlQuery q(db);
    // Columns are start, analysts, programmers and then the eight phases, so phase p is at column
    // 3 + p.
    const QString sqlText = QStringLiteral("SELECT fqv_zv_prj_stdt, fqv_zv_anals, fqv_zv_pgmrs, ")
                            + phaseColumns().join(QStringLiteral(", "))
                            + QStringLiteral(" FROM schedule WHERE fqv_zv_project_id = ?");
    if (DbStatus s = sql::exec(q, QStringLiteral("read the project's schedule"), sqlText, {projectId}); !s)
        return s.error();
    StoredSchedule stored;
    // No row: found is false and every optional is empty.
    if (!q.next())
        return stored;
    const auto number = [&q](int column) -> std::optional<double> {
        const QVariant v = q.value(column);
        // Null and empty text both count as no value; "0" gives 0.
        if (v.isNull() || v.toString().isEmpty())
            return std::nullopt;
        return v.toDouble();
    };
    stored.found = true;
    stored.start = dateFromText(q.value(0).toString());
    stored.analysts = number(1);
    stored.programmers = number(2);
    for (int p = 0; p < PhaseCount; ++p)
        stored.efforts[p] = number(3 + p);
    return stored;
}

DbStatus saveEfforts(const QSqlDatabase &db, const QString &projectId, const PhaseEfforts &efforts)
{
    // One statement adds the row or changes it, so a failure leaves nothing
    // half-written.
    QStringList updates;
    // Each pair reads like "fqv_zv_kickoff = excluded.fqv_zv_kickoff", taking the value the insert
    // proposed; the ON CONFLICT clause needs a unique constraint on fqv_zv_project_id.
    for (const QString &column : phaseColumns())
        updates.append(column + QStringLiteral(" = excluded.") + column);
    // The id and then the eight person-days, in the order of the nine placeholders.
    QVariantList values{projectId};
    for (double e : efforts)
        values.append(e);
    return sql::exec(db, QStringLiteral("save the schedule's person-days"),
                     QStringLiteral("INSERT INTO schedule (fqv_zv_project_id, ")
                         + phaseColumns().join(QStringLiteral(", "))
                         + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) "
                                          "ON CONFLICT (fqv_zv_project_id) DO UPDATE SET ")
                         + updates.join(QStringLiteral(", ")),
                     values);
}

DbStatus saveSchedule(const QSqlDatabase &db, const QString &projectId, const ScheduleFigures &figures)
{
    // Bound in statement order: start, eight person-days, analysts, programmers, total, then the
    // id for the WHERE clause.
    QVariantList values{isoDate(figures.start)};
    for (double e : figures.efforts)
        values.append(e);
    values << figures.analysts << figures.programmers << figures.total << projectId;
    return sql::exec(db, QStringLiteral("save the schedule"),
                     QStringLiteral("UPDATE schedule SET fqv_zv_prj_stdt = ?, ")
                         + phaseColumns().join(QStringLiteral(" = ?, "))
                         + QStringLiteral(" = ?, fqv_zv_anals = ?, fqv_zv_pgmrs = ?, fqv_zv_eff_pd = ? "
                                          "WHERE fqv_zv_project_id = ?"),
                     values);
}

DbResult<QList<ScheduleTask>> readScheduleTasks(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    if (DbStatus s = sql::exec(q, QStringLiteral("read the schedule's task list"),
                               QStringLiteral("SELECT fqv_zv_task, fqv_zv_percentage FROM tqvzv_sched_master "
                                              "ORDER BY fqv_zv_order"));
        !s)
        return s.error();
    QList<ScheduleTask> tasks;
    while (q.next())
        tasks.append({q.value(0).toString(), leadingNumber(q.value(1).toString())});
    return tasks;
}

} // namespace orvane

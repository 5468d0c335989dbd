/*
 * Reads and writes the time sheet tables: the lock date, the module and component choices of a
 * project, and one employee's entries for a day. timesheetDay loads the stored rows into TimeEntry
 * values. saveTimesheetDay replaces them inside one transaction after reading the lock date again,
 * so a day frozen after it was loaded is left unchanged.
 */
#include "tracking/timesheetstore.h"

#include "core/conventions.h"
#include "data/sql.h"
#include "data/transaction.h"

#include <QSqlError>
#include <QSqlQuery>

namespace orvane {

DbResult<std::optional<QDate>> timesheetLockDate(const QSqlDatabase &db)
{
    // Only the first lock row by rowid counts.
    const DbResult<QVariant> stored = sql::scalarKept(db, QStringLiteral("read the lock date"),
                                                  QStringLiteral("SELECT ldate FROM lock ORDER BY rowid LIMIT 1"));
    if (!stored)
        return stored.error();
    // Null and blank text both mean there is no lock date.
    if (stored->isNull() || stored->toString().trimmed().isEmpty())
        return std::optional<QDate>();
    return std::optional<QDate>(dateFromText(stored->toString()));
}

DbResult<QStringList> workElementModules(const QSqlDatabase &db, const QString &projectId)
{
    return sql::columnKept(db, QStringLiteral("list the modules of the project"),
                       QStringLiteral("SELECT DISTINCT fqv_wbs_module FROM tqvzv_pro_component "
                                      "WHERE fqv_wbs_id = ? AND fqv_wbs_module IS NOT NULL ORDER BY 1"),
                       {projectId});
}

DbResult<QStringList> workElementComponents(const QSqlDatabase &db, const QString &projectId)
{
    return sql::columnKept(db, QStringLiteral("list the components of the project"),
                       QStringLiteral("SELECT DISTINCT fqv_wbs_com_name FROM tqvzv_pro_component "
                                      "WHERE fqv_wbs_id = ? AND fqv_wbs_com_name IS NOT NULL ORDER BY 1"),
                       {projectId});
}

DbResult<QList<TimeEntry>> timesheetDay(const QSqlDatabase &db, int empid, const QDate &date)
{
    QList<TimeEntry> entries;
    const DbStatus read = sql::readKept(
        db, QStringLiteral("read the day's time entries"),
        QStringLiteral("SELECT t.ts_prjid, coalesce((SELECT p.fqv_zv_project_name FROM project p "
                       "  WHERE p.fqv_zv_project_id = t.ts_prjid), t.ts_prjid, ''), "
                       "t.ts_module, t.ts_component, t.ts_description, t.ts_task, t.ts_timefrom, t.ts_timeto "
                       "FROM timesheets t WHERE t.ts_empid = ? AND t.ts_fordate = ? ORDER BY t.ts_timefrom"),
        {empid, isoDate(date)}, [&](QSqlQuery &q) {
            while (q.next()) {
                // Fields go in TimeEntry order: id, name, module, component, phase (kept in
                // ts_description), task, from and to. Both times are cut to "HH:mm".
                entries.append({q.value(0), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                                q.value(4).toString(), q.value(5).toString(), q.value(6).toString().left(5),
                                q.value(7).toString().left(5)});
            }
        });
    if (!read)
        return read.error();
    return entries;
}

DbResult<DaySave> saveTimesheetDay(const QSqlDatabase &db, int empid, const QDate &date,
                                   const QList<TimeEntry> &entries)
{
    const QString purpose = QStringLiteral("save the time sheet");
    // The transaction opens before the lock is read, so the lock check belongs to the same
    // transaction as the delete and the inserts.
    Transaction tx(db, purpose);
    if (!tx.status())
        return tx.status().error();
    const DbResult<std::optional<QDate>> lock = timesheetLockDate(db);
    if (!lock)
        return lock.error();
    // Frozen returns before any delete and without a commit.
    if (isFrozen(date, *lock))
        return DaySave::Frozen;
    // The day's existing rows are deleted first, so the saved day holds exactly the given entries;
    // an empty list leaves the day empty.
    if (const DbStatus removed = sql::exec(db, purpose,
                                           QStringLiteral("DELETE FROM timesheets WHERE ts_empid = ? AND ts_fordate = ?"),
                                           {empid, isoDate(date)});
        !removed)
        return removed.error();
    // Prepared once and reused: each entry binds its ten positional values and runs the statement
    // again.
    QSqlQuery insert(db);
    if (!insert.prepare(QStringLiteral("INSERT INTO timesheets (ts_empid, ts_prjid, ts_fordate, ts_module, "
                                       "ts_component, ts_description, ts_task, ts_timefrom, ts_timeto, "
                                       "ts_totaltime) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
        return dbError(purpose, insert.lastError());
    for (const TimeEntry &e : entries) {
        // Values follow the insert's column order. The phase is stored in ts_description, and the
        // duration is computed again from the two times.
        for (const QVariant &v : QVariantList{empid, e.projectId, isoDate(date), e.module, e.component, e.phase,
                                              e.task, e.from, e.to, entryDuration(e.from, e.to)})
            insert.addBindValue(v);
        // Any failed insert returns before the commit is reached.
        if (const DbStatus added = sql::exec(insert, purpose); !added)
            return added.error();
    }
    if (const DbStatus committed = tx.commit(); !committed)
        return committed.error();
    return DaySave::Saved;
}

} // namespace orvane

// Times the time sheet on the large organisation (orvane-gen's million time
// entries): opening the window and showing a day, and saving a day of ten
// entries, against the same statements through the sqlite3 library alone.
//     bench-timesheet [program folder filled by orvane-gen]
#include "core/conventions.h"
#include "core/programfolder.h"
#include "core/session.h"
#include "tools/bench/bench.h"
#include "tools/bench_sequence.h"
#include "tracking/frm_timesheet.h"
#include "tracking/projectmodules.h"
#include "tracking/timesheetstore.h"
#include "tracking/userprojects.h"
#include "tracking/workelements.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QPushButton>
#include <QSqlDatabase>

using namespace orvane;

// Picks the employee with the most entries on the last booked day. It then times opening the time
// sheet on that day, and saving ten entries on the following day, each against the same statements
// run through a Sequence.
int main(int argc, char *argv[])
{
    // The offscreen platform lets windows be built without a display. A platform already set is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    bench::Organisation organisation(app.arguments(), out);
    // The program folder is set to the organisation's folder before any window is built.
    ProgramFolder::setPath(organisation.folder());
    const QString path = QDir(organisation.folder()).filePath(QStringLiteral("orvane.db"));

    // The busiest employee of the last day booked, and that day.
    bench::Sequence probe(path);
    // The inner select finds the latest date. Grouping that day's rows by employee and ordering by
    // count picks the employee with the most entries on it.
    const QVariantList found = probe.row(QStringLiteral(
        "SELECT ts_empid, ts_fordate FROM timesheets WHERE ts_fordate = (SELECT max(ts_fordate) FROM timesheets) "
        "GROUP BY ts_empid ORDER BY count(*) DESC LIMIT 1"));
    if (found.isEmpty())
        qFatal("no time entries: run orvane-gen first");
    // Sequence::row returns text, so the id and the date are converted here. The date must be in
    // ISO form for fromString to read it.
    const int empid = found.at(0).toInt();
    const QDate day = QDate::fromString(found.at(1).toString(), Qt::ISODate);
    // An unknown employee gives an empty row, so value(0) yields an empty user id instead of
    // failing.
    const QString userid = probe.row(QStringLiteral("SELECT userid FROM emptable WHERE empid = ?"), {empid}).value(0).toString();
    const qlonglong entries = probe.row(QStringLiteral("SELECT count(*) FROM timesheets")).value(0).toLongLong();
    CurrentUser &user = currentUser();
    // The employee id is narrowed to qint16, so it must lie between -32768 and 32767.
    user.empid = qint16(empid);
    user.userid = userid;
    user.empgroup = QStringLiteral("Team Member");
    out << QStringLiteral("%1 time entries; employee %2, %3\n").arg(entries).arg(empid).arg(isoDate(day));

    // Opening a window costs milliseconds; the statements alone are timed
    // over many more runs, as their figures are below a millisecond.
    constexpr int kRuns = 51;
    constexpr int kStatementRuns = 301;
    // Opening: the load (today's rows) and the choice of the booked day.
    const double openMs = bench::medianMs(kRuns, [&] {
        frm_timesheet window;
        window.ensureLoaded();
        // The date edit is found by its object name. Setting the date has to show that day, since
        // the check below needs its entries.
        window.findChild<QDateEdit *>(QStringLiteral("dt_seldt"))->setDate(day);
        if (window.entries().isEmpty())
            qFatal("the day shows no entries");
    });

    // What the window runs, statement by statement, through sqlite3 alone.
    const QString project = probe.row(QStringLiteral("SELECT ts_prjid FROM timesheets WHERE ts_empid = ? "
                                                     "AND ts_fordate = ? LIMIT 1"),
                                      {empid, isoDate(day)})
                                .value(0)
                                .toString();
    // The project's name and type. The type, key.value(1), selects the phases and, through the
    // smallest phase, the tasks.
    const QVariantList key = probe.row(
        QStringLiteral("SELECT fqv_zv_project_name, fqv_zv_project_type FROM project WHERE fqv_zv_project_id = ?"),
        {project});
    // min() takes the smallest phase name of the type, or NULL when the type has no phases.
    const QString firstPhase = probe.row(QStringLiteral("SELECT min(fqv_zv_phase) FROM tqvzv_task_master "
                                                        "WHERE fqv_zv_prjtype = ?"),
                                         {key.value(1)})
                                   .value(0)
                                   .toString();
    // Nine statements, one for each data-layer call timed below and in the same order: the lock
    // date, open allocations, the project, its modules, its phases, the tasks of the first phase,
    // its components, then today's entries and the booked day's entries.
    const bench::Statements opening{
        {QStringLiteral("SELECT ldate FROM lock ORDER BY rowid LIMIT 1"), {}},
        {QStringLiteral("SELECT a.pid, p.fqv_zv_project_name, p.fqv_zv_project_id IS NULL FROM (SELECT DISTINCT "
                        "fqv_zv_project_id AS pid FROM allocation WHERE fqv_zv_empid = ? AND "
                        "fqv_zv_de_allocated_date IS NULL) a LEFT JOIN project p ON p.fqv_zv_project_id = a.pid"),
         {empid}},
        {QStringLiteral("SELECT fqv_zv_project_id, fqv_zv_project_type, fqv_hv_est_tech FROM project "
                        "WHERE fqv_zv_project_id = ?"),
         {project}},
        {QStringLiteral("SELECT DISTINCT fqv_wbs_module FROM tqvzv_pro_component WHERE fqv_wbs_id = ? "
                        "AND fqv_wbs_module IS NOT NULL ORDER BY 1"),
         {project}},
        {QStringLiteral("SELECT DISTINCT fqv_zv_phase FROM tqvzv_task_master WHERE fqv_zv_prjtype = ? "
                        "AND fqv_zv_phase IS NOT NULL"),
         {key.value(1)}},
        {QStringLiteral("SELECT DISTINCT fqv_zv_task FROM tqvzv_task_master WHERE fqv_zv_phase = ? "
                        "AND fqv_zv_task IS NOT NULL"),
         {firstPhase}},
        {QStringLiteral("SELECT DISTINCT fqv_wbs_com_name FROM tqvzv_pro_component WHERE fqv_wbs_id = ? "
                        "AND fqv_wbs_com_name IS NOT NULL ORDER BY 1"),
         {project}},
        {QStringLiteral("SELECT t.ts_prjid, coalesce((SELECT p.fqv_zv_project_name FROM project p "
                        "WHERE p.fqv_zv_project_id = t.ts_prjid), t.ts_prjid, ''), t.ts_module, t.ts_component, "
                        "t.ts_description, t.ts_task, t.ts_timefrom, t.ts_timeto FROM timesheets t "
                        "WHERE t.ts_empid = ? AND t.ts_fordate = ? ORDER BY t.ts_timefrom"),
         {empid, isoDate(QDate::currentDate())}},
        {QStringLiteral("SELECT t.ts_prjid, coalesce((SELECT p.fqv_zv_project_name FROM project p "
                        "WHERE p.fqv_zv_project_id = t.ts_prjid), t.ts_prjid, ''), t.ts_module, t.ts_component, "
                        "t.ts_description, t.ts_task, t.ts_timefrom, t.ts_timeto FROM timesheets t "
                        "WHERE t.ts_empid = ? AND t.ts_fordate = ? ORDER BY t.ts_timefrom"),
         {empid, isoDate(day)}}};
    out << QStringLiteral("open the time sheet and show a day (whole window, median of %1): %2 ms\n")
               .arg(kRuns)
               .arg(openMs, 0, 'f', 1);

    // The statements alone, as the window's data layer runs them.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
    db.setDatabaseName(path);
    if (!db.open())
        qFatal("cannot open %s", qPrintable(path));
    // The two sides run in turn over kStatementRuns runs. The program side goes through the data
    // layer on a QSqlDatabase connection, and the sqlite3 side through the probe's own connection.
    const bench::Timings data = bench::medianInTurnMs(
        kStatementRuns,
        [&](int) {
            timesheetLockDate(db);
            userProjects(db, empid, true);
            projectById(db, project);
            workElementModules(db, project);
            phasesOfType(db, key.value(1).toString());
            tasksOfPhase(db, firstPhase);
            workElementComponents(db, project);
            // Today's entries are read first, as the window loads them before a day is chosen.
            timesheetDay(db, empid, QDate::currentDate());
            timesheetDay(db, empid, day);
        },
        [&](int) { probe.run(opening); });
    bench::printComparison(out, QStringLiteral("open the time sheet and show a day (its statements)"),
                           data.programMs, data.sqliteMs);

    // Saving: a day of ten entries written again, as the window's save does.
    const QDate saveDay = day.addDays(1);
    // One entry of the booked day lends its project, module, component, description and task to
    // each of the ten new entries.
    const QVariantList model = probe.row(QStringLiteral("SELECT ts_prjid, ts_module, ts_component, ts_description, "
                                                        "ts_task FROM timesheets WHERE ts_empid = ? AND ts_fordate = ? "
                                                        "LIMIT 1"),
                                         {empid, isoDate(day)});
    // Fourteen statements in one transaction: BEGIN, the lock-date read, the day's DELETE, ten
    // INSERTs and COMMIT.
    bench::Statements saving{{QStringLiteral("BEGIN"), {}},
                             {QStringLiteral("SELECT ldate FROM lock ORDER BY rowid LIMIT 1"), {}},
                             {QStringLiteral("DELETE FROM timesheets WHERE ts_empid = ? AND ts_fordate = ?"),
                              {empid, isoDate(saveDay)}}};
    for (int i = 0; i < 10; ++i) {
        // The hour is padded to two digits, so i = 0 gives 08:00 to 08:45 and i = 9 gives 17:00 to
        // 17:45.
        const QString from = QStringLiteral("%1:00").arg(8 + i, 2, 10, QLatin1Char('0'));
        const QString to = QStringLiteral("%1:45").arg(8 + i, 2, 10, QLatin1Char('0'));
        saving.append({QStringLiteral("INSERT INTO timesheets (ts_empid, ts_prjid, ts_fordate, ts_module, "
                                      "ts_component, ts_description, ts_task, ts_timefrom, ts_timeto, ts_totaltime) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {empid, model.value(0), isoDate(saveDay), model.value(1), model.value(2), model.value(3),
                        model.value(4), from, to, entryDuration(from, to)}});
    }
    saving.append({QStringLiteral("COMMIT"), {}});
    // The ten entries in place; each timed save replaces them.
    probe.run(saving);
    frm_timesheet window;
    window.ensureLoaded();
    window.findChild<QDateEdit *>(QStringLiteral("dt_seldt"))->setDate(saveDay);
    if (window.entries().size() != 10)
        qFatal("the day does not hold ten entries");
    // Found by its object name; clicking it runs the window's save of the day shown.
    auto *save = window.findChild<QPushButton *>(QStringLiteral("cmd_savets"));
    // Each program run clicks save, and each sqlite3 run deletes and rewrites the day, so both
    // sides start from the same ten entries. The entries stay in the database afterwards.
    const bench::Timings saved =
        bench::medianInTurnMs(kRuns, [&](int) { save->click(); }, [&](int) { probe.run(saving); });
    bench::printComparison(out, QStringLiteral("save a day of ten entries"), saved.programMs, saved.sqliteMs);
    // The save figures are only printed; this tool has no time limit that changes its exit status.
    return 0;
}

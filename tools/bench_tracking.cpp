// Times the work-breakdown windows on the large organisation: picking a
// project in the WBS Summary window (progress table and element list), the
// work allocation window's element list for a stage, and one employee's
// loading over a quarter; each against the same statements through the
// sqlite3 library alone.
//     bench-tracking [program folder filled by orvane-gen]
#include "core/conventions.h"
#include "core/programfolder.h"
#include "core/session.h"
#include "tools/bench/bench.h"
#include "tools/bench_sequence.h"
#include "tracking/projectmodules.h"
#include "tracking/emploading.h"
#include "tracking/frm_wbs_allocation.h"
#include "tracking/frm_wbs_summary.h"
#include "tracking/stageprogress.h"
#include "tracking/workelements.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTreeWidget>

using namespace orvane;

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    bench::Organisation organisation(app.arguments(), out);
    ProgramFolder::setPath(organisation.folder());
    const QString path = QDir(organisation.folder()).filePath(QStringLiteral("orvane.db"));
    // Sub-millisecond figures: many runs, the median.
    constexpr int kRuns = 301;

    // The employee with the most current allocations signs in.
    QString userid;
    int empid = 0;
    {
        const QString name = QStringLiteral("bench-tracking");
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("select e.empid, e.userid from allocation a join emptable e on e.empid = a.fqv_zv_empid "
                              "where a.fqv_zv_de_allocated_date is null group by e.empid "
                              "order by count(distinct a.fqv_zv_project_id) desc limit 1"));
        if (!q.next())
            qFatal("no allocated employee");
        empid = q.value(0).toInt();
        userid = q.value(1).toString();
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-tracking"));
    CurrentUser &user = currentUser();
    user.userid = userid;
    user.empid = qint16(empid);
    user.empgroup = QStringLiteral("Project Leader");

    // WBS Summary: each run picks the other of the user's first two
    // projects, as a user going back and forth.
    frm_wbs_summary summary;
    summary.ensureLoaded();
    auto *projects = summary.findChild<QComboBox *>(QStringLiteral("cmb_projname"));
    auto *filter = summary.findChild<QComboBox *>(QStringLiteral("cmb_filter"));
    if (projects->count() < 2)
        qFatal("the user has fewer than two projects");
    // The statements a pick runs, for both projects: the project, its
    // modules, the phases of its type and the tasks of the first phase, the
    // element list under the chosen stage and the progress table.
    bench::Sequence probe(path);
    bench::Statements picking[2];
    long long elements = 0;
    for (int i = 0; i < 2; ++i) {
        const QVariant chosen = projects->itemData(i);
        const QVariantList key = probe.row(projectStatement(), {chosen});
        const QString id = key.value(0).toString();
        picking[i].append({projectStatement(), {chosen}});
        if (const std::optional<ModuleSource> source = estimateModuleSource(key.value(2).toString()))
            picking[i].append({estimateModuleStatement(*source), {id}});
        picking[i].append({workElementModuleStatement(), {id}});
        picking[i].append({phasesStatement(), {key.value(1)}});
        const QString firstPhase = probe.row(phasesStatement(), {key.value(1)}).value(0).toString();
        picking[i].append({tasksStatement(), {firstPhase}});
        const QString list = workElementStatement(summaryStageCondition(filter->currentText()));
        picking[i].append({list, {id}});
        picking[i].append({stageProgressStatement(workElements()), {id}});
        elements += probe.row(QStringLiteral("select count(*) from (%1)").arg(list), {id}).value(0).toLongLong();
    }
    // The window shows the first project; run 0 picks the second.
    const bench::Timings pick = bench::medianInTurnMs(
        kRuns, [&](int run) { projects->setCurrentIndex((run + 1) % 2); },
        [&](int run) { probe.run(picking[(run + 1) % 2]); });
    out << QStringLiteral("WBS Summary: %1 elements listed per project picked on average (median of %2)\n")
               .arg(elements / 2)
               .arg(kRuns);
    bench::printComparison(out, QStringLiteral("pick a project (project, modules, phases, tasks, element list, "
                                               "progress table) vs the same statements alone"),
                           pick.programMs, pick.sqliteMs);

    // Work allocation: each run lists the project's elements of the other
    // of the first two stages.
    frm_wbs_allocation allocation;
    allocation.ensureLoaded();
    auto *stages = allocation.findChild<QComboBox *>(QStringLiteral("cmb_filter"));
    bench::Statements listing[2];
    long long listed = 0;
    for (int i = 0; i < 2; ++i) {
        stages->setCurrentIndex(i);
        listing[i].append({allocation.listStatement(), {allocation.projectId()}});
        listed += probe.row(QStringLiteral("select count(*) from (%1)").arg(allocation.listStatement()),
                            {allocation.projectId()})
                      .value(0)
                      .toLongLong();
    }
    stages->setCurrentIndex(0);
    const bench::Timings list = bench::medianInTurnMs(
        kRuns, [&](int run) { stages->setCurrentIndex((run + 1) % 2); },
        [&](int run) { probe.run(listing[(run + 1) % 2]); });
    out << QStringLiteral("WBS Allocation: %1 elements listed per stage on average\n").arg(listed / 2);
    bench::printComparison(out, QStringLiteral("list a stage's elements vs the statement alone"), list.programMs,
                           list.sqliteMs);

    // Employee loading: the busiest Construction member over a quarter.
    QTreeWidget panel;
    panel.setColumnCount(5);
    const QString connection = QStringLiteral("bench-tracking-loading");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("select fqv_construction_empid, min(fqv_construction_sch_startdate) from "
                              "tqvzv_pro_component where fqv_construction_empid > 0 "
                              "group by fqv_construction_empid order by count(*) desc limit 1"));
        q.next();
        const int busiest = q.value(0).toInt();
        const QDate from = dateFromText(q.value(1).toString()).addDays(60);
        const QDate to = from.addMonths(3).addDays(-1);
        q.finish();
        const bench::Statements loading{
            {employeeLoadingStatement(), {busiest, isoDate(from), isoDate(to)}}};
        const bench::Timings load = bench::medianInTurnMs(
            kRuns, [&](int) { emploading_list(db, busiest, from, to, &panel); }, [&](int) { probe.run(loading); });
        out << QStringLiteral("Employee loading: %1 stages of employee %2 from %3 to %4\n")
                   .arg(panel.topLevelItemCount())
                   .arg(busiest)
                   .arg(isoDate(from), isoDate(to));
        bench::printComparison(out, QStringLiteral("one employee's loading over a quarter vs the statement alone"),
                               load.programMs, load.sqliteMs);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return 0;
}

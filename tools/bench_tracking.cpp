// Times the work-breakdown windows on the large organisation: picking a
// project in the WBS Summary window (progress table and element list), the
// work allocation window's element list for a stage, and one employee's
// loading over a quarter; each against the same statements through the
// sqlite3 library alone.
//     bench-tracking [program folder filled by orvane-gen]
#include "app/core/conventions.h"
#include "app/core/programfolder.h"
#include "app/core/session.h"
#include "tools/bench/bench.h"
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
    constexpr int kRuns = 9;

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

    // WBS Summary: alternate between the user's first two projects.
    frm_wbs_summary summary;
    summary.ensureLoaded();
    auto *projects = summary.findChild<QComboBox *>(QStringLiteral("cmb_projname"));
    if (projects->count() < 2)
        qFatal("the user has fewer than two projects");
    int next = 1;
    const double pickMs = bench::medianMs(kRuns, [&] {
        projects->setCurrentIndex(next);
        next = 1 - next;
    });
    const QString projectId = summary.project().id;
    long long elements = 0;
    const double aloneMs =
        bench::sqliteAloneMs(path, stageProgressStatement(workElements()), kRuns, nullptr, {projectId})
        + bench::sqliteAloneMs(path, workElementStatement(), kRuns, &elements, {projectId});
    out << QStringLiteral("WBS Summary: %1 elements listed for the project picked (median of %2)\n")
               .arg(elements)
               .arg(kRuns);
    bench::printComparison(out, QStringLiteral("pick a project (module list, phases, element list, progress table) "
                                               "vs progress and element statements alone"),
                           pickMs, aloneMs);

    // Work allocation: list the project's elements of a stage.
    frm_wbs_allocation allocation;
    allocation.ensureLoaded();
    auto *stages = allocation.findChild<QComboBox *>(QStringLiteral("cmb_filter"));
    int stage = 0;
    const double listMs = bench::medianMs(kRuns, [&] {
        stage = stage == 0 ? 1 : 0;
        stages->setCurrentIndex(stage);
    });
    stages->setCurrentIndex(0);
    long long listed = 0;
    const double listAloneMs =
        bench::sqliteAloneMs(path, allocation.listStatement(), kRuns, &listed, {allocation.projectId()});
    out << QStringLiteral("WBS Allocation: %1 elements to allocate for Construction\n").arg(listed);
    bench::printComparison(out, QStringLiteral("list a stage's elements vs the statement alone"), listMs, listAloneMs);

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
        const double loadingMs =
            bench::medianMs(kRuns, [&] { emploading_list(db, busiest, from, to, &panel); });
        const double loadingAloneMs = bench::sqliteAloneMs(path, employeeLoadingStatement(), kRuns, nullptr,
                                                           {busiest, isoDate(from), isoDate(to)});
        out << QStringLiteral("Employee loading: %1 stages of employee %2 from %3 to %4\n")
                   .arg(panel.topLevelItemCount())
                   .arg(busiest)
                   .arg(isoDate(from), isoDate(to));
        bench::printComparison(out, QStringLiteral("one employee's loading over a quarter vs the statement alone"),
                               loadingMs, loadingAloneMs);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return 0;
}

// Times "Project Metrics" and "Project Metrics - Graphs" on a program folder
// that orvane-gen filled with the large organisation: the employee with the
// most projects signs in; for up to 20 of those projects the project is
// picked (productivity tab, which computes the organisation's productivity
// too), then each other tab is chosen, and in the graphs window each chart is
// drawn. The statements that read each tab's figures are then timed through
// the sqlite3 library alone (prepared, bound and read to the last column of
// the last row) and beside the program's own reading of the same figures.
//
//     bench-prj-metrics [program folder filled by orvane-gen]
#include "app/framework/messages.h"
#include "core/programfolder.h"
#include "core/session.h"
#include "app/framework/windows.h"
#include "app/shared/timeconnectionclass.h"
#include "data/sqlitefile.h"
#include "metrics/frm_PrjMetrics.h"
#include "metrics/frm_prj_metrics.h"
#include "metrics/metricwindows.h"
#include "metrics/orgmetrics.h"
#include "metrics/projectmetrics.h"
#include "estimation/services/runconsolidation.h"
#include "tools/bench/bench.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <sqlite3.h>

using namespace orvane;

namespace {

// Up to kMaxPicks projects are picked in each of kRounds rounds; the first round is a warm-up
// whose times are dropped.
constexpr int kMaxPicks = 20;
constexpr int kRounds = 3;

// The list is taken by value so that sorting leaves the caller's list alone. For an even size it
// returns the upper middle value: {4, 1, 3, 2} sorts to {1, 2, 3, 4} and index 4/2 = 2 gives 3. An
// empty list gives 0, so the report still prints.
double median(QList<double> v)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

// Like median, an empty list gives 0 rather than dereferencing an end iterator.
double slowest(const QList<double> &v) { return v.isEmpty() ? 0 : *std::max_element(v.cbegin(), v.cend()); }

// Runs one statement with the id bound to every parameter and reads every
// column of every row, as the program does; true when a row's last column
// holds a figure other than 0.
bool runAlone(sqlite3 *db, const QByteArray &sql, const QByteArray &id)
{
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr) != SQLITE_OK)
        qFatal("%s: %s", sql.constData(), sqlite3_errmsg(db));
    // Every parameter gets the same id. SQLITE_STATIC means sqlite3 keeps a pointer to the bytes
    // instead of copying them, which holds here because id outlives the statement, which is
    // finalised before the return.
    for (int p = 1; p <= sqlite3_bind_parameter_count(stmt); ++p)
        sqlite3_bind_text(stmt, p, id.constData(), int(id.size()), SQLITE_STATIC);
    bool figure = false;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const int columns = sqlite3_column_count(stmt);
        for (int c = 0; c < columns; ++c)
            sqlite3_column_text(stmt, c);
        // A single row is enough: if the last columns read 0 and then 2.5, the result is true.
        figure = figure || (columns > 0 && sqlite3_column_double(stmt, columns - 1) != 0.0);
    }
    sqlite3_finalize(stmt);
    return figure;
}

// Wall-clock time of work in milliseconds: 1,500,000 ns gives 1.5 ms.
double timed(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    bench::Organisation organisation(app.arguments(), out);
    const QString folder = organisation.folder();
    ProgramFolder::setPath(folder);
    // Every message is answered Ok and only counted; the count is printed at the end.
    int messages = 0;
    Messages::setHandler([&messages](const Message &) {
        ++messages;
        return MsgAnswer::Ok;
    });

    // The employee allocated to the most projects now.
    {
        const QString name = newConnectionName(QStringLiteral("bench"));
        QString error;
        if (!openExistingDatabase(name, QDir(folder).filePath(QStringLiteral("orvane.db")), &error))
            qFatal("%s", qPrintable(error));
        QSqlQuery q(QSqlDatabase::database(name));
        // Counts the distinct projects on which each employee has not been de-allocated and keeps
        // the top one; LIMIT 1 keeps a single employee even when several tie.
        q.exec(QStringLiteral("SELECT e.empid, e.userid, e.ename FROM emptable e JOIN "
                              "(SELECT fqv_zv_empid, count(DISTINCT fqv_zv_project_id) AS n FROM allocation "
                              " WHERE fqv_zv_de_allocated_date IS NULL GROUP BY fqv_zv_empid ORDER BY n DESC LIMIT 1) a "
                              "ON a.fqv_zv_empid = e.empid"));
        if (!q.next())
            qFatal("no employee is allocated to a project");
        currentUser().empid = qint16(q.value(0).toInt());
        currentUser().userid = q.value(1).toString();
        currentUser().username = q.value(2).toString();
        // The session is filled before any window is created, because the windows build their
        // project lists from the current user.
        currentUser().empgroup = QStringLiteral("Project Leader");
        q.finish();
        QSqlDatabase::database(name).close();
        QSqlDatabase::removeDatabase(name);
    }
    // The metric windows are registered before Windows::instance asks for them by name.
    registerMetricWindows();

    QList<double> consolidation;
    // The consolidation is timed on its own five times; only its median is reported.
    for (int i = 0; i < 5; ++i)
        consolidation.append(timed([] { runEstimateConsolidation(); }));

    // "Project Metrics": pick each project on the productivity tab, then
    // choose the other tabs in turn.
    auto *lists = Windows::instance<frm_prj_metrics>(QStringLiteral("frm_prj_metrics"));
    const double openMs = timed([] { Windows::show(QStringLiteral("frm_prj_metrics")); });
    auto *picker = lists->findChild<QComboBox *>(QStringLiteral("cmb_prjname"));
    auto *tabs = lists->findChild<QTabWidget *>(QStringLiteral("SSTab1"));
    // With fewer than kMaxPicks projects, all of them are used: an employee with 7 projects gets 7
    // picks per round.
    const int picks = std::min(kMaxPicks, picker->count());
    out << QStringLiteral("employee %1: %2 projects; Project Metrics opened in %3 ms\n")
               .arg(currentUser().username)
               .arg(picker->count())
               .arg(openMs, 0, 'f', 1);
    // Index 0 holds the pick times and indexes 1 to 3 hold the times to choose each other tab.
    QList<double> listTimes[4];
    QStringList ids;
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < picks; ++i) {
            // Returning to tab 0 first makes the pick happen on the productivity tab and makes
            // each later setCurrentIndex a real change of tab.
            tabs->setCurrentIndex(0);
            const double pick = timed([&] { lists->chooseProject(i); });
            // Round 0 only records the id of each picked project for the reading stage below;
            // rounds 1 and 2 keep the times, so each list ends with 2 × picks entries.
            if (round == 0)
                ids.append(lists->prjid);
            else
                listTimes[0].append(pick);
            for (int t = 1; t < 4; ++t) {
                const double tab = timed([&] { tabs->setCurrentIndex(t); });
                if (round > 0)
                    listTimes[t].append(tab);
            }
        }
    }

    // "Project Metrics - Graphs": each chart for each project.
    auto *graphs = Windows::instance<frm_PrjMetrics>(QStringLiteral("frm_PrjMetrics"));
    Windows::show(QStringLiteral("frm_PrjMetrics"));
    auto *graphPicker = graphs->findChild<QComboBox *>(QStringLiteral("cmb_prjname"));
    auto *graphTabs = graphs->findChild<QTabWidget *>(QStringLiteral("SSTab1"));
    const QList<std::pair<QString, void (frm_PrjMetrics::*)()>> charts = {
        {QStringLiteral("productivity"), &frm_PrjMetrics::prj_chart_productivity},
        {QStringLiteral("defect metrics"), &frm_PrjMetrics::prj_chart_defect_metrics},
        {QStringLiteral("defects by origin"), &frm_PrjMetrics::prj_chart_defect_origins},
        {QStringLiteral("defects by category"), &frm_PrjMetrics::prj_chart_defect_categories},
        {QStringLiteral("phases"), &frm_PrjMetrics::prj_chart_phases},
        {QStringLiteral("changes"), &frm_PrjMetrics::prj_chart_changes},
        {QStringLiteral("change categories"), &frm_PrjMetrics::prj_chart_change_categories},
    };
    // One list of times per chart, in the order of charts.
    QList<QList<double>> chartTimes(charts.size());
    QList<double> graphTabTimes;
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < picks; ++i) {
            graphTabs->setCurrentIndex(0);
            graphPicker->setCurrentIndex(i);
            for (int c = 0; c < charts.size(); ++c) {
                // Each chart is drawn by calling its member function directly, once per round for
                // every picked project.
                const double ms = timed([&] { (graphs->*charts.at(c).second)(); });
                if (round > 0)
                    chartTimes[c].append(ms);
            }
            // Every tab switch of the graphs window goes into one pooled list rather than one list
            // per tab.
            for (int t = 1; t < 4; ++t) {
                const double ms = timed([&] { graphTabs->setCurrentIndex(t); });
                if (round > 0)
                    graphTabTimes.append(ms);
            }
        }
    }

    // Each tab's figures through the program's own reading (QtSql, without
    // the window and without the consolidation) ...
    Timeconnectionclass cn;
    cn.Conopen();
    AccessClass acn;
    acn.Conopen();
    const QSqlDatabase mainDb = cn.cn(), reportDb = acn.acn();
    // Entry t reads the same figures as tab t of Project Metrics: productivity, defects, effort
    // and changes. Tabs 1 to 3 also read the project's estimate from the report file.
    const QList<std::function<void(const QString &)>> readers = {
        [&](const QString &id) { attributeEfforts(mainDb, id); },
        [&](const QString &id) {
            defectCounts(mainDb, id);
            projectEstimate(reportDb, id);
        },
        [&](const QString &id) {
            projectEstimate(reportDb, id);
            projectHours(mainDb, id);
            storePhaseActuals(mainDb, id);
            phaseEfforts(mainDb, id);
        },
        [&](const QString &id) {
            projectEstimate(reportDb, id);
            changeCounts(mainDb, id);
        },
    };
    // ... and the same statements through sqlite3 alone.
    sqlite3 *mainAlone = nullptr, *reportAlone = nullptr;
    // The main file is opened read-write because the effort set includes the phase-store
    // statement; the report file is only read.
    sqlite3_open_v2(QDir(folder).filePath(QStringLiteral("orvane.db")).toUtf8().constData(), &mainAlone,
                    SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_open_v2(QDir(folder).filePath(QStringLiteral("orvreps.db")).toUtf8().constData(), &reportAlone,
                    SQLITE_OPEN_READONLY, nullptr);
    const QStringList s = projectMetricsMainStatements();
    const QByteArray estimate = projectMetricsReportStatement().toUtf8();
    // The organisation's productivity, read when the project has hours.
    const QByteArray orgProductivity = org::orgMetricsMainStatements().at(0).toUtf8();
    // attribute efforts, defects by type, defect types, hours, phase store,
    // phases, changes by category, change categories
    const QList<QList<QByteArray>> aloneMain = {
        {s.at(0).toUtf8()},
        {s.at(1).toUtf8(), s.at(2).toUtf8()},
        {s.at(3).toUtf8(), s.at(4).toUtf8(), s.at(5).toUtf8()},
        {s.at(6).toUtf8(), s.at(7).toUtf8()},
    };
    const QStringList tabNames = {QStringLiteral("productivity (project and organisation)"),
                                  QStringLiteral("defects"), QStringLiteral("effort (phases stored)"),
                                  QStringLiteral("changes")};
    QList<double> programRead[4], aloneRead[4], ownLists, ownListsAlone;
    // Five rounds with round 0 dropped, so each list ends with 4 × ids.size() entries.
    for (int round = 0; round < kRounds + 2; ++round) {
        for (const QString &id : std::as_const(ids)) {
            const QByteArray key = id.toUtf8();
            double own = 0, ownAlone = 0;
            for (int t = 0; t < 4; ++t) {
                const double p = timed([&] { readers.at(t)(id); });
                // For tab 0, the organisation's productivity statement runs only after a statement
                // returns a non-zero figure, as the window does when the project has hours; tabs 1
                // to 3 add the estimate on the report file, as their readers do.
                const double a = timed([&] {
                    for (const QByteArray &sql : aloneMain.at(t))
                        if (runAlone(mainAlone, sql, key) && t == 0)
                            runAlone(mainAlone, orgProductivity, key);
                    if (t > 0)
                        runAlone(reportAlone, estimate, key);
                });
                if (round > 0) {
                    programRead[t].append(p);
                    aloneRead[t].append(a);
                }
                // Only tabs 1 to 3 are summed, giving the cost of the project's own lists without
                // the productivity tab.
                if (t > 0) {
                    own += p;
                    ownAlone += a;
                }
            }
            if (round > 0) {
                ownLists.append(own);
                ownListsAlone.append(ownAlone);
            }
        }
    }
    // The sqlite3 connections are closed once all timing is done, before the report is printed.
    sqlite3_close(mainAlone);
    sqlite3_close(reportAlone);

    out << QStringLiteral("estimate consolidation (defect and effort tabs, defect-metrics chart): median %1 ms\n")
               .arg(median(consolidation), 0, 'f', 1);
    const QStringList listTabs = {QStringLiteral("pick a project (productivity tab)"),
                                  QStringLiteral("choose the defect tab"), QStringLiteral("choose the effort tab"),
                                  QStringLiteral("choose the change tab")};
    for (int t = 0; t < 4; ++t)
        out << QStringLiteral("Project Metrics, %1: median %2 ms, slowest %3 ms\n")
                   .arg(listTabs.at(t))
                   .arg(median(listTimes[t]), 0, 'f', 1)
                   .arg(slowest(listTimes[t]), 0, 'f', 1);
    for (int c = 0; c < charts.size(); ++c)
        out << QStringLiteral("Project Metrics - Graphs, %1 chart: median %2 ms, slowest %3 ms\n")
                   .arg(charts.at(c).first)
                   .arg(median(chartTimes[c]), 0, 'f', 1)
                   .arg(slowest(chartTimes[c]), 0, 'f', 1);
    out << QStringLiteral("Project Metrics - Graphs, choose a tab: median %1 ms, slowest %2 ms\n")
               .arg(median(graphTabTimes), 0, 'f', 1)
               .arg(slowest(graphTabTimes), 0, 'f', 1);
    // For each tab, the median of QtSql reading is set against the median of bare sqlite3 for the
    // same statements.
    for (int t = 0; t < 4; ++t)
        bench::printComparison(out, QStringLiteral("reading the %1 figures (median)").arg(tabNames.at(t)),
                               median(programRead[t]), median(aloneRead[t]));
    bench::printComparison(out, QStringLiteral("the project's own lists, defects to changes (median)"),
                           median(ownLists), median(ownListsAlone));
    // A non-zero count shows that some windows raised messages during the timed runs.
    out << messages << " messages shown\n";
    // The window registry is cleared before returning, so its windows are destroyed while the
    // application object still exists.
    Windows::reset();
    return 0;
}

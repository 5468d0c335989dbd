// Times "Organizational Metrics" and "Graphs" on a program folder that
// orvane-gen filled with the large organisation: opening the metrics window
// (the estimate consolidation and the first tab), each tab's fill and each
// chart. Each tab's statements are then timed through the sqlite3 library
// alone (prepared, run and read to the last column of the last row, as the
// window does), and the ratio of the medians is printed.
//
//     bench-org-metrics [program folder filled by orvane-gen]
#include "app/framework/messages.h"
#include "core/programfolder.h"
#include "core/session.h"
#include "app/framework/windows.h"
#include "metrics/frm_Graphs.h"
#include "metrics/frm_org_metrics.h"
#include "metrics/metricwindows.h"
#include "metrics/orgmetrics.h"
#include "tools/bench/bench.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTabWidget>
#include <QTextStream>

using namespace orvane;
using namespace orvane::org;

namespace {

constexpr int kRuns = 5;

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
    Messages::setHandler([&out](const Message &m) {
        out << "message: " << m.text << '\n';
        return MsgAnswer::Ok;
    });
    currentUser().empid = 2;
    currentUser().userid = QStringLiteral("u2");
    currentUser().empgroup = QStringLiteral("Senior Management");
    registerMetricWindows();

    // Opening: the consolidation of every project's estimate and the first tab.
    QElapsedTimer timer;
    timer.start();
    auto *window = Windows::instance<frm_org_metrics>(QStringLiteral("frm_org_metrics"));
    Windows::show(QStringLiteral("frm_org_metrics"));
    const double openMs = timer.nsecsElapsed() / 1e6;
    out << QStringLiteral("open Organizational Metrics (consolidation and productivity): %1 ms\n")
               .arg(openMs, 0, 'f', 1);

    const QString mainPath = QDir(folder).filePath(QStringLiteral("orvane.db"));
    const QString reportPath = QDir(folder).filePath(QStringLiteral("orvreps.db"));
    const QStringList mainSql = orgMetricsMainStatements();
    const QStringList reportSql = orgMetricsReportStatements();
    const auto alone = [&](const QList<int> &main, const QList<int> &report) {
        double ms = 0;
        for (int i : main)
            ms += bench::sqliteAloneMs(mainPath, mainSql.at(i), kRuns);
        for (int i : report)
            ms += bench::sqliteAloneMs(reportPath, reportSql.at(i), kRuns);
        return ms;
    };

    // Each tab's fill, and the same statements alone (the order of
    // orgMetricsMainStatements and orgMetricsReportStatements).
    struct Tab {
        const char *name;
        void (frm_org_metrics::*fill)();
        QList<int> main;
        QList<int> report;
    };
    const Tab tabs[] = {
        {"Productivity Metrics", &frm_org_metrics::org_productivity, {0}, {}},
        {"Defect Metrics", &frm_org_metrics::org_defect_metrics, {2, 1, 3, 4}, {0}},
        {"Effort Metrics", &frm_org_metrics::org_effort_metrics, {5, 6, 7}, {1}},
        {"Change Metrics", &frm_org_metrics::org_change_metrics, {8, 9}, {0}},
        {"Schedule Metrics", &frm_org_metrics::org_schedule_metrics, {10}, {}},
    };
    double slowestTab = 0;
    for (const Tab &t : tabs) {
        const double programMs = bench::medianMs(kRuns, [&] { (window->*t.fill)(); });
        slowestTab = std::max(slowestTab, programMs);
        bench::printComparison(out, QStringLiteral("tab %1").arg(QLatin1String(t.name)), programMs,
                               alone(t.main, t.report));
    }

    // Each chart of "Graphs", generated as the user does.
    auto *graphs = Windows::instance<frm_Graphs>(QStringLiteral("frm_Graphs"));
    Windows::show(QStringLiteral("frm_Graphs"));
    auto *tabWidget = graphs->findChild<QTabWidget *>(QStringLiteral("SSTab1"));
    auto *options = graphs->findChild<QComboBox *>(QStringLiteral("cmbSelect"));
    auto *generate = graphs->findChild<QPushButton *>(QStringLiteral("cmdGraph"));
    double slowestChart = 0;
    for (int tab = 0; tab < tabWidget->count(); ++tab) {
        tabWidget->setCurrentIndex(tab);
        for (int o = 0; o < options->count(); ++o) {
            options->setCurrentIndex(o);
            const double ms = bench::medianMs(kRuns, [&] {
                generate->click();
                QCoreApplication::processEvents();
            });
            slowestChart = std::max(slowestChart, ms);
            out << QStringLiteral("chart %1: %2 ms\n").arg(options->currentText()).arg(ms, 0, 'f', 1) << Qt::flush;
        }
    }
    out << QStringLiteral("slowest tab %1 ms, slowest chart %2 ms (target 400 ms each)\n")
               .arg(slowestTab, 0, 'f', 1)
               .arg(slowestChart, 0, 'f', 1);
    Windows::reset();
    return 0;
}

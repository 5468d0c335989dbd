// Times the test-point and cost windows on the large organisation (orvane-gen's:
// 2,000 projects, test-point estimates and costings for most of them): opening
// each window (which consolidates the estimates first) and filling each report,
// against the same reads through the sqlite3 library alone.
//     bench-planning [program folder filled by orvane-gen]
#include "app/framework/messages.h"
#include "core/programfolder.h"
#include "app/framework/windows.h"
#include "app/shared/timeconnectionclass.h"
#include "planning/costing.h"
#include "planning/frm_cost_estimation.h"
#include "planning/frm_tstpts.h"
#include "planning/testpoints.h"
#include "estimation/services/estimationdata.h"
#include "tools/bench/bench.h"

#include <QApplication>
#include <QDir>
#include <QSqlQuery>

using namespace orvane;

namespace {
// Shows the named window through the window registry, closes it again, then delivers pending
// deferred deletions, so that anything the close scheduled with deleteLater is destroyed inside
// the timed run and does not pile up from one run to the next.
void openAndClose(const QString &window)
{
    ChildWindow *w = Windows::show(window);
    // A window that did not open ends the bench with qFatal, because its timing would cover no
    // work.
    if (!w)
        qFatal("%s did not open", qPrintable(window));
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

int main(int argc, char *argv[])
{
    // The offscreen platform is forced only when the caller chose none, so the bench needs no
    // display but can still be run on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    bench::Organisation organisation(app.arguments(), out);
    ProgramFolder::setPath(organisation.folder());
    // Nothing may wait for a click: messages are printed, questions answered Yes.
    Messages::setHandler([&out](const Message &m) {
        out << "message: " << m.text << '\n';
        // An Ok/Cancel box is answered Ok and every other kind Yes, so each question a window asks
        // proceeds instead of blocking the timed run.
        return m.buttons == MsgButtons::OkCancel ? MsgAnswer::Ok : MsgAnswer::Yes;
    });
    registerTestPointsWindow();
    registerCostWindows();
    const QString mainPath = QDir(organisation.folder()).filePath(QStringLiteral("orvane.db"));
    constexpr int kRuns = 5;

    // Both connections stay open for the whole run and are shared by the two report fills below.
    Timeconnectionclass main;
    AccessClass report;
    main.Conopen();
    report.Conopen();
    QSqlQuery q(main.cn());
    // The lowest project id that has a test-point estimate is the project whose report is filled;
    // the next statement chooses the lowest costed project for the cost report the same way.
    q.exec(QStringLiteral("select min(fqv_zv_project_id) from tqvzv_tstpts"));
    const QString testPointsProject = q.next() ? q.value(0).toString() : QString();
    q.exec(QStringLiteral("select min(fqv_zv_project_id) from project where fqv_zv_pd_cost > 0"));
    const QString costedProject = q.next() ? q.value(0).toString() : QString();
    // One row of four counts, in order: projects, test-point estimates, projects with a cost
    // figure set, and cost items.
    q.exec(QStringLiteral("select count(*), (select count(*) from tqvzv_tstpts), "
                          "(select count(*) from project where fqv_zv_pd_cost is not null), "
                          "(select count(*) from tqvzv_cost_items) from project"));
    // The result is not checked because a count(*) over a table always returns exactly one row.
    q.next();
    out << QStringLiteral("%1 projects, %2 test-point estimates, %3 costings, %4 cost items (median of %5 runs)\n")
               .arg(q.value(0).toInt())
               .arg(q.value(1).toInt())
               .arg(q.value(2).toInt())
               .arg(q.value(3).toInt())
               .arg(kRuns);
    q.finish();

    const QString names = QStringLiteral("select fqv_zv_project_name from project order by fqv_zv_project_name");
    // Both baselines are measured once and added together, and that sum is the comparison for both
    // windows, since each window reads the estimates and the project names on opening.
    const double consolidationAlone = bench::sqliteAloneMs(mainPath, estimatesQuery(), kRuns);
    const double namesAlone = bench::sqliteAloneMs(mainPath, names, kRuns);

    // Each of the kRuns runs opens a new window and closes it, so every run pays for the
    // consolidation again.
    const double tstptsOpen = bench::medianMs(kRuns, [] { openAndClose(kTestPointsWindow); });
    bench::printComparison(out, QStringLiteral("open Test Points Estimation (consolidation, lists, first project) vs "
                                               "reading the estimates and the project names alone"),
                           tstptsOpen, consolidationAlone + namesAlone);
    const double costOpen = bench::medianMs(kRuns, [] { openAndClose(kCostEstimationWindow); });
    bench::printComparison(out, QStringLiteral("open Project Cost Estimation (lists, consolidation, first project) vs "
                                               "reading the estimates and the project names alone"),
                           costOpen, consolidationAlone + namesAlone);

    // ok stays true only if every run of both fills succeeded and reported true; one failure turns
    // the exit code into 1.
    bool ok = true;
    const double tpFill = bench::medianMs(kRuns, [&] {
        // The test-point fill reads from the main connection and writes its lines through the
        // report connection.
        const DbResult<bool> filled = fillTestPointReport(main.cn(), report.acn(), testPointsProject);
        ok = ok && filled.ok() && *filled;
    });
    // The project id is bound to the single parameter; no row count is wanted, hence the null
    // pointer.
    const double tpAlone = bench::sqliteAloneMs(
        mainPath, QStringLiteral("select * from tqvzv_tstpts where fqv_zv_project_id = ?"), kRuns, nullptr,
        {testPointsProject});
    bench::printComparison(out, QStringLiteral("test-point report fill (read the estimate, write 13 to 21 lines) vs "
                                               "reading the estimate alone"),
                           tpFill, tpAlone);
    const double costFill = bench::medianMs(kRuns, [&] {
        const DbResult<bool> filled = fillCostReport(main.cn(), costedProject);
        ok = ok && filled.ok() && *filled;
    });
    const double costAlone = bench::sqliteAloneMs(
        mainPath, QStringLiteral("select * from project where fqv_zv_project_id = ?"), kRuns, nullptr, {costedProject});
    bench::printComparison(out, QStringLiteral("cost report fill (one INSERT ... SELECT) vs reading the project alone"),
                           costFill, costAlone);
    // The exit status reports only whether the fills worked, not how fast they were.
    return ok ? 0 : 1;
}

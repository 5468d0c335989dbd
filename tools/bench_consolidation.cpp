// Times the estimate consolidation on the large organisation (orvane-gen's:
// 2,000 projects over the seven techniques), against reading the same
// figures through the sqlite3 library alone.
//     bench-consolidation [program folder filled by orvane-gen]
#include "app/core/programfolder.h"
#include "reportsform/estimationdata.h"
#include "reportsform/timesheet_report.h"
#include "tools/bench/bench.h"

#include <QApplication>
#include <QDir>

using namespace orvane;

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    bench::Organisation organisation(app.arguments(), out);
    ProgramFolder::setPath(organisation.folder());

    constexpr int kRuns = 5;
    bool ok = true;
    const double programMs = bench::medianMs(kRuns, [&] { ok = ok && Timesheet_Report::estimationdata(); });
    if (!ok)
        return 1;
    long long rows = 0;
    const double aloneMs = bench::sqliteAloneMs(
        QDir(organisation.folder()).filePath(QStringLiteral("orvane.db")), estimatesQuery(), kRuns, &rows);
    out << QStringLiteral("%1 projects consolidated (median of %2 runs)\n").arg(rows).arg(kRuns);
    bench::printComparison(out, QStringLiteral("consolidation (read, compute, write both databases) vs "
                                               "reading the estimates alone"),
                           programMs, aloneMs);
    return 0;
}

// Times picking a project in "Project Status Summary" on a program folder
// that orvane-gen filled with the large organisation: the employee with the
// most projects signs in, and each of up to 50 of those projects is picked in
// turn. The same statements are then timed through the sqlite3 library alone
// (bound and read to the last column of the last row; prepared once where the
// window prepares once, on every pick where it does), and the ratio of the
// two medians is printed.
//
//     bench-prj-status [program folder filled by orvane-gen]
#include "app/framework/messages.h"
#include "core/programfolder.h"
#include "core/session.h"
#include "app/framework/windows.h"
#include "data/sqlitefile.h"
#include "metrics/frm_prj_status.h"
#include "metrics/metricwindows.h"
#include "metrics/projectstatus.h"
#include "tools/bench/bench.h"
#include "app/shared/timeconnectionclass.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTextStream>
#include <algorithm>
#include <sqlite3.h>

using namespace orvane;

namespace {

constexpr int kMaxPicks = 50;
constexpr int kRounds = 7;

double median(QList<double> v)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

// Runs a prepared statement with the id bound to every parameter and reads
// every column of every row as the window does.
void step(sqlite3_stmt *stmt, const QByteArray &id)
{
    sqlite3_reset(stmt);
    for (int p = 1; p <= sqlite3_bind_parameter_count(stmt); ++p)
        sqlite3_bind_text(stmt, p, id.constData(), int(id.size()), SQLITE_STATIC);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            sqlite3_column_text(stmt, c);
}

sqlite3_stmt *prepare(sqlite3 *db, const QByteArray &sql)
{
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr) != SQLITE_OK)
        qFatal("%s: %s", sql.constData(), sqlite3_errmsg(db));
    return stmt;
}

// A statement prepared, run and finalised, as for the statements the window
// prepares on each pick.
void runAlone(sqlite3 *db, const QByteArray &sql, const QByteArray &id)
{
    sqlite3_stmt *stmt = prepare(db, sql);
    step(stmt, id);
    sqlite3_finalize(stmt);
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
    Messages::setHandler([&out](const Message &m) {
        out << "message: " << m.text << '\n';
        return MsgAnswer::Ok;
    });

    // The employee allocated to the most projects now.
    {
        const QString name = newConnectionName(QStringLiteral("bench"));
        QString error;
        if (!openExistingDatabase(name, QDir(folder).filePath(QStringLiteral("orvane.db")), &error))
            qFatal("%s", qPrintable(error));
        QSqlQuery q(QSqlDatabase::database(name));
        q.exec(QStringLiteral("SELECT e.empid, e.userid, e.ename FROM emptable e JOIN "
                              "(SELECT fqv_zv_empid, count(DISTINCT fqv_zv_project_id) AS n FROM allocation "
                              " WHERE fqv_zv_de_allocated_date IS NULL GROUP BY fqv_zv_empid ORDER BY n DESC LIMIT 1) a "
                              "ON a.fqv_zv_empid = e.empid"));
        if (!q.next())
            qFatal("no employee is allocated to a project");
        currentUser().empid = qint16(q.value(0).toInt());
        currentUser().userid = q.value(1).toString();
        currentUser().username = q.value(2).toString();
        currentUser().empgroup = QStringLiteral("Project Leader");
        q.finish();
        QSqlDatabase::database(name).close();
        QSqlDatabase::removeDatabase(name);
    }

    registerMetricWindows();
    QElapsedTimer timer;
    timer.start();
    auto *window = Windows::instance<frm_prj_status>(QStringLiteral("frm_prj_status"));
    Windows::show(QStringLiteral("frm_prj_status"));
    const double openMs = timer.nsecsElapsed() / 1e6;
    auto *picker = window->findChild<QComboBox *>(QStringLiteral("cmb_prjname"));
    const int picks = std::min(kMaxPicks, picker->count());
    out << QStringLiteral("employee %1 (%2): %3 projects; window opened with its first project in %4 ms\n")
               .arg(currentUser().empid)
               .arg(currentUser().username)
               .arg(picker->count())
               .arg(openMs, 0, 'f', 1);

    // The first round picks every project in turn and warms the file cache.
    QStringList ids;
    for (int i = 0; i < picks; ++i) {
        window->chooseProject(i);
        QCoreApplication::processEvents();
        ids.append(window->prjid);
    }

    // The program's statements without the window (QtSql): what of the pick
    // is reading.
    Timeconnectionclass cn;
    cn.Conopen();
    AccessClass acn;
    acn.Conopen();
    ProjectStatusReader reader(cn.cn());

    // The same statements through sqlite3 alone, on connections of its own:
    // the project lookup and the four status statements prepared once, the
    // estimate on each pick, as the window does.
    sqlite3 *mainDb = nullptr, *reportDb = nullptr;
    sqlite3_open_v2(QDir(folder).filePath(QStringLiteral("orvane.db")).toUtf8().constData(), &mainDb,
                    SQLITE_OPEN_READONLY, nullptr);
    sqlite3_open_v2(QDir(folder).filePath(QStringLiteral("orvreps.db")).toUtf8().constData(), &reportDb,
                    SQLITE_OPEN_READONLY, nullptr);
    const QByteArray lookupSql = "SELECT fqv_hv_est_tech, fqv_zv_project_id, fqv_zv_project_type FROM project "
                                 "WHERE fqv_zv_project_id = ? ORDER BY rowid LIMIT 1";
    sqlite3_stmt *lookup = prepare(mainDb, lookupSql);
    QList<sqlite3_stmt *> statusStatements;
    for (const QString &s : projectStatusMainStatements())
        statusStatements.append(prepare(mainDb, s.toUtf8()));
    const QByteArray reportSql = projectStatusReportStatement().toUtf8();

    // Each pick is timed three ways one after the other, so that the three
    // share the machine's load. Odd rounds pick one project after the other
    // as fast as the window goes; even rounds let the window repaint after
    // each pick, as a user sees it.
    QList<double> windowTimes, paintedTimes, readTimes, aloneTimes;
    for (int round = 1; round < kRounds; ++round) {
        for (int i = 0; i < picks; ++i) {
            timer.restart();
            window->chooseProject(i);
            if (round % 2 == 1) {
                windowTimes.append(timer.nsecsElapsed() / 1e6);
            } else {
                QCoreApplication::processEvents();
                paintedTimes.append(timer.nsecsElapsed() / 1e6);
            }

            const QString &id = ids.at(i);
            timer.restart();
            reader.wbs(id);
            reader.defects(id);
            reader.changes(id);
            reader.overall(acn.acn(), id);
            readTimes.append(timer.nsecsElapsed() / 1e6);

            const QByteArray key = id.toUtf8();
            timer.restart();
            step(lookup, key);
            for (sqlite3_stmt *stmt : std::as_const(statusStatements))
                step(stmt, key);
            runAlone(reportDb, reportSql, key);
            aloneTimes.append(timer.nsecsElapsed() / 1e6);
        }
    }
    sqlite3_finalize(lookup);
    for (sqlite3_stmt *stmt : std::as_const(statusStatements))
        sqlite3_finalize(stmt);
    sqlite3_close(mainDb);
    sqlite3_close(reportDb);

    out << QStringLiteral("%1 picks: slowest %2 ms; with the repaint, median %3 ms\n")
               .arg(windowTimes.size())
               .arg(*std::max_element(windowTimes.cbegin(), windowTimes.cend()), 0, 'f', 2)
               .arg(median(paintedTimes), 0, 'f', 2);
    bench::printComparison(out, QStringLiteral("pick a project (lookup and four lists, median)"),
                           median(windowTimes), median(aloneTimes));
    out << QStringLiteral("of a pick, reading the four lists' figures through the program's statements: median %1 ms\n")
               .arg(median(readTimes), 0, 'f', 2);
    Windows::reset();
    return 0;
}

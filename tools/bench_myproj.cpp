// Times My Projects for the user with the most allocated stages on the
// large organisation: "All" projects shown (the one statement, the three
// lists and the summary), against the same statement through the sqlite3
// library alone.
//     bench-myproj [program folder filled by orvane-gen]
#include "core/programfolder.h"
#include "core/session.h"
#include "defects/frm_myproj.h"
#include "defects/myprojects.h"
#include "tools/bench/bench.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>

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
    constexpr int kRuns = 21;

    // The employee (with a user id) who holds the most stages.
    QStringList members;
    for (int s = 0; s < kAssignmentSources; ++s) {
        const StageItems &items = assignmentStages(AssignmentSource(s));
        for (const StageColumns &stage : items.stages)
            members.append(QStringLiteral("select %1 as m from %2").arg(stage.member, items.table));
    }
    int empid = 0;
    QString userid;
    long long held = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-myproj"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("select e.empid, e.userid, count(*) from (%1) s join emptable e on e.empid = s.m "
                                   "where coalesce(e.userid, '') <> '' group by e.empid order by 3 desc limit 1")
                        .arg(members.join(QStringLiteral(" union all ")))) ||
            !q.next())
            qFatal("no employee holds a stage");
        empid = q.value(0).toInt();
        userid = q.value(1).toString();
        held = q.value(2).toLongLong();
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-myproj"));
    CurrentUser &user = currentUser();
    user.userid = userid;
    user.empid = qint16(empid);
    user.empgroup = QStringLiteral("Team Member");

    frm_myproj window;
    window.resize(1600, 1000);
    window.show();
    window.ensureLoaded();
    auto *projects = window.findChild<QComboBox *>(QStringLiteral("cmb_prjname"));
    projects->setCurrentIndex(projects->findText(QStringLiteral("All")));
    if (window.pickedProject())
        qFatal("\"All\" is not picked");
    // Each run shows the other tab, which reads everything again.
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("SSTab1"));
    int next = 1;
    const double programMs = bench::medianMs(kRuns, [&] {
        tabs->setCurrentIndex(next);
        next = 1 - next;
    });
    long long rows = 0;
    const double aloneMs = bench::sqliteAloneMs(path, assignmentsStatement(false), kRuns, &rows, {empid});
    out << QStringLiteral("My Projects, all projects: employee %1 holds %2 stages, %3 rows listed (median of %4)\n")
               .arg(empid)
               .arg(held)
               .arg(rows)
               .arg(kRuns);
    bench::printComparison(out, QStringLiteral("My Projects \"All\" (statement, lists and summary)"), programMs,
                           aloneMs);
    // The statement as the window's data layer runs it.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-myproj-data"));
    db.setDatabaseName(path);
    db.open();
    const double dataMs = bench::medianMs(kRuns, [&] { assignments(db, empid, std::nullopt); });
    bench::printComparison(out, QStringLiteral("My Projects \"All\" (its statement)"), dataMs, aloneMs);
    return 0;
}

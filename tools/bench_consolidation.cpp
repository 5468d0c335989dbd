// Times the estimate consolidation: 2,000 projects spread over the seven
// techniques, with result rows of a typical size, in a temporary program
// folder, first without and then with indexes on the tables' project
// columns. Prints the time of each call.
#include "app/core/programfolder.h"
#include "data/databasesetup.h"
#include "data/sqlitefile.h"
#include "reportsform/timesheet_report.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVariant>
#include <algorithm>

using namespace orvane;

namespace {

constexpr int kProjects = 2000;
constexpr int kRuns = 5;

void run(QSqlQuery &q, const QVariantList &values)
{
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec())
        qFatal("%s", qPrintable(q.lastError().text()));
}

QSqlQuery prepared(QSqlDatabase db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.prepare(sql))
        qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    return q;
}

void fill(QSqlDatabase db)
{
    const QStringList techniques = {"Function Points", "Object Points", "Use Case Points",
                                    "Task Based Estimation", "LOC", "COCOMO-I", "FPAII"};
    db.transaction();
    QSqlQuery project = prepared(db, "INSERT INTO project (fqv_zv_project_id, fqv_zv_project_name, "
                                     "fqv_hv_est_tech, fqv_zv_estime, fqv_zv_productivity, "
                                     "fqv_zv_equi_fp) VALUES (?, ?, ?, 0, ?, ?)");
    QSqlQuery fp = prepared(db, "INSERT INTO report_fp (projectid, T_AdjFP, PerDays) VALUES (?, ?, ?)");
    QSqlQuery op = prepared(db, "INSERT INTO Report_ObjectPoints (projectid, TotalObjectPoints, "
                                "EffortPerMonth) VALUES (?, ?, ?)");
    QSqlQuery uc = prepared(db, "INSERT INTO Report_UseCase (Project_Id, AUCP, Effort_Req) VALUES (?, ?, ?)");
    QSqlQuery task = prepared(db, "INSERT INTO tqvzv_task_values (fqv_zv_project_id, fqv_zv_task_module, "
                                  "fqv_zv_phase_name, fqv_zv_task_name, fqv_zv_average) VALUES (?, 'M', 'Design', ?, ?)");
    QSqlQuery loc = prepared(db, "INSERT INTO tqvzv_loc (projid, fqv_zv_mod_name, fqv_zv_cmp_name, "
                                 "fqv_zv_exp_loc) VALUES (?, 'M', ?, ?)");
    QSqlQuery coco = prepared(db, "INSERT INTO tqvzv_cocomo1 (fqv_zv_prjno, fqv_zv_loc, fqv_zv_effort) VALUES (?, ?, ?)");
    QSqlQuery mk2 = prepared(db, "INSERT INTO tqvzv_fpamk2 (fqv_zv_proj_id, fqv_zv_trans_desc, fqv_zv_idets, "
                                 "fqv_zv_odets, fqv_zv_etr1, fqv_zv_etr2, fqv_zv_etr3) VALUES (?, ?, ?, ?, 'A', 'B', '')");
    QSqlQuery tcaf = prepared(db, "INSERT INTO tqvzv_tcaf (fqv_zv_projectid, fqv_zv_data_comm, "
                                  "fqv_zv_performance, fqv_zv_reuse) VALUES (?, 3, 2, 1)");
    for (int i = 0; i < kProjects; ++i) {
        const QString id = QStringLiteral("P%1").arg(i + 1, 5, 10, QLatin1Char('0'));
        const QString tech = techniques.at(i % techniques.size());
        run(project, {id, QStringLiteral("Project %1").arg(i + 1), tech, 0.5 + i % 7, 10.0 + i % 13});
        if (tech == techniques[0])
            run(fp, {id, 100.0 + i, 66.125 + i});
        else if (tech == techniques[1])
            run(op, {id, 50.0 + i, 12.375 + i});
        else if (tech == techniques[2])
            run(uc, {id, 80.5, 40.25 + i});
        else if (tech == techniques[3])
            for (int t = 0; t < 12; ++t)
                run(task, {id, QStringLiteral("Task %1").arg(t), 1.25 + t});
        else if (tech == techniques[4])
            for (int c = 0; c < 6; ++c)
                run(loc, {id, QStringLiteral("Component %1").arg(c), 100.0 + 17 * c});
        else if (tech == techniques[5])
            run(coco, {id, 12000.0 + i, 31.455 + i});
        else {
            for (int t = 0; t < 8; ++t)
                run(mk2, {id, QStringLiteral("Transaction %1").arg(t), 5.0 + t, 7.0 + t});
            run(tcaf, {id});
        }
    }
    if (!db.commit())
        qFatal("%s", qPrintable(db.lastError().text()));
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir dir;
    ProgramFolder::setPath(dir.path());
    QString error;
    if (!DatabaseSetup::ensure(dir.path(), &error))
        qFatal("%s", qPrintable(error));
    {
        const QString name = newConnectionName(QStringLiteral("bench"));
        if (!openExistingDatabase(name, QDir(dir.path()).filePath(QStringLiteral("orvane.db")), &error))
            qFatal("%s", qPrintable(error));
        fill(QSqlDatabase::database(name));
        QSqlDatabase::database(name).close();
        QSqlDatabase::removeDatabase(name);
    }

    QTextStream out(stdout);
    Timesheet_Report *window = Timesheet_Report::single();
    const auto timeCalls = [&](const QString &label) {
        QList<qint64> times;
        for (int i = 0; i < kRuns; ++i) {
            QElapsedTimer timer;
            timer.start();
            if (!window->estimationdata())
                return false;
            times.append(timer.nsecsElapsed() / 1000);
            out << QStringLiteral("%1, call %2: %3 ms\n").arg(label).arg(i + 1).arg(times.last() / 1000.0, 0, 'f', 1);
        }
        std::sort(times.begin(), times.end());
        out << QStringLiteral("%1: %2 projects, median of %3 calls %4 ms, slowest %5 ms\n")
                   .arg(label)
                   .arg(kProjects)
                   .arg(kRuns)
                   .arg(times.at(kRuns / 2) / 1000.0, 0, 'f', 1)
                   .arg(times.last() / 1000.0, 0, 'f', 1);
        out.flush();
        return true;
    };
    if (!timeCalls(QStringLiteral("plain tables")))
        return 1;

    // The technique windows may index their tables by project; the
    // consolidation must not slow down for it.
    {
        const QString name = newConnectionName(QStringLiteral("bench"));
        openExistingDatabase(name, QDir(dir.path()).filePath(QStringLiteral("orvane.db")));
        QSqlQuery q(QSqlDatabase::database(name));
        for (const char *sql : {"CREATE INDEX bench1 ON report_fp (projectid)",
                                "CREATE INDEX bench2 ON Report_ObjectPoints (projectid)",
                                "CREATE INDEX bench3 ON Report_UseCase (Project_Id)",
                                "CREATE INDEX bench4 ON tqvzv_task_values (fqv_zv_project_id)",
                                "CREATE INDEX bench5 ON tqvzv_loc (projid)",
                                "CREATE INDEX bench6 ON tqvzv_cocomo1 (fqv_zv_prjno)",
                                "CREATE INDEX bench7 ON tqvzv_fpamk2 (fqv_zv_proj_id)",
                                "CREATE INDEX bench8 ON tqvzv_tcaf (fqv_zv_projectid)"})
            if (!q.exec(QString::fromLatin1(sql)))
                qFatal("%s", qPrintable(q.lastError().text()));
        q.finish();
        QSqlDatabase::database(name).close();
        QSqlDatabase::removeDatabase(name);
    }
    if (!timeCalls(QStringLiteral("indexed tables")))
        return 1;
    return 0;
}

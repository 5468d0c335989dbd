/*
 * Integration tests of the task-based report and of the phase names it depends on, each run
 * against a fresh program database built by TestProgram. The first seeds two projects, their task
 * values and a report row with SQL. It then runs the external command-line renderer on
 * rpt_task.rpt for one project and compares the rendered text with a golden file. The others check
 * two things: the seeded SDP task master uses exactly the seventeen phase names the report sums
 * by, and the 250_phase_names.sql script maps three older spellings onto those names in the
 * master, the saved task values and the report row.
 */
#include "data/databasesetup.h"
#include "estimation/core/estimateframe.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

// The task report, rendered by the command-line renderer, holds the saved
// figures of the project it is printed for, and nothing of other projects.
class TestTaskReport : public QObject {
    Q_OBJECT
private slots:
    void reportHoldsTheFigures()
    {
        TestProgram program;
        program.addProject(QStringLiteral("P1"), QStringLiteral("Billing System"), technique::TaskBased);
        program.addProject(QStringLiteral("P2"), QStringLiteral("Payroll"), technique::TaskBased);
        // 9.09 is the sum of P1's averages, 2.17 + 3 + 3.92, and 13.77 is 9.09 / 0.66 = 13.7727
        // rounded to two places.
        program.execMain(QStringLiteral("update project set fqv_zv_estime = 9.09, fqv_zv_perdays_fp = 0.66, "
                                        "fqv_zv_equi_fp = 13.77 where fqv_zv_project_id = 'P1'"));
        // P2's row has values unlike any of P1's, so its presence in the output would show. P1's
        // rows are inserted with a construction task between the two design tasks.
        program.execMain(QStringLiteral(
            "insert into tqvzv_task_values values "
            "('P1', 'BILLING', 'Design', 'Prepare High Level Design', 1, 2, 4, 2.17), "
            "('P2', 'PAY', 'Design', 'Payroll Only Task', 5, 5, 5, 5), "
            "('P1', 'REPORTS', 'Construction', 'Code Modules', 2.5, 3, 9, 3.92), "
            "('P1', 'BILLING', 'Design', 'Prepare Detailed Design', 2, 3, 4, 3)"));
        // EDesg 5.17 is P1's two design averages, 2.17 + 3, and EConst holds the single
        // construction average 3.92.
        program.execMain(QStringLiteral("insert into Report_TaskEstimator (Project_Id, EPI, ERA, ESRS, EDesg, EPP, "
                                        "EConst, ETP, EUT, EInteg, EIT, ETraining, EReview, est, EPC, EDoc, EUAccep, EPD) "
                                        "values ('P1', 0, 0, 0, 5.17, 0, 3.92, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)"));
        // The arguments pass the main database, the project id and company name as report
        // parameters, text output, an output file in the program's directory and the fixed
        // kGoldenToday date, so the rendered text can match a stored file.
        const RenderedReport render = renderReport(
            QStringLiteral(ORVANE_RENDER), QStringLiteral("rpt_task.rpt"),
            {QStringLiteral("--main"), QDir(program.path()).filePath(QStringLiteral("orvane.db")),
             QStringLiteral("--param"), QStringLiteral("P1"), QStringLiteral("--param"),
             QStringLiteral("Kestrel Software"), QStringLiteral("--text"), QStringLiteral("-o"),
             QDir(program.path()).filePath(QStringLiteral("task.pdf")), QStringLiteral("--today"), kGoldenToday});
        QVERIFY(render.finished);
        // The renderer's error output becomes the failure message when it exits non-zero.
        QVERIFY2(render.exitCode == 0, render.errors.constData());
        // Billing's and Reports' tasks, Design first (estimated first), and
        // none of the other project's.
        QString difference;
        // On a mismatch matchesGolden fills difference, which is shown as the failure message.
        QVERIFY2(matchesGolden(render.text, "tests/estimation/taskbased/golden/rpt_task.txt", &difference),
                 qPrintable(difference));
    }

    // The report sums its seventeen columns by phase name; the seeded phases
    // must carry exactly those names.
    void seededPhasesAreTheReportPhases()
    {
        TestProgram program;
        const QStringList reportPhases{
            "Project Initiation", "Requirements Analysis", "SRS Preparation", "Design", "Project Planning",
            "Construction", "Test Planning", "Unit Testing", "Integration", "Integration Testing",
            "Training", "Review", "System Testing", "Project Closure", "Documentation",
            "User Acceptance", "Post-Delivery"};
        QSqlQuery q(program.mainDb());
        // distinct collapses the many tasks per phase to one name each. Both lists are sorted
        // before comparing, so only the set of names matters, not their order.
        QVERIFY(q.exec(QStringLiteral("select distinct fqv_zv_phase from tqvzv_task_master where fqv_zv_prjtype = 'SDP'")));
        QStringList seeded;
        while (q.next())
            seeded << q.value(0).toString();
        seeded.sort();
        QStringList expected = reportPhases;
        expected.sort();
        QCOMPARE(seeded, expected);
    }

    // A database seeded with the old names gets the report's names, its
    // estimated tasks follow, and the report row sums them.
    void upgradeRenamesOldPhaseNames()
    {
        TestProgram program;
        // The older spellings are put back into the seeded master so the script has rows to
        // rename.
        program.execMain(QStringLiteral("update tqvzv_task_master set fqv_zv_phase = 'Project Intiation' "
                                        "where fqv_zv_phase = 'Project Initiation'"));
        program.execMain(QStringLiteral("update tqvzv_task_master set fqv_zv_phase = 'Requirment Analysis' "
                                        "where fqv_zv_phase = 'Requirements Analysis'"));
        program.execMain(QStringLiteral("update tqvzv_task_master set fqv_zv_phase = 'Post Delivery' "
                                        "where fqv_zv_phase = 'Post-Delivery'"));
        // The task values carry the old names too, including "requirment analysis" in lower case,
        // to show the rename matches in any case.
        program.execMain(QStringLiteral(
            "insert into tqvzv_task_values values "
            "('P1', 'CORE', 'Project Intiation', 'Identify Stakeholders', 1, 2, 4, 2.17), "
            "('P1', 'CORE', 'Requirment Analysis', 'Gather Requirements', 2, 3, 4, 3), "
            "('P1', 'CORE', 'requirment analysis', 'Conduct Phase Kickoff Meeting', 1, 1, 1, 1), "
            "('P1', 'CORE', 'Post Delivery', 'Provide Warranty Support', 1, 1, 1, 1), "
            "('P1', 'CORE', 'Design', 'Prepare Detailed Design', 2, 3, 4, 3)"));
        // Before the script only EDesg holds a figure. EPI, ERA and EPD start at 0, so their
        // values afterwards must come from the renamed task values.
        program.execMain(QStringLiteral("insert into Report_TaskEstimator (Project_Id, EPI, ERA, EDesg, EPD) "
                                        "values ('P1', 0, 0, 3, 0)"));

        QFile script(QStringLiteral(":/db/main/250_phase_names.sql"));
        QVERIFY(script.open(QIODevice::ReadOnly));
        // DatabaseSetup::statements splits the script text into single statements, each run on its
        // own against the main database.
        for (const QString &sql : DatabaseSetup::statements(QString::fromUtf8(script.readAll())))
            program.execMain(sql);

        QCOMPARE(program.scalarMain(QStringLiteral(
                     "select count(*) from tqvzv_task_master where fqv_zv_phase in "
                     "('Project Intiation', 'Requirment Analysis', 'Post Delivery')")).toInt(), 0);
        // Two seeded master rows sit under the corrected initiation name.
        QCOMPARE(program.scalarMain(QStringLiteral(
                     "select count(*) from tqvzv_task_master where fqv_zv_phase = 'Project Initiation'")).toInt(), 2);
        // Rows are read in insert order through rowid; both spellings of the requirements phase
        // come back as "Requirements Analysis".
        QCOMPARE(program.scalarMain(QStringLiteral(
                     "select group_concat(fqv_zv_phase_name, '|') from (select fqv_zv_phase_name from "
                     "tqvzv_task_values order by rowid)")).toString(),
                 QStringLiteral("Project Initiation|Requirements Analysis|Requirements Analysis|Post-Delivery|Design"));
        // EPI 2.17 is the initiation task, ERA 4.0 is 3 + 1 from the two requirements rows, EDesg
        // keeps 3, and EPD takes the warranty task's 1. SQLite writes reals with ".0" when
        // concatenated.
        QCOMPARE(program.scalarMain(QStringLiteral(
                     "select EPI || '/' || ERA || '/' || EDesg || '/' || EPD from Report_TaskEstimator")).toString(),
                 QStringLiteral("2.17/4.0/3.0/1.0"));
    }
};

QTEST_GUILESS_MAIN(TestTaskReport)
#include "tst_task_report.moc"

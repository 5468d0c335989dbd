/*
 * Tests the estimation consolidation, which reads each project's technique-specific result tables
 * in the main database, writes one row per project into Report_EstimationData in the report
 * database and stores the derived person-days back as the project's estimate. The data-driven case
 * seeds one project per technique and checks the consolidated size and person-days, the rounding
 * of the stored estimate, and when the old estimate of 99 is left alone. Further cases cover the
 * Mark II summary row in report_fpa2, repeat runs, failures and cancellation that must leave both
 * databases as they were, and a missing report table.
 */
#include "app/framework/windows.h"
#include "estimation/core/estimateframe.h"
#include "estimation/services/estimationdata.h"
#include "reportsform/timesheet_report.h"
#include "app/shared/timeconnectionclass.h"
#include "testsupport.h"

#include <QSqlQuery>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

namespace {

// Runs seeding statements; every ? is the project id.
void seed(TestProgram &program, const QStringList &statements, const QString &id)
{
    // The list holds one copy of the id per placeholder, so a statement with two ? binds the same
    // id twice.
    for (const QString &sql : statements)
        program.execMain(sql, QVariantList(sql.count(u'?'), id));
}

// Report_EstimationData as text rows, in table order.
QStringList reportRows(TestProgram &program)
{
    // Each row becomes one string of six cells joined by '|', so whole tables can be compared with
    // QCOMPARE.
    QStringList rows;
    QSqlQuery q(program.reportDb());
    // Ordering by rowid gives insertion order, which is the order the consolidation wrote the
    // rows.
    q.exec(QStringLiteral("SELECT fqvzv_prjid, fqvzv_prjname, fqvzv_tech, fqv_zv_equi_fp, "
                          "fqvzv_size, fqvzv_pd FROM Report_EstimationData ORDER BY rowid"));
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < 6; ++i)
            cells << (q.isNull(i) ? QStringLiteral("<null>") : q.value(i).toString());
        rows << cells.join(u'|');
    }
    return rows;
}

// Every project's stored estimate as "id=value" in table order, used to show that a run changed no
// estimate.
QStringList estimates(TestProgram &program)
{
    QStringList values;
    QSqlQuery q(program.mainDb());
    q.exec(QStringLiteral("SELECT fqv_zv_project_id, fqv_zv_estime FROM project ORDER BY rowid"));
    while (q.next())
        values << q.value(0).toString() + u'=' + q.value(1).toString();
    return values;
}

// A null QVariant binds SQL NULL, which is how the "empty productivity" rows are set up.
void setProductivity(TestProgram &program, const QString &id, const QVariant &productivity)
{
    program.execMain(QStringLiteral("UPDATE project SET fqv_zv_productivity = ? WHERE fqv_zv_project_id = ?"),
                     {productivity, id});
}

} // namespace

class TestEstimationData : public QObject {
    Q_OBJECT
private slots:
    // Clears the window registry after each test so that a window from one case cannot be found by
    // the next.
    void cleanup() { Windows::reset(); }

    // Each row gives the technique, the result rows to seed, the project's productivity and the
    // expected report size, person-days and stored estimate; a null QVariant means the report cell
    // must be NULL.
    void projectRowByTechnique_data()
    {
        QTest::addColumn<QString>("tech");
        QTest::addColumn<QStringList>("seeds");
        QTest::addColumn<QVariant>("productivity");
        QTest::addColumn<QVariant>("size");
        QTest::addColumn<QVariant>("pd");
        // The estimate column is the value expected in project after the run; 99 there means the
        // old value was kept.
        QTest::addColumn<double>("estime"); // stored before: 99

        const QVariant none;
        // The person-days 2.125 are stored as the estimate rounded half to even: 2.125 becomes
        // 2.12, not 2.13.
        QTest::newRow("function points, half to even")
            << "Function Points"
            << QStringList{"INSERT INTO report_fp (projectid, T_AdjFP, PerDays) VALUES (?, 120.5, 2.125)"}
            << none << QVariant(120.5) << QVariant(2.125) << 2.12;
        // With two result rows the later one (20 and 3) is used, not the first and not a sum.
        QTest::newRow("function points, last result row wins")
            << "Function Points"
            << QStringList{"INSERT INTO report_fp (projectid, T_AdjFP, PerDays) VALUES (?, 10, 1)",
                           "INSERT INTO report_fp (projectid, T_AdjFP, PerDays) VALUES (?, 20, 3)"}
            << none << QVariant(20.0) << QVariant(3.0) << 3.0;
        // With no result row both report cells stay NULL and the estimate stays 99.
        QTest::newRow("function points without a result row")
            << "Function Points" << QStringList{} << none << none << none << 99.0;
        // 0.375 rounds to 0.38; the tqvzv_obj row gives the project a counted object.
        QTest::newRow("object points, half to even")
            << "Object Points"
            << QStringList{"INSERT INTO Report_ObjectPoints (projectid, TotalObjectPoints, EffortPerMonth) "
                           "VALUES (?, 42, 0.375)",
                           "INSERT INTO tqvzv_obj (fqv_zv_Prj_id, fqv_zv_obj_Name) VALUES (?, 'Order form')"}
            << none << QVariant(42.0) << QVariant(0.375) << 0.38;
        // The window writes its summary row as it opens, before anything is counted.
        QTest::newRow("object points summary without counted objects")
            << "Object Points"
            << QStringList{"INSERT INTO Report_ObjectPoints (projectid, TotalObjectPoints, EffortPerMonth) "
                           "VALUES (?, 0, 0)"}
            << none << QVariant(0.0) << QVariant(0.0) << 99.0;
        // 401.256 is stored as 401.26; the size is the AUCP value and the days come from
        // Effort_Req.
        QTest::newRow("use case points")
            << "Use Case Points"
            << QStringList{"INSERT INTO Report_UseCase (Project_Id, AUCP, Effort_Req) VALUES (?, 80.25, 401.256)"}
            << none << QVariant(80.25) << QVariant(401.256) << 401.26;
        // Person-days are the sum of the task averages, 1.5 + 2.25 + 3 = 6.75, and the size stays
        // NULL.
        QTest::newRow("task based: sum of averages, no size")
            << "Task Based Estimation"
            << QStringList{"INSERT INTO tqvzv_task_values (fqv_zv_project_id, fqv_zv_average) VALUES (?, 1.5)",
                           "INSERT INTO tqvzv_task_values (fqv_zv_project_id, fqv_zv_average) VALUES (?, 2.25)",
                           "INSERT INTO tqvzv_task_values (fqv_zv_project_id, fqv_zv_average) VALUES (?, 3)"}
            << none << none << QVariant(6.75) << 6.75;
        // No task rows leave both cells NULL and the estimate at 99.
        QTest::newRow("task based without tasks")
            << "Task Based Estimation" << QStringList{} << none << none << none << 99.0;
        // Two LOC rows of 100 and 250 give a size of 350.
        const QStringList locRows{
            "INSERT INTO tqvzv_loc (projid, fqv_zv_exp_loc) VALUES (?, 100)",
            "INSERT INTO tqvzv_loc (projid, fqv_zv_exp_loc) VALUES (?, 250)"};
        // 350 lines at a productivity of 50 give 350 / 50 = 7 person-days.
        QTest::newRow("loc") << "LOC" << locRows << QVariant(50.0) << QVariant(350.0) << QVariant(7.0) << 7.0;
        // A productivity of 0 or NULL gives 0 person-days and the estimate is not overwritten.
        QTest::newRow("loc, productivity 0")
            << "LOC" << locRows << QVariant(0.0) << QVariant(350.0) << QVariant(0.0) << 99.0;
        QTest::newRow("loc, productivity empty")
            << "LOC" << locRows << none << QVariant(350.0) << QVariant(0.0) << 99.0;
        // 100 / 3 is computed in single precision and stored as 33.33.
        QTest::newRow("loc, single-precision quotient")
            << "LOC" << QStringList{"INSERT INTO tqvzv_loc (projid, fqv_zv_exp_loc) VALUES (?, 100)"}
            << QVariant(3.0) << QVariant(100.0) << QVariant(33.33) << 33.33;
        // With no LOC rows the size and days are 0 rather than NULL, and the estimate stays 99.
        QTest::newRow("loc without rows")
            << "LOC" << QStringList{} << QVariant(50.0) << QVariant(0.0) << QVariant(0.0) << 99.0;
        // Only the first COCOMO row counts; its effort 31.455 is stored as 31.46 and the second
        // row (1, 1) is ignored.
        QTest::newRow("cocomo, first row")
            << "COCOMO-I"
            << QStringList{"INSERT INTO tqvzv_cocomo1 (fqv_zv_prjno, fqv_zv_loc, fqv_zv_effort, fqv_zv_prj_type) "
                           "VALUES (?, 12000, 31.455, 'ORGANIC')",
                           "INSERT INTO tqvzv_cocomo1 (fqv_zv_prjno, fqv_zv_loc, fqv_zv_effort, fqv_zv_prj_type) "
                           "VALUES (?, 1, 1, 'ORGANIC')"}
            << none << QVariant(12000.0) << QVariant(31.46) << 31.46;
        // A row with an empty project type gives size and days of 0, and the estimate is kept.
        QTest::newRow("cocomo row saved without a project type")
            << "COCOMO-I"
            << QStringList{"INSERT INTO tqvzv_cocomo1 (fqv_zv_prjno, fqv_zv_loc, fqv_zv_effort, fqv_zv_prj_type) "
                           "VALUES (?, 12000, 0, '')"}
            << none << QVariant(0.0) << QVariant(0.0) << 99.0;
        QTest::newRow("cocomo without a row")
            << "COCOMO-I" << QStringList{} << none << QVariant(0.0) << QVariant(0.0) << 99.0;
        // The two transactions total 10 input items, 20 output items and four non-empty entity
        // references, the same counts markIIProductivity uses.
        const QStringList markII{
            "INSERT INTO tqvzv_fpamk2 (fqv_zv_proj_id, fqv_zv_trans_desc, fqv_zv_idets, fqv_zv_odets, "
            "fqv_zv_etr1, fqv_zv_etr2, fqv_zv_etr3) VALUES (?, 'Add order', 4, 12, 'Order', 'Customer', '')",
            "INSERT INTO tqvzv_fpamk2 (fqv_zv_proj_id, fqv_zv_trans_desc, fqv_zv_idets, fqv_zv_odets, "
            "fqv_zv_etr1, fqv_zv_etr5) VALUES (?, 'List orders', 6, 8, 'Order', 'Product')"};
        // A size of 11.466 at productivity 0.5 gives 5.733, stored as 5.73.
        QTest::newRow("mark II without ratings")
            << "FPAII" << markII << QVariant(0.5) << QVariant(11.466) << QVariant(5.73) << 5.73;
        // The ratings row raises the size to 12.7890005, a single-precision value; at productivity
        // 0.5 that is 6.3945, stored as 6.39.
        QTest::newRow("mark II with ratings")
            << "FPAII"
            << (QStringList(markII)
                << "INSERT INTO tqvzv_tcaf (fqv_zv_projectid, fqv_zv_data_comm, fqv_zv_reuse, "
                   "fqv_zv_trg_needs, fqv_zv_other_apps) VALUES (?, 5, 5, 3, 2)")
            << QVariant(0.5) << QVariant(12.7890005) << QVariant(6.39) << 6.39;
        // No transactions give size and days of 0 and keep the estimate.
        QTest::newRow("mark II without transactions")
            << "FPAII" << QStringList{} << none << QVariant(0.0) << QVariant(0.0) << 99.0;
        // The technique name is matched with its exact capitals, so a lower-case name finds no
        // result and the cells stay NULL.
        QTest::newRow("technique in other capitals")
            << "function points"
            << QStringList{"INSERT INTO report_fp (projectid, T_AdjFP, PerDays) VALUES (?, 120.5, 2.125)"}
            << none << none << none << 99.0;
        QTest::newRow("no technique") << "" << QStringList{} << none << none << none << 99.0;
    }

    // P1 is the project under test; P2 gets the same seeds so the test shows that rows of another
    // project are not mixed in.
    void projectRowByTechnique()
    {
        QFETCH(QString, tech);
        QFETCH(QStringList, seeds);
        QFETCH(QVariant, productivity);
        QFETCH(QVariant, size);
        QFETCH(QVariant, pd);
        QFETCH(double, estime);

        TestProgram program;
        program.addProject(QStringLiteral("P1"), QStringLiteral("Billing"), tech);
        // Every project starts with estimate 99 and an equivalent-FP value of 12.5; the 12.5 must
        // be copied unchanged into the report row.
        program.execMain(QStringLiteral("UPDATE project SET fqv_zv_estime = 99, fqv_zv_equi_fp = 12.5"));
        setProductivity(program, QStringLiteral("P1"), productivity);
        // Result rows of another project must not count.
        program.addProject(QStringLiteral("P2"), QStringLiteral("Payroll"), tech);
        seed(program, seeds, QStringLiteral("P2"));
        // The technique windows store ids as typed; the database compares without case.
        seed(program, seeds, QStringLiteral("p1"));

        // A service: no instance of the window is made, let alone loaded.
        QVERIFY(Timesheet_Report::estimationdata());
        // The consolidation is called through the report window's static method, yet no window is
        // registered afterwards.
        QVERIFY(!Windows::find(kTimesheetReportWindow));

        QSqlQuery q(program.reportDb());
        QVERIFY(q.exec(QStringLiteral("SELECT fqvzv_prjid, fqvzv_prjname, fqvzv_tech, fqv_zv_equi_fp, "
                                      "fqvzv_size, fqvzv_pd FROM Report_EstimationData "
                                      "WHERE fqvzv_prjid = 'P1'")));
        QVERIFY(q.next());
        QCOMPARE(q.value(1).toString(), QStringLiteral("Billing"));
        QCOMPARE(q.value(2).toString(), tech);
        QCOMPARE(q.value(3).toDouble(), 12.5);
        QCOMPARE(q.isNull(4), size.isNull());
        if (!size.isNull())
            QCOMPARE(q.value(4).toDouble(), size.toDouble());
        QCOMPARE(q.isNull(5), pd.isNull());
        if (!pd.isNull())
            QCOMPARE(q.value(5).toDouble(), pd.toDouble());
        // Exactly one report row exists for P1 even though it was seeded with the lower-case id
        // p1.
        QVERIFY(!q.next());
        QCOMPARE(program.scalarMain(QStringLiteral("SELECT fqv_zv_estime FROM project "
                                                   "WHERE fqv_zv_project_id = 'P1'")).toDouble(),
                 estime);
        // One report row per project: P1 and P2.
        QCOMPARE(program.scalarReport(QStringLiteral("SELECT count(*) FROM Report_EstimationData")).toInt(), 2);
    }

    // report_fpa2 holds a single summary row, and it ends up describing the last Mark II project,
    // M2, replacing the OLD row; the Function Points project in between does not affect it.
    void markIISummaryRowHoldsLastProject()
    {
        TestProgram program;
        program.execMain(QStringLiteral("INSERT INTO report_fpa2 (fqv_zv_projid, fqv_zv_etrs) VALUES ('OLD', 1)"));
        program.addProject(QStringLiteral("M1"), QStringLiteral("First"), QStringLiteral("FPAII"));
        program.addProject(QStringLiteral("F1"), QStringLiteral("Points"), QStringLiteral("Function Points"));
        program.addProject(QStringLiteral("M2"), QStringLiteral("Second"), QStringLiteral("FPAII"));
        setProductivity(program, QStringLiteral("M2"), 0.5);
        program.execMain(QStringLiteral(
            "INSERT INTO tqvzv_fpamk2 (fqv_zv_proj_id, fqv_zv_trans_desc, fqv_zv_idets, fqv_zv_odets, "
            "fqv_zv_etr1, fqv_zv_etr2, fqv_zv_etr3, fqv_zv_etr4) VALUES "
            "('M2', 'T', 10, 20, 'A', 'B', 'C', 'D'), ('M1', 'T', 3, 3, 'A', '', '', '')"));

        QVERIFY(Timesheet_Report::estimationdata());

        QSqlQuery q(program.mainDb());
        QVERIFY(q.exec(QStringLiteral("SELECT fqv_zv_projid, fqv_zv_etrs, fqv_zv_idets, fqv_zv_odets, "
                                      "fqv_zv_prod, fqv_zv_tcaf, fqv_zv_fpi, fqv_zv_pd FROM report_fpa2")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("M2"));
        // M2 has four entity references A to D and counts 10 and 20; at productivity 0.5 its size
        // 11.466 gives 5.73 days.
        QCOMPARE(q.value(1).toInt(), 4);
        QCOMPARE(q.value(2).toInt(), 10);
        QCOMPARE(q.value(3).toInt(), 20);
        QCOMPARE(q.value(4).toDouble(), 0.5);
        QCOMPARE(q.value(5).toDouble(), 0.65);
        QCOMPARE(q.value(6).toDouble(), 11.466);
        QCOMPARE(q.value(7).toDouble(), 5.73);
        QVERIFY(!q.next());

        // Without a Mark II project the summary row stays as it was.
        program.execMain(QStringLiteral("UPDATE project SET fqv_hv_est_tech = 'LOC'"));
        QVERIFY(Timesheet_Report::estimationdata());
        QCOMPARE(program.scalarMain(QStringLiteral("SELECT group_concat(fqv_zv_projid) FROM report_fpa2")).toString(),
                 QStringLiteral("M2"));
    }

    // Mark II person-days for the counts 4, 10 and 20 (size 11.466) under different
    // productivities.
    void markIIProductivity_data()
    {
        QTest::addColumn<QVariant>("productivity");
        QTest::addColumn<double>("pd");
        // 2 × 11.466 = 22.932, stored as 22.93.
        QTest::newRow("stored") << QVariant(2.0) << 22.93;
        // A missing or zero productivity is replaced by 0.65: 0.65 × 11.466 = 7.4529, stored as
        // 7.45.
        QTest::newRow("empty counts 0.65") << QVariant() << 7.45;
        QTest::newRow("0 counts 0.65") << QVariant(0.0) << 7.45;
    }

    void markIIProductivity()
    {
        QFETCH(QVariant, productivity);
        QFETCH(double, pd);
        // With no ratings the adjustment factor is 0.65; the productivity is passed through
        // unchanged into prod, even when it is empty or 0.
        const MarkIISummary s = markIISummary(4, 10, 20, false, 0.0f, productivity);
        QCOMPARE(s.tcaf, 0.65f);
        QCOMPARE(storedSingle(s.fpi), 11.466);
        QCOMPARE(s.pd, pd);
        QCOMPARE(s.prod, productivity);
    }

    // With no projects the report table is emptied, but report_fpa2 is not touched.
    void noProjectsEmptiesTheTable()
    {
        TestProgram program;
        program.execReport(QStringLiteral("INSERT INTO Report_EstimationData (fqvzv_prjid) VALUES ('GONE')"));
        program.execMain(QStringLiteral("INSERT INTO report_fpa2 (fqv_zv_projid) VALUES ('KEEP')"));
        QVERIFY(Timesheet_Report::estimationdata());
        QCOMPARE(program.scalarReport(QStringLiteral("SELECT count(*) FROM Report_EstimationData")).toInt(), 0);
        QCOMPARE(program.scalarMain(QStringLiteral("SELECT fqv_zv_projid FROM report_fpa2")).toString(),
                 QStringLiteral("KEEP"));
    }

    // A run must not change the current project selection, and running twice must give identical
    // rows and estimates.
    void secondRunGivesTheSameTable()
    {
        TestProgram program;
        addMixedProjects(program);
        currentProject() = {QStringLiteral("L1"), QStringLiteral("Lines"), QStringLiteral("LOC")};
        QVERIFY(Timesheet_Report::estimationdata());
        QCOMPARE(currentProject().current_project_id, QStringLiteral("L1"));
        QCOMPARE(currentProject().current_est_tech, QStringLiteral("LOC"));
        const QStringList first = reportRows(program);
        const QStringList firstEstimates = estimates(program);
        QCOMPARE(first.size(), 4);
        // T1 is first in insertion order; its days are the 6.75 sum of its three task averages.
        QCOMPARE(first.at(0), QStringLiteral("T1|Tasks|Task Based Estimation|<null>|<null>|6.75"));
        // N1 uses Object Points with no summary row, so every figure is NULL.
        QCOMPARE(first.at(3), QStringLiteral("N1|Nothing|Object Points|<null>|<null>|<null>"));
        QVERIFY(Timesheet_Report::estimationdata());
        QCOMPARE(reportRows(program), first);
        QCOMPARE(estimates(program), firstEstimates);
    }

    // A failure while writing report rows must leave the previous report rows, estimates and Mark
    // II summary unchanged, with exactly one message naming the cause.
    void failurePartWayKeepsThePreviousConsolidation()
    {
        TestProgram program;
        MessageRecorder recorder;
        addMixedProjects(program);
        QVERIFY(Timesheet_Report::estimationdata());
        const QStringList before = reportRows(program);
        const QStringList estimatesBefore = estimates(program);
        const QVariant markIIBefore = program.scalarMain(QStringLiteral("SELECT fqv_zv_pd FROM report_fpa2"));

        // New figures, then the third report row cannot be written.
        program.execMain(QStringLiteral("UPDATE tqvzv_task_values SET fqv_zv_average = 10"));
        program.execMain(QStringLiteral("UPDATE project SET fqv_zv_productivity = 3 WHERE fqv_zv_project_id = 'M1'"));
        // The trigger refuses only M1's row, which comes after T1 and L1, so the failure happens
        // part way through.
        program.execReport(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE INSERT ON Report_EstimationData WHEN NEW.fqvzv_prjid = 'M1' "
            "BEGIN SELECT RAISE(ABORT, 'report database is full'); END"));

        QVERIFY(!Timesheet_Report::estimationdata());
        QCOMPARE(recorder.messages.size(), 1);
        QVERIFY(recorder.lastText().contains(QStringLiteral("report database is full")));
        QCOMPARE(reportRows(program), before);
        QCOMPARE(estimates(program), estimatesBefore);
        QCOMPARE(program.scalarMain(QStringLiteral("SELECT fqv_zv_pd FROM report_fpa2")), markIIBefore);

        // Once the cause is gone the next call brings everything up to date.
        program.execReport(QStringLiteral("DROP TRIGGER refuse"));
        QVERIFY(Timesheet_Report::estimationdata());
        // After the trigger is dropped T1's three averages of 10 give 30 days.
        QVERIFY(reportRows(program).at(0).endsWith(QStringLiteral("|30")));
    }

    // Both databases change as one unit: when the main database's commit is
    // refused after the report rows were written, neither changes.
    void refusedMainCommitLeavesBothDatabases()
    {
        TestProgram program;
        MessageRecorder recorder;
        addMixedProjects(program);
        QVERIFY(Timesheet_Report::estimationdata());
        const QStringList before = reportRows(program);
        const QStringList estimatesBefore = estimates(program);

        program.execMain(QStringLiteral("UPDATE tqvzv_task_values SET fqv_zv_average = 10"));
        // Every estimate written leaves a row whose key check fails only at commit.
        program.execMain(QStringLiteral("CREATE TABLE audit_parent (id INTEGER PRIMARY KEY)"));
        program.execMain(QStringLiteral(
            "CREATE TABLE audit (pid INTEGER REFERENCES audit_parent(id) DEFERRABLE INITIALLY DEFERRED)"));
        program.execMain(QStringLiteral(
            "CREATE TRIGGER audited AFTER UPDATE OF fqv_zv_estime ON project "
            "BEGIN INSERT INTO audit VALUES (42); END"));

        // The report rows were already written when the main commit failed, and they are rolled
        // back too.
        QVERIFY(!Timesheet_Report::estimationdata());
        QCOMPARE(recorder.messages.size(), 1);
        QVERIFY2(recorder.lastText().contains(QStringLiteral("FOREIGN KEY")), qPrintable(recorder.lastText()));
        QCOMPARE(reportRows(program), before);
        QCOMPARE(estimates(program), estimatesBefore);
    }

    void cancelledConsolidationChangesNothing()
    {
        TestProgram program;
        // 120 projects, each given one task of average 4, so a full run would set every estimate
        // to 4.
        for (int i = 0; i < 120; ++i)
            program.addProject(QStringLiteral("T%1").arg(i), QStringLiteral("Tasks %1").arg(i),
                               QStringLiteral("Task Based Estimation"));
        program.execMain(QStringLiteral(
            "INSERT INTO tqvzv_task_values (fqv_zv_project_id, fqv_zv_task_module, fqv_zv_phase_name, "
            "fqv_zv_task_name, fqv_zv_average) SELECT fqv_zv_project_id, 'M', 'Design', 'T', 4 FROM project"));
        int calls = 0;
        // The callback gets the count done and the total and returns false to stop; here it stops
        // once half of the projects are done.
        const DbStatus result = consolidateEstimates(
            Timeconnectionclass::mainDatabasePath(), AccessClass::reportDatabasePath(),
            [&calls](int done, int total) {
                ++calls;
                return done < total / 2;
            });
        QVERIFY(!result);
        QVERIFY(result.error().wasCancelled());
        // More than one call shows progress was reported during the run and not only at its end.
        QVERIFY(calls > 1);
        QCOMPARE(program.scalarReport(QStringLiteral("SELECT count(*) FROM Report_EstimationData")).toInt(), 0);
        QCOMPARE(program.scalarMain(QStringLiteral("SELECT count(*) FROM project WHERE fqv_zv_estime = 4")).toInt(), 0);
    }

    // Without the report table the run fails with an error naming the table, and T1's estimate
    // stays at 0.
    void missingReportTableIsReported()
    {
        TestProgram program;
        addMixedProjects(program);
        program.execReport(QStringLiteral("DROP TABLE Report_EstimationData"));
        const DbStatus result = consolidateEstimates(Timeconnectionclass::mainDatabasePath(),
                                                     AccessClass::reportDatabasePath());
        QVERIFY(!result);
        QVERIFY(result.error().text.contains(QStringLiteral("Report_EstimationData")));
        QCOMPARE(program.scalarMain(QStringLiteral("SELECT fqv_zv_estime FROM project "
                                                   "WHERE fqv_zv_project_id = 'T1'")).toDouble(), 0.0);
    }

private:
    // Four projects with different techniques; N1 gets no result rows, so its report row is all
    // NULL figures.
    static void addMixedProjects(TestProgram &program)
    {
        program.addProject(QStringLiteral("T1"), QStringLiteral("Tasks"), QStringLiteral("Task Based Estimation"));
        program.addProject(QStringLiteral("L1"), QStringLiteral("Lines"), QStringLiteral("LOC"));
        program.addProject(QStringLiteral("M1"), QStringLiteral("Mark"), QStringLiteral("FPAII"));
        program.addProject(QStringLiteral("N1"), QStringLiteral("Nothing"), QStringLiteral("Object Points"));
        program.execMain(QStringLiteral("INSERT INTO tqvzv_task_values (fqv_zv_project_id, fqv_zv_average) "
                                        "VALUES ('T1', 1.5), ('T1', 2.25), ('T1', 3)"));
        program.execMain(QStringLiteral("INSERT INTO tqvzv_loc (projid, fqv_zv_exp_loc) VALUES ('L1', 350)"));
        setProductivity(program, QStringLiteral("L1"), 50);
        program.execMain(QStringLiteral("INSERT INTO tqvzv_fpamk2 (fqv_zv_proj_id, fqv_zv_idets, fqv_zv_odets, "
                                        "fqv_zv_etr1) VALUES ('M1', 10, 20, 'Order')"));
    }
};

QTEST_MAIN(TestEstimationData)
#include "tst_estimationdata.moc"

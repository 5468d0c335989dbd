/*
 * Checks the per-module effort estimate in two ways: moduleEstimate() is called directly on a
 * program database seeded with rows of one estimation technique, and the ModEst() overloads are
 * called on the window that Timesheet_Report::single() returns. Each data row adds projects M and
 * X with the same technique, runs its INSERT seeds, then compares the estimate and the
 * no-task-details flag. The window tests also check the message box text and caption, and that
 * ModEst neither loads nor shows the window. Qt Test calls cleanup() after every test function, so
 * each test starts after Windows::reset().
 */
#include "app/framework/windows.h"
#include "reportsform/modest.h"
#include "reportsform/timesheet_report.h"
#include "testsupport.h"

#include <QTest>

using namespace orvane;
using namespace orvane::test;

namespace {

// INSERT prefixes, one per technique's source table; a data row appends its VALUES tuples so that
// one statement seeds several rows.
const QString kObj = QStringLiteral("INSERT INTO tqvzv_obj (fqv_zv_Prj_id, fqv_zv_obj_module, fqv_zv_obj_Name, "
                                    "fqv_zv_obj_type, fqv_zv_complexity) VALUES ");
const QString kFp = QStringLiteral("INSERT INTO tqvzv_component (fqv_zv_projectid, fqv_zv_comp_module, "
                                   "fqv_zv_comp_desc, fqv_zv_comp_type, fqv_zv_comp_complexity) VALUES ");
const QString kUcp = QStringLiteral("INSERT INTO tqvzv_usecase_list (fqv_zv_project_id, fqv_zv_use_module, "
                                    "fqv_zv_Usecase_Desc, fqv_zv_Usecase_Type, fqv_zv_complexity, "
                                    "fqv_zv_actors_simple, fqv_zv_actors_average, fqv_zv_actors_complex) VALUES ");
const QString kTask = QStringLiteral("INSERT INTO tqvzv_task_values (fqv_zv_project_id, fqv_zv_task_module, "
                                     "fqv_zv_phase_name, fqv_zv_task_name, fqv_zv_average) VALUES ");

} // namespace

class TestModEst : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after every test function, so the shared report window is reset before the
    // next test asks for it.
    void cleanup() { Windows::reset(); }

    // Project "Mine" (id M) of the technique; rows of module CORE unless said.
    void moduleEstimateByTechnique_data()
    {
        // The columns are the technique name given to both projects, the seed statements, the
        // module asked for, the expected estimate, and whether the result must flag that the
        // module has no task details.
        QTest::addColumn<QString>("tech");
        QTest::addColumn<QStringList>("seeds");
        QTest::addColumn<QString>("module");
        QTest::addColumn<double>("estimate");
        QTest::addColumn<bool>("noDetails");

        QTest::newRow("objects: 2 low screens, 1 medium report, 1 3GL")
            << "Object Points"
            << QStringList{kObj + "('M','CORE','s1','Screens','Low'), ('M','CORE','s2','Screens','Low'),"
                                  "('M','CORE','r1','Reports','Medium'), ('M','CORE','c1','3GL Components','High')"}
            << "CORE" << 18.0 << false;
        QTest::newRow("objects: every weight")
            << "Object Points"
            << QStringList{kObj + "('M','CORE','a','Screens','Low'), ('M','CORE','b','Screens','Medium'),"
                                  "('M','CORE','c','Screens','High'), ('M','CORE','d','Reports','Low'),"
                                  "('M','CORE','e','Reports','Medium'), ('M','CORE','f','Reports','High'),"
                                  "('M','CORE','g','3GL Components','Low')"}
            << "CORE" << 32.0 << false;
        // Only the CORE row of project M counts: one high screen gives 3, so the EDGE row and
        // project X's row add nothing.
        QTest::newRow("objects: other modules and projects do not count")
            << "Object Points"
            << QStringList{kObj + "('M','CORE','s1','Screens','High'), ('M','EDGE','s2','Screens','High'),"
                                  "('X','CORE','s3','Screens','High')"}
            << "CORE" << 3.0 << false;
        // A lower-case module and type and an upper-case complexity still match and give the same
        // 3 as one high screen; the technique name, by contrast, must match exactly, as the last
        // data row shows.
        QTest::newRow("objects: types compared as the database compares text")
            << "Object Points" << QStringList{kObj + "('M','core','s1','screens','HIGH')"}
            << "CORE" << 3.0 << false;
        QTest::newRow("function points: 3 average inputs, 1 low interface file")
            << "Function Points"
            << QStringList{kFp + "('M','CORE','a','External Input','Average'), ('M','CORE','b','External Input','Average'),"
                                 "('M','CORE','c','External Input','Average'),"
                                 "('M','CORE','d','External Interface File','Low')"}
            << "CORE" << 17.0 << false;
        // The EDGE row at low lies outside the module, so 44 comes from the five high CORE rows
        // alone.
        QTest::newRow("function points: every type at high")
            << "Function Points"
            << QStringList{kFp + "('M','CORE','a','External Input','High'), ('M','CORE','b','External Output','High'),"
                                 "('M','CORE','c','External Query','High'), ('M','CORE','d','Internal Logical File','High'),"
                                 "('M','CORE','e','External Interface File','High'), ('M','EDGE','f','External Input','Low')"}
            << "CORE" << 44.0 << false;
        QTest::newRow("function points: output and query low and average, file average")
            << "Function Points"
            << QStringList{kFp + "('M','CORE','a','External Output','Low'), ('M','CORE','b','External Output','Average'),"
                                 "('M','CORE','c','External Query','Low'), ('M','CORE','d','External Query','Average'),"
                                 "('M','CORE','e','Internal Logical File','Average'),"
                                 "('M','CORE','f','External Interface File','Average'),"
                                 "('M','CORE','g','Internal Logical File','Low')"}
            << "CORE" << 40.0 << false;
        QTest::newRow("use cases: one average use case with 2 simple actors")
            << "Use Case Points"
            << QStringList{kUcp + "('M','CORE','Pay','Usecase','Average',2,0,0)"} << "CORE" << 12.0 << false;
        // The EDGE row with 5 actors of every kind is left out; only the two CORE use cases and
        // their actors make up 33.
        QTest::newRow("use cases: all complexities and actor kinds")
            << "Use Case Points"
            << QStringList{kUcp + "('M','CORE','a','Usecase','Simple',1,1,1), ('M','CORE','b','Usecase','Complex',0,2,1),"
                                  "('M','EDGE','c','Usecase','Complex',5,5,5)"}
            << "CORE" << 33.0 << false;
        QTest::newRow("tasks: 1.5 and 2.5")
            << "Task Based Estimation"
            << QStringList{kTask + "('M','CORE','Design','t1',1.5), ('M','CORE','Review','t2',2.5)"} << "CORE" << 4.0
            << false;
        // The averages are summed as doubles: 1.25 + 1.25 = 2.5, whereas rounding each first would
        // give 2. The EDGE row of 7 belongs to another module and is ignored.
        QTest::newRow("tasks: halves are kept, not rounded each time")
            << "Task Based Estimation"
            << QStringList{kTask + "('M','CORE','Design','t1',1.25), ('M','CORE','Review','t2',1.25),"
                                   "('M','EDGE','Design','t3',7)"}
            << "CORE" << 2.5 << false;
        // The task technique sets noDetails when the module has no rows; the object-points case
        // below also gets 0, but with the flag still false.
        QTest::newRow("tasks: module without rows")
            << "Task Based Estimation"
            << QStringList{kTask + "('M','EDGE','Design','t1',3)"} << "CORE" << 0.0 << true;
        QTest::newRow("objects: module without rows") << "Object Points" << QStringList{} << "CORE"
                                                      << 0.0 << false;
        // LOC, COCOMO-I and FPAII give 0 without the flag, even when the LOC seed puts a row under
        // the module.
        QTest::newRow("LOC: not estimated per module")
            << "LOC"
            << QStringList{"INSERT INTO tqvzv_loc (projid, fqv_zv_mod_name, fqv_zv_exp_loc) VALUES ('M','CORE',500)"}
            << "CORE" << 0.0 << false;
        QTest::newRow("COCOMO-I: not estimated per module") << "COCOMO-I" << QStringList{}
                                                            << "CORE" << 0.0 << false;
        QTest::newRow("FPAII: not estimated per module") << "FPAII" << QStringList{} << "CORE"
                                                         << 0.0 << false;
        // The lower-case technique name matches none of the techniques, so the high screen that
        // counted 3 above adds nothing here.
        QTest::newRow("technique values are compared exactly")
            << "object points" << QStringList{kObj + "('M','CORE','s1','Screens','High')"} << "CORE"
            << 0.0 << false;
    }
    void moduleEstimateByTechnique()
    {
        QFETCH(QString, tech);
        QFETCH(QStringList, seeds);
        QFETCH(QString, module);
        QFETCH(double, estimate);
        QFETCH(bool, noDetails);
        // Project X uses the same technique, so its seeded rows show that rows are filtered by
        // project id and not by technique alone.
        TestProgram program;
        program.addProject(QStringLiteral("M"), QStringLiteral("Mine"), tech);
        program.addProject(QStringLiteral("X"), QStringLiteral("Other"), tech);
        for (const QString &sql : seeds)
            program.execMain(sql);

        ModuleEstimate result;
        QString error;
        // The call must succeed and leave the error string empty, even for a module with no rows
        // or a technique without module estimates.
        QVERIFY(moduleEstimate(program.mainDb(), QStringLiteral("M"), module, &result, &error));
        QCOMPARE(error, QString());
        QCOMPARE(result.estimate, estimate);
        QCOMPARE(result.noTaskDetails, noDetails);
    }

    void unknownProjectGivesZero()
    {
        TestProgram program;
        // Both fields start non-zero, which proves moduleEstimate() overwrites them for a project
        // id it cannot find while still returning true.
        ModuleEstimate result{5.0, true};
        QVERIFY(moduleEstimate(program.mainDb(), QStringLiteral("N"), QStringLiteral("CORE"), &result));
        QCOMPARE(result.estimate, 0.0);
        QVERIFY(!result.noTaskDetails);
    }

    void windowMemberWorksWithoutLoading()
    {
        TestProgram program;
        MessageRecorder messages;
        // One project uses tasks and the other uses LOC, so the last step can switch to a
        // technique that has no module estimates.
        program.addProject(QStringLiteral("T"), QStringLiteral("Tasks"), QStringLiteral("Task Based Estimation"));
        program.addProject(QStringLiteral("L"), QStringLiteral("Lines"), QStringLiteral("LOC"));
        program.execMain(kTask + "('T','CORE','Design','t1',1.5), ('T','CORE','Review','t2',2.5), "
                                 "('T','UI','Design','t3',0.75)");
        Timesheet_Report *report = Timesheet_Report::single();

        report->ModEst(QStringLiteral("Tasks"), QStringLiteral("CORE"));
        // 1.5 + 2.5 comes from the CORE rows; the UI row of 0.75 belongs to another module.
        QCOMPARE(report->module_estimate, 4.0);
        // The next call starts from zero.
        report->ModEst(QStringLiteral("Tasks"), QStringLiteral("UI"));
        QCOMPARE(report->module_estimate, 0.75);
        // Modules that have rows raise no message, and ModEst computes its value without loading
        // or showing the report window.
        QVERIFY(messages.messages.isEmpty());
        QVERIFY(!report->isLoaded());
        QVERIFY(!report->isVisible());

        // DOCS has no task rows, so the estimate is 0 and exactly one message is shown, with the
        // caption Estimated Time.
        report->ModEst(QStringLiteral("Tasks"), QStringLiteral("DOCS"));
        QCOMPARE(report->module_estimate, 0.0);
        QCOMPARE(messages.texts(), QStringList{"No Details Available"});
        QCOMPARE(messages.messages.last().caption, QStringLiteral("Estimated Time"));

        // A project of a technique without module estimates leaves no stale value.
        report->ModEst(QStringLiteral("Tasks"), QStringLiteral("CORE"));
        // After CORE has set 4, the LOC project must bring module_estimate back to 0 instead of
        // keeping the old value.
        report->ModEst(QStringLiteral("Lines"), QStringLiteral("CORE"));
        QCOMPARE(report->module_estimate, 0.0);
        QVERIFY(!report->isLoaded());
    }

    void allModulesReportNoDetailsOnce()
    {
        TestProgram program;
        MessageRecorder messages;
        program.addProject(QStringLiteral("T"), QStringLiteral("Tasks"), QStringLiteral("Task Based Estimation"));
        program.execMain(kTask + "('T','CORE','Design','t1',1.5), ('T','UI','Design','t3',0.75)");
        Timesheet_Report *report = Timesheet_Report::single();
        // The list overload returns one estimate per module, in the order given: CORE 1.5, DOCS 0,
        // UI 0.75 and HELP 0.
        const QList<double> estimates =
            report->ModEst(QStringLiteral("Tasks"), QStringList{"CORE", "DOCS", "UI", "HELP"});
        QCOMPARE(estimates, (QList<double>{1.5, 0.0, 0.75, 0.0}));
        // DOCS and HELP both lack rows, yet the message appears only once for the whole call;
        // module_estimate ends as the last module's value, which is 0 for HELP.
        QCOMPARE(messages.texts(), QStringList{"No Details Available"});
        QCOMPARE(report->module_estimate, 0.0);

        messages.clear();
        // With every module found, no message is shown, and module_estimate holds UI's 0.75
        // because UI is last in the list.
        QCOMPARE(report->ModEst(QStringLiteral("Tasks"), QStringList{"CORE", "UI"}), (QList<double>{1.5, 0.75}));
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(report->module_estimate, 0.75);
    }
};

QTEST_MAIN(TestModEst)
#include "tst_modest.moc"

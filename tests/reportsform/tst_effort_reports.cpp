/*
 * Tests the effort-spent reports of the reports window. effortSpentRun turns a choice of scope,
 * type, project, module and component into a LayoutRun holding a layout name, a data set, a
 * command, parameters and label captions, and counts modules without task details. The layouts
 * test feeds that run through a DataEnvironment and compares the first page with its golden file.
 * The footer and estimate-summary tests check the computed figures against the fixture. The last
 * test drives the Timesheet_Report window end to end. Each test starts a fresh program, installs
 * the report files and then loads the fixture, and cleanup closes viewers before resetting
 * windows.
 */
#include "app/framework/windows.h"
#include "goldenpages.h"
#include "reportsform/effortspent.h"
#include "reportsform/modest.h"
#include "reportsform/reportsformwindows.h"
#include "reportsform/timesheet_report.h"
#include "reportview/dataenvironment.h"
#include "testsupport.h"

#include <QComboBox>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>

using namespace orvane;
using namespace orvane::test;
using namespace orvane::effortspent;

// The effort-spent reports of "Reports and Graphs": the layout of each
// choice with its captions and footer figures, the module summary table,
// and each layout's first page (tests/reportsform/golden/<layout>.txt).

namespace {

// Apollo (function points, 2 PD estimated) has two modules of 8 points
// each, so each module's estimate is 8 hours. Its entries sum to 12.68
// hours; Asha booked one line twice.
void addEffortFixture(TestProgram &p)
{
    // Has no column list, so it depends on the company table's column order.
    p.execMain(QStringLiteral("INSERT INTO tqvzv_companydetails VALUES ('Orvane Test Ltd', 'Main Street 1')"));
    // Ben Cole is employee 2, the id that the staff-member choices below pass with his name.
    p.execMain(QStringLiteral("INSERT INTO emptable (empid, ename, userid, empgroup, status) VALUES "
                              "(1, 'Asha Rao', 'asha', 'Project Leader', 'A'), (2, 'Ben Cole', 'ben', 'Team Member', 'A')"));
    // Borealis is estimated by task, so its module estimates come from tqvzv_task_values and not
    // from component points.
    p.execMain(QStringLiteral("INSERT INTO project (fqv_zv_project_id, fqv_zv_project_name, fqv_hv_est_tech, fqv_zv_estime) "
                              "VALUES ('P1', 'Apollo', 'Function Points', 2), ('P2', 'Borealis', 'Task Based Estimation', 3)"));
    // Billing and Reports each get two components; the footer figures below treat each module as
    // worth 8 estimated hours.
    p.execMain(QStringLiteral("INSERT INTO tqvzv_component (fqv_zv_projectid, fqv_zv_comp_module, fqv_zv_comp_desc, "
                              "fqv_zv_comp_type, fqv_zv_comp_complexity) VALUES "
                              "('P1', 'Billing', 'Post entry', 'External Input', 'Low'),"
                              "('P1', 'Billing', 'Invoice print', 'External Output', 'Average'),"
                              "('P1', 'Reports', 'Summary', 'External Output', 'Low'),"
                              "('P1', 'Reports', 'Listing', 'External Output', 'Low')"));
    // Only the Import module has task values, so Export, which has bookings, becomes Borealis's
    // module without task details.
    p.execMain(QStringLiteral("INSERT INTO tqvzv_task_values VALUES ('P2', 'Import', 'Design', 'Map fields', 1, 2, 4, 3)"));
    // The first two rows repeat on purpose. P1's hours total 2.54+2.54+1.0+2.0+4.6 = 12.68, Ben
    // books 2.0+4.6 = 6.6 of them, and P2 books one hour each in Import and Export.
    const QList<QVariantList> entries = {
        {1, "P1", "2020-03-02", "Billing", "Invoice", "Construction", "09:00", "11:30", 2.54},
        {1, "P1", "2020-03-02", "Billing", "Invoice", "Construction", "09:00", "11:30", 2.54},
        {1, "P1", "2020-03-02", "Reports", "Summary", "Review", "13:00", "14:00", 1.0},
        {2, "P1", "2020-03-02", "Billing", "Ledger", "Unit Testing", "10:00", "12:00", 2.0},
        {2, "P1", "2020-03-03", "Billing", "Invoice", "Construction", "08:00", "12:36", 4.6},
        {2, "P2", "2020-03-03", "Import", "Loader", "Construction", "13:00", "14:00", 1.0},
        {2, "P2", "2020-03-03", "Export", "Writer", "Construction", "14:00", "15:00", 1.0},
    };
    // Each list binds positionally to the nine placeholders, so the column order in the INSERT
    // must match the order of the entries.
    for (const QVariantList &e : entries)
        p.execMain(QStringLiteral("INSERT INTO timesheets (ts_empid, ts_prjid, ts_fordate, ts_module, ts_component, "
                                  "ts_description, ts_timefrom, ts_timeto, ts_totaltime) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   e);
}

// Finds a label's caption by section and control. A missing label gives "(none)" instead of an
// empty string, so the comparison shows it as absent rather than as a blank caption.
QString caption(const LayoutRun &run, const QString &section, const QString &control)
{
    for (const report::LabelCaption &l : run.labels)
        if (l.section == section && l.control == control)
            return l.text;
    return QStringLiteral("(none)");
}

} // namespace

class TestEffortReports : public FreshProgramTest {
    Q_OBJECT
private slots:
    // The reports must be installed before any layout is shown, and the fixture needs the program
    // that start() opens.
    void init()
    {
        start(QStringLiteral("Asha Rao"), QStringLiteral("asha"), 1, QStringLiteral("Project Leader"));
        installReports();
        addEffortFixture(*program);
    }

    // Viewers are top-level windows, so they are closed before the windows framework is reset and
    // the program is torn down.
    void cleanup()
    {
        closeReportViewers();
        Windows::reset();
        finish();
    }

    // Each choice's layout and first page.
    void layouts_data()
    {
        QTest::addColumn<QString>("scope");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("layout");
        // Non-staff scopes leave the type empty; the scope together with all-or-one module and
        // component picks one of four layouts.
        QTest::newRow("DR3") << kDetailed << "" << kAllModules << kAllComponents << "DR3";
        QTest::newRow("DataReport24") << kDetailed << "" << kAllModules << "Invoice" << "DataReport24";
        QTest::newRow("DataReport25") << kDetailed << "" << "Billing" << kAllComponents << "DataReport25";
        QTest::newRow("DataReport26") << kDetailed << "" << "Billing" << "Invoice" << "DataReport26";
        QTest::newRow("DR31") << kSummary << "" << kAllModules << kAllComponents << "DR31";
        QTest::newRow("DataReport27") << kSummary << "" << kAllModules << "Invoice" << "DataReport27";
        QTest::newRow("DataReport28") << kSummary << "" << "Billing" << kAllComponents << "DataReport28";
        QTest::newRow("DataReport29") << kSummary << "" << "Billing" << "Invoice" << "DataReport29";
        // With all modules, the staff-member rows pass an empty component; only a chosen module
        // brings the component choice into play.
        QTest::newRow("DataReport18") << kStaffMember << kDetailedType << kAllModules << "" << "DataReport18";
        QTest::newRow("DataReport20") << kStaffMember << kDetailedType << "Billing" << kAllComponents << "DataReport20";
        QTest::newRow("DataReport23") << kStaffMember << kDetailedType << "Billing" << "Invoice" << "DataReport23";
        QTest::newRow("DataReport19") << kStaffMember << kSummaryType << kAllModules << "" << "DataReport19";
        QTest::newRow("DataReport22") << kStaffMember << kSummaryType << "Billing" << kAllComponents << "DataReport22";
        QTest::newRow("DataReport21") << kStaffMember << kSummaryType << "Billing" << "Invoice" << "DataReport21";
    }

    void layouts()
    {
        QFETCH(QString, scope);
        QFETCH(QString, type);
        QFETCH(QString, module);
        QFETCH(QString, component);
        QFETCH(QString, layout);
        const EffortChoice choice{scope, type, QStringLiteral("Apollo"), module, component, QStringLiteral("Ben Cole"),
                                  QStringLiteral("Orvane Test Ltd"), 2, QStringLiteral("P1")};
        LayoutRun run;
        // Starts at -1 so that the later check for 0 proves the run actually wrote the count.
        int noDetails = -1;
        const DbResult<bool> shown = effortSpentRun(program->mainDb(), choice, &run, &noDetails);
        // A failed run reports its database error instead of only failing the value check.
        if (!shown)
            QFAIL(qPrintable(shown.error().message()));
        QVERIFY(*shown);
        QCOMPARE(run.layout, layout);
        QCOMPARE(noDetails, 0);
        // The run's set number chooses which data environment holds the command that the layout
        // needs.
        DataEnvironment env(QStringLiteral("DataEnvironment%1").arg(run.set));
        DataEnvironment::Command &command = env.command(run.command);
        QCOMPARE(command.name(), run.command);
        // The run's parameters must be set on the command before show(), which runs it for the
        // layout.
        for (const auto &[name, value] : run.parameters)
            command.setParameter(name, value);
        ReportViewer *viewer = env.show(run.layout, run.labels);
        // No recorded message may appear while showing a layout of the fixture.
        QCOMPARE(rec->texts(), QStringList());
        compareWithGolden(viewer, layout);
    }

    // The footer: the estimate in hours and person-days beside the booked
    // effort (hours rounded as the layout counts them); on the staff member
    // layouts only that employee's hours count; no entries give zeros. Of
    // two projects with one name, the chosen one's figures count.
    void footers_data()
    {
        QTest::addColumn<QString>("scope");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("projectId");
        QTest::addColumn<QStringList>("seeds");
        QTest::addColumn<QStringList>("labels");    // Section5 label names
        QTest::addColumn<QStringList>("captions");
        // Both lists name, in the same order, the estimated hours, estimated person-days, actual
        // person-days, person-day variance and hour variance; the summary layouts use other label
        // names for them.
        const QStringList detailed = {"Label16", "Label18", "Label20", "Label24", "Label23"};
        const QStringList summary = {"Label7", "Label16", "Label11", "Label19", "Label18"};
        // 12.68 h: 12.7 / 8 PD and 13 h; 16 h (2 PD) estimated.
        QTest::newRow("project, tenths") << kDetailed << "" << kAllModules << kAllComponents << "Apollo" << "P1" << QStringList{} << detailed
                                         << QStringList{"16", "2", "1.5875", "0.4125", "3"};
        // Whole hours: 13 / 8 PD.
        QTest::newRow("summary, whole hours") << kSummary << "" << kAllModules << kAllComponents << "Apollo" << "P1" << QStringList{} << summary
                                              << QStringList{"16", "2", "1.625", "0.375", "3"};
        // Billing: 11.68 h against its own 8 h.
        QTest::newRow("one module's estimate") << kSummary << "" << "Billing" << kAllComponents << "Apollo" << "P1" << QStringList{} << summary
                                               << QStringList{"8", "1", "1.4625", "-0.4625", "-4"};
        // Ben alone: 6.6 h.
        QTest::newRow("staff member") << kStaffMember << kDetailedType << kAllModules << "" << "Apollo" << "P1" << QStringList{} << detailed
                                      << QStringList{"16", "2", "0.825", "1.175", "9"};
        // Only the actual person-days are checked here: Ben's single 2.0-hour Ledger entry gives 2
        // / 8 = 0.25.
        QTest::newRow("component only") << kDetailed << "" << "Billing" << "Ledger" << "Apollo" << "P1" << QStringList{} << QStringList{"Label20"}
                                         << QStringList{"0.25"};
        // With no such project, even the estimate figures come out as 0.
        QTest::newRow("no entries") << kDetailed << "" << kAllModules << kAllComponents << "Cygnus" << "P9" << QStringList{} << detailed
                                    << QStringList{"0", "0", "0", "0", "0"};
        // A second Apollo (1 PD, one Billing point) with 4 h booked.
        const QStringList secondApollo = {
            "INSERT INTO project (fqv_zv_project_id, fqv_zv_project_name, fqv_hv_est_tech, fqv_zv_estime) "
            "VALUES ('P3', 'Apollo', 'Function Points', 1)",
            "INSERT INTO tqvzv_component (fqv_zv_projectid, fqv_zv_comp_module, fqv_zv_comp_desc, fqv_zv_comp_type, "
            "fqv_zv_comp_complexity) VALUES ('P3', 'Billing', 'Post entry', 'External Input', 'Low')",
            "INSERT INTO timesheets (ts_empid, ts_prjid, ts_fordate, ts_module, ts_component, ts_description, "
            "ts_timefrom, ts_timeto, ts_totaltime) VALUES (2, 'P3', '2020-03-04', 'Billing', 'Invoice', 'Construction', "
            "'08:00', '12:00', 4)"};
        // With 4 h booked against P3's 1 PD = 8 h, every layout gives 8, 1, 4 / 8 = 0.5, 1 - 0.5 =
        // 0.5 and 8 - 4 = 4, with none of P1's hours.
        QTest::newRow("second project of the name") << kDetailed << "" << kAllModules << kAllComponents << "Apollo" << "P3"
                                                    << secondApollo << detailed
                                                    << QStringList{"8", "1", "0.5", "0.5", "4"};
        QTest::newRow("second project of the name, summary") << kSummary << "" << kAllModules << kAllComponents << "Apollo"
                                                             << "P3" << secondApollo << summary
                                                             << QStringList{"8", "1", "0.5", "0.5", "4"};
        QTest::newRow("second project of the name, one module") << kSummary << "" << "Billing" << kAllComponents
                                                                << "Apollo" << "P3" << secondApollo << summary
                                                                << QStringList{"8", "1", "0.5", "0.5", "4"};
        QTest::newRow("second project of the name, staff member") << kStaffMember << kDetailedType << kAllModules << ""
                                                                  << "Apollo" << "P3" << secondApollo << detailed
                                                                  << QStringList{"8", "1", "0.5", "0.5", "4"};
    }

    void footers()
    {
        QFETCH(QString, scope);
        QFETCH(QString, type);
        QFETCH(QString, module);
        QFETCH(QString, component);
        QFETCH(QString, project);
        QFETCH(QString, projectId);
        QFETCH(QStringList, seeds);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, captions);
        // Seed rows go in before the run so that each data row can add a second project with the
        // same name.
        for (const QString &seed : seeds)
            program->execMain(seed);
        LayoutRun run;
        int noDetails = 0;
        // The company is left empty, because the footer captions do not depend on it.
        QVERIFY(effortSpentRun(program->mainDb(),
                               {scope, type, project, module, component, QStringLiteral("Ben Cole"), {}, 2, projectId},
                               &run, &noDetails));
        QStringList actual;
        for (const QString &label : labels)
            actual << caption(run, QStringLiteral("Section5"), label);
        QCOMPARE(actual, captions);
    }

    // The module summary: each module's hours (entries rounded to one
    // decimal), its own estimate in hours, hours less estimate; the rows of
    // an earlier run are gone. A task-based module without task rows counts
    // as 0 and is reported.
    void estimateSummary()
    {
        int noDetails = -1;
        // P1's modules all have component points, so no module is reported as missing details.
        QVERIFY(rebuildEstimateSummary(program->mainDb(), QStringLiteral("P1"), &noDetails));
        QCOMPARE(noDetails, 0);
        // P2's Export module has bookings but no task rows, giving one module without details.
        QVERIFY(rebuildEstimateSummary(program->mainDb(), QStringLiteral("P2"), &noDetails));
        QCOMPARE(noDetails, 1);
        QSqlQuery q(program->mainDb());
        QVERIFY(q.exec(QStringLiteral("SELECT fqvzv_Tot_Time, fqvzv_Project_Name, fqvzv_Module_Name, fqvzv_Est_Time, "
                                      "fqvzv_Variance FROM tqvzv_est_summary_report ORDER BY rowid")));
        QStringList rows;
        while (q.next())
            rows << QStringLiteral("%1 %2 %3 %4 %5").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                                        q.value(3).toString(), q.value(4).toString());
        // Borealis: 3 PD over its task averages (3 in Import) = 24 h for Import.
        QCOMPARE(rows, (QStringList{"1 Borealis Export 0 1", "1 Borealis Import 24 -23"}));
        // Running P1 after P2 must replace the Borealis rows, which proves that each rebuild
        // clears the table first.
        QVERIFY(rebuildEstimateSummary(program->mainDb(), QStringLiteral("P1"), &noDetails));
        QVERIFY(q.exec(QStringLiteral("SELECT fqvzv_Module_Name, fqvzv_Tot_Time, fqvzv_Est_Time, fqvzv_Variance "
                                      "FROM tqvzv_est_summary_report ORDER BY rowid")));
        rows.clear();
        while (q.next())
            rows << QStringLiteral("%1 %2 %3 %4").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                                     QString::number(q.value(3).toDouble(), 'g', 6));
        QCOMPARE(rows, (QStringList{"Billing 11.6 8 3.6", "Reports 1 8 -7"}));
    }

    // Choices without a layout show nothing.
    void choicesWithoutLayout()
    {
        LayoutRun run;
        int noDetails = 0;
        // An empty project, a "Both" type and an "Effort Variance" scope each succeed without
        // error but give false, meaning no layout.
        for (const EffortChoice &c : {EffortChoice{kDetailed, {}, {}, kAllModules, kAllComponents, {}, {}},
                                      EffortChoice{kStaffMember, QStringLiteral("Both"), QStringLiteral("Apollo"),
                                                   kAllModules, {}, QStringLiteral("Ben Cole"), {}, 2},
                                      EffortChoice{QStringLiteral("Effort Variance"), {}, QStringLiteral("Apollo"),
                                                   kAllModules, kAllComponents, {}, {}}}) {
            const DbResult<bool> shown = effortSpentRun(program->mainDb(), c, &run, &noDetails);
            // The call itself must succeed; only its value says that nothing is shown.
            QVERIFY(shown);
            QVERIFY(!*shown);
        }
    }

    // OK on the tab's choices shows the layout of the choice; a task-based
    // module without task rows is reported once and counts as 0. Of two
    // projects with one name, the report is the chosen one's.
    void okShowsTheChosenReport_data()
    {
        QTest::addColumn<QString>("project");
        // 0 picks the first Apollo in the project box and 1 picks the second.
        QTest::addColumn<int>("occurrence");   // which item of that name is chosen
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("summary of all modules") << "Apollo" << 0 << kAllModules << "Effort Spent on a Project - Summary"
                                                << QStringList{};
        QTest::newRow("module without tasks") << "Borealis" << 0 << kAllModules << "Effort Spent on a Project - Summary"
                                              << QStringList{kNoDetailsAvailable};
        QTest::newRow("one module") << "Apollo" << 0 << "Billing"
                                    << "Effort Spent on a Project - Summary - Module Wise - All Components"
                                    << QStringList{};
        QTest::newRow("second project of the name") << "Apollo" << 1 << kAllModules
                                                    << "Effort Spent on a Project - Summary" << QStringList{};
    }

    void okShowsTheChosenReport()
    {
        QFETCH(QString, project);
        QFETCH(int, occurrence);
        QFETCH(QString, module);
        QFETCH(QString, title);
        QFETCH(QStringList, messages);
        // A second Apollo (1 PD, one Billing point) with 4 h booked.
        program->execMain(QStringLiteral("INSERT INTO project (fqv_zv_project_id, fqv_zv_project_name, fqv_hv_est_tech, "
                                         "fqv_zv_estime) VALUES ('P3', 'Apollo', 'Function Points', 1)"));
        program->execMain(QStringLiteral("INSERT INTO tqvzv_component (fqv_zv_projectid, fqv_zv_comp_module, "
                                         "fqv_zv_comp_desc, fqv_zv_comp_type, fqv_zv_comp_complexity) "
                                         "VALUES ('P3', 'Billing', 'Post entry', 'External Input', 'Low')"));
        program->execMain(QStringLiteral("INSERT INTO timesheets (ts_empid, ts_prjid, ts_fordate, ts_module, ts_component, "
                                         "ts_description, ts_timefrom, ts_timeto, ts_totaltime) VALUES "
                                         "(2, 'P3', '2020-03-04', 'Billing', 'Invoice', 'Construction', '08:00', '12:00', 4)"));
        // The reports-form windows must be registered before Windows::show can create one by name.
        registerReportsFormWindows();
        auto *w = qobject_cast<Timesheet_Report *>(Windows::show(kTimesheetReportWindow));
        // Tab index 2 holds the metrics choices that the following boxes belong to.
        child<QTabWidget>(w, QStringLiteral("SSTab1"))->setCurrentIndex(2);
        // choose() also emits activated, so the window reacts to each choice as it would to a
        // user's pick, in this order.
        choose(w, QStringLiteral("cmb_metrics_type"), QStringLiteral("Effort Metrics and Reports"));
        choose(w, QStringLiteral("cmb_metricstype"), QStringLiteral("Effort Reports"));
        choose(w, QStringLiteral("cmb_for"), kSummary);
        choose(w, QStringLiteral("cmb_met_projects"), project, occurrence);
        choose(w, QStringLiteral("CmbMdlWs"), module);
        // Clears earlier messages, so only those caused by OK are compared.
        rec->clear();
        click(w, QStringLiteral("cmd_ok"));
        QCOMPARE(rec->texts(), messages);
        QVERIFY(w->lastReport());
        QCOMPARE(w->lastReport()->windowTitle(), title);
        // The second Apollo's page holds only its own Billing row: 4 h against 8 h estimated, and
        // 4 / 8 = 0.5 person-days.
        if (occurrence == 1) {
            // Only the second Apollo's module, hours and estimate.
            QCOMPARE(firstPage(w->lastReport()),
                     (QStringList{"Orvane Test Ltd", "Summary Report for Apollo", "Page No.  1  of  1",
                                  "Module Name  Actual Time  Estimated Time  Variance", "Billing  4.0  8.0  -4.0",
                                  "Time  Hours  Person Days", "Total  4.0  0.5", "Estimated  8  1", "Variance  4  0.5"}));
        }
    }

private:
    // The item with the text (the nth of that text, from 0).
    static void choose(QWidget *w, const QString &box, const QString &text, int occurrence = 0)
    {
        // Selects the occurrence-th item (counting from 0) whose text matches. For example, with
        // items Apollo, Borealis, Apollo and occurrence 1, seen matches 0 at index 0 and 1 at
        // index 2, so index becomes 2 and the loop stops.
        auto *combo = child<QComboBox>(w, box);
        int index = -1;
        for (int i = 0, seen = 0; i < combo->count() && index < 0; ++i)
            if (combo->itemText(i) == text && seen++ == occurrence)
                index = i;
        // A missing item fails with the text that was sought, so the combo is never set to -1.
        QVERIFY2(index >= 0, qPrintable(text));
        combo->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, so it is emitted here to run the window's
        // handling of a user choice.
        emit combo->activated(index);
    }
};

// Uses the GUI main because this test creates and shows widgets.
QTEST_MAIN(TestEffortReports)
#include "tst_effort_reports.moc"

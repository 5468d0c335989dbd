/*
 * Qt Test cases for the timesheet report window's effort comparison, Graphs, Quality Metrics and
 * Schedule and Effort Metrics tabs, run against a fresh program database for each test. Two
 * fixture functions insert the rows, and the window is opened on a tab and driven by picking combo
 * entries and clicking buttons. The tests then check the report tables, chart grids, which lists
 * are shown, the recorded messages and each report's first page against a golden text. `init`
 * starts the program, installs the reports and registers the window before each test, and
 * `cleanup` closes viewers, resets windows and finishes after it.
 */
#include "core/conventions.h"
#include "core/programfolder.h"
#include "app/framework/windows.h"
#include "goldenpages.h"
#include "metrics/charts/chartwidget.h"
#include "reportsform/effcmp.h"
#include "reportsform/graphstab.h"
#include "reportsform/qualitytab.h"
#include "reportsform/reportsformwindows.h"
#include "reportsform/schedeffortstab.h"
#include "reportsform/timesheet_report.h"
#include "reportview/dataenvironment.h"
#include "testsupport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

// "Reports and Graphs": the effort comparison, the Graphs tab's charts, the
// Quality Metrics tab's tables and reports, and the Schedule and Effort
// Metrics tab's choices, checks and reports. Every report's first page is
// compared with tests/reportsform/golden/<layout>.txt.

namespace {

// Picks the entry whose text is exactly `text` in the combo named `box`, as a user would. If the
// text is missing, QVERIFY2 records the failure with the box and text, then returns from this
// helper only, so the calling test goes on.
void choose(QWidget *w, const QString &box, const QString &text)
{
    auto *combo = child<QComboBox>(w, box);
    // findText's default flags match the whole text, case-sensitively, so "billing" would not find
    // "Billing".
    const int i = combo->findText(text);
    QVERIFY2(i >= 0, qPrintable(box + QStringLiteral(": ") + text));
    combo->setCurrentIndex(i);
    // setCurrentIndex alone emits only currentIndexChanged, and emits nothing if the index is
    // already current. The window's handlers follow activated, so it is emitted by hand; this is
    // why choosing the same entry twice still runs them.
    emit combo->activated(i);
}

// Employees, projects with estimates (person-days) and time entries (hours);
// each figure tells which entries it counted.
void addEffortFixture(TestProgram &p)
{
    p.execMain(QStringLiteral("INSERT INTO tqvzv_companydetails VALUES ('Orvane Test Ltd', 'Main Street 1')"));
    // Cara Diaz has status 'D'. The staff list of the Schedule and Effort tab leaves her out,
    // while her 3 Apollo hours still count in the employee pie and the variance.
    p.execMain(QStringLiteral("INSERT INTO emptable (empid, ename, userid, empgroup, status) VALUES "
                              "(1, 'Asha Rao', 'asha', 'Project Leader', 'A'), (2, 'Ben Cole', 'ben', 'Team Member', 'A'),"
                              "(3, 'Cara Diaz', 'cara', 'Team Member', 'D')"));
    // Estimates are person-days: Apollo 2, Borealis 4, Cygnus 5, Delta 0. Delta has no manager and
    // an estimate of 0, so it appears in no variance row. The managers Asha Rao and Ben Cole fill
    // the PM lists.
    p.execMain(QStringLiteral("INSERT INTO project (fqv_zv_project_id, fqv_zv_project_name, fqv_zv_project_type, fqv_hv_pm, "
                              "fqv_zv_estime, fqv_zv_project_start_date, fqv_zv_project_end_date) VALUES "
                              "('G1', 'Apollo', 'SDP', 'Asha Rao', 2, '2020-03-01', '2020-03-20'),"
                              "('G2', 'Borealis', 'SDP', 'Asha Rao', 4, '2020-03-01', '2020-04-30'),"
                              "('G3', 'Cygnus', 'SDP', 'Ben Cole', 5, NULL, NULL),"
                              "('G4', 'Delta', 'SDP', NULL, 0, NULL, NULL)"));
    // Worked totals: Apollo has 6 + 3 + 3 = 12 hours, which is 1.5 PD at 8 hours a day; the
    // 2020-03-25 entry falls after its end date and still counts. Borealis has 8 + 1 + 2 + 4 + 0.5
    // = 15.5 hours, or 1.9375 PD. Its "construction" and " Review" entries miss the phase columns,
    // which match whole texts exactly, yet still count toward the actual effort.
    const QList<QVariantList> entries = {
        {1, "G1", "2020-03-02", "Billing", "Invoice", "Design", 6.0},
        {2, "G1", "2020-03-03", "Billing", "Invoice", "Review", 3.0},
        {3, "G1", "2020-03-25", "Billing", "Ledger", "Review", 3.0},
        {1, "G2", "2020-03-05", "Core", "Parser", "Construction", 8.0},
        {1, "G2", "2020-03-06", "Core", "Parser", "construction", 1.0},
        {2, "G2", "2020-03-07", "Core", "Lexer", "Project Intiation", 2.0},
        {2, "G2", "2020-03-08", "Core", "Lexer", "Requirements Analysis", 4.0},
        {2, "G2", "2020-03-09", "Core", "Lexer", " Review", 0.5},
        {1, "G4", "2020-04-01", "Ops", "Deploy", "Design", 2.0},
    };
    // Each list binds to the seven placeholders by position: employee, project, date, module,
    // component, description, hours.
    for (const QVariantList &e : entries)
        p.execMain(QStringLiteral("INSERT INTO timesheets (ts_empid, ts_prjid, ts_fordate, ts_module, ts_component, "
                                  "ts_description, ts_totaltime) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                   e);
    // Cygnus has no entries; its stale figures must go. Delta has no row.
    p.execMain(QStringLiteral("INSERT INTO tqvhv_rp_effcmp (fqvhv_prjid, fqvhv_ph_des, fqvhv_ph_rev) VALUES "
                              "('G1', 99, 99), ('G2', 99, 99), ('G3', 7, 7)"));
    p.execMain(QStringLiteral("INSERT INTO tqvorv_eff_dist VALUES ('G1', 'Design', 1, 0.75), ('G1', 'Review', 0.5, 0.75),"
                              "('G1', 'Training', 0.5, 0), ('G2', 'Design', 3, 3)"));
}

// Projects, defects with the stage they were found in, and sized work
// elements with their members.
void addDefectFixture(TestProgram &p)
{
    // The productivity lists filled beside the quality lists read it.
    p.execMain(QStringLiteral("CREATE TABLE IF NOT EXISTS tqvzv_report_tech (fqv_tch_name TEXT)"));
    p.execMain(QStringLiteral("INSERT INTO tqvzv_companydetails VALUES ('Orvane Test Ltd', 'Main Street 1')"));
    // Only Asha and Ben exist here, both active. Employee ids in the element rows below refer to
    // these.
    p.execMain(QStringLiteral("INSERT INTO emptable (empid, ename, userid, empgroup, status) VALUES "
                              "(1, 'Asha Rao', 'asha', 'Project Leader', 'A'), (2, 'Ben Cole', 'ben', 'Team Member', 'A')"));
    // Q3 (Cygnus) has no defects, so its defect table row is all zeros.
    p.execMain(QStringLiteral("INSERT INTO project (fqv_zv_project_id, fqv_zv_project_name, fqv_zv_project_type, fqv_hv_pm) VALUES "
                              "('Q1', 'Apollo', 'SDP', 'Asha Rao'), ('Q2', 'Borealis', 'SDP', 'Asha Rao'),"
                              "('Q3', 'Cygnus', 'SDP', 'Ben Cole')"));
    // Per project, Q1 has five defects: Review 1, Unit Testing 2, System Testing 1 and one with no
    // stage. Q2 has four: "Review" and "review" (counted together as Review 2), Integration
    // Testing 1 and one with no stage. Three of Q1's defects sit on Billing/Invoice and one on
    // Api/Routes.
    const QList<QVariantList> defects = {
        {"Q1", "Billing", "Invoice", "Review"},     {"Q1", "Billing", "Invoice", "Unit Testing"},
        {"Q1", "Billing", "Invoice", QVariant()},   {"Q1", "Billing", "Ledger", "System Testing"},
        {"Q1", "Api", "Routes", "Unit Testing"},    {"Q2", "Core", "Invoice", "Review"},
        {"Q2", "Core", "Invoice", "review"},        {"Q2", "Core", "Invoice", "Integration Testing"},
        {"Q2", "Core", "Invoice", QVariant()},
    };
    // Each list binds to project, module, component and stage.
    for (const QVariantList &d : defects)
        p.execMain(QStringLiteral("INSERT INTO tqvbm_bug (fqvbm_projectid, fqvbm_module, fqvbm_componentname, fqvbm_siwue) "
                                  "VALUES (?, ?, ?, ?)"),
                   d);
    // Invoice of Apollo is built and reviewed by Asha (counted once) and
    // unit-tested by Ben; Ledger has size 0; Borealis has an Invoice too.
    const QList<QVariantList> elements = {
        {"Q1", "Billing", "Invoice", "Construction", "Code", "LOC", 2000.0, 1, 1, 2},
        {"Q1", "Billing", "Invoice", "Review", "Review Code", "LOC", 2000.0, 1, 1, 2},
        {"Q1", "Billing", "Ledger", "Construction", "Code", "LOC", 0.0, 2, 2, 2},
        {"Q1", "Api", "Routes", "Construction", "Code", "Screens", 4.0, 2, QVariant(), QVariant()},
        {"Q2", "Core", "Invoice", "Construction", "Code", "LOC", 500.0, 2, QVariant(), QVariant()},
        {"Q3", "Ops", "Deploy", "Construction", "Code", QVariant(), 10.0, 1, QVariant(), QVariant()},
    };
    // Columns are project, module, component, phase, task, size attribute, size, then
    // construction, review and unit-testing employee. Apollo's Invoice has two rows of the same
    // size, so it is one element with 3 defects, not two. Ledger's size 0 and Cygnus's missing
    // attribute keep both out of every figure.
    for (const QVariantList &e : elements)
        p.execMain(QStringLiteral("INSERT INTO tqvzv_pro_component (fqv_wbs_id, fqv_wbs_module, fqv_wbs_com_name, "
                                  "fqv_wbs_com_phase, fqv_wbs_com_task, fqv_wbs_com_act_attribute, fqv_wbs_com_act_size, "
                                  "fqv_construction_empid, fqv_review_empid, fqv_unittesting_empid) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   e);
}

// Renders a query value as text for comparing rows.
QString cell(const QVariant &v)
{
    bool number = false;
    const double d = v.toDouble(&number);
    // Numbers that are not stored as strings pass through numberText, so a stored 20.0 compares as
    // the "20" written in the expected rows. A string such as "Q1" or "5" is kept as written.
    return number && v.typeId() != QMetaType::QString ? numberText(d) : v.toString();
}

// The employee defect table's rows by project (it is stored in the order its
// report reads it).
const QString kEmployeeDefectRows = QStringLiteral(
    "SELECT * FROM tqvzv_rp_bug_emp ORDER BY fqv_bug_prj, fqv_bug_attribute, fqv_bug_at_size, fqv_bug_empid");

// Runs `sql` on the main database and returns every row as a list of cell texts, in the order the
// statement yields them. A failing statement aborts the whole test run through qFatal, rather than
// failing one test.
QList<QStringList> tableRows(TestProgram &p, const QString &sql)
{
    QSqlQuery q(p.mainDb());
    if (!q.exec(sql))
        qFatal("%s", qPrintable(sql));
    QList<QStringList> rows;
    while (q.next()) {
        QStringList row;
        for (int i = 0; i < q.record().count(); ++i)
            row << (q.isNull(i) ? QStringLiteral("-") : cell(q.value(i)));
        rows << row;
    }
    return rows;
}

// Key (names folded) -> figure of a statement's rows.
QMap<QString, QString> keyedRows(TestProgram &p, const QString &sql)
{
    // Maps column 0, case-folded, to column 1 as text, so two statements can be compared without
    // regard to row order or name case. If two rows fold to the same key, QMap::insert keeps the
    // later one.
    QMap<QString, QString> out;
    QSqlQuery q(p.mainDb());
    if (!q.exec(sql))
        qFatal("%s", qPrintable(sql));
    while (q.next())
        out.insert(q.value(0).toString().toCaseFolded(), q.value(1).toString());
    return out;
}

} // namespace

// Each test slot runs between init and cleanup on a fresh program. The fixtures are added inside
// each test, because the data-driven tests need them after the program starts.
class TestRgMetrics : public FreshProgramTest {
    Q_OBJECT
private:
    // Opens the timesheet report window through the window registry and switches its tab widget to
    // `tab`. The tests use 1 for Graphs, 2 for Schedule and Effort Metrics and 5 for Quality
    // Metrics. The cast yields null if the registry shows another class.
    Timesheet_Report *openTab(int tab)
    {
        auto *w = qobject_cast<Timesheet_Report *>(Windows::show(kTimesheetReportWindow));
        child<QTabWidget>(w, QStringLiteral("SSTab1"))->setCurrentIndex(tab);
        return w;
    }

private slots:
    void init()
    {
        // Starts the program with Asha Rao, employee 1 and a Project Leader, as the user. The
        // report layouts and the window registration must then exist before any test opens the
        // window.
        start(QStringLiteral("Asha Rao"), QStringLiteral("asha"), 1, QStringLiteral("Project Leader"));
        installReports();
        registerReportsFormWindows();
    }

    void cleanup()
    {
        // Report viewers close first and the window registry is reset before `finish`, so no
        // window outlives the program it reads.
        closeReportViewers();
        Windows::reset();
        finish();
    }

    // --- Effort comparison -------------------------------------------------

    // Each phase column holds the phase's hours; a phase without entries, and
    // every phase of a project without entries, is 0; descriptions match as
    // whole exact texts, the former phase names included; a project without a
    // row gets none.
    void effortComparison()
    {
        // report_eff_cmp is run per project id, and every call must succeed, including G4, which
        // has no row in the comparison table.
        addEffortFixture(*program);
        const QSqlDatabase db = program->mainDb();
        for (const char *id : {"G1", "G2", "G3", "G4"})
            QVERIFY(report_eff_cmp(db, QLatin1String(id)).ok());
        const QString read = QStringLiteral("SELECT fqvhv_prjid, fqvhv_ph_con, fqvhv_ph_des, fqvhv_ph_pji, fqvhv_ph_rea, "
                                            "fqvhv_ph_rev, fqvhv_ph_tra FROM tqvhv_rp_effcmp ORDER BY fqvhv_prjid");
        // G1's Design is Asha's 6 hours and its Review is 3 + 3, the stale 99s being replaced.
        // G2's Construction is 8, because the lowercase entry misses. Its Project Initiation
        // column takes the 2 hours booked as "Project Intiation". G3's stale 7s become 0, and no
        // G4 row appears.
        const QList<QStringList> expected = {{"G1", "0", "6", "0", "0", "6", "0"},
                                             {"G2", "8", "0", "2", "4", "0", "0"},
                                             {"G3", "0", "0", "0", "0", "0", "0"}};
        QCOMPARE(tableRows(*program, read), expected);
        // Summing all 17 phase columns over every row gives 6 + 6 + 8 + 2 + 4 = 26. So no hours
        // fall into a column the first comparison does not list, and the 1 + 0.5 unmatched hours
        // go nowhere.
        QCOMPARE(program->scalarMain(QStringLiteral("SELECT total(fqvhv_ph_con + fqvhv_ph_des + fqvhv_ph_doc + "
                                                    "fqvhv_ph_ing + fqvhv_ph_int + fqvhv_ph_pjc + fqvhv_ph_pji + fqvhv_ph_pjp + "
                                                    "fqvhv_ph_rea + fqvhv_ph_rev + fqvhv_ph_srs + fqvhv_ph_sys + fqvhv_ph_tep + "
                                                    "fqvhv_ph_tra + fqvhv_ph_uni + fqvhv_ph_use + fqvhv_ph_pjd) FROM tqvhv_rp_effcmp"))
                     .toDouble(),
                 26.0);

        // All projects in one statement give the same rows, again and again.
        program->execMain(QStringLiteral("UPDATE tqvhv_rp_effcmp SET fqvhv_ph_tra = 3"));
        // The planted Training value of 3 must be overwritten. Running the all-projects version
        // twice checks that a second run replaces rows rather than adding to them.
        QVERIFY(report_eff_cmp_all(db).ok());
        QVERIFY(report_eff_cmp_all(db).ok());
        QCOMPARE(tableRows(*program, read), expected);
        // The phase list has the same 17 entries as the phase columns summed above.
        QCOMPARE(effortPhaseNames().size(), 17);
    }

    // --- Graphs ------------------------------------------------------------

    // Each chart's kind, labels and values as drawn.
    void charts_data()
    {
        // Each row names a graph, the project, module and component to pick (empty means leave the
        // list alone), the chart type expected, and the grid's row labels, column labels and first
        // row of values.
        QTest::addColumn<QString>("graph");
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("component");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("rowLabels");
        QTest::addColumn<QStringList>("columnLabels");
        QTest::addColumn<QStringList>("firstRow");
        // Apollo's 12 hours split 6/3/3, which gives 50/25/25 percent.
        QTest::newRow("employees") << graphs::kEmployeeWise << "Apollo" << "" << "" << int(ChartType::Pie)
            << QStringList{"Effort Spent by team members on a Project Apollo"}
            << QStringList{"Asha Rao (50%)", "Ben Cole (25%)", "Cara Diaz (25%)"} << QStringList{"6", "3", "3"};
        QTest::newRow("phases") << graphs::kPhaseWise << "Apollo" << "" << "" << int(ChartType::Pie)
            << QStringList{"Effort Distribution -Development Phase wise for Project Apollo"}
            << QStringList{"Design (50%)", "Review (50%)"} << QStringList{"6", "6"};
        // Billing/Invoice holds Design 6 and Review 3. The percentages are shares of Apollo's 12
        // hours, not of the component's 9, so Review shows 25%.
        QTest::newRow("component: shares of the project") << graphs::kSpentOnProject << "Apollo" << "Billing" << "Invoice"
            << int(ChartType::Pie) << QStringList{""} << QStringList{"Design (50%)", "Review (25%)"}
            << QStringList{"6", "3"};
        QTest::newRow("all components: the project") << graphs::kSpentOnProject << "Apollo" << "Billing"
            << graphs::kAllComponents << int(ChartType::Pie) << QStringList{""}
            << QStringList{"Design (50%)", "Review (50%)"} << QStringList{"6", "6"};
        // The estimate is 2 PD and the actual is 12 hours / 8 = 1.5 PD.
        QTest::newRow("variance of a project in person-days") << graphs::kVariance << "Apollo" << "" << ""
            << int(ChartType::Bar) << QStringList{"Effort Variance for Apollo"}
            << QStringList{"Estimated : 2 PD", "Actual : 1.5 PD"} << QStringList{"2", "1.5"};
        // Cygnus has no entries and gets no row, while Delta's 2 hours do. Each project is a row
        // of estimated and actual person-days.
        QTest::newRow("variance of all projects") << graphs::kVariance << graphs::kAllProjects << "" << ""
            << int(ChartType::Bar) << QStringList{"Apollo", "Borealis", "Delta"}
            << QStringList{"Estimated Effort (PD)", "Actual Effort (PD)"} << QStringList{"2", "1.5"};
        // Rows are the 17 phases and columns are the projects with comparison rows, so Delta is
        // absent. The first phase row holds 0, 8, 0.
        QTest::newRow("phases of all projects") << graphs::kAllProjectsPhaseWise << "" << "" << ""
            << int(ChartType::Line) << effortPhaseNames() << QStringList{"Apollo", "Borealis", "Cygnus"}
            << QStringList{"0", "8", "0"};
    }

    void charts()
    {
        QFETCH(QString, graph);
        QFETCH(QString, project);
        QFETCH(QString, module);
        QFETCH(QString, component);
        QFETCH(int, type);
        QFETCH(QStringList, rowLabels);
        QFETCH(QStringList, columnLabels);
        QFETCH(QStringList, firstRow);
        // The fixture is added after init, so the window must be opened afterwards to read it.
        addEffortFixture(*program);
        auto *w = openTab(1);
        auto *chart = child<ChartWidget>(w, QStringLiteral("MSChart1"));
        // Nothing is drawn until Generate is clicked.
        QVERIFY(chart->isHidden());
        choose(w, QStringLiteral("cmb_graph"), graph);
        if (!project.isEmpty())
            choose(w, QStringLiteral("Combo2"), project);
        // Apollo's entries all carry the module Billing, whose components are Invoice and Ledger.
        // Each list begins with its "All" entry.
        if (!module.isEmpty()) {
            QCOMPARE(comboTexts(child<QComboBox>(w, QStringLiteral("CmbMdlNm"))), (QStringList{"All Modules", "Billing"}));
            choose(w, QStringLiteral("CmbMdlNm"), module);
            QCOMPARE(comboTexts(child<QComboBox>(w, QStringLiteral("CmbCmpNm"))),
                     (QStringList{"All Components", "Invoice", "Ledger"}));
            choose(w, QStringLiteral("CmbCmpNm"), component);
        }
        click(w, QStringLiteral("cmdgenerate"));
        // An empty join means Generate raised no message at all.
        QCOMPARE(rec->texts().join(u'|'), QString());
        QVERIFY(!chart->isHidden());
        QCOMPARE(int(chart->chartType()), type);
        QCOMPARE(chart->grid().rowLabels, rowLabels);
        QCOMPARE(chart->grid().columnLabels, columnLabels);
        QCOMPARE(chart->grid().values.first(), firstRow);
        // Drawing this chart refreshes the effort comparison table: G1's Design column reads the
        // fixture's 6 hours afterwards.
        if (graph == graphs::kAllProjectsPhaseWise) {
            // Each phase's row holds that phase's hours: Borealis booked
            // under the former name of "Project Initiation".
            const int initiation = int(effortPhaseNames().indexOf(QStringLiteral("Project Initiation")));
            // The "Project Initiation" row is found by name, so the check holds whatever the phase
            // order is. Borealis's 2 hours are booked as "Project Intiation".
            QCOMPARE(chart->grid().values.at(initiation), (QStringList{"0", "2", "0"}));
            QCOMPARE(program->scalarMain(QStringLiteral("SELECT fqvhv_ph_des FROM tqvhv_rp_effcmp WHERE fqvhv_prjid = 'G1'")).toDouble(),
                     6.0);
        }
        // Borealis's row shows its 4 PD estimate and 1.9375 PD actual, drawn as 1.9.
        if (graph == graphs::kVariance && project == graphs::kAllProjects)
            QCOMPARE(chart->grid().values.at(1), (QStringList{"4", "1.9"}));
    }

    // The project list of the variance chart ends with "All Projects" once;
    // the all-projects phase chart leaves the list disabled; no project, or
    // no entries for a pie, says so and draws nothing.
    void chartChoicesAndMessages()
    {
        // Covers combo contents, disabled lists and the two messages.
        addEffortFixture(*program);
        auto *w = openTab(1);
        auto *projects = child<QComboBox>(w, QStringLiteral("Combo2"));
        auto *chart = child<ChartWidget>(w, QStringLiteral("MSChart1"));
        choose(w, QStringLiteral("cmb_graph"), graphs::kVariance);
        // The second pick re-runs the handler through the emitted activated, and the list must
        // still end with a single "All Projects".
        choose(w, QStringLiteral("cmb_graph"), graphs::kVariance);
        QCOMPARE(comboTexts(projects), (QStringList{"Apollo", "Borealis", "Cygnus", "Delta", "All Projects"}));
        // The all-projects phase chart needs no project and no module, so the project list is
        // disabled and the module list hidden.
        choose(w, QStringLiteral("cmb_graph"), graphs::kAllProjectsPhaseWise);
        QVERIFY(!projects->isEnabled());
        QVERIFY(child(w, QStringLiteral("CmbMdlNm"))->isHidden());

        choose(w, QStringLiteral("cmb_graph"), graphs::kEmployeeWise);
        // Cygnus has no time entries, so the employee pie has nothing to show.
        choose(w, QStringLiteral("Combo2"), QStringLiteral("Cygnus"));
        click(w, QStringLiteral("cmdgenerate"));
        QCOMPARE(rec->texts(), QStringList{graphs::kNoRecords});
        QVERIFY(chart->isHidden());

        // A project without entries draws no variance and says nothing.
        rec->clear();
        // The variance chart for a project without entries raises no message, unlike the pie.
        choose(w, QStringLiteral("cmb_graph"), graphs::kVariance);
        choose(w, QStringLiteral("Combo2"), QStringLiteral("Cygnus"));
        click(w, QStringLiteral("cmdgenerate"));
        QCOMPARE(rec->texts().join(u'|'), QString());
        QVERIFY(chart->isHidden());

        // With every project deleted, the registry is reset and the window re-registered so that a
        // new window is built on the empty project list. Generate then asks for a project.
        program->execMain(QStringLiteral("DELETE FROM project"));
        Windows::reset();
        registerReportsFormWindows();
        w = openTab(1);
        click(w, QStringLiteral("cmdgenerate"));
        QCOMPARE(rec->texts(), QStringList{graphs::kSelectProject});
    }

    // Generate follows the last row shown, however the tab was reached: the
    // module and component rows hidden leave no gap, and shown push it down.
    void generateFollowsTheShownRows()
    {
        addEffortFixture(*program);
        // Opening on tab 0 and then switching to 1 checks the layout reached by changing tabs, not
        // only the layout built on opening.
        auto *w = openTab(0);
        child<QTabWidget>(w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
        // Pixels from the bottom of `box` down to the Generate button.
        const auto gapAbove = [w](const QString &box) {
            return child(w, QStringLiteral("cmdgenerate"))->geometry().top() - child(w, box)->geometry().bottom();
        };
        // The spacing between the graph list and the project list is the reference gap that every
        // other row must keep.
        const int rowGap = child(w, QStringLiteral("Combo2"))->geometry().top()
                           - child(w, QStringLiteral("cmb_graph"))->geometry().bottom();
        // A 2-pixel tolerance absorbs rounding in the layout. With the module and component rows
        // hidden, Generate sits right under the project list.
        QVERIFY(qAbs(gapAbove(QStringLiteral("Combo2")) - rowGap) <= 2);
        choose(w, QStringLiteral("cmb_graph"), graphs::kSpentOnProject);
        QVERIFY(qAbs(gapAbove(QStringLiteral("CmbCmpNm")) - rowGap) <= 2);
        choose(w, QStringLiteral("cmb_graph"), graphs::kVariance);
        QVERIFY(qAbs(gapAbove(QStringLiteral("Combo2")) - rowGap) <= 2);
    }

    // --- Quality Metrics ---------------------------------------------------

    // The three tables the quality reports read.
    void defectTables()
    {
        // Each of the three quality tables is filled and read in turn.
        addDefectFixture(*program);
        const QSqlDatabase db = program->mainDb();
        QVERIFY(quality::rep_defect(db).ok());
        // Q1 has 5 defects: Review 1, Unit Testing 2, Integration 0, System 1, which are 20, 40, 0
        // and 20 percent. The last pair is the 1 defect without a stage, at 20%. Q2's "Review" and
        // "review" make 2 of 4 (50%). Q3 with no defects gets zeros and no division.
        QCOMPARE(tableRows(*program, QStringLiteral("SELECT * FROM tqvzv_rp_defect")),
                 (QList<QStringList>{{"Q1", "5", "1", "2", "0", "1", "20", "40", "0", "20", "1", "20"},
                                     {"Q2", "4", "2", "0", "1", "0", "50", "0", "25", "0", "1", "25"},
                                     {"Q3", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}}));
        QVERIFY(quality::rep_coding(db).ok());
        // Rates are defects per 1000 size units. Invoice has 3 / 2000 × 1000 = 1.5, Routes 1 / 4 ×
        // 1000 = 250 and Q2's Invoice 4 / 500 × 1000 = 8. Invoice's two rows give one line with 3
        // defects.
        QCOMPARE(tableRows(*program, QStringLiteral("SELECT * FROM tqvzv_rp_coding")),
                 (QList<QStringList>{{"Q1", "LOC", "2000", "3", "1.5"},
                                     {"Q1", "Screens", "4", "1", "250"},
                                     {"Q2", "LOC", "500", "4", "8"}}));
        QVERIFY(quality::bugs_emp(db).ok());
        // Columns are employee, attribute, size, defects, rate and project. Asha builds and
        // reviews Invoice but has one line, Ben unit-tests Invoice and builds Routes and Q2's
        // Invoice. Ledger (size 0) adds nothing.
        QCOMPARE(tableRows(*program, kEmployeeDefectRows),
                 (QList<QStringList>{{"1", "LOC", "2000", "3", "1.5", "Q1"},
                                     {"2", "LOC", "2000", "3", "1.5", "Q1"},
                                     {"2", "Screens", "4", "1", "250", "Q1"},
                                     {"2", "LOC", "500", "4", "8", "Q2"}}));
        // A refill replaces the rows.
        QVERIFY(quality::rep_coding(db).ok());
        // Still 3 rows after a second fill, so the table is cleared before it is filled.
        QCOMPARE(program->scalarMain(QStringLiteral("SELECT count(*) FROM tqvzv_rp_coding")).toInt(), 3);
    }

    // An employee is credited once per element, whichever rows and roles of
    // the element name them, and once for each element of the same size.
    void employeeDefectsOncePerElement()
    {
        // A minimal setup: three employees, one project and three defects on Billing (two on
        // Invoice, one on Ledger).
        program->execMain(QStringLiteral("INSERT INTO emptable (empid, ename) VALUES (1, 'Asha Rao'), (2, 'Ben Cole'), "
                                         "(3, 'Cara Diaz')"));
        program->addProject(QStringLiteral("Q1"), QStringLiteral("Apollo"));
        for (const char *component : {"Invoice", "Invoice", "Ledger"})
            program->execMain(QStringLiteral("INSERT INTO tqvbm_bug (fqvbm_projectid, fqvbm_module, fqvbm_componentname) "
                                             "VALUES ('Q1', 'Billing', ?)"),
                              {QLatin1String(component)});
        // Invoice: Cara only in its second row; Ledger: Asha again.
        const QList<QVariantList> rows = {
            {"Invoice", "Code", 1, 2, QVariant(), QVariant()},
            {"Invoice", "Review", 2, 1, 1, 3},
            {"Ledger", "Code", 1, QVariant(), QVariant(), QVariant()},
        };
        // Every row is LOC 1000. Columns are component, phase, then construction, review,
        // unit-testing and integration employee.
        for (const QVariantList &r : rows)
            program->execMain(QStringLiteral("INSERT INTO tqvzv_pro_component (fqv_wbs_id, fqv_wbs_module, fqv_wbs_com_name, "
                                             "fqv_wbs_com_phase, fqv_wbs_com_task, fqv_wbs_com_act_attribute, "
                                             "fqv_wbs_com_act_size, fqv_construction_empid, fqv_review_empid, "
                                             "fqv_unittesting_empid, fqv_integration_empid) "
                                             "VALUES ('Q1', 'Billing', ?, ?, 'Task', 'LOC', 1000, ?, ?, ?, ?)"),
                              r);
        QVERIFY(quality::bugs_emp(program->mainDb()).ok());
        // Asha works on Invoice (2 defects) and Ledger (1), both of size 1000, which gives one
        // line of 3 defects and a rate of 3 / 1000 × 1000 = 3, not a rate over 2000. Ben and Cara
        // each have Invoice's 2. Cara, named once, and Ben, named in both rows, are both counted
        // once.
        QCOMPARE(tableRows(*program, kEmployeeDefectRows),
                 (QList<QStringList>{{"1", "LOC", "1000", "3", "3", "Q1"},
                                     {"2", "LOC", "1000", "2", "2", "Q1"},
                                     {"3", "LOC", "1000", "2", "2", "Q1"}}));
    }

    // The sized elements and their members that the coding and employee
    // figures read follow every write of the defects and the elements (names
    // in other case included): after the writes the figures are those of the
    // rows written, and the kept rows equal a recount from the rows.
    void defectFiguresFollowWrites_data()
    {
        // Each row runs `writes` on top of the defect fixture. `rows` are the expected employee
        // defect rows and `coding` the coding rows.
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QList<QStringList>>("coding");
        const QStringList invoice2000 = {"LOC", "2000", "3", "1.5", "Q1"};
        const QStringList screens = {"2", "Screens", "4", "1", "250", "Q1"};
        const QStringList core = {"2", "LOC", "500", "4", "8", "Q2"};
        const QStringList codeInvoice = {"Q1", "LOC", "2000", "3", "1.5"};
        const QStringList codeScreens = {"Q1", "Screens", "4", "1", "250"};
        const QStringList codeCore = {"Q2", "LOC", "500", "4", "8"};
        const QList<QStringList> coding = {codeInvoice, codeScreens, codeCore};
        const QString q1Invoice = "WHERE fqv_wbs_id = 'Q1' AND fqv_wbs_com_name = 'Invoice'";
        // With no writes, the figures equal those of defectTables.
        QTest::newRow("as written") << QStringList{}
                                    << QList<QStringList>{QStringList{"1"} + invoice2000, QStringList{"2"} + invoice2000,
                                                          screens, core}
            << coding;
        // The added defect folds onto Q1/Billing/Invoice, which makes 4 defects over 2000 LOC, a
        // rate of 2.
        QTest::newRow("defect added in other case")
            << QStringList{"INSERT INTO tqvbm_bug (fqvbm_projectid, fqvbm_module, fqvbm_componentname) "
                           "VALUES ('q1', 'BILLING', 'invoice')"}
            << QList<QStringList>{{"1", "LOC", "2000", "4", "2", "Q1"}, {"2", "LOC", "2000", "4", "2", "Q1"}, screens, core}
            << QList<QStringList>{{"Q1", "LOC", "2000", "4", "2"}, codeScreens, codeCore};
        // Invoice drops to 2 defects (rate 1) and Routes rises to 2 over 4 Screens (rate 500).
        QTest::newRow("defect moved to another element")
            << QStringList{"UPDATE tqvbm_bug SET fqvbm_module = 'Api', fqvbm_componentname = 'routes' "
                           "WHERE fqvbm_projectid = 'Q1' AND fqvbm_siwue = 'Review'"}
            << QList<QStringList>{{"1", "LOC", "2000", "2", "1", "Q1"}, {"2", "LOC", "2000", "2", "1", "Q1"},
                                  {"2", "Screens", "4", "2", "500", "Q1"}, core}
            << QList<QStringList>{{"Q1", "LOC", "2000", "2", "1"}, {"Q1", "Screens", "4", "2", "500"}, codeCore};
        // Routes loses its only defect, and an element with no defects leaves both tables. Q2
        // keeps only its stageless defect, 1 / 500 × 1000 = 2. Changing stage and category moves
        // no count.
        QTest::newRow("defects taken off their element, deleted, changed")
            << QStringList{"UPDATE tqvbm_bug SET fqvbm_componentname = NULL WHERE fqvbm_module = 'Api'",
                           "DELETE FROM tqvbm_bug WHERE fqvbm_projectid = 'Q2' AND fqvbm_siwue IS NOT NULL",
                           "UPDATE tqvbm_bug SET fqvbm_siwue = 'Review', fqvbm_bugcategory = 'Logic Error'"}
            << QList<QStringList>{QStringList{"1"} + invoice2000, QStringList{"2"} + invoice2000,
                                  {"2", "LOC", "500", "1", "2", "Q2"}}
            << QList<QStringList>{codeInvoice, {"Q2", "LOC", "500", "1", "2"}};
        // Ben is still Invoice's unit tester in the Construction row, so nothing changes.
        QTest::newRow("member replaced in one of two rows")
            << QStringList{"UPDATE tqvzv_pro_component SET fqv_unittesting_empid = 1 " + q1Invoice
                           + " AND fqv_wbs_com_phase = 'Review'"}
            << QList<QStringList>{QStringList{"1"} + invoice2000, QStringList{"2"} + invoice2000, screens, core}
            << coding;
        // Ben is no longer named on Invoice, so his Invoice line goes. His Routes and Q2 lines
        // stay.
        QTest::newRow("member replaced in every row")
            << QStringList{"UPDATE tqvzv_pro_component SET fqv_unittesting_empid = 1 " + q1Invoice}
            << QList<QStringList>{QStringList{"1"} + invoice2000, screens, core}
            << coding;
        // The Review row at size 1000 becomes an element of its own that shares Invoice's 3
        // defects, giving rate 3 beside the 2000 one at 1.5. Both sizes list Asha and Ben.
        QTest::newRow("one row of an element resized")
            << QStringList{"UPDATE tqvzv_pro_component SET fqv_wbs_com_act_size = 1000 " + q1Invoice
                           + " AND fqv_wbs_com_phase = 'Review'"}
            << QList<QStringList>{{"1", "LOC", "1000", "3", "3", "Q1"}, {"2", "LOC", "1000", "3", "3", "Q1"},
                                  QStringList{"1"} + invoice2000, QStringList{"2"} + invoice2000, screens, core}
            << QList<QStringList>{{"Q1", "LOC", "1000", "3", "3"}, codeInvoice, codeScreens, codeCore};
        // Ledger at size 5 with its one System Testing defect gives 1 / 5 × 1000 = 200. Employee 2
        // keeps the unit-testing stage and Asha joins as reviewer.
        QTest::newRow("element sized, a member named thrice losing two stages")
            << QStringList{"UPDATE tqvzv_pro_component SET fqv_wbs_com_act_size = 5 WHERE fqv_wbs_com_name = 'Ledger'",
                           "UPDATE tqvzv_pro_component SET fqv_construction_empid = NULL, fqv_review_empid = 1 "
                           "WHERE fqv_wbs_com_name = 'Ledger'"}
            << QList<QStringList>{{"1", "LOC", "5", "1", "200", "Q1"}, {"2", "LOC", "5", "1", "200", "Q1"},
                                  QStringList{"1"} + invoice2000, QStringList{"2"} + invoice2000, screens, core}
            << QList<QStringList>{{"Q1", "LOC", "5", "1", "200"}, codeInvoice, codeScreens, codeCore};
        // Routes without an attribute leaves both tables. Invoice keeps its Review row with the
        // same members, so its lines stand.
        QTest::newRow("attribute taken off, rows deleted")
            << QStringList{"UPDATE tqvzv_pro_component SET fqv_wbs_com_act_attribute = NULL WHERE fqv_wbs_com_name = 'Routes'",
                           "DELETE FROM tqvzv_pro_component " + q1Invoice + " AND fqv_wbs_com_phase = 'Construction'"}
            << QList<QStringList>{QStringList{"1"} + invoice2000, QStringList{"2"} + invoice2000, core}
            << QList<QStringList>{codeInvoice, codeCore};
        // The new row folds onto Q2/Core/Invoice. Asha, named twice, gets one line, and employee
        // 7, who is not in the employee table, gets none. The size is unchanged, so the coding
        // rows are too.
        QTest::newRow("row added in other case, one member twice, one no employee")
            << QStringList{"INSERT INTO tqvzv_pro_component (fqv_wbs_id, fqv_wbs_module, fqv_wbs_com_name, "
                           "fqv_wbs_com_phase, fqv_wbs_com_task, fqv_wbs_com_act_attribute, fqv_wbs_com_act_size, "
                           "fqv_construction_empid, fqv_review_empid, fqv_integration_empid) "
                           "VALUES ('Q2', 'core', 'INVOICE', 'Review', 'Check', 'LOC', 500, 1, 1, 7)"}
            << QList<QStringList>{QStringList{"1"} + invoice2000, QStringList{"2"} + invoice2000, screens,
                                  {"1", "LOC", "500", "4", "8", "Q2"}, core}
            << coding;
        // With no elements and no defects, both tables are empty.
        QTest::newRow("every row deleted")
            << QStringList{"DELETE FROM tqvzv_pro_component", "DELETE FROM tqvbm_bug"} << QList<QStringList>{}
            << QList<QStringList>{};
        // The employee figures are those of employees and projects that exist.
        const QList<QStringList> ashaOnly = {QStringList{"1"} + invoice2000};
        // Without employee 2, only Asha's Invoice line remains.
        QTest::newRow("employee deleted") << QStringList{"DELETE FROM emptable WHERE empid = 2"} << ashaOnly << coding;
        QTest::newRow("employee deleted and added again")
            << QStringList{"DELETE FROM emptable WHERE empid = 2", "INSERT INTO emptable (empid, ename) VALUES (2, 'Ben')"}
            << QList<QStringList>{QStringList{"1"} + invoice2000, QStringList{"2"} + invoice2000, screens, core}
            << coding;
        // Element rows still name employee 2, who no longer exists, so Ben's lines go and none
        // appear for 5.
        QTest::newRow("employee given another id")
            << QStringList{"UPDATE emptable SET empid = 5 WHERE empid = 2"} << ashaOnly << coding;
        // Deleting Q2 removes its employee and coding lines. Re-adding it as 'q2' below brings
        // them back, because ids match regardless of case.
        QTest::newRow("project deleted") << QStringList{"DELETE FROM project WHERE fqv_zv_project_id = 'Q2'"}
            << QList<QStringList>{QStringList{"1"} + invoice2000, QStringList{"2"} + invoice2000, screens}
            << QList<QStringList>{codeInvoice, codeScreens};
        QTest::newRow("project deleted and added again in other case")
            << QStringList{"DELETE FROM project WHERE fqv_zv_project_id = 'Q2'",
                           "INSERT INTO project (fqv_zv_project_id, fqv_zv_project_name) VALUES ('q2', 'Borealis')"}
            << QList<QStringList>{QStringList{"1"} + invoice2000, QStringList{"2"} + invoice2000, screens, core}
            << coding;
        // Q9 has no elements and Q1's elements now point at no project, so only Q2's lines remain.
        QTest::newRow("project given another id")
            << QStringList{"UPDATE project SET fqv_zv_project_id = 'Q9' WHERE fqv_zv_project_id = 'Q1'"}
            << QList<QStringList>{core} << QList<QStringList>{codeCore};
    }
    void defectFiguresFollowWrites()
    {
        QFETCH(QStringList, writes);
        QFETCH(QList<QStringList>, rows);
        QFETCH(QList<QStringList>, coding);
        // The fixture comes first, so each write acts on its rows.
        addDefectFixture(*program);
        for (const QString &write : writes)
            program->execMain(write);
        // Kept by the triggers, and written afresh.
        QCOMPARE(tableRows(*program, kEmployeeDefectRows), rows);
        // The first comparison reads the table as the triggers left it. The refill must then give
        // the same rows, so kept and recomputed figures agree.
        QVERIFY(quality::bugs_emp(program->mainDb()).ok());
        QCOMPARE(tableRows(*program, kEmployeeDefectRows), rows);
        QVERIFY(quality::rep_coding(program->mainDb()).ok());
        QCOMPARE(tableRows(*program, QStringLiteral("SELECT * FROM tqvzv_rp_coding")), coding);

        // Each element's rows and defects, each member's stages and the
        // element's defects, as kept and as counted now.
        const QString defects = "(SELECT count(*) FROM tqvbm_bug b WHERE b.fqvbm_projectid = p "
                                "AND b.fqvbm_module = m AND b.fqvbm_componentname = c)";
        // One row per named stage: each element row is repeated for its construction, review,
        // unit-testing and integration employee, with the size key beside it.
        const QString stages = "(SELECT fqv_construction_empid AS e, fqv_wbs_com_act_attribute AS a, "
                               "fqv_wbs_com_act_size AS s, fqv_wbs_id AS p, fqv_wbs_module AS m, fqv_wbs_com_name AS c "
                               "FROM tqvzv_pro_component UNION ALL "
                               "SELECT fqv_review_empid, fqv_wbs_com_act_attribute, fqv_wbs_com_act_size, fqv_wbs_id, "
                               "fqv_wbs_module, fqv_wbs_com_name FROM tqvzv_pro_component UNION ALL "
                               "SELECT fqv_unittesting_empid, fqv_wbs_com_act_attribute, fqv_wbs_com_act_size, "
                               "fqv_wbs_id, fqv_wbs_module, fqv_wbs_com_name FROM tqvzv_pro_component UNION ALL "
                               "SELECT fqv_integration_empid, fqv_wbs_com_act_attribute, fqv_wbs_com_act_size, "
                               "fqv_wbs_id, fqv_wbs_module, fqv_wbs_com_name FROM tqvzv_pro_component)";
        // The kept sized elements must equal a grouping of the element rows that have an attribute
        // and a size other than 0, each with its row count and its defect count.
        QCOMPARE(keyedRows(*program, "SELECT se_prjid || '/' || se_attribute || '/' || se_size || '/' || se_module "
                                     "|| '/' || se_component, se_rows || ' rows, ' || se_defects FROM sized_elements"),
                 keyedRows(*program, "SELECT p || '/' || a || '/' || s || '/' || m || '/' || c, count(*) || ' rows, ' || "
                                         + defects + " FROM (SELECT fqv_wbs_com_act_attribute AS a, fqv_wbs_com_act_size AS s, "
                                         "fqv_wbs_id AS p, fqv_wbs_module AS m, fqv_wbs_com_name AS c FROM tqvzv_pro_component) "
                                         "WHERE a IS NOT NULL AND s <> 0 GROUP BY p, a, s, m, c"));
        // The kept members must equal the stages grouped per employee and element, each with the
        // number of stages naming them and the element's defects.
        QCOMPARE(keyedRows(*program, "SELECT em_empid || '/' || em_attribute || '/' || em_size || '/' || em_prjid || '/' "
                                     "|| em_module || '/' || em_component, em_slots || ' stages, ' || em_defects "
                                     "FROM element_members"),
                 keyedRows(*program, "SELECT e || '/' || a || '/' || s || '/' || p || '/' || m || '/' || c, count(*) || "
                                     "' stages, ' || " + defects + " FROM " + stages
                                         + " WHERE e IS NOT NULL AND a IS NOT NULL AND s <> 0 GROUP BY e, a, s, p, m, c"));
        // Each employee's defects per project, attribute and size, as kept
        // and as the members group them (spelling of the last member kept).
        QCOMPARE(keyedRows(*program, "SELECT ed_prjid || '/' || ed_attribute || '/' || ed_size || '/' || ed_empid, "
                                     "ed_defects FROM employee_element_defects"),
                 keyedRows(*program, "SELECT em_prjid || '/' || em_attribute || '/' || em_size || '/' || em_empid, "
                                     "sum(em_defects) FROM element_members WHERE em_defects > 0 "
                                     "GROUP BY em_prjid, em_attribute, em_size, em_empid"));
    }

    // Entering the tab rebuilds the defect table and starts afresh; each
    // scope shows its lists.
    void qualityChoices()
    {
        // Opening tab 5 must refill the defect table and reset the choices to defects unearthed
        // for all projects.
        addDefectFixture(*program);
        auto *w = openTab(5);
        // One row per project: Q1, Q2 and Q3.
        QCOMPARE(program->scalarMain(QStringLiteral("SELECT count(*) FROM tqvzv_rp_defect")).toInt(), 3);
        QCOMPARE(child<QComboBox>(w, QStringLiteral("cmb_bg_tech"))->currentText(), quality::kBugsUnearthed);
        QCOMPARE(child<QComboBox>(w, QStringLiteral("cmb_bg_type"))->currentText(), quality::kAllProjects);
        // With all projects in scope, none of the four lists below is shown.
        const QStringList lists = {"cmb_bg_project", "cmb_bg_module", "cmb_bg_pm", "cmb_bg_phase"};
        for (const QString &name : lists)
            QVERIFY2(child(w, name)->isHidden(), qPrintable(name));
        choose(w, QStringLiteral("cmb_bg_type"), quality::kSelectedProject);
        choose(w, QStringLiteral("cmb_bg_project"), QStringLiteral("Apollo"));
        QVERIFY(!child(w, QStringLiteral("cmb_bg_module"))->isHidden());
        // Apollo's modules come sorted after "All Modules": Api from Routes, and Billing.
        QCOMPARE(comboTexts(child<QComboBox>(w, QStringLiteral("cmb_bg_module"))), (QStringList{"All Modules", "Api", "Billing"}));
        // The chosen project's id is kept on the window for the reports.
        QCOMPARE(w->quality_project_id, QStringLiteral("Q1"));
        choose(w, QStringLiteral("cmb_bg_tech"), quality::kBugsInPhase);
        QVERIFY(!child(w, QStringLiteral("cmb_bg_phase"))->isHidden());
        QCOMPARE(child<QComboBox>(w, QStringLiteral("cmb_bg_phase"))->itemText(0), quality::kAllPhases);
        // The manager scope hides the project list and lists each distinct manager once.
        choose(w, QStringLiteral("cmb_bg_type"), quality::kDefectsOfPm);
        QVERIFY(!child(w, QStringLiteral("cmb_bg_pm"))->isHidden());
        QVERIFY(child(w, QStringLiteral("cmb_bg_project"))->isHidden());
        QCOMPARE(comboTexts(child<QComboBox>(w, QStringLiteral("cmb_bg_pm"))), (QStringList{"Asha Rao", "Ben Cole"}));
    }

    // Every quality report over the fixture: its first page.
    void qualityReports_data()
    {
        // Each row gives the technique, the scope, the phase or module to pick (empty means none)
        // and the golden layout name.
        QTest::addColumn<QString>("technique");
        QTest::addColumn<QString>("scope");
        QTest::addColumn<QString>("choice");   // phase or module
        QTest::addColumn<QString>("layout");
        const QString unearthed = quality::kBugsUnearthed, phase = quality::kBugsInPhase;
        const QString all = quality::kAllProjects, one = quality::kSelectedProject, pm = quality::kDefectsOfPm;
        QTest::newRow("BGREP1") << unearthed << all << "" << "BGREP1";
        QTest::newRow("BGREP2") << unearthed << one << "All Modules" << "BGREP2";
        QTest::newRow("BGREP3") << unearthed << one << "Billing" << "BGREP3";
        QTest::newRow("BGREP4") << unearthed << pm << "" << "BGREP4";
        QTest::newRow("BGREP5") << phase << all << "All Phases" << "BGREP5";
        QTest::newRow("BGREP6") << phase << one << "All Phases" << "BGREP6";
        QTest::newRow("BGREP7") << phase << pm << "All Phases" << "BGREP7";
        QTest::newRow("BGREP8") << phase << all << "Unit Testing" << "BGREP8";
        QTest::newRow("BGREP9") << phase << one << "Unit Testing" << "BGREP9";
        QTest::newRow("BGREP10") << phase << pm << "Review" << "BGREP10";
        QTest::newRow("BGREP11") << quality::kRemovalEfficiency << all << "" << "BGREP11";
        QTest::newRow("BGREP12") << quality::kRemovalEfficiency << one << "" << "BGREP12";
        QTest::newRow("BGREP13") << quality::kRemovalEfficiency << pm << "" << "BGREP13";
        QTest::newRow("BGREP14") << quality::kInjectionRate << all << "" << "BGREP14";
        QTest::newRow("BGREP15") << quality::kInjectionRate << one << "" << "BGREP15";
        QTest::newRow("BGREP16") << quality::kInjectionRate << pm << "" << "BGREP16";
        QTest::newRow("BGREP17") << quality::kEmployeeInjectionRate << all << "" << "BGREP17";
        QTest::newRow("BGREP18") << quality::kEmployeeInjectionRate << one << "" << "BGREP18";
        QTest::newRow("BGREP19") << quality::kEmployeeInjectionRate << pm << "" << "BGREP19";
    }

    void qualityReports()
    {
        QFETCH(QString, technique);
        QFETCH(QString, scope);
        QFETCH(QString, choice);
        QFETCH(QString, layout);
        // The chosen project is always Apollo, and the choice goes to the phase list for phase
        // reports and to the module list otherwise.
        addDefectFixture(*program);
        auto *w = openTab(5);
        choose(w, QStringLiteral("cmb_bg_tech"), technique);
        choose(w, QStringLiteral("cmb_bg_type"), scope);
        if (scope == quality::kSelectedProject)
            choose(w, QStringLiteral("cmb_bg_project"), QStringLiteral("Apollo"));
        if (technique == quality::kBugsInPhase)
            choose(w, QStringLiteral("cmb_bg_phase"), choice);
        else if (!choice.isEmpty())
            choose(w, QStringLiteral("cmb_bg_module"), choice);
        click(w, QStringLiteral("cmd_bgrep_generate"));
        QCOMPARE(rec->texts().join(u'|'), QString());
        // No message may appear, and the window's last report must match its golden first page.
        compareWithGolden(w->lastReport(), layout);
    }

    // --- Schedule and Effort Metrics ---------------------------------------

    // Which lists each choice shows, and what they hold.
    void cascade_data()
    {
        // Each row gives the metrics kind, the subtype, the "For" choice, the entries the "For"
        // list must hold, and which of the listed combos must be visible afterwards.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("subtype");
        QTest::addColumn<QString>("scope");
        QTest::addColumn<QStringList>("forItems");
        QTest::addColumn<QStringList>("shown");
        const QString effort = schedeffort::kEffortMetrics;
        // Schedule metrics offer only "All Projects", so no list below "For" appears.
        QTest::newRow("schedule") << schedeffort::kScheduleMetrics << schedeffort::kScheduleVariance << "All Projects"
            << QStringList{"All Projects"} << QStringList{"cmb_metricstype", "cmb_for"};
        QTest::newRow("variance of a project") << effort << schedeffort::kEffortVariance << "A Selected Project"
            << QStringList{"A Selected Project", "All Projects", "For All Projetcs of a PM"}
            << QStringList{"cmb_metricstype", "cmb_for", "cmb_met_projects"};
        QTest::newRow("variance of all projects") << effort << schedeffort::kEffortVariance << "All Projects"
            << QStringList{"A Selected Project", "All Projects", "For All Projetcs of a PM"}
            << QStringList{"cmb_metricstype", "cmb_for"};
        QTest::newRow("variance of a manager") << effort << schedeffort::kEffortVariance << "For All Projetcs of a PM"
            << QStringList{"A Selected Project", "All Projects", "For All Projetcs of a PM"}
            << QStringList{"cmb_metricstype", "cmb_for", "cmb_pm"};
        // The detailed spent report shows the project list and the module list.
        QTest::newRow("spent on a project") << effort << schedeffort::kEffortReports << schedeffort::kSpentDetailed
            << QStringList{schedeffort::kSpentDetailed, schedeffort::kSpentSummary, schedeffort::kSpentByStaff}
            << QStringList{"cmb_metricstype", "cmb_for", "cmb_met_projects", "CmbMdlWs"};
        // The by-staff report shows the employee list. Choosing an employee then brings up
        // projects and modules, as checked in the test.
        QTest::newRow("spent by staff member") << effort << schedeffort::kEffortReports << schedeffort::kSpentByStaff
            << QStringList{schedeffort::kSpentDetailed, schedeffort::kSpentSummary, schedeffort::kSpentByStaff}
            << QStringList{"cmb_metricstype", "cmb_for", "cmbemp"};
    }

    void cascade()
    {
        QFETCH(QString, kind);
        QFETCH(QString, subtype);
        QFETCH(QString, scope);
        QFETCH(QStringList, forItems);
        QFETCH(QStringList, shown);
        // The window is opened after the fixture so its lists read the fixture's rows.
        addEffortFixture(*program);
        auto *w = openTab(2);
        // First entry: schedule variance of all projects, lists below hidden.
        QCOMPARE(child<QComboBox>(w, QStringLiteral("cmb_metrics_type"))->currentText(), schedeffort::kScheduleMetrics);
        QCOMPARE(child<QComboBox>(w, QStringLiteral("cmb_for"))->currentText(), schedeffort::kAllProjects);
        QVERIFY(child(w, QStringLiteral("cmb_met_projects"))->isHidden());
        choose(w, QStringLiteral("cmb_metrics_type"), kind);
        choose(w, QStringLiteral("cmb_metricstype"), subtype);
        QCOMPARE(comboTexts(child<QComboBox>(w, QStringLiteral("cmb_for"))), forItems);
        choose(w, QStringLiteral("cmb_for"), scope);
        const QStringList lists = {"cmb_metricstype", "cmb_for", "cmb_met_projects", "cmb_pm", "cmbemp", "CmbMdlWs",
                                   "CmbCmpWs", "CmbDetSum"};
        // Every listed combo must be visible exactly when `shown` names it.
        for (const QString &name : lists)
            QVERIFY2(child(w, name)->isHidden() != shown.contains(name), qPrintable(name));
        if (shown.contains(QStringLiteral("cmb_met_projects")))
            QCOMPARE(comboTexts(child<QComboBox>(w, QStringLiteral("cmb_met_projects"))),
                     (QStringList{"Apollo", "Borealis", "Cygnus", "Delta"}));
        if (shown.contains(QStringLiteral("cmb_pm")))
            QCOMPARE(comboTexts(child<QComboBox>(w, QStringLiteral("cmb_pm"))), (QStringList{"Asha Rao", "Ben Cole"}));
        if (shown.contains(QStringLiteral("CmbMdlWs"))) {
            auto *modules = child<QComboBox>(w, QStringLiteral("CmbMdlWs"));
            QCOMPARE(comboTexts(modules), (QStringList{"All Modules", "Billing"}));
            // The module list has entries but no current one until a pick is made.
            QCOMPARE(modules->currentIndex(), -1);
            choose(w, QStringLiteral("CmbMdlWs"), QStringLiteral("Billing"));
            QCOMPARE(comboTexts(child<QComboBox>(w, QStringLiteral("CmbCmpWs"))),
                     (QStringList{"All Components", "Invoice", "Ledger"}));
            QVERIFY(child(w, QStringLiteral("CmbDetSum"))->isHidden());
        }
        if (shown.contains(QStringLiteral("cmbemp"))) {
            QCOMPARE(comboTexts(child<QComboBox>(w, QStringLiteral("cmbemp"))), (QStringList{"Asha Rao", "Ben Cole"}));
            // Ben's entries are on G1 and G2, so his projects are Apollo and Borealis, and the
            // first one, G1, becomes the module project.
            choose(w, QStringLiteral("cmbemp"), QStringLiteral("Ben Cole"));
            QCOMPARE(comboTexts(child<QComboBox>(w, QStringLiteral("cmb_met_projects"))), (QStringList{"Apollo", "Borealis"}));
            QCOMPARE(w->moduleProjectId(), QStringLiteral("G1"));
            // With all modules chosen, the component list hides and the detail/summary list
            // appears.
            choose(w, QStringLiteral("CmbMdlWs"), QStringLiteral("All Modules"));
            QVERIFY(child(w, QStringLiteral("CmbCmpWs"))->isHidden());
            QVERIFY(!child(w, QStringLiteral("CmbDetSum"))->isHidden());
        }
    }

    // OK's checks and messages; nothing is shown after them.
    void okMessages()
    {
        // Each check is triggered in turn, and the recorder is cleared between them so each
        // expects one message.
        addEffortFixture(*program);
        auto *w = openTab(2);
        choose(w, QStringLiteral("cmb_metrics_type"), schedeffort::kEffortMetrics);
        choose(w, QStringLiteral("cmb_metricstype"), schedeffort::kEffortReports);
        choose(w, QStringLiteral("cmb_for"), schedeffort::kSpentByStaff);
        // OK with no employee chosen raises the empty-option message.
        click(w, QStringLiteral("cmd_ok"));
        QCOMPARE(rec->texts(), QStringList{schedeffort::kEmptyOption});
        QCOMPARE(rec->messages.first().caption, schedeffort::kEmptyOptionCaption);

        // A project without entries has no modules.
        rec->clear();
        choose(w, QStringLiteral("cmb_for"), schedeffort::kSpentDetailed);
        // The message comes on picking the project, before any OK, and the module list stays
        // empty.
        choose(w, QStringLiteral("cmb_met_projects"), QStringLiteral("Cygnus"));
        QCOMPARE(rec->texts(), QStringList{schedeffort::kNoModules});
        QCOMPARE(rec->messages.first().caption, schedeffort::kNoModulesCaption);
        QCOMPARE(child<QComboBox>(w, QStringLiteral("CmbMdlWs"))->count(), 0);

        rec->clear();
        // The employee is added after the window opened. Picking the by-staff choice again
        // rebuilds the list so that Dev Nair can be found; he has no entries and so no projects.
        program->execMain(QStringLiteral("INSERT INTO emptable (empid, ename, userid, empgroup, status) VALUES "
                                         "(4, 'Dev Nair', 'dev', 'Team Member', 'A')"));
        choose(w, QStringLiteral("cmb_for"), schedeffort::kSpentByStaff);
        choose(w, QStringLiteral("cmbemp"), QStringLiteral("Dev Nair"));
        QCOMPARE(rec->texts(), QStringList{schedeffort::kNoProjects});
        QCOMPARE(rec->messages.first().caption, schedeffort::kNoProjectsCaption);

        // A manager whose projects have no variance rows stops OK.
        rec->clear();
        choose(w, QStringLiteral("cmb_metricstype"), schedeffort::kEffortVariance);
        choose(w, QStringLiteral("cmb_for"), schedeffort::kProjectsOfPm);
        choose(w, QStringLiteral("cmb_pm"), QStringLiteral("Ben Cole"));
        // The planted row must survive: stopping on the message leaves the variance table
        // untouched, no report is made and the manager stays chosen.
        program->execMain(QStringLiteral("INSERT INTO Tqvzv_EftMtrRep_Table (fqv_zv_project_name) VALUES ('kept')"));
        click(w, QStringLiteral("cmd_ok"));
        QCOMPARE(rec->texts(), QStringList{schedeffort::kNoManagerDetails});
        QCOMPARE(rec->messages.first().caption, schedeffort::kNoManagerDetailsCaption);
        QCOMPARE(program->scalarMain(QStringLiteral("SELECT count(*) FROM Tqvzv_EftMtrRep_Table")).toInt(), 1);
        QVERIFY(!w->lastReport());
        QCOMPARE(child<QComboBox>(w, QStringLiteral("cmb_pm"))->currentText(), QStringLiteral("Ben Cole"));
    }

    // The variance rows: per project with an estimate and entries, in
    // person-days; an actual of 0 leaves the efficiency empty.
    void effortVarianceRows()
    {
        addEffortFixture(*program);
        // A second project named Apollo with a 0-hour entry gives an actual of 0.
        program->execMain(QStringLiteral("INSERT INTO project (fqv_zv_project_id, fqv_zv_project_name, fqv_zv_estime) "
                                         "VALUES ('G5', 'Apollo', 2)"));
        program->execMain(QStringLiteral("INSERT INTO timesheets (ts_empid, ts_prjid, ts_fordate, ts_totaltime) "
                                         "VALUES (1, 'G5', '2020-05-01', 0)"));
        const DbResult<QList<QVariantList>> rows = schedeffort::effortVarianceRows(program->mainDb());
        QVERIFY(rows.ok());
        // Three rows: both Apollos and Borealis. Cygnus lacks entries and Delta has an estimate of
        // 0.
        QCOMPARE(rows->size(), 3);   // both projects named Apollo, Borealis
        // Columns are actual PD, name, estimate, variance, efficiency and variance percent. 1.5 −
        // 2 = −0.5, efficiency 2 / 1.5 × 100 ≈ 133.3 and percent −0.5 / 2 × 100 = −25.
        QCOMPARE(rows->at(0), (QVariantList{1.5, "Apollo", 2.0, -0.5, 2.0 / 1.5 * 100, -25.0}));
        // The second Apollo has an actual of 0, so its efficiency is NULL rather than a division
        // by zero.
        QVERIFY(rows->at(1).at(4).isNull());
        // 15.5 hours / 8 = 1.9375 PD, and 1.9375 − 4 = −2.0625.
        QCOMPARE(rows->at(2).mid(0, 4), (QVariantList{1.9375, "Borealis", 4.0, -2.0625}));
        // Ben's only project, Cygnus, has no entries. An empty manager name matches no project
        // either.
        QCOMPARE(schedeffort::effortVarianceRows(program->mainDb(), QStringLiteral("Ben Cole"))->size(), 0);
        QCOMPARE(schedeffort::effortVarianceRows(program->mainDb(), QString())->size(), 0);
        auto *w = openTab(2);
        // The estimate text ends in a space, and an unknown name gives "0" without one.
        QCOMPARE(w->project_estimate_text(QStringLiteral("Borealis")), QStringLiteral("4 "));
        QCOMPARE(w->project_estimate_text(QStringLiteral("Nowhere")), QStringLiteral("0"));
        // Of two projects named Apollo, the one with the id; by name alone the first.
        program->execMain(QStringLiteral("UPDATE project SET fqv_zv_estime = 7.5 WHERE fqv_zv_project_id = 'G5'"));
        // With an id given, that project's estimate is used, and an id that does not exist gives
        // "0".
        QCOMPARE(w->project_estimate_text(QStringLiteral("Apollo"), QStringLiteral("G5")), QStringLiteral("7.5 "));
        QCOMPARE(w->project_estimate_text(QStringLiteral("Apollo"), QStringLiteral("G1")), QStringLiteral("2 "));
        QCOMPARE(w->project_estimate_text(QStringLiteral("Apollo")), QStringLiteral("2 "));
        QCOMPARE(w->project_estimate_text(QStringLiteral("Apollo"), QStringLiteral("G9")), QStringLiteral("0"));
    }

    // Each report of the tab: its first page; the variance runs leave their
    // rows in Tqvzv_EftMtrRep_Table; the lists below "For" are rebuilt after.
    void metricsReports_data()
    {
        // Each row gives kind, subtype, "For" choice, the manager or project to pick, the golden
        // layout, and how many rows Tqvzv_EftMtrRep_Table must hold afterwards.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("subtype");
        QTest::addColumn<QString>("scope");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("tableRows");
        QTest::newRow("DataReport12") << schedeffort::kScheduleMetrics << schedeffort::kScheduleVariance
            << schedeffort::kAllProjects << "" << "DataReport12" << 0;
        // Two rows: Apollo and Borealis, the projects with an estimate and entries.
        QTest::newRow("DataReport10") << schedeffort::kEffortMetrics << schedeffort::kEffortVariance
            << schedeffort::kAllProjects << "" << "DataReport10" << 2;
        QTest::newRow("DataReport13") << schedeffort::kEffortMetrics << schedeffort::kEffortVariance
            << schedeffort::kProjectsOfPm << "Asha Rao" << "DataReport13" << 2;
        // The selected-project report leaves the table empty.
        QTest::newRow("Effvar_selprj") << schedeffort::kEffortMetrics << schedeffort::kEffortVariance
            << schedeffort::kSelectedProject << "Apollo" << "Effvar_selprj" << 0;
    }

    void metricsReports()
    {
        QFETCH(QString, kind);
        QFETCH(QString, subtype);
        QFETCH(QString, scope);
        QFETCH(QString, choice);
        QFETCH(QString, layout);
        QFETCH(int, tableRows);
        addEffortFixture(*program);
        auto *w = openTab(2);
        choose(w, QStringLiteral("cmb_metrics_type"), kind);
        choose(w, QStringLiteral("cmb_metricstype"), subtype);
        choose(w, QStringLiteral("cmb_for"), scope);
        // A manager goes to the PM list, and any other non-empty choice goes to the project list.
        if (scope == schedeffort::kProjectsOfPm)
            choose(w, QStringLiteral("cmb_pm"), choice);
        else if (!choice.isEmpty())
            choose(w, QStringLiteral("cmb_met_projects"), choice);
        click(w, QStringLiteral("cmd_ok"));
        QCOMPARE(rec->texts().join(u'|'), QString());
        compareWithGolden(w->lastReport(), layout);
        // The variance table keeps what the last run wrote.
        QCOMPARE(program->scalarMain(QStringLiteral("SELECT count(*) FROM Tqvzv_EftMtrRep_Table")).toInt(), tableRows);
        // After the report, the project list is rebuilt with Apollo still current.
        if (scope == schedeffort::kSelectedProject)
            QCOMPARE(child<QComboBox>(w, QStringLiteral("cmb_met_projects"))->currentText(), QStringLiteral("Apollo"));
    }
};

// QTEST_MAIN creates the application object the window and widgets need and runs every private
// slot of TestRgMetrics.
QTEST_MAIN(TestRgMetrics)
#include "tst_rg_metrics.moc"

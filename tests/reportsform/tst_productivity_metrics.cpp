/*
 * Tests the productivity reports in three layers over one fixture that each test inserts. First,
 * the SQL commands of the DataEnvironment4 template run straight against the main database, and
 * their rows are compared as text. Second, the report master table that Employee Overloading reads
 * is rebuilt and is also kept in step with writes to elements and projects. Third, the
 * Productivity Metrics tab is driven through its combo boxes and generate button, and each
 * report's first page is compared with a golden file. init() starts a fresh program as employee 1
 * in the Project Leader group, installs the reports and registers the report windows; cleanup()
 * closes viewers, resets Windows and finishes the program.
 */
#include "app/framework/windows.h"
#include "goldenpages.h"
#include "reportsform/productivitytab.h"
#include "reportsform/reportsformwindows.h"
#include "reportsform/timesheet_report.h"
#include "reportview/engine/reportcommands.h"
#include "testsupport.h"

#include <QComboBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

// The "Productivity Metrics" tab of "Reports and Graphs": its selectors, the
// productivity rows of its commands, the employee overloading table, and
// each layout's first page (tests/reportsform/golden/<layout>.txt).

namespace {

// Two projects with work elements and hours chosen so that every figure
// tells which elements and entries it counted:
//   Apollo  Screens: Invoice 4 + Ledger 6 = 10 over 4 + 1 + 3 = 8 h
//           Pages:   Invoice (review element) 2 over Invoice's 5 h
//           Reports: Summary 3 over 8 h
//           Export has a blank attribute and counts nowhere.
//   Borealis Screens: Tickets 5 over 10 + 6 = 16 h
void addProductivityFixture(TestProgram &p)
{
    // Adds company details, three employees (the third with status D) and three projects, the
    // third of which has no manager.
    p.execMain(QStringLiteral("INSERT INTO tqvzv_companydetails VALUES ('Orvane Test Ltd', 'Main Street 1')"));
    p.execMain(QStringLiteral("INSERT INTO emptable (empid, ename, userid, empgroup, status) VALUES "
                              "(1, 'Asha Rao', 'asha', 'Project Leader', 'A'), (2, 'Ben Cole', 'ben', 'Team Member', 'A'),"
                              "(3, 'Cara Diaz', 'cara', 'Team Member', 'D')"));
    p.execMain(QStringLiteral("INSERT INTO project (fqv_zv_project_id, fqv_zv_project_name, fqv_hv_pm) VALUES "
                              "('P1', 'Apollo', 'Asha Rao'), ('P2', 'Borealis', 'Ben Cole'), ('P3', 'Cygnus', NULL)"));
    // Adds the two phase and task pairs that the work elements below use.
    p.execMain(QStringLiteral("INSERT INTO tqvzv_task_master (fqv_zv_prjtype, fqv_zv_phase, fqv_zv_task) VALUES "
                              "('SDP', 'Construction', 'Code Modules'), ('SDP', 'Review', 'Review Code')"));
    // Each entry becomes one tqvzv_pro_component row. An empty QVariant leaves that stage's member
    // NULL, so the report master gets no row for that stage.
    const QList<QVariantList> elements = {
        // project, module, component, phase, task, attribute, size, review, integration, unit testing, construction
        {"P1", "Billing", "Invoice", "Construction", "Code Modules", "Screens", 4, 1, {}, {}, 2},
        {"P1", "Billing", "Ledger", "Construction", "Code Modules", "Screens", 6, {}, {}, {}, 2},
        {"P1", "Billing", "Invoice", "Review", "Review Code", "Pages", 2, {}, {}, {}, {}},
        {"P1", "Billing", "Export", "Construction", "Code Modules", "  ", 10, {}, {}, {}, 2},
        {"P1", "Reports", "Summary", "Construction", "Code Modules", "Reports", 3, {}, 1, 3, {}},
        {"P2", "Support", "Tickets", "Construction", "Code Modules", "Screens", 5, 2, 1, 2, 1},
    };
    // Element n, counting from 0, starts on day n + 1 of the month and ends three days later; the
    // day is zero-padded to two digits so the text stays a valid ISO date.
    int day = 1;
    // The loop takes each element by value so the schedule is appended to a copy and elements
    // itself stays unchanged.
    for (QVariantList e : elements) {
        const QString start = QStringLiteral("2020-04-%1").arg(day, 2, 10, QLatin1Char('0'));
        const QString end = QStringLiteral("2020-04-%1").arg(day + 3, 2, 10, QLatin1Char('0'));
        ++day;
        // Start and end now sit at indexes 11 and 12. The six extra values repeat them, so all
        // four stages share one schedule and 13 + 6 values fill the 19 placeholders.
        e << start << end;
        p.execMain(QStringLiteral("INSERT INTO tqvzv_pro_component (fqv_wbs_id, fqv_wbs_module, fqv_wbs_com_name, "
                                  "fqv_wbs_com_phase, fqv_wbs_com_task, fqv_wbs_com_act_attribute, fqv_wbs_com_act_size, "
                                  "fqv_review_empid, fqv_integration_empid, fqv_unittesting_empid, fqv_construction_empid, "
                                  "fqv_review_sch_startdate, fqv_review_sch_enddate, fqv_integration_sch_startdate, "
                                  "fqv_integration_sch_enddate, fqv_unittesting_sch_startdate, fqv_unittesting_sch_enddate, "
                                  "fqv_construction_sch_startdate, fqv_construction_sch_enddate) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   e + QVariantList{e.at(11), e.at(12), e.at(11), e.at(12), e.at(11), e.at(12)});
    }
    // Each entry holds employee, project, module, component and hours. All entries share one day
    // and the description Construction; the Export entry goes to an element whose blank attribute
    // keeps it out of every productivity row.
    const QList<QVariantList> entries = {
        {2, "P1", "Billing", "Invoice", 2.0}, {2, "P1", "Billing", "Invoice", 2.0}, {1, "P1", "Billing", "Invoice", 1.0},
        {2, "P1", "Billing", "Ledger", 3.0},  {3, "P1", "Reports", "Summary", 8.0}, {2, "P1", "Billing", "Export", 5.0},
        {1, "P2", "Support", "Tickets", 10.0}, {2, "P2", "Support", "Tickets", 6.0},
    };
    for (const QVariantList &e : entries)
        p.execMain(QStringLiteral("INSERT INTO timesheets (ts_empid, ts_prjid, ts_fordate, ts_module, ts_component, "
                                  "ts_description, ts_totaltime) VALUES (?, ?, '2020-04-06', ?, ?, 'Construction', ?)"),
                   e);
}

// Renders each command row as project name, attribute, size, person-days and productivity. A NULL
// productivity prints as -, and other values print to four significant digits, so 11.428… prints
// as 11.43.
QStringList productivityTexts(const report::CommandRows &rows)
{
    // Looks each cell up by column name, so the text does not depend on the column order the
    // command returns.
    const auto cell = [&](size_t row, const char *name) {
        return rows.table.at(row, size_t(rows.table.columns.indexOf(QLatin1String(name))));
    };
    QStringList out;
    for (size_t r = 0; r < rows.table.rows; ++r)
        out << QStringLiteral("%1 %2 %3 %4 %5")
                   .arg(cell(r, "fqv_zv_project_name").toString(), cell(r, "fqv_wbs_com_act_attribute").toString(),
                        cell(r, "fqv_wbs_com_act_size").toString(), cell(r, "total_PD").toString(),
                        cell(r, "productivity").isNull() ? QStringLiteral("-")
                                                         : QString::number(cell(r, "productivity").toDouble(), 'g', 4));
    return out;
}

} // namespace

class TestProductivityMetrics : public FreshProgramTest {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function; the report windows must be registered before
    // openTab() asks Windows to show one.
    void init()
    {
        start(QStringLiteral("Asha Rao"), QStringLiteral("asha"), 1, QStringLiteral("Project Leader"));
        installReports();
        registerReportsFormWindows();
    }

    // Undoes init() in reverse: viewers opened by generating reports first, then windows, then the
    // program.
    void cleanup()
    {
        closeReportViewers();
        Windows::reset();
        finish();
    }

    // The rows of each command: one per project and attribute, its size
    // over the hours of its components (each entry once, entries of equal
    // duration together), blank attributes left out.
    void productivityRows_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QStringList>("rows");
        // Traced expected rows, at 8 h to a person-day: P1 screens have 8 h = 1 day, so 10 / 1 =
        // 10; P1 pages have 5 h = 0.625 days, so 2 / 0.625 = 3.2; P2 screens have 16 h = 2 days,
        // so 5 / 2 = 2.5.
        const QStringList apollo = {"Apollo Pages 2 0.625 3.2", "Apollo Reports 3 1 3", "Apollo Screens 10 1 10"};
        const QStringList borealis = {"Borealis Screens 5 2 2.5"};
        // Each values list binds the command's parameters in order, with an empty QVariant where
        // the row gives no value.
        QTest::newRow("one project") << "Command1" << QVariantList{{}, "P1"} << apollo;
        QTest::newRow("every project") << "Command2_Grouping" << QVariantList{{}} << apollo + borealis;
        QTest::newRow("manager") << "Command3_Grouping" << QVariantList{"Ben Cole"} << borealis;
        QTest::newRow("attribute of a project") << "Command24_Grouping" << QVariantList{"P1", "Screens"}
                                                << QStringList{"Apollo Screens 10 1 10"};
        QTest::newRow("attribute") << "GrandTotal1" << QVariantList{"Screens"}
                                   << QStringList{"Apollo Screens 10 1 10", "Borealis Screens 5 2 2.5"};
        QTest::newRow("phase") << "Command26_Grouping" << QVariantList{"Review"}
                               << QStringList{"Apollo Pages 2 0.625 3.2"};
        // P2 has no element in the Review phase, so the command returns no rows at all rather than
        // a zero row.
        QTest::newRow("phase of a project") << "Command27_Grouping" << QVariantList{"P2", "Review"} << QStringList{};
        QTest::newRow("phase of a manager") << "Command28_Grouping" << QVariantList{"Asha Rao", "Construction"}
                                            << QStringList{"Apollo Reports 3 1 3", "Apollo Screens 10 1 10"};
        QTest::newRow("task") << "Command29_Grouping" << QVariantList{"Code Modules"}
                              << QStringList{"Apollo Reports 3 1 3", "Apollo Screens 10 1 10", "Borealis Screens 5 2 2.5"};
        QTest::newRow("task of a project") << "Command30_Grouping" << QVariantList{"P1", "Review Code"}
                                           << QStringList{"Apollo Pages 2 0.625 3.2"};
        // A manager name that no project carries gives an empty result.
        QTest::newRow("task of a manager") << "Command31_Grouping" << QVariantList{"Nobody", "Code Modules"}
                                           << QStringList{};
        // Ben holds construction of Invoice and Ledger and two stages of
        // Tickets: only his own hours count.
        QTest::newRow("employee") << "Command32_Grouping" << QVariantList{2}
                                  << QStringList{"Apollo Screens 10 0.875 11.43", "Borealis Screens 5 0.75 6.667"};
        // Only employee 2's own hours count: 2 + 2 on Invoice and 3 on Ledger make 7 h = 0.875
        // days, and 10 / 0.875 ≈ 11.43 on P1; 6 h on Tickets make 0.75 days, and 5 / 0.75 ≈ 6.667
        // on P2. This command keeps only the P2 row.
        QTest::newRow("employee on a project") << "Command34" << QVariantList{"P2", 2}
                                               << QStringList{"Borealis Screens 5 0.75 6.667"};
        // An employee id with no elements or entries gives no rows.
        QTest::newRow("unknown employee") << "Command34" << QVariantList{"P1", 99} << QStringList{};
    }

    void productivityRows()
    {
        QFETCH(QString, command);
        QFETCH(QVariantList, values);
        QFETCH(QStringList, rows);
        addProductivityFixture(*program);
        QString error;
        // The command set is read from the template in the source tree that the ORVANE_SOURCE_DIR
        // environment variable names.
        auto set = report::CommandSet::load(qEnvironmentVariable("ORVANE_SOURCE_DIR")
                                                + QStringLiteral("/templates/DataEnvironment4.env"),
                                            &error);
        QVERIFY2(set, qPrintable(error));
        const report::ReportCommand *c = set->command(command);
        QVERIFY(c);
        QSqlDatabase db = program->mainDb();
        report::CommandRows out;
        // The connection lambda ignores the requested name and returns the main database for every
        // data source the command asks for.
        QVERIFY2(report::runCommand(*c, QString(), values, [&](const QString &, QString *) { return db; }, &out, &error),
                 qPrintable(error));
        QCOMPARE(productivityTexts(out), rows);
    }

    // A time entry on a component without work elements of an attribute, or
    // no hours at all: no row, and never a division by zero.
    void zeroHoursGiveNoProductivity()
    {
        addProductivityFixture(*program);
        // P2's hours become 0, so its total_PD is 0; the row remains, but productivity comes back
        // NULL and prints as -.
        program->execMain(QStringLiteral("UPDATE timesheets SET ts_totaltime = 0 WHERE ts_prjid = 'P2'"));
        QString error;
        auto set = report::CommandSet::load(qEnvironmentVariable("ORVANE_SOURCE_DIR")
                                                + QStringLiteral("/templates/DataEnvironment4.env"),
                                            &error);
        QSqlDatabase db = program->mainDb();
        report::CommandRows out;
        QVERIFY(report::runCommand(*set->command(QStringLiteral("Command3_Grouping")), QString(), {"Ben Cole"},
                                   [&](const QString &, QString *) { return db; }, &out, &error));
        QCOMPARE(productivityTexts(out), QStringList{"Borealis Screens 5 0 -"});
    }

    // One row per stage with a member, elements in table order and each
    // element's stages as Review, Integration, UnitTesting, Construction;
    // the rows of an earlier run are gone.
    void reportMasterRows()
    {
        addProductivityFixture(*program);
        // A stale row with a project id the fixture never uses must be gone after the rebuild.
        program->execMain(QStringLiteral("INSERT INTO tqvzv_report_master (fqv_rep_prj_id, fqv_rep_element, "
                                         "fqv_rep_stage) VALUES ('OLD', -1, 0)"));
        QVERIFY(rebuildReportMaster(program->mainDb()));
        QSqlQuery q(program->mainDb());
        QVERIFY(q.exec(QStringLiteral("SELECT fqv_rep_prj_id, fqv_rep_emp_id, fqv_rep_module, fqv_rep_component, "
                                      "fqv_rep_start_date, fqv_rep_end_date, fqv_rep_allocation "
                                      "FROM tqvzv_report_master ORDER BY rowid")));
        QStringList rows;
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < 7; ++i)
                cells << q.value(i).toString();
            rows << cells.join(u' ');
        }
        // Expected rows are Invoice's review and construction, Ledger's and Export's construction,
        // Summary's integration and unit testing, and all four stages of Tickets. The Pages
        // element has no members and gives nothing; Export appears even though its attribute is
        // blank.
        QCOMPARE(rows, (QStringList{
                           "P1 1 Billing Invoice 2020-04-01 2020-04-04 Review",
                           "P1 2 Billing Invoice 2020-04-01 2020-04-04 Construction",
                           "P1 2 Billing Ledger 2020-04-02 2020-04-05 Construction",
                           "P1 2 Billing Export 2020-04-04 2020-04-07 Construction",
                           "P1 1 Reports Summary 2020-04-05 2020-04-08 Integration",
                           "P1 3 Reports Summary 2020-04-05 2020-04-08 UnitTesting",
                           "P2 2 Support Tickets 2020-04-06 2020-04-09 Review",
                           "P2 1 Support Tickets 2020-04-06 2020-04-09 Integration",
                           "P2 2 Support Tickets 2020-04-06 2020-04-09 UnitTesting",
                           "P2 1 Support Tickets 2020-04-06 2020-04-09 Construction",
                       }));
    }

    // The stages kept for Employee Overloading follow every write of the
    // elements: added, a member or a date changed, a stage emptied or given
    // a member, an element moved to another project, deleted. After the
    // writes they are the rows the rebuild of the whole table gives, in the
    // same order.
    void keptStagesFollowElements_data()
    {
        // Each row is a list of SQL writes run after the fixture; the empty list checks the table
        // exactly as the fixture's inserts leave it.
        QTest::addColumn<QStringList>("writes");
        QTest::newRow("as written") << QStringList{};
        QTest::newRow("element added")
            << QStringList{"INSERT INTO tqvzv_pro_component (fqv_wbs_id, fqv_wbs_module, fqv_wbs_com_name, "
                           "fqv_review_empid, fqv_construction_empid, fqv_construction_sch_startdate) "
                           "VALUES ('P3', 'Core', 'Parser', 3, 1, '2020-05-01')"};
        QTest::newRow("member and dates changed")
            << QStringList{"UPDATE tqvzv_pro_component SET fqv_construction_empid = 1, "
                           "fqv_construction_sch_startdate = '2020-03-30' WHERE fqv_wbs_com_name = 'Ledger'"};
        // A member of two spaces must drop the stage just as NULL does.
        QTest::newRow("stage emptied, another given a member")
            << QStringList{"UPDATE tqvzv_pro_component SET fqv_review_empid = '  ', fqv_unittesting_empid = NULL, "
                           "fqv_integration_empid = 3 WHERE fqv_wbs_id = 'P2'"};
        QTest::newRow("element moved to another project and module")
            << QStringList{"UPDATE tqvzv_pro_component SET fqv_wbs_id = 'P3', fqv_wbs_module = 'Moved' "
                           "WHERE fqv_wbs_com_name = 'Summary'"};
        // Size and actual dates are not among the kept columns, so this write must leave the rows
        // just as the rebuild gives them.
        QTest::newRow("other columns changed")
            << QStringList{"UPDATE tqvzv_pro_component SET fqv_wbs_com_act_size = 99, fqv_review_act_startdate = '2020-06-01'"};
        QTest::newRow("elements deleted") << QStringList{"DELETE FROM tqvzv_pro_component WHERE fqv_wbs_id = 'P1' "
                                                         "AND fqv_wbs_module = 'Billing'"};
        QTest::newRow("every element deleted") << QStringList{"DELETE FROM tqvzv_pro_component"};
        // Each stage keeps its project's name and whether it exists.
        QTest::newRow("project renamed")
            << QStringList{"UPDATE project SET fqv_zv_project_name = 'Artemis' WHERE fqv_zv_project_id = 'P1'"};
        QTest::newRow("project deleted") << QStringList{"DELETE FROM project WHERE fqv_zv_project_id = 'P2'"};
        // The re-added id differs from P2 only in case; the kept found flag and name must still
        // equal what the rebuild derives for it.
        QTest::newRow("project deleted, then added again in other case")
            << QStringList{"DELETE FROM project WHERE fqv_zv_project_id = 'P2'",
                           "INSERT INTO project (fqv_zv_project_id, fqv_zv_project_name) VALUES ('p2', 'Borealis II')"};
        // After these writes both P9's elements and the Tickets element point at project ids that
        // do not exist, so their stages must be kept as not found, with a NULL name.
        QTest::newRow("project given another id, stages moved to one not there")
            << QStringList{"UPDATE project SET fqv_zv_project_id = 'P9' WHERE fqv_zv_project_id = 'P1'",
                           "UPDATE tqvzv_pro_component SET fqv_wbs_id = 'P8' WHERE fqv_wbs_com_name = 'Tickets'"};
        // The project arrives after its element and with a NULL name, so the stage must pick up
        // the found flag afterwards while keeping a NULL name.
        QTest::newRow("element added to a project not there, then the project")
            << QStringList{"INSERT INTO tqvzv_pro_component (fqv_wbs_id, fqv_wbs_module, fqv_wbs_com_name, "
                           "fqv_review_empid) VALUES ('P7', 'Core', 'Parser', 3)",
                           "INSERT INTO project (fqv_zv_project_id, fqv_zv_project_name) VALUES ('P7', NULL)"};
    }
    void keptStagesFollowElements()
    {
        QFETCH(QStringList, writes);
        addProductivityFixture(*program);
        for (const QString &write : writes)
            program->execMain(write);
        // Reads every kept column ordered by element and stage, and spells NULL as <null> so that
        // a NULL and an empty string compare as different.
        const auto rows = [&] {
            QSqlQuery q(program->mainDb());
            if (!q.exec(QStringLiteral("SELECT fqv_rep_prj_id, fqv_rep_emp_id, fqv_rep_module, fqv_rep_component, "
                                       "fqv_rep_start_date, fqv_rep_end_date, fqv_rep_allocation, fqv_rep_element, "
                                       "fqv_rep_stage, fqv_rep_prj_found, fqv_rep_prj_name "
                                       "FROM tqvzv_report_master ORDER BY fqv_rep_element, fqv_rep_stage")))
                qWarning() << q.lastError().text();
            QStringList out;
            while (q.next()) {
                QStringList cells;
                for (int i = 0; i < 11; ++i)
                    cells << (q.isNull(i) ? QStringLiteral("<null>") : q.value(i).toString());
                out << cells.join(u' ');
            }
            return out;
        };
        const QStringList kept = rows();
        // The kept project of each stage is the one the projects give.
        QCOMPARE(program->scalarMain(QStringLiteral(
                     "SELECT count(*) FROM tqvzv_report_master m WHERE m.fqv_rep_prj_found IS NOT "
                     "EXISTS (SELECT 1 FROM project p WHERE p.fqv_zv_project_id = m.fqv_rep_prj_id) "
                     "OR m.fqv_rep_prj_name IS NOT (SELECT p.fqv_zv_project_name FROM project p "
                     "WHERE p.fqv_zv_project_id = m.fqv_rep_prj_id)")).toInt(),
                 0);
        // The rebuild writes the table from scratch, so identical rows before and after show that
        // the upkeep during the writes already matched it.
        QVERIFY(rebuildReportMaster(program->mainDb()));
        QCOMPARE(kept, rows());
    }

    // Entering the tab fills the kinds from tqvzv_report_tech; each kind
    // rebuilds the scope list and shows its own selector.
    void kindsShowTheirSelectors_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("scope");
        QTest::addColumn<QStringList>("scopes");
        QTest::addColumn<QStringList>("shown");
        // The Attribute and Person kinds offer only the two-scope list.
        const QStringList three = {"All Projects", "Selected Project", "Productivity By PM"};
        const QStringList two = {"All Projects", "Selected Project"};
        QTest::newRow("overall") << "Overall Productivity" << 0 << three << QStringList{"Lbl_Met_For", "cmb_prdtype"};
        QTest::newRow("overall, project") << "Overall Productivity" << 1 << three
                                          << QStringList{"Lbl_Met_For", "cmb_prdtype", "Lbl_Met_Prj", "cmb_prdproject"};
        QTest::newRow("overall, manager") << "Overall Productivity" << 2 << three
                                          << QStringList{"Lbl_Met_For", "cmb_prdtype", "Lbl_Met_PrjMgr", "cmb_prdPM"};
        QTest::newRow("attribute") << "Attribute Productivity" << 0 << two
                                   << QStringList{"Lbl_Met_For", "cmb_prdtype", "Lbl_Met_Attrb", "cmb_Attribute"};
        QTest::newRow("phase, manager") << "Phase Productivity" << 2 << three
                                        << QStringList{"Lbl_Met_For", "cmb_prdtype", "Lbl_Met_Phs", "cmb_phase",
                                                       "Lbl_Met_PrjMgr", "cmb_prdPM"};
        QTest::newRow("task") << "Task Productivity" << 0 << three
                              << QStringList{"Lbl_Met_For", "cmb_prdtype", "Lbl_Met_Tsk", "cmb_prdtask"};
        QTest::newRow("person, project") << "Person Productivity" << 1 << two
                                         << QStringList{"Lbl_Met_For", "cmb_prdtype", "Lbl_Met_Emp", "cmb_prdEN",
                                                        "Lbl_Met_Prj", "cmb_prdproject"};
        // Overloading has no scope to pick, marked by -1, and must hide every selector.
        QTest::newRow("overloading") << "Employee Overloading" << -1 << three << QStringList{};
    }

    void kindsShowTheirSelectors()
    {
        QFETCH(QString, kind);
        QFETCH(int, scope);
        QFETCH(QStringList, scopes);
        QFETCH(QStringList, shown);
        addProductivityFixture(*program);
        auto *w = openTab();
        QCOMPARE(comboTexts(child<QComboBox>(w, QStringLiteral("cmb_prdtech_name"))),
                 (QStringList{"Overall Productivity", "Attribute Productivity", "Phase Productivity",
                              "Task Productivity", "Person Productivity", "Employee Overloading"}));
        // Both combos list only the first two employees, leaving out the third employee (status D)
        // and the third project's missing manager.
        QCOMPARE(comboTexts(child<QComboBox>(w, QStringLiteral("cmb_prdPM"))), (QStringList{"Asha Rao", "Ben Cole"}));
        QCOMPARE(comboTexts(child<QComboBox>(w, QStringLiteral("cmb_prdEN"))), (QStringList{"Asha Rao", "Ben Cole"}));
        choose(w, QStringLiteral("cmb_prdtech_name"), kind);
        QCOMPARE(comboTexts(child<QComboBox>(w, QStringLiteral("cmb_prdtype"))), scopes);
        // A negative scope leaves cmb_prdtype as choosing the kind left it.
        if (scope >= 0)
            choose(w, QStringLiteral("cmb_prdtype"), scopes.at(scope));
        const QStringList all = {"Lbl_Met_For", "cmb_prdtype", "Lbl_Met_Prj", "cmb_prdproject", "Lbl_Met_PrjMgr",
                                 "cmb_prdPM", "Lbl_Met_Emp", "cmb_prdEN", "Lbl_Met_Attrb", "cmb_Attribute",
                                 "Lbl_Met_Phs", "cmb_phase", "Lbl_Met_Tsk", "cmb_prdtask"};
        // Every selector is checked both ways: listed ones must be visible and all others hidden.
        for (const QString &name : all)
            QVERIFY2(child(w, name)->isHidden() != shown.contains(name), qPrintable(name));
    }

    // Each layout of the tab over the fixture: its first page.
    void layouts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("scope");
        QTest::addColumn<QString>("layout");
        QTest::newRow("DatRep2") << "Overall Productivity" << "All Projects" << "DatRep2";
        QTest::newRow("DatRep1") << "Overall Productivity" << "Selected Project" << "DatRep1";
        QTest::newRow("DatRep3") << "Overall Productivity" << "Productivity By PM" << "DatRep3";
        QTest::newRow("DatRep25") << "Attribute Productivity" << "All Projects" << "DatRep25";
        QTest::newRow("DatRep24") << "Attribute Productivity" << "Selected Project" << "DatRep24";
        QTest::newRow("DatRep26") << "Phase Productivity" << "All Projects" << "DatRep26";
        QTest::newRow("DatRep27") << "Phase Productivity" << "Selected Project" << "DatRep27";
        QTest::newRow("DatRep28") << "Phase Productivity" << "Productivity By PM" << "DatRep28";
        QTest::newRow("DatRep15") << "Task Productivity" << "All Projects" << "DatRep15";
        QTest::newRow("DatRep13") << "Task Productivity" << "Selected Project" << "DatRep13";
        QTest::newRow("DatRep14") << "Task Productivity" << "Productivity By PM" << "DatRep14";
        QTest::newRow("DatRep5") << "Person Productivity" << "All Projects" << "DatRep5";
        QTest::newRow("DatRep4") << "Person Productivity" << "Selected Project" << "DatRep4";
        QTest::newRow("DatRep29") << "Employee Overloading" << QString() << "DatRep29";
    }

    void layouts()
    {
        QFETCH(QString, kind);
        QFETCH(QString, scope);
        QFETCH(QString, layout);
        addProductivityFixture(*program);
        auto *w = openTab();
        choose(w, QStringLiteral("cmb_prdtech_name"), kind);
        if (!scope.isEmpty())
            choose(w, QStringLiteral("cmb_prdtype"), scope);
        // Apollo, its first manager, the screens, the construction phase and
        // task, and Ben.
        child<QComboBox>(w, QStringLiteral("cmb_prdPM"))->setCurrentText(QStringLiteral("Asha Rao"));
        // setCurrentText emits no activated signal, so these calls only set what the combos hold
        // when Cmd_prdgen is clicked.
        child<QComboBox>(w, QStringLiteral("cmb_Attribute"))->setCurrentText(QStringLiteral("Screens"));
        child<QComboBox>(w, QStringLiteral("cmb_prdEN"))->setCurrentText(QStringLiteral("Ben Cole"));
        child<QComboBox>(w, QStringLiteral("cmb_phase"))->setCurrentText(QStringLiteral("Construction"));
        child<QComboBox>(w, QStringLiteral("cmb_prdtask"))->setCurrentText(QStringLiteral("Code Modules"));
        click(w, QStringLiteral("Cmd_prdgen"));
        // No message box may appear while generating, before the first page is compared with the
        // layout's golden file.
        QCOMPARE(rec->texts(), QStringList());
        compareWithGolden(w->lastReport(), layout);
    }

    // Two employees of one name are both offered, and the one chosen is the
    // one reported: Asha renamed to Ben holds other stages and hours.
    void personProductivityOfTheChosenNamesake()
    {
        addProductivityFixture(*program);
        // Employee 1 now has employee 2's name, so the combo shows the name twice and only the
        // chosen index tells them apart.
        program->execMain(QStringLiteral("UPDATE emptable SET ename = 'Ben Cole' WHERE empid = 1"));
        auto *w = openTab();
        choose(w, QStringLiteral("cmb_prdtech_name"), QStringLiteral("Person Productivity"));
        choose(w, QStringLiteral("cmb_prdtype"), QStringLiteral("All Projects"));
        auto *employees = child<QComboBox>(w, QStringLiteral("cmb_prdEN"));
        QCOMPARE(comboTexts(employees), (QStringList{"Ben Cole", "Ben Cole"}));
        // Index 0 is employee 1, whose only hour is on Invoice: 1 h = 0.125 days and 4 / 0.125 =
        // 32. Index 1 is employee 2, with 10 / 0.875 ≈ 11.43. The page shows the days rounded to
        // two places.
        for (const auto &[index, line] : {std::pair{0, "Screens  4  0.12  32.00"},
                                          std::pair{1, "Screens  10  0.88  11.43"}}) {
            employees->setCurrentIndex(index);
            click(w, QStringLiteral("Cmd_prdgen"));
            QCOMPARE(rec->texts(), QStringList());
            const QString page = firstPage(w->lastReport()).join(u'\n');
            QVERIFY2(page.contains(QLatin1String(line)), qPrintable(page));
        }
    }

    // A kind or scope the tab has no report for, and a project that is not
    // in the project table.
    void generateWithoutReport()
    {
        addProductivityFixture(*program);
        // A kind that has no layout still gets the three-scope list, and generating it produces no
        // report.
        program->execMain(QStringLiteral("INSERT INTO tqvzv_report_tech VALUES ('Defect Productivity')"));
        auto *w = openTab();
        choose(w, QStringLiteral("cmb_prdtech_name"), QStringLiteral("Defect Productivity"));
        QCOMPARE(comboTexts(child<QComboBox>(w, QStringLiteral("cmb_prdtype"))),
                 (QStringList{"All Projects", "Selected Project", "Productivity By PM"}));
        click(w, QStringLiteral("Cmd_prdgen"));
        QVERIFY(!w->lastReport());

        LayoutRun run;
        // Person and Attribute have no by-manager layout, so productivityRun() refuses both pairs.
        QVERIFY(!productivityRun({productivity::kPerson, productivity::kByManager}, &run));
        QVERIFY(!productivityRun({productivity::kAttribute, productivity::kByManager}, &run));

        choose(w, QStringLiteral("cmb_prdtech_name"), QStringLiteral("Overall Productivity"));
        choose(w, QStringLiteral("cmb_prdtype"), QStringLiteral("Selected Project"));
        // The combo is made editable so that a project name absent from the project table can be
        // typed. The report is still built without messages, but it holds none of the Screens
        // rows.
        child<QComboBox>(w, QStringLiteral("cmb_prdproject"))->setEditable(true);
        child<QComboBox>(w, QStringLiteral("cmb_prdproject"))->setCurrentText(QStringLiteral("Nowhere"));
        click(w, QStringLiteral("Cmd_prdgen"));
        QCOMPARE(rec->texts(), QStringList());
        QVERIFY(w->lastReport());
        QVERIFY(!firstPage(w->lastReport()).join(u'\n').contains(QStringLiteral("Screens")));
    }

private:
    Timesheet_Report *openTab()
    {
        // Shows the report window through Windows and selects the tab page at index 4, where the
        // productivity selectors live.
        auto *w = qobject_cast<Timesheet_Report *>(Windows::show(kTimesheetReportWindow));
        child<QTabWidget>(w, QStringLiteral("SSTab1"))->setCurrentIndex(4);
        return w;
    }

    static void choose(QWidget *w, const QString &box, const QString &text)
    {
        auto *combo = child<QComboBox>(w, box);
        const int index = combo->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        combo->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, the user-choice signal the tab reacts to,
        // so it is emitted by hand.
        emit combo->activated(index);
    }
};

QTEST_MAIN(TestProductivityMetrics)
#include "tst_productivity_metrics.moc"

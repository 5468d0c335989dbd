/*
 * Drives the "Reports and Graphs" window (Timesheet_Report) the way a user would, through its
 * combo boxes, date pickers and buttons. It then checks which controls are shown, which messages
 * are recorded in rec, where the focus lands, and the text of the last report. QTest runs init
 * before and cleanup after every test function and every data row, so each row inserts its own
 * fixture through addTimesheetFixture or addEstimateFixture into the program that init started.
 * Choices go through choose(), which also emits activated so the window reacts as it would to a
 * real pick. Tests clear rec before the click whose messages they inspect.
 */
#include "core/conventions.h"
#include "core/programfolder.h"
#include "core/session.h"
#include "app/framework/windows.h"
#include "app/mdi_timesheet.h"
#include "reportsform/reportsformwindows.h"
#include "reportsform/timesheet_report.h"
#include "reportview/dataenvironment.h"
#include "goldenpages.h"
#include "testsupport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace orvane;
using namespace orvane::test;
using namespace orvane::timesheetreport;

// "Reports and Graphs": the window frame, the time-sheet tab's choices,
// checks and reports, and the estimate tab's reports. Every report's first
// page is compared with tests/reportsform/golden/<layout>.txt.

namespace {

// Starts on the 2nd, so the 3-hour entry dated 2020-03-01 falls outside the range while the
// entries dated 2020-03-02 sit exactly on the From bound.
const QDate kFrom(2020, 3, 2);
// P3's 1-hour entry on 2020-03-31 sits on the To bound, and the entry on 2020-04-01 lies just past
// it.
const QDate kTo(2020, 3, 31);

// Employees, projects and a month of time entries; the hours are chosen so
// that every total tells which entries it counted.
void addTimesheetFixture(TestProgram &p)
{
    // Reports need a company row: missingCompanyOrEmployee deletes it and expects kNoCompany
    // instead of a report.
    p.execMain(QStringLiteral("INSERT INTO tqvzv_companydetails VALUES ('Orvane Test Ltd', 'Main Street 1')"));
    // Employee 1 with userid 'asha' matches the session that init starts. Cara's status differs
    // from the others, yet she still appears in every employee list that choicesShowTheirControls
    // expects.
    p.execMain(QStringLiteral("INSERT INTO emptable (empid, ename, userid, empgroup, status) VALUES "
                              "(1, 'Asha Rao', 'asha', 'Project Leader', 'A'), (2, 'Ben Cole', 'ben', 'Team Member', 'A'),"
                              "(3, 'Cara Diaz', 'cara', 'Team Member', 'D')"));
    // The person in charge of P1 is written in capitals and that of P2 in mixed case, and both
    // projects appear in Asha's lists. P3 has no type and P4 has the lower-case type 'sdp', which
    // exercises the exact "SDP" match.
    p.execMain(QStringLiteral("INSERT INTO project (fqv_zv_project_id, fqv_zv_project_name, fqv_zv_project_type, "
                              "fqv_zv_project_incharge) VALUES ('P1', 'Apollo', 'SDP', 'ASHA RAO'), "
                              "('P2', 'Borealis', 'Support', 'Asha Rao'), ('P3', 'Cygnus', NULL, 'Ben Cole'), "
                              "('P4', 'Delta', 'sdp', 'Ben Cole')"));
    // Inserted in descending employee order; the expected employee lists still come out
    // alphabetical.
    p.execMain(QStringLiteral("INSERT INTO allocation (fqv_zv_project_id, fqv_zv_empid) VALUES ('P1', 3), ('P1', 2), ('P1', 1)"));
    // The first two rows are identical, so a report that counts both shows 5.0 hours for them.
    // Employee 1's entries inside kFrom..kTo total 2.5 + 2.5 + 1.25 + 2 + 1 + 0.5 = 9.75.
    // Including the out-of-range 3-hour and 1-hour entries would give 13.75 instead.
    const QList<QVariantList> entries = {
        {1, "P1", "2020-03-02", "Billing", "Invoice", "Construction", "Code Modules", "09:00", "11:30", 2.5},
        {1, "P1", "2020-03-02", "Billing", "Invoice", "Construction", "Code Modules", "09:00", "11:30", 2.5},
        {1, "P1", "2020-03-03", "Billing", "Ledger", "Review", "Review Code", "13:00", "14:15", 1.25},
        {1, "P2", "2020-03-03", "Support", "Tickets", "Maintenance", "Fix Issues", "10:00", "12:00", 2},
        {1, "P3", "2020-03-31", "Ops", "Deploy", "Deployment", "Release", "08:00", "09:00", 1},
        {1, "P4", "2020-03-04", "Core", "Parser", "Construction", "Code Modules", "08:00", "08:30", 0.5},
        {1, "P1", "2020-03-01", "Billing", "Invoice", "Construction", "Code Modules", "09:00", "12:00", 3},
        {1, "P1", "2020-04-01", "Billing", "Invoice", "Construction", "Code Modules", "09:00", "10:00", 1},
        {2, "P1", "2020-03-02", "Billing", "Invoice", "Unit Testing", "Execute Unit Tests", "14:00", "16:00", 2},
    };
    // Each list binds positionally to the ten placeholders, so the element order must follow the
    // column list.
    for (const QVariantList &e : entries)
        p.execMain(QStringLiteral("INSERT INTO timesheets (ts_empid, ts_prjid, ts_fordate, ts_module, ts_component, "
                                  "ts_description, ts_task, ts_timefrom, ts_timeto, ts_totaltime) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   e);
}

// One project of each technique with its counted items and results.
void addEstimateFixture(TestProgram &p)
{
    // One project per estimation technique, E1 to E6, and these names fill cmb_projName. Only E5
    // carries a productivity value.
    p.execMain(QStringLiteral("INSERT INTO project (fqv_zv_project_id, fqv_zv_project_name, fqv_zv_project_type, "
                              "fqv_hv_est_tech, fqv_zv_productivity) VALUES "
                              "('E1', 'Ledger', 'SDP', 'Function Points', NULL), ('E2', 'Portal', 'SDP', 'Object Points', NULL),"
                              "('E3', 'Mobile', 'SDP', 'Use Case Points', NULL), ('E4', 'Migration', 'SDP', 'Task Based Estimation', NULL),"
                              "('E5', 'Engine', 'SDP', 'LOC', 50), ('E6', 'Kernel', 'SDP', 'COCOMO-I', NULL)"));
    // The stored figures agree: eitotal 7 + eototal 5 + ilftotal 7 = 19 unadjusted, 19 × 1.05 =
    // 19.95 adjusted, and 19.95 / 0.5 = 39.9.
    p.execMain(QStringLiteral("INSERT INTO report_fp (projectid, eilow, eiavg, eihigh, eolow, eoavg, eohigh, eqlow, eqavg, eqhigh,"
                              " ilflow, ilfavg, ilfhigh, eiflow, eifavg, eifhigh, eitotal, eototal, eqtotal, ilftotal, eiftotal,"
                              " T_UnadjFP, VAF_Total, T_AdjFP, FP_PD, PerDays) VALUES "
                              "('E1', 1, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 7, 5, 0, 7, 0, 19, 1.05, 19.95, 0.5, 39.9)"));
    p.execMain(QStringLiteral("INSERT INTO tqvzv_component (fqv_zv_projectid, fqv_zv_comp_module, fqv_zv_comp_desc, fqv_zv_comp_type,"
                              " fqv_zv_comp_complexity) VALUES ('E1', 'Accounts', 'Post entry', 'External Input', 'Low'),"
                              "('E1', 'Accounts', 'Entry screen', 'External Input', 'Average'),"
                              "('E1', 'Reports', 'Trial balance', 'External Output', 'Average'),"
                              "('E1', 'Accounts', 'Ledger file', 'Internal Logical Files', 'Low')"));
    // Uses positional VALUES, so the meaning of each number follows the table's column order.
    p.execMain(QStringLiteral("INSERT INTO Report_ObjectPoints VALUES ('E2', 2, 1, 0, 1, 0, 0, 1, 4, 2, 10, 16, 25, 12, 4, 3)"));
    p.execMain(QStringLiteral("INSERT INTO tqvzv_obj VALUES ('E2', 'Shop', 'Cart', 'Screens', 'Low', 25),"
                              "('E2', 'Shop', 'Checkout', 'Screens', 'Medium', 25), ('E2', 'Shop', 'Pricing', '3GL Components', 'High', 25)"));
    // The figures chain together: 3 + 20 = 23, 23 × 0.9 × 0.8 = 16.56, and 16.56 × 20 = 331.2.
    p.execMain(QStringLiteral("INSERT INTO Report_UseCase VALUES ('E3', 1, 1, 0, 0, 2, 0, 3, 20, 23, 0.9, 0.8, 16.56, 20, 331.2)"));
    p.execMain(QStringLiteral("INSERT INTO tqvzv_usecase_list VALUES ('E3', 'Wallet', 'Pay bill', 'Usecase', 'Average', 1, 0, 0, 20),"
                              "('E3', 'Wallet', 'Top up', 'Usecase', 'Average', 0, 1, 0, 20)"));
    p.execMain(QStringLiteral("INSERT INTO Report_TaskEstimator (Project_Id, EPI, EDesg, EConst, EPD) VALUES ('E4', 1, 2.5, 6, 0.5)"));
    // Each last figure is (a + 4b + c) / 6 of the three before it: (1 + 8 + 4) / 6 ≈ 2.17 and (3 +
    // 20 + 10) / 6 = 5.5.
    p.execMain(QStringLiteral("INSERT INTO tqvzv_task_values VALUES ('E4', 'Import', 'Design', 'Map fields', 1, 2, 4, 2.17),"
                              "('E4', 'Import', 'Construction', 'Write loader', 3, 5, 10, 5.5)"));
    // The last figure follows the same rule: (100 + 600 + 260) / 6 = 160, (50 + 320 + 140) / 6 =
    // 85 and (200 + 1200 + 520) / 6 = 320.
    p.execMain(QStringLiteral("INSERT INTO tqvzv_loc VALUES ('E5', 'Scheduler', 'Queue', 'Class', 100, 150, 260, 160),"
                              "('E5', 'Scheduler', 'Timer', 'Class', 50, 80, 140, 85), ('E5', 'Api', 'Routes', 'Module', 200, 300, 520, 320)"));
    p.execMain(QStringLiteral("INSERT INTO tqvzv_cocomo1 VALUES ('E6', 12000, 'Organic', 'High', 'Nominal', 'High', 'Nominal',"
                              " 'Nominal', 'Low', 'Low', 'High', 'Nominal', 'High', 'Nominal', 'Low', 'High', 'Nominal', 'Nominal', 41.3)"));
}



} // namespace

// Its private slots are the test functions. Each *_data slot supplies rows that QTest feeds, one
// per run, to the slot of the same name without the suffix.
class TestTimesheetReport : public FreshProgramTest {
    Q_OBJECT
private slots:
    // Signs in as employee 1 with userid 'asha' and the role Project Leader, so the project lists
    // are filtered for the person in charge of P1 and P2.
    void init()
    {
        start(QStringLiteral("Asha Rao"), QStringLiteral("asha"), 1, QStringLiteral("Project Leader"));
        installReports();
        registerReportsFormWindows();
    }

    // Closes the report viewers, resets the window registry and clears the admin mode before
    // finishing the program. This keeps one row's windows and global state out of the next row.
    void cleanup()
    {
        closeReportViewers();
        Windows::reset();
        // adminMode() returns an assignable value that these tests set directly, so it is cleared
        // here and never leaks kAdminModeOpen into the next test.
        adminMode().clear();
        finish();
    }

    // Reports > "Reports and Graphs", the last entry, shows the window
    // maximised on its first tab; loading and unloading clear the
    // administration mode even while the administration window is open.
    void reportsMenuOpensTheWindow()
    {
        MDI_TimeSheet frame;
        frame.show();
        auto *menu = frame.findChild<QMenu *>(QStringLiteral("mnuReports"));
        // The test relies on position: the entry must stay last in mnuReports.
        QAction *entry = menu->actions().constLast();
        QCOMPARE(entry->text(), QStringLiteral("Reports and Graphs"));
        QVERIFY(entry->isEnabled());
        // Set before loading, so the QCOMPARE below proves that loading clears it.
        adminMode() = kAdminModeOpen;
        entry->trigger();
        auto *w = Windows::find<Timesheet_Report>(kTimesheetReportWindow);
        QVERIFY(w && w->isLoaded());
        QCOMPARE(adminMode(), QString());
        QVERIFY(Windows::mdiArea()->activeSubWindow()->isMaximized());
        QCOMPARE(w->windowTitle(), QStringLiteral("Reports and Graphs"));
        auto *tabs = child<QTabWidget>(w, QStringLiteral("SSTab1"));
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i)
            captions << tabs->tabText(i);
        QCOMPARE(captions, (QStringList{"TimeSheet Reports", "Graphs", "Schedule and Effort Metrics", "Estimate Reports",
                                        "Productivity Metrics", "Quality Metrics"}));
        QCOMPARE(child<QComboBox>(w, QStringLiteral("Cmb_reporttype"))->currentText(), QStringLiteral("Timesheet -Employeewise"));
        QCOMPARE(child<QComboBox>(w, QStringLiteral("cmb_timesheet"))->currentText(), QStringLiteral("For a Selected Project"));
        QVERIFY(child<QPushButton>(w, QStringLiteral("cmdok"))->isEnabled());
        // Both "To" pickers, one per date pair, start at today's date.
        QCOMPARE(child<QDateEdit>(w, QStringLiteral("DTPicker2"))->date(), QDate::currentDate());
        QCOMPARE(child<QDateEdit>(w, QStringLiteral("DTPicker5"))->date(), QDate::currentDate());
        // Set again because loading has already cleared it; this time closing the window must
        // clear it.
        adminMode() = kAdminModeOpen;
        w->close();
        QCOMPARE(adminMode(), QString());
    }

    // Which lists and pickers each choice shows; the project lists hold the
    // user's projects (in charge, without regard to case) and the employee
    // lists are in alphabetical order.
    void choicesShowTheirControls_data()
    {
        // type is the Cmb_reporttype index. scope is the cmb_timesheet index, or -1 when that box
        // is left alone. shown names the controls expected to be visible, and employees gives the
        // expected datacombo1 entries.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("scope");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("employees");
        QTest::newRow("selected project") << 0 << 0
            << QStringList{"Combo1", "Label19", "datacombo1", "Label11", "DTPicker1", "Label14", "DTPicker2", "Label9"}
            << QStringList{"Asha Rao", "Asha Rao", "Ben Cole", "Cara Diaz"};
        QTest::newRow("all projects") << 0 << 1
            << QStringList{"datacombo1", "Label11", "DTPicker1", "Label14", "DTPicker2", "Label9"}
            << QStringList{"Asha Rao", "Ben Cole", "Cara Diaz"};
        QTest::newRow("all SDP") << 0 << 2
            << QStringList{"datacombo1", "Label11", "DTPicker4", "Label10", "DTPicker5", "Label13"}
            << QStringList{"Asha Rao", "Ben Cole", "Cara Diaz"};
        // Report type 1 hides cmb_timesheet, so no scope is chosen and no employee list is
        // checked.
        QTest::newRow("for a project") << 1 << -1
            << QStringList{"datacombo2", "Label12", "DTPicker4", "Label10", "DTPicker5", "Label13"} << QStringList{};
    }

    void choicesShowTheirControls()
    {
        QFETCH(int, type);
        QFETCH(int, scope);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, employees);
        addTimesheetFixture(*program);
        auto *w = qobject_cast<Timesheet_Report *>(Windows::show(kTimesheetReportWindow));
        choose(w, QStringLiteral("Cmb_reporttype"), type);
        if (scope >= 0)
            choose(w, QStringLiteral("cmb_timesheet"), scope);
        // Every control that the choices toggle. cmbactivity and Label15 appear in no row's shown
        // list, so all four rows require them hidden.
        const QStringList all = {"Combo1", "Label19", "datacombo2", "Label12", "cmbactivity", "Label15", "datacombo1",
                                 "Label11", "DTPicker1", "Label14", "DTPicker2", "Label9", "DTPicker4", "Label10",
                                 "DTPicker5", "Label13"};
        for (const QString &name : all)
            QVERIFY2(child(w, name)->isHidden() != shown.contains(name), qPrintable(name));
        QVERIFY(child(w, QStringLiteral("Label1"))->isHidden());
        QCOMPARE(child(w, QStringLiteral("cmb_timesheet"))->isHidden(), type == 1);
        if (type == 1) {
            // P1 and P2 are Asha's projects whatever the case of the name; Ben's P3 and P4 stay
            // out.
            QCOMPARE(comboTexts(child<QComboBox>(w, QStringLiteral("datacombo2"))), (QStringList{"Apollo", "Borealis"}));
            return;
        }
        QCOMPARE(comboTexts(child<QComboBox>(w, QStringLiteral("datacombo1"))), employees);
        if (scope == 0) {
            QCOMPARE(comboTexts(child<QComboBox>(w, QStringLiteral("Combo1"))), (QStringList{"Apollo", "Borealis"}));
            // The first project and the signed-in employee are selected by default.
            QCOMPARE(w->selected_project_id, QStringLiteral("P1"));
            QCOMPARE(w->selected_empid, 1);
            // The selected-project list reads Asha, Asha, Ben, Cara, so index 2 is Ben Cole, whose
            // empid is 2.
            choose(w, QStringLiteral("datacombo1"), 2);
            QCOMPARE(w->selected_empid, 2);
        }
    }

    // Generate's checks in their order: the first failing one speaks and
    // takes the focus; a From date of today passes.
    void generateChecks_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("scope");
        // The offsets in days are added to today's date and written to both date pairs.
        QTest::addColumn<int>("fromDays");   // from today
        QTest::addColumn<int>("toDays");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // From and To are equal, so only the "from after today" check can fail; it runs before the
        // From/To comparison.
        QTest::newRow("from after today") << 0 << 1 << 1 << 1 << kFromAfterToday << "DTPicker1";
        QTest::newRow("from after to") << 0 << 1 << -3 << -5 << kFromAfterTo << "DTPicker1";
        // From is 3 days ago and not after To, so the third check, To after today, is the one that
        // speaks.
        QTest::newRow("to after today") << 0 << 1 << -3 << 2 << kToAfterToday << "DTPicker2";
        QTest::newRow("second pair: from after today") << 0 << 2 << 1 << 1 << kFromAfterToday << "DTPicker4";
        QTest::newRow("second pair: from after to") << 1 << -1 << -1 << -2 << kFromAfterTo << "DTPicker4";
        // Scope 3 reads the second pair, as its focus target DTPicker5 shows.
        QTest::newRow("second pair: to after today") << 0 << 3 << 0 << 1 << kToAfterToday << "DTPicker5";
        QTest::newRow("from today passes") << 0 << 1 << 0 << 0 << QString() << QString();
    }

    void generateChecks()
    {
        QFETCH(int, type);
        QFETCH(int, scope);
        QFETCH(int, fromDays);
        QFETCH(int, toDays);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        addTimesheetFixture(*program);
        auto *w = qobject_cast<Timesheet_Report *>(Windows::show(kTimesheetReportWindow));
        // The window must be active for the focus check at the end to see a focus widget.
        activate(w);
        choose(w, QStringLiteral("Cmb_reporttype"), type);
        if (scope >= 0)
            choose(w, QStringLiteral("cmb_timesheet"), scope);
        const QDate today = QDate::currentDate();
        // Both pairs get the same dates whichever pair the choice shows, so the outcome cannot
        // depend on the hidden pair.
        for (const QString &pair : {QStringLiteral("1,2"), QStringLiteral("4,5")}) {
            // left(1) picks the From picker ('1' or '4') and right(1) the To picker ('2' or '5').
            child<QDateEdit>(w, QStringLiteral("DTPicker") + pair.left(1))->setDate(today.addDays(fromDays));
            child<QDateEdit>(w, QStringLiteral("DTPicker") + pair.right(1))->setDate(today.addDays(toDays));
        }
        // Drops any messages from showing the window and making choices, so only Generate's
        // messages are compared.
        rec->clear();
        click(w, QStringLiteral("cmdok"));
        if (message.isEmpty()) {
            QCOMPARE(rec->texts(), QStringList());
            QVERIFY(w->lastReport());
            return;
        }
        QCOMPARE(rec->texts(), QStringList{message});
        QCOMPARE(rec->messages.first().caption, QStringLiteral("Information"));
        QVERIFY(!w->lastReport());
        // QTRY_COMPARE polls, because the focus may move only after pending events are processed.
        QTRY_COMPARE(QApplication::focusWidget(), child(w, focus));
    }

    // A user in charge of no project: empty project lists, and Generate for
    // a selected project does nothing; "For a project" asks for the project.
    void userWithoutProjects()
    {
        addTimesheetFixture(*program);
        // Cara is in charge of no project, so both project lists come out empty.
        signIn(QStringLiteral("Cara Diaz"), QStringLiteral("cara"), 3, QStringLiteral("Group Leader"));
        auto *w = qobject_cast<Timesheet_Report *>(Windows::show(kTimesheetReportWindow));
        QCOMPARE(child<QComboBox>(w, QStringLiteral("Combo1"))->count(), 0);
        rec->clear();
        // With no project in the list, Generate for a selected project shows no message and builds
        // no report.
        click(w, QStringLiteral("cmdok"));
        QCOMPARE(rec->texts(), QStringList());
        QVERIFY(!w->lastReport());
        choose(w, QStringLiteral("Cmb_reporttype"), 1);
        QCOMPARE(child<QComboBox>(w, QStringLiteral("datacombo2"))->count(), 0);
        click(w, QStringLiteral("cmdok"));
        QCOMPARE(rec->texts(), QStringList{kSelectProject});

        // A team member sees the projects of their own time entries.
        signIn(QStringLiteral("Ben Cole"), QStringLiteral("ben"), 2, QStringLiteral("Team Member"));
        choose(w, QStringLiteral("Cmb_reporttype"), 1);
        QCOMPARE(comboTexts(child<QComboBox>(w, QStringLiteral("datacombo2"))), QStringList{"Apollo"});
    }

    // Each time-sheet report over the fixture month: its first page, the
    // entries on the From and To dates included, identical entries printed
    // and counted each time, the type "SDP" matched exactly.
    void timesheetReports_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("scope");
        // Names the golden file under tests/reportsform/golden that holds the expected first page.
        QTest::addColumn<QString>("layout");
        QTest::newRow("DR7") << 0 << 0 << "DR7";
        QTest::newRow("DR1") << 0 << 1 << "DR1";
        QTest::newRow("DR4") << 0 << 2 << "DR4";
        // Scope 3 uses the second date pair, like "all SDP".
        QTest::newRow("DataReport17") << 0 << 3 << "DataReport17";
        QTest::newRow("DR30") << 1 << -1 << "DR30";
    }

    void timesheetReports()
    {
        QFETCH(int, type);
        QFETCH(int, scope);
        QFETCH(QString, layout);
        addTimesheetFixture(*program);
        auto *w = qobject_cast<Timesheet_Report *>(Windows::show(kTimesheetReportWindow));
        choose(w, QStringLiteral("Cmb_reporttype"), type);
        if (scope >= 0)
            choose(w, QStringLiteral("cmb_timesheet"), scope);
        // Both pairs are set, so whichever pair the choice reads covers the fixture month.
        for (const QString &from : {QStringLiteral("DTPicker1"), QStringLiteral("DTPicker4")})
            child<QDateEdit>(w, from)->setDate(kFrom);
        for (const QString &to : {QStringLiteral("DTPicker2"), QStringLiteral("DTPicker5")})
            child<QDateEdit>(w, to)->setDate(kTo);
        click(w, QStringLiteral("cmdok"));
        // No message may appear before the page is compared; a check failing here would leave no
        // report to compare.
        QCOMPARE(rec->texts(), QStringList());
        compareWithGolden(w->lastReport(), layout);
    }

    // A second Generate shows the rows of the new choice.
    void generateAgainShowsNewRows()
    {
        addTimesheetFixture(*program);
        auto *w = qobject_cast<Timesheet_Report *>(Windows::show(kTimesheetReportWindow));
        // The "all projects" scope for the signed-in employee 1 reads DTPicker1 and DTPicker2.
        choose(w, QStringLiteral("cmb_timesheet"), 1);
        child<QDateEdit>(w, QStringLiteral("DTPicker1"))->setDate(kFrom);
        child<QDateEdit>(w, QStringLiteral("DTPicker2"))->setDate(kTo);
        click(w, QStringLiteral("cmdok"));
        // 9.75 is the sum of employee 1's entries traced at the fixture. The entries of 2020-03-01
        // and 2020-04-01 are left out.
        QVERIFY(firstPage(w->lastReport()).contains(QStringLiteral("Total worked time (hrs.) from %1 to %2  9.75")
                                                        .arg(shortDateText(kFrom), shortDateText(kTo))));
        // From moves to kTo, leaving only P3's 1-hour entry on 2020-03-31; the total of 1.00
        // proves the second Generate rebuilt the rows.
        child<QDateEdit>(w, QStringLiteral("DTPicker1"))->setDate(kTo);
        click(w, QStringLiteral("cmdok"));
        QVERIFY(firstPage(w->lastReport()).contains(QStringLiteral("Total worked time (hrs.) from %1 to %2  1.00")
                                                        .arg(shortDateText(kTo), shortDateText(kTo))));
    }

    // No company row, or a chosen employee who has gone: a message and no
    // report.
    void missingCompanyOrEmployee()
    {
        addTimesheetFixture(*program);
        // Deleted after the fixture and before the window is shown; the default choice is then
        // "For a Selected Project".
        program->execMain(QStringLiteral("DELETE FROM tqvzv_companydetails"));
        auto *w = qobject_cast<Timesheet_Report *>(Windows::show(kTimesheetReportWindow));
        click(w, QStringLiteral("cmdok"));
        QCOMPARE(rec->texts(), QStringList{kNoCompany});
        QVERIFY(!w->lastReport());

        // A company row with a NULL address passes the company check, so the employee check is
        // reached next.
        program->execMain(QStringLiteral("INSERT INTO tqvzv_companydetails VALUES ('Orvane Test Ltd', NULL)"));
        // Removes the signed-in employee, whose name is then chosen below for the "all SDP" scope.
        program->execMain(QStringLiteral("DELETE FROM emptable WHERE empid = 1"));
        rec->clear();
        choose(w, QStringLiteral("cmb_timesheet"), 2);
        auto *employees = child<QComboBox>(w, QStringLiteral("datacombo1"));
        employees->setCurrentText(QStringLiteral("Asha Rao"));
        employees->setCurrentIndex(employees->findText(QStringLiteral("Asha Rao")));
        click(w, QStringLiteral("cmdok"));
        // The message carries the chosen name, filled in through arg.
        QCOMPARE(rec->texts(), QStringList{kUnknownEmployee.arg(QStringLiteral("Asha Rao"))});
        QVERIFY(!w->lastReport());
    }

    // The estimate tab: its lists, and each of its layouts.
    void estimateLists()
    {
        addEstimateFixture(*program);
        auto *w = qobject_cast<Timesheet_Report *>(Windows::show(kTimesheetReportWindow));
        // Index 3 is "Estimate Reports", going by the tab captions checked in
        // reportsMenuOpensTheWindow.
        child<QTabWidget>(w, QStringLiteral("SSTab1"))->setCurrentIndex(3);
        auto *tech = child<QComboBox>(w, QStringLiteral("cmb_projTech"));
        auto *names = child<QComboBox>(w, QStringLiteral("cmb_projName"));
        auto *kind = child<QComboBox>(w, QStringLiteral("cmb_ProjIndividualName"));
        QCOMPARE(comboTexts(tech), (QStringList{"Summary Of All Projects", "Function Points", "Object Points",
                                                "Use Case Points", "Task Based Estimation", "LOC", "COCOMO-I"}));
        QVERIFY(!names->isEnabled());
        QVERIFY(!kind->isEnabled());
        // Index 1 is Function Points, and only E1 uses it.
        choose(w, QStringLiteral("cmb_projTech"), 1);
        QCOMPARE(comboTexts(names), QStringList{"Ledger"});
        QCOMPARE(comboTexts(kind), (QStringList{"Summary Report", "Detailed Report"}));
        QVERIFY(kind->isEnabled());
        // Index 6 is COCOMO-I, where the report kind is fixed to Summary and the box is disabled.
        choose(w, QStringLiteral("cmb_projTech"), 6);
        QCOMPARE(kind->currentText(), QStringLiteral("Summary Report"));
        QVERIFY(!kind->isEnabled());

        // A technique without projects: Generate asks for the project.
        program->execMain(QStringLiteral("DELETE FROM project WHERE fqv_hv_est_tech = 'LOC'"));
        choose(w, QStringLiteral("cmb_projTech"), 5);
        QCOMPARE(names->count(), 0);
        click(w, QStringLiteral("cmdGen"));
        QCOMPARE(rec->texts(), QStringList{kSelectProject});
        QVERIFY(!w->lastReport());

        // A project id that cannot be looked up is reported once, and no
        // report runs without it.
        program->execMain(QStringLiteral("INSERT INTO tqvzv_companydetails VALUES ('Orvane Test Ltd', NULL)"));
        choose(w, QStringLiteral("cmb_projTech"), 1);
        // Renamed after the list was filled, so a project name is selected but its lookup fails.
        program->execMain(QStringLiteral("ALTER TABLE project RENAME TO project_gone"));
        rec->clear();
        click(w, QStringLiteral("cmdGen"));
        // Restored before any assertion, because a failing QCOMPARE returns at once and would
        // leave the table renamed.
        program->execMain(QStringLiteral("ALTER TABLE project_gone RENAME TO project"));
        QCOMPARE(rec->messages.size(), 1);
        // The message carries the database's error text, which names the missing table.
        QVERIFY2(rec->lastText().contains(QLatin1String("project")), qPrintable(rec->lastText()));
        QVERIFY(!w->lastReport());
    }

    // Lists the productivity and quality tabs cannot read are reported once,
    // with the database's text, and stay empty.
    void unreadableChoiceListsReportedOnce()
    {
        // Renamed before the window is shown, so the productivity and quality lists cannot be
        // read.
        program->execMain(QStringLiteral("ALTER TABLE tqvzv_task_master RENAME TO task_master_gone"));
        auto *w = qobject_cast<Timesheet_Report *>(Windows::show(kTimesheetReportWindow));
        // Index 4 is "Productivity Metrics".
        child<QTabWidget>(w, QStringLiteral("SSTab1"))->setCurrentIndex(4);
        // Restored before asserting, for the same early-return reason as in estimateLists.
        program->execMain(QStringLiteral("ALTER TABLE task_master_gone RENAME TO tqvzv_task_master"));
        QCOMPARE(rec->messages.size(), 1);
        QVERIFY2(rec->lastText().contains(QLatin1String("tqvzv_task_master")), qPrintable(rec->lastText()));
        QCOMPARE(child<QComboBox>(w, QStringLiteral("cmb_phase"))->count(), 0);
        // The fixed entries are still added to their boxes even though the list read from the
        // table stays empty.
        QCOMPARE(comboTexts(child<QComboBox>(w, QStringLiteral("cmb_bg_phase"))), QStringList{"All Phases"});
        QCOMPARE(comboTexts(child<QComboBox>(w, QStringLiteral("cmb_prdtype"))), QStringList{"Productivity By PM"});
    }

    void estimateReports_data()
    {
        // technique is the cmb_projTech index, 0 being the summary of all projects. kind is the
        // cmb_ProjIndividualName index, or -1 when the box is left as it is.
        QTest::addColumn<int>("technique");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("layout");
        QTest::newRow("DataReport16") << 0 << -1 << "DataReport16";
        QTest::newRow("DataReport2") << 1 << 0 << "DataReport2";
        QTest::newRow("DataReport5") << 1 << 1 << "DataReport5";
        QTest::newRow("DataReport1") << 2 << 0 << "DataReport1";
        QTest::newRow("DataReport7") << 2 << 1 << "DataReport7";
        QTest::newRow("DataReport3") << 3 << 0 << "DataReport3";
        QTest::newRow("DataReport6") << 3 << 1 << "DataReport6";
        QTest::newRow("DataReport4") << 4 << 0 << "DataReport4";
        QTest::newRow("DataReport8") << 4 << 1 << "DataReport8";
        QTest::newRow("DataReport33") << 5 << 0 << "DataReport33";
        QTest::newRow("DataReport32") << 5 << 1 << "DataReport32";
        // COCOMO-I has only the summary row, since its kind is fixed and disabled.
        QTest::newRow("DataReport31") << 6 << 0 << "DataReport31";
    }

    void estimateReports()
    {
        QFETCH(int, technique);
        QFETCH(int, kind);
        QFETCH(QString, layout);
        addEstimateFixture(*program);
        program->execMain(QStringLiteral("INSERT INTO tqvzv_companydetails VALUES ('Orvane Test Ltd', NULL)"));
        auto *w = qobject_cast<Timesheet_Report *>(Windows::show(kTimesheetReportWindow));
        child<QTabWidget>(w, QStringLiteral("SSTab1"))->setCurrentIndex(3);
        choose(w, QStringLiteral("cmb_projTech"), technique);
        if (kind >= 0)
            child<QComboBox>(w, QStringLiteral("cmb_ProjIndividualName"))->setCurrentIndex(kind);
        click(w, QStringLiteral("cmdGen"));
        QCOMPARE(rec->texts(), QStringList());
        compareWithGolden(w->lastReport(), layout);
        // Names and techniques get the width they need: nothing prints cut short.
        const report::ReportDocument *doc = w->lastReport()->document();
        // Every page is checked, not only the first page compared with the golden file.
        for (int p = 0; p < doc->pageCount(); ++p)
            QVERIFY2(doc->cutTexts(p).isEmpty(), qPrintable(doc->cutTexts(p).join(u", ")));
    }

private:
    // setCurrentIndex alone emits currentIndexChanged but not activated, which Qt sends only for
    // user picks. Emitting activated runs the window's handlers for that signal as a user pick
    // would.
    static void choose(QWidget *w, const QString &box, int index)
    {
        auto *combo = child<QComboBox>(w, box);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
};

// Generates main for this test class. The .moc include below is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_MAIN(TestTimesheetReport)
#include "tst_timesheet_report.moc"

/*
 * Tests the productivity, effort and defect report windows through their common `ReportWindow`
 * base, over the organisation built by the fill fixtures. The slots cover the state on opening,
 * which frames each report choice enables, and the header and one key line of each generated
 * report. They also check that parameters are read at Generate, that namesake employees are told
 * apart by id, and that Generate retries while consolidation fails. The last slot runs the defect
 * window's effort fill without loading the window. `init` adds the company name that every report
 * prints on its first line.
 */
#include "app/framework/windows.h"
#include "registerfixture.h"
#include "reportfixtures.h"
#include "reports/frm_def_reports.h"
#include "reports/frm_eff_rpts.h"
#include "reports/frm_productivity.h"
#include "reports/reportwindows.h"
#include "reportview/engine/reportdocument.h"
#include "reportview/reportviewer.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

// The productivity, effort and defect report windows over the small
// organisation of the fill tests.
class TestMetricReportWindows : public FreshProgramTest {
    Q_OBJECT

    static ReportWindow *open(const QString &name)
    {
        // Casting to the shared base lets one helper open any of the three windows by registered
        // name.
        auto *w = qobject_cast<ReportWindow *>(Windows::show(name));
        w->resize(1200, 800);
        return w;
    }
    // Chooses an entry with the keyboard, as the user does.
    static void choose(QWidget *w, const QString &list, int index)
    {
        auto *box = child<QComboBox>(w, list);
        box->setFocus();
        // There is no text lookup here: the index is taken as is. From 0 to index 2 this is two
        // Down presses.
        while (box->currentIndex() < index)
            QTest::keyClick(box, Qt::Key_Down);
        while (box->currentIndex() > index)
            QTest::keyClick(box, Qt::Key_Up);
    }
    static QStringList shownText(ReportWindow *w)
    {
        // A missing document yields an empty list; otherwise the lines of all pages are joined in
        // order.
        const auto *doc = w->viewer()->document();
        QStringList lines;
        for (int p = 0; doc && p < doc->pageCount(); ++p)
            lines += doc->pageText(p);
        return lines;
    }
    static QString frames(QWidget *w)
    {
        QString on;
        // One digit per frame in this fixed order: project, dates, employee, phase. For example,
        // "1100" means project and dates enabled and the other two disabled, as for the time sheet
        // of a project.
        for (const char *frame : {"frm_prj", "frm_dates", "frm_emp", "frm_phase"})
            on += child<QGroupBox>(w, frame)->isEnabled() ? u'1' : u'0';
        return on;
    }

private slots:
    void init()
    {
        start(QStringLiteral("Asha"), QStringLiteral("ASHA"), 1, QStringLiteral("Administrator"));
        people(*program);
        activityFixture(*program);
        productivityFixture(*program);
        defectFixture(*program);
        // `generate` checks that this name is the first line of every report.
        program->execMain("INSERT INTO tqvzv_companydetails (fqv_zv_companyname) VALUES ('Orvane Test Company')");
        copyReportTemplates(*program);
        registerReportCatalogueWindows();
    }
    void cleanup()
    {
        // Clears the registry so each slot opens a new window.
        Windows::reset();
        finish();
    }

    // Opening selects the first report; the lists hold every project and
    // employee with the first chosen; both dates are today.
    void opening_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("choices");
        QTest::newRow("productivity")
            << "frm_productivity" << "Productivity Reports"
            << QStringList{"Organizational Productivity", "Project Producivity", "Employee Productivity",
                           "Productivity for an Attribute"};
        QTest::newRow("effort") << "frm_eff_rpts" << "Effort Spent Reports"
                                << QStringList{"Effort Spent on a Project-Detailed", "Effort Spent Between Dates",
                                               "Time Sheet for a Project", "Time Sheet for an Employee",
                                               "Effort Spent on a Project-Summary",
                                               "Effort Spent on Phases for a Project",
                                               "Effort Spent on a Phase-All Projects",
                                               "Effort Spent on a Project-Summary_Employee-wise",
                                               "Effort Variance-All Projects",
                                               "Effort Spent on Change Requests-Detailed",
                                               "Effort Spent on Change Requests-Summary",
                                               "Organizational Effort on Projects & Rework"};
        QTest::newRow("defects") << "frm_def_reports" << "Defect Reports"
                                 << QStringList{"Defect Metrics", "Defects by Origin", "Defects by Category",
                                                "Defects in Review & Unit Testing",
                                                "Effort spent on Resolving Defects-Detailed",
                                                "Effort spent on Resolving Defects-Summary"};
    }
    void opening()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QStringList, choices);
        auto *w = open(window);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(comboTexts(child<QComboBox>(w, "TypeofReport")), choices);
        QCOMPARE(child<QComboBox>(w, "TypeofReport")->currentText(), choices.first());
        QVERIFY(child<QPushButton>(w, "Cmd_generate")->isEnabled());
        QCOMPARE(comboTexts(child<QComboBox>(w, "cmb_project")), (QStringList{"Apollo", "Hermes", "Zeus"}));
        QCOMPARE(child<QComboBox>(w, "cmb_emp")->currentText(), QStringLiteral("Asha"));
        // Both dates open on today. The employee window instead opens From 30 days back.
        QCOMPARE(child<QDateEdit>(w, "dt_from")->date(), QDate::currentDate());
        QCOMPARE(child<QDateEdit>(w, "dt_to")->date(), QDate::currentDate());
        QVERIFY(rec->messages.isEmpty());
    }

    // Generate prints the chosen report with the frames it enables; its
    // first lines name the company and the report, and a key line shows the
    // figures of the report's fill. Exit selects the first report again.
    void generate_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("enabled"); // project, dates, employee, phase
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("line");
        // Keeps each row to one call with its cells in column order.
        const auto add = [](const char *row, const char *window, int choice, const char *enabled, const char *title,
                            const char *line) {
            QTest::newRow(row) << window << choice << enabled << title << line;
        };
        // The title is the report's own heading and need not match the list text; for example,
        // "Project - Detailed" differs from the list's "Project-Detailed".
        add("organisational productivity", "frm_productivity", 0, "0000", "Organizational Productivity",
            "1  LOC  180  4.12  43.69");
        add("project productivity", "frm_productivity", 1, "1000", "Project Productivity", "1  LOC  150  2.62  0.02");
        add("employee productivity", "frm_productivity", 2, "0010", "Employee Productivity",
            "1  LOC  130  24.00  3.00  43.33");
        add("attribute productivity", "frm_productivity", 3, "0001", "Productivity for an Attribute",
            "Hermes  1  30  12.00  1.50  20.00");
        add("project detailed", "frm_eff_rpts", 0, "1000", "Effort Spent on a Project - Detailed",
            "Total effort on the project  (7.00 person-days)  56.00");
        // The dates stay at today here, so these rows expect zero totals.
        add("between dates", "frm_eff_rpts", 1, "0100", "Effort Spent Between Dates", "All projects  0  0.00  0.00");
        add("time sheet of a project", "frm_eff_rpts", 2, "1100", "Time Sheet for a Project",
            "Total effort  (0.00 person-days)  0.00");
        add("time sheet of an employee", "frm_eff_rpts", 3, "0110", "Time Sheet for an Employee",
            "Total effort on 0 entries  (0.00 person-days)  0.00");
        add("project summary", "frm_eff_rpts", 4, "1000", "Effort Spent on a Project - Summary",
            "Project total  22  56.00  7.00");
        add("phases of a project", "frm_eff_rpts", 5, "1000", "Effort Spent on Phases for a Project",
            "1  Design  1  1  1.25  0.16  2.23%");
        add("a phase of all projects", "frm_eff_rpts", 6, "0001", "Effort Spent on a Phase - All Projects",
            "2  Hermes  4  2  24.00  3.00");
        add("project by employee", "frm_eff_rpts", 7, "1000", "Effort Spent on a Project - Summary, Employee-wise",
            "Employee total  7  21.75  2.72");
        add("variance", "frm_eff_rpts", 8, "0000", "Effort Variance - All Projects", "All 3 projects  0.00  10.00  10.00");
        add("change requests detailed", "frm_eff_rpts", 9, "1000", "Effort Spent on Change Requests - Detailed",
            "Total effort on change requests  12.50  1.56");
        add("change requests summary", "frm_eff_rpts", 10, "1000", "Effort Spent on Change Requests - Summary",
            "CR-1  Change CR-1  Design Change  4.25  3.00  7.25  0.91");
        add("rework", "frm_eff_rpts", 11, "0000", "Organizational Effort on Projects & Rework",
            "Apollo  56.00  12.50  10.50  23.00  41.07");
        add("defect metrics", "frm_def_reports", 0, "0000", "Defect Metrics", "2  Total Defects Uncovered  9");
        add("by origin", "frm_def_reports", 1, "0000", "Defects by Origin", "3  Coding  5  55.56");
        add("by category", "frm_def_reports", 2, "0000", "Defects by Category", "3  Logic Error  4  44.44");
        add("review and unit testing", "frm_def_reports", 3, "0000", "Defects in Review & Unit Testing",
            "All 2 projects  9  0  0  0  0  0");
        add("defects detailed", "frm_def_reports", 4, "1000", "Effort Spent on Resolving Defects - Detailed",
            "Total effort on resolving defects  10.50  1.31");
        add("defects summary", "frm_def_reports", 5, "1000", "Effort Spent on Resolving Defects - Summary",
            "Total of 2 defects  3.00  4.75  0.50  2.25  10.50  1.31");
    }
    void generate()
    {
        QFETCH(QString, window);
        QFETCH(int, choice);
        QFETCH(QString, enabled);
        QFETCH(QString, title);
        QFETCH(QString, line);
        auto *w = open(window);
        choose(w, "TypeofReport", choice);
        // The frames are checked right after the choice, before Generate.
        QCOMPARE(frames(w), enabled);
        click(w, "Cmd_generate");
        QVERIFY(w->isViewing());
        const QStringList text = shownText(w);
        // A report with three lines or fewer fails here with the recorded messages, before the
        // line lookups below.
        QVERIFY2(text.size() > 3, qPrintable(rec->texts().join('\n')));
        QCOMPARE(text.at(0), QStringLiteral("Orvane Test Company"));
        QCOMPARE(text.at(1), title);
        QVERIFY2(text.contains(line), qPrintable(text.join('\n')));
        QVERIFY(rec->messages.isEmpty());
        click(w, "cmdrepexit");
        QVERIFY(!w->isViewing());
        // Exit returns these windows to the first report. The employee window instead keeps the
        // chosen type.
        QCOMPARE(child<QComboBox>(w, "TypeofReport")->currentIndex(), 0);
    }

    // The parameters come from the lists and dates at the moment of Generate.
    void generateTakesTheChosenValues()
    {
        auto *w = open("frm_eff_rpts");
        // Index 2 is "Time Sheet for a Project". Project index 1 is Hermes, from the list Apollo,
        // Hermes, Zeus.
        choose(w, "TypeofReport", 2);
        choose(w, "cmb_project", 1);
        child<QDateEdit>(w, "dt_from")->setDate({2026, 3, 1});
        child<QDateEdit>(w, "dt_to")->setDate({2026, 3, 6});
        click(w, "Cmd_generate");
        QStringList text = shownText(w);
        // The heading shows the dates set after the choice, proving they are read when Generate is
        // clicked.
        QVERIFY2(text.contains("Project : Hermes    From 1 Mar 2026 to 6 Mar 2026"), qPrintable(text.join('\n')));
        QVERIFY(text.contains("Total effort  (3.00 person-days)  24.00"));
        click(w, "cmdrepexit");

        // The phase list is filled when its report is chosen.
        choose(w, "TypeofReport", 6);
        QCOMPARE(comboTexts(child<QComboBox>(w, "cmb_phase")), (QStringList{"Construction", "Design"}));
        choose(w, "cmb_phase", 1);
        click(w, "Cmd_generate");
        text = shownText(w);
        QVERIFY(text.contains("Phase : Design"));
        QVERIFY(text.contains("1  Apollo  1  1  1.25  0.16"));
        click(w, "cmdrepexit");

        // A second window opens while the effort window is still open. Index 2 is Employee
        // Productivity and employee index 1 is Bruno.
        auto *p = open("frm_productivity");
        choose(p, "TypeofReport", 2);
        choose(p, "cmb_emp", 1);
        click(p, "Cmd_generate");
        text = shownText(p);
        QVERIFY(text.contains("Employee : Bruno"));
        QVERIFY(text.contains("2  Screens  7  7.00  0.88  7.95"));
    }

    // Two employees share a name: the time sheet of the second one shows
    // the second's entries, not the first's.
    void timesheetOfTheSecondOfTwoNamesakes()
    {
        // The new namesake gets a 3.5-hour entry on 2 March, inside the 1–5 March range set below.
        const int second = program->addEmployee("Asha", "asha2", "x", "Team Member");
        addEntry(*program, "P1", second, "2026-03-02", "Vault", "C9", 3.5);
        auto *w = open("frm_eff_rpts");
        choose(w, "TypeofReport", 3);
        auto *employees = child<QComboBox>(w, "cmb_emp");
        QCOMPARE(comboTexts(employees).filter("Asha").size(), 2);
        // The list carries employee ids as item data, so `findData` picks the second Asha by id
        // where the name alone could not.
        choose(w, "cmb_emp", employees->findData(second));
        child<QDateEdit>(w, "dt_from")->setDate({2026, 3, 1});
        child<QDateEdit>(w, "dt_to")->setDate({2026, 3, 5});
        click(w, "Cmd_generate");
        const QStringList text = shownText(w);
        QVERIFY2(text.contains("Employee : Asha    From 1 Mar 2026 to 5 Mar 2026"), qPrintable(text.join('\n')));
        QVERIFY2(!text.filter("Vault  C9").isEmpty(), qPrintable(text.join('\n')));
        QVERIFY(text.filter("Billing  C1").isEmpty());
        QVERIFY(rec->messages.isEmpty());
    }

    // The windows bring the estimates up to date when they open. While that
    // fails, Generate tries again and shows no report; once it succeeds the
    // report shows.
    void failedConsolidationShowsNoReport_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("effort") << "frm_eff_rpts";
        QTest::newRow("defects") << "frm_def_reports";
        QTest::newRow("employees") << "frm_emp_reps";
    }
    void failedConsolidationShowsNoReport()
    {
        QFETCH(QString, window);
        // Consolidation keeps failing until the `full_disk` trigger is dropped below. Opening
        // raises the first message with `kFullDisk`.
        failConsolidation(*program);
        auto *w = open(window);
        QCOMPARE(rec->messages.size(), 1);
        QVERIFY2(rec->lastText().contains(kFullDisk), qPrintable(rec->lastText()));
        // Generate tries consolidation again, fails, adds a second message and shows no report.
        click(w, "Cmd_generate");
        QVERIFY(!w->isViewing());
        QCOMPARE(rec->messages.size(), 2);
        QVERIFY(rec->lastText().contains(kFullDisk));

        program->execReport("DROP TRIGGER full_disk");
        // With the trigger gone the retry succeeds. The report shows and the message count stays
        // at 2.
        click(w, "Cmd_generate");
        QVERIFY(w->isViewing());
        QCOMPARE(rec->messages.size(), 2);
    }

    // The defect window's effort fill serves other windows without the
    // window being loaded or shown.
    void defectEffortFillWithoutTheWindow()
    {
        // `instance` returns the window object without showing it. Setting `prjid` directly
        // supplies the project that the fill reads.
        auto *d = Windows::instance<frm_def_reports>(QStringLiteral("frm_def_reports"));
        d->prjid = QStringLiteral("P1");
        QVERIFY(d->fl_def_eff());
        QVERIFY(!d->isLoaded());
        QVERIFY(!d->isVisible());
        // The 10.5 hours match the "Total effort on resolving defects 10.50" line of the defect
        // windows' detailed report.
        QCOMPARE(program->scalarReport("SELECT sum(cmdr_hrs) FROM rptdrcm").toDouble(), 10.5);
    }
};

QTEST_MAIN(TestMetricReportWindows)
#include "tst_metric_report_windows.moc"

/*
 * Tests the employee reports window and the four fill functions behind it, using the employee
 * fixture and the March 2026 range. The fills `injectionLines`, `injectionLinesAll`,
 * `scheduleLines` and `scheduleLinesAll` are first called directly on the main database and
 * compared row by row. The window is then driven as a user would drive it: keyboard choices, the
 * enabling of its frames, Generate filling the print table and the viewer, Exit, and the messages
 * recorded in `rec`. The rendered templates are compared against golden text. `init` builds a
 * fresh program for each slot and `cleanup` clears the window registry, so no slot sees another's
 * windows or rows.
 */
#include "app/framework/windows.h"
#include "app/mdi_timesheet.h"
#include "employeefixture.h"
#include "metrics/printtable.h"
#include "registerfixture.h"
#include "reports/employeefills.h"
#include "reports/frm_emp_reps.h"
#include "reports/reportwindows.h"
#include "reportview/engine/reportdocument.h"
#include "reportview/reportviewer.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

using Lines = QList<QStringList>;

namespace {
// The range most slots pass; every date in the schedule expectations falls inside it, and
// `kTo.addDays(1)` used as From gives a range whose start lies after its end.
const QDate kFrom(2026, 3, 1);
const QDate kTo(2026, 3, 31);
const QString N; // an empty cell
} // namespace

// Each slot works on the `program` and `rec` that `start` sets up in `init`. The helpers `child`,
// `click`, `comboTexts` and the fill functions are called here as free functions.
class TestEmployeeReports : public FreshProgramTest {
    Q_OBJECT

    frm_emp_reps *open()
    {
        // Opens the window through the registry by name, as the menu does, so
        // `registerReportCatalogueWindows` must already have run in `init`.
        auto *w = qobject_cast<frm_emp_reps *>(Windows::show(QStringLiteral("frm_emp_reps")));
        w->resize(1200, 800);
        return w;
    }
    // On a missing entry, `QVERIFY2` fails with the text and leaves this helper, so the combo
    // stays where it was.
    static void choose(QWidget *w, const QString &list, const QString &text)
    {
        auto *box = child<QComboBox>(w, list);
        const int index = box->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        box->setFocus();
        // Moves one key press at a time, as a user does, so handlers bound to a user's choice run;
        // a plain `setCurrentIndex` would skip them (see `sharedName`). From index 0 to index 3
        // this is three Down presses. A target equal to the current index presses nothing.
        while (box->currentIndex() < index)
            QTest::keyClick(box, Qt::Key_Down);
        while (box->currentIndex() > index)
            QTest::keyClick(box, Qt::Key_Up);
    }
    static void setRange(QWidget *w, const QDate &from, const QDate &to)
    {
        child<QDateEdit>(w, "dt_from")->setDate(from);
        child<QDateEdit>(w, "dt_to")->setDate(to);
    }
    static QStringList shownText(frm_emp_reps *w)
    {
        // Before any Generate there may be no document; the `doc &&` check then ends the loop at
        // once and the result is empty. Otherwise the lines of every page are joined in page
        // order.
        const auto *doc = w->viewer()->document();
        QStringList lines;
        for (int p = 0; doc && p < doc->pageCount(); ++p)
            lines += doc->pageText(p);
        return lines;
    }
    // The rows that Generate writes into the report database's print table.
    Lines printTable() { return readPrintTable(program->reportDb()).value(); }

private slots:
    void init()
    {
        // The slot logs in as Asha with the Administrator role before the fixtures load. The
        // templates are copied and the windows registered last, because `open()` needs both.
        start(QStringLiteral("Asha"), QStringLiteral("ASHA"), 1, QStringLiteral("Administrator"));
        addEmployeeFixture(*program);
        copyReportTemplates(*program);
        registerReportCatalogueWindows();
    }
    void cleanup()
    {
        // Clears the registry so the next slot's `open()` gets a new window rather than one left
        // over from this slot.
        Windows::reset();
        finish();
    }

    // One employee's sizes are summed per attribute, and a time entry on a
    // module and component that two elements share counts once; entries of
    // any date count; attributes without hours are left out.
    void injectionOfOneEmployee_data()
    {
        QTest::addColumn<qint64>("empid");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<Lines>("expected");
        // Employee 1's one Simple line totals size 17 and 9.5 hours. Employee 40000 has no hours,
        // so no line. The last row uses employee 1 again: any data is dropped once From lies after
        // To.
        QTest::newRow("two elements of one component") << qint64(1) << kFrom << Lines{{"Simple", " 17", " 9.5"}};
        QTest::newRow("project gone") << qint64(2) << kFrom << Lines{{"Complex", " 3", " 2"}};
        QTest::newRow("no hours") << qint64(40000) << kFrom << Lines{};
        QTest::newRow("from after to") << qint64(1) << kTo.addDays(1) << Lines{};
    }
    void injectionOfOneEmployee()
    {
        QFETCH(qint64, empid);
        QFETCH(QDate, from);
        QFETCH(Lines, expected);
        // The result is checked with `ok()` before `value()` is compared, so a query error shows
        // as its own failure.
        const auto lines = injectionLines(program->mainDb(), empid, from, kTo);
        QVERIFY(lines.ok());
        QCOMPARE(lines.value(), expected);
    }

    // All employees: only the chosen attribute (not every one sorting after
    // it); a size of 0 drops the line even with hours, no hours keep it.
    void injectionOfAllEmployees_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<Lines>("expected");
        QTest::newRow("Simple") << "Simple" << Lines{{"Asha", "Simple", " 17", " 9.5"}};
        QTest::newRow("Complex alone") << "Complex" << Lines{{"Bruno", "Complex", " 3", " 2"}};
        // Dara's Average line has size 4 and an empty hours cell: no hours keeps the line, where a
        // size of 0 would drop it.
        QTest::newRow("size 0, no hours") << "Average" << Lines{{"Dara", "Average", " 4", N}};
    }
    void injectionOfAllEmployees()
    {
        QFETCH(QString, attribute);
        QFETCH(Lines, expected);
        const auto lines = injectionLinesAll(program->mainDb(), attribute, kFrom, kTo);
        QVERIFY(lines.ok());
        QCOMPARE(lines.value(), expected);
    }

    // The stages one employee finished in the range: on the planned day and
    // before it on time, after it or without a planned end not; unfinished
    // and out-of-range stages left out; work elements, change requests,
    // defects in that order.
    void scheduleOfOneEmployee_data()
    {
        QTest::addColumn<qint64>("empid");
        QTest::addColumn<Lines>("expected");
        // Cells run: stage, project, item, attribute, size or change type, two start dates,
        // planned end, actual end, and on time. For example, Tax Rules was planned to end
        // 2026-03-10 and ended 2026-03-11, so it reads "No". Invoice Screen was planned for
        // 2026-03-25 and ended 2026-03-20, so it reads "Yes". The Unit Testing row has no planned
        // end, which also gives "No".
        QTest::newRow("Asha") << qint64(1) << Lines{
            {"Construction", "Apollo", "Invoice Screen", "Simple", "10", "2026-03-02", "2026-03-02", "2026-03-10",
             "2026-03-10", "Yes"},
            {"Construction", "Apollo", "Tax Rules", "Simple", "5", "2026-03-03", "2026-03-04", "2026-03-10",
             "2026-03-11", "No"},
            {"Construction", "Apollo", "Invoice Screen", "Simple", "2", "2026-03-18", "2026-03-18", "2026-03-25",
             "2026-03-20", "Yes"},
            {"Unit Testing", "Apollo", "Tax Rules", "Simple", "5", N, "2026-03-14", N, "2026-03-15", "No"},
            {"Analysis", "Apollo", "CR-01", "Medium", "Scope Addition", "2026-03-02", "2026-03-02", "2026-03-04",
             "2026-03-03", "Yes"},
            {"Fixing", "Apollo", "CR-02", "Simple", "Design Change", "2026-03-05", "2026-03-06", "2026-03-10",
             "2026-03-12", "No"},
            {"Review", "Apollo", "Invoice Screen", "Simple", "10", "2026-03-13", "2026-03-13", "2026-03-14",
             "2026-03-14", "Yes"}};
        // Bruno's stages span two projects, PX and Apollo, so the fill is limited by employee and
        // not by project.
        QTest::newRow("Bruno") << qint64(2) << Lines{
            {"Construction", "PX", "Scheduler", "Complex", "3", "2026-03-01", "2026-03-01", "2026-03-06", "2026-03-05",
             "Yes"},
            {"Review", "Apollo", "Invoice Screen", "Simple", "10", "2026-03-11", "2026-03-11", "2026-03-12",
             "2026-03-11", "Yes"}};
        // Employee 99 has no finished stages, and the fill returns an empty list rather than an
        // error.
        QTest::newRow("nothing finished") << qint64(99) << Lines{};
    }
    void scheduleOfOneEmployee()
    {
        QFETCH(qint64, empid);
        QFETCH(Lines, expected);
        const auto lines = scheduleLines(program->mainDb(), empid, kFrom, kTo);
        QVERIFY(lines.ok());
        QCOMPARE(lines.value(), expected);
    }

    // Three lines per employee, each counting that employee's stages alone.
    void scheduleOfAllEmployees()
    {
        // Eight count cells follow the group and name, giving ten cells per line.
        const QStringList zeros{"0", "0", "0", "0", "0", "0", "0", "0"};
        const auto lines = scheduleLinesAll(program->mainDb(), kFrom, kTo);
        QVERIFY(lines.ok());
        // The 12 lines are three groups times four employees. Asha's Construction "3", "2" agrees
        // with her three Construction rows in `scheduleOfOneEmployee`, two of them marked "Yes".
        QCOMPARE(lines.value(),
                 (Lines{QStringList{"Construction", "Asha", "3", "2", "0", "0", "1", "0", "0", "0"},
                        QStringList{"Construction", "Bruno", "1", "1", "1", "1", "0", "0", "0", "0"},
                        QStringList{"Construction", "Chen", "1", "0", "0", "0", "0", "0", "0", "0"},
                        QStringList{"Construction", "Dara", "1", "1", "0", "0", "0", "0", "0", "0"},
                        QStringList{"Defect Resolution", "Asha", "0", "0", "0", "0", "1", "1", "0", "0"},
                        QStringList{"Defect Resolution", "Bruno"} + zeros,
                        QStringList{"Defect Resolution", "Chen"} + zeros,
                        QStringList{"Defect Resolution", "Dara"} + zeros,
                        QStringList{"Change Resolution", "Asha", "1", "1", "1", "0", "0", "0", "0", "0"},
                        QStringList{"Change Resolution", "Bruno"} + zeros,
                        QStringList{"Change Resolution", "Chen"} + zeros,
                        QStringList{"Change Resolution", "Dara"} + zeros}));
        // Unlike `scheduleLines`, an empty range still yields all 12 lines, each with zero counts.
        const auto none = scheduleLinesAll(program->mainDb(), kTo.addDays(1), kTo);
        QCOMPARE(none.value().size(), 12);
        QCOMPARE(none.value().at(0), (QStringList{"Construction", "Asha"} + zeros));
    }

    // Load chooses "Defect Injection Rate" and "All": employee, attribute and
    // dates usable (last 30 days), project never.
    void loadState()
    {
        // Adds a component whose attribute is only spaces. The attribute list below must still
        // hold just Average, Complex and Simple.
        program->execMain("INSERT INTO tqvzv_pro_component (fqv_wbs_id, fqv_wbs_module, fqv_wbs_com_name, "
                          "fqv_wbs_com_act_attribute) VALUES ('P1', 'M', 'Blank', '  ')");
        auto *w = open();
        QCOMPARE(w->windowTitle(), QStringLiteral("Employee Reports"));
        QCOMPARE(comboTexts(child<QComboBox>(w, "TypeofReport")), (QStringList{"Defect Injection Rate", "Schedule"}));
        QCOMPARE(child<QComboBox>(w, "TypeofReport")->currentText(), QStringLiteral("Defect Injection Rate"));
        QCOMPARE(comboTexts(child<QComboBox>(w, "cmb_emp")), (QStringList{"All", "Asha", "Bruno", "Chen", "Dara"}));
        QCOMPARE(comboTexts(child<QComboBox>(w, "cmb_phase")), (QStringList{"Average", "Complex", "Simple"}));
        // The project list is filled and shows Apollo even though its frame is disabled.
        QCOMPARE(child<QComboBox>(w, "cmb_project")->currentText(), QStringLiteral("Apollo"));
        QVERIFY(child<QGroupBox>(w, "frm_emp")->isEnabled());
        QVERIFY(child<QGroupBox>(w, "frm_phase")->isEnabled());
        QVERIFY(child<QGroupBox>(w, "frm_dates")->isEnabled());
        QVERIFY(!child<QGroupBox>(w, "frm_prj")->isEnabled());
        QCOMPARE(child<QGroupBox>(w, "frm_dates")->title(), QStringLiteral("Work Completion Dates"));
        QCOMPARE(child<QGroupBox>(w, "frm_phase")->title(), QStringLiteral("Attribute"));
        QCOMPARE(child<QDateEdit>(w, "dt_to")->date(), QDate::currentDate());
        // The dates are relative to today, so this check holds whatever day the test runs.
        QCOMPARE(child<QDateEdit>(w, "dt_from")->date(), QDate::currentDate().addDays(-30));
        QVERIFY(child<QPushButton>(w, "Cmd_generate")->isEnabled());
    }

    // The employee frames stand first here: Tab reads them in the order
    // they are shown, row by row.
    void tabFollowsTheFrames()
    {
        auto *w = open();
        const QStringList controls{"TypeofReport", "cmb_emp", "cmb_phase", "cmb_project",
                                   "dt_from",      "dt_to",   "Cmd_generate"};
        QStringList visited;
        // Walks the focus chain from the report type and records each listed control the first
        // time it is met. Labels and frames are skipped by the `contains` check. The loop stops
        // once all seven are seen or the chain wraps back to the start.
        for (QWidget *c = child(w, "TypeofReport"); visited.size() < controls.size(); c = c->nextInFocusChain()) {
            if (controls.contains(c->objectName()) && !visited.contains(c->objectName()))
                visited.append(c->objectName());
            if (c->nextInFocusChain() == child(w, "TypeofReport"))
                break;
        }
        QCOMPARE(visited, controls);
    }

    // The frames after each step: the type sets them, the employee choice
    // then decides the attribute; a type chosen after an employee keeps the
    // type's own setting until the employee list is clicked again.
    void enablingRules_data()
    {
        QTest::addColumn<QStringList>("steps"); // "type:X" or "emp:X", in order
        QTest::addColumn<bool>("dates");
        QTest::addColumn<bool>("attribute");
        // "All" is already current at load, so the row first moves to Asha and then back. Choosing
        // the current entry presses no key and would run no handler.
        QTest::newRow("injection, All") << QStringList{"emp:Asha", "emp:All"} << true << true;
        QTest::newRow("injection, one") << QStringList{"emp:Asha"} << true << false;
        QTest::newRow("schedule, All") << QStringList{"type:Schedule"} << true << false;
        QTest::newRow("schedule, one") << QStringList{"type:Schedule", "emp:Bruno"} << true << false;
        // Switching back to injection after Schedule disables both dates and attribute. Only a
        // later employee choice, as in the next row, restores them.
        QTest::newRow("injection after schedule")
            << QStringList{"type:Schedule", "type:Defect Injection Rate"} << false << false;
        QTest::newRow("then All clicked again")
            << QStringList{"type:Schedule", "type:Defect Injection Rate", "emp:Asha", "emp:All"} << true << true;
    }
    void enablingRules()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, dates);
        QFETCH(bool, attribute);
        auto *w = open();
        for (const QString &step : steps)
            choose(w, step.startsWith("type:") ? "TypeofReport" : "cmb_emp", step.section(u':', 1));
        QCOMPARE(child<QGroupBox>(w, "frm_dates")->isEnabled(), dates);
        QCOMPARE(child<QGroupBox>(w, "frm_phase")->isEnabled(), attribute);
        QVERIFY(!child<QGroupBox>(w, "frm_prj")->isEnabled());
        QVERIFY(child<QGroupBox>(w, "frm_emp")->isEnabled());
        QVERIFY(child<QPushButton>(w, "Cmd_generate")->isEnabled());
    }

    // Each report of the window for one employee and for all: the fill in
    // the print table, the report in the viewer, Exit keeping the type.
    void generateReports_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("employee");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<int>("printLines");
        QTest::addColumn<QStringList>("shown");
        // An empty attribute leaves `cmb_phase` untouched. The print line counts agree with the
        // fill tests: one injection line, Bruno's two schedule rows, and the 12 lines of all
        // employees.
        QTest::newRow("injection, one") << "Defect Injection Rate" << "Asha" << "" << 1
                                        << QStringList{"Employee : Asha", "Simple  17  9.50  1.19  0.56  14.32"};
        QTest::newRow("injection, all") << "Defect Injection Rate" << "All" << "Complex" << 1
                                        << QStringList{"Attribute : Complex", "Bruno  3  2.00  0.25  0.67  12.00"};
        QTest::newRow("schedule, one") << "Schedule" << "Bruno" << "" << 2
                                       << QStringList{"Employee : Bruno", "Stages completed: 2    On time: 2    Late: 0  On time: 100.00 %"};
        QTest::newRow("schedule, all") << "Schedule" << "All" << "" << 12
                                       << QStringList{"Work Elements", "Defects", "Change Requests"};
    }
    void generateReports()
    {
        QFETCH(QString, type);
        QFETCH(QString, employee);
        QFETCH(QString, attribute);
        QFETCH(int, printLines);
        QFETCH(QStringList, shown);
        auto *w = open();
        setRange(w, kFrom, kTo);
        choose(w, "TypeofReport", type);
        choose(w, "cmb_emp", employee);
        if (!attribute.isEmpty())
            choose(w, "cmb_phase", attribute);
        click(w, "Cmd_generate");
        // Any message raised during Generate fails the row, and the last message is shown.
        QVERIFY2(rec->messages.isEmpty(), qPrintable(rec->lastText()));
        QCOMPARE(printTable().size(), printLines);
        QVERIFY(w->isViewing());
        const QStringList lines = shownText(w);
        for (const QString &line : shown)
            QVERIFY2(lines.contains(line), qPrintable(lines.join(u'\n')));
        // Exit leaves the viewer but keeps the chosen type. The metric windows' test instead
        // expects index 0 after Exit.
        click(w, "cmdrepexit");
        QVERIFY(!w->isViewing());
        QCOMPARE(child<QComboBox>(w, "TypeofReport")->currentText(), type);
    }

    // "Schedule" of one employee with nothing finished: the message, no
    // report; the same for From later than To.
    void scheduleWithoutData()
    {
        auto *w = open();
        choose(w, "TypeofReport", "Schedule");
        choose(w, "cmb_emp", "Dara");
        // An April range holds nothing for Dara, so Generate raises `kNoDataToShow` and shows no
        // report.
        setRange(w, QDate(2026, 4, 1), QDate(2026, 4, 30));
        click(w, "Cmd_generate");
        QCOMPARE(rec->texts(), QStringList{kNoDataToShow});
        QVERIFY(!w->isViewing());
        // From later than To with Asha gives the same message. The recorded texts accumulate,
        // hence two entries.
        setRange(w, kTo, kFrom);
        choose(w, "cmb_emp", "Asha");
        click(w, "Cmd_generate");
        QCOMPARE(rec->texts(), (QStringList{kNoDataToShow, kNoDataToShow}));
        QVERIFY(!w->isViewing());
    }

    // Two employees of one name are both listed; the second chosen is the
    // one reported.
    void sharedName()
    {
        // The new employee 9 shares the name Asha with employee 1.
        program->execMain("INSERT INTO emptable (empid, ename, userid, status) VALUES (9, 'Asha', 'asha2', 'A')");
        auto *w = open();
        auto *employees = child<QComboBox>(w, "cmb_emp");
        QCOMPARE(comboTexts(employees).count(QStringLiteral("Asha")), 2);
        const int second = comboTexts(employees).lastIndexOf(QStringLiteral("Asha"));
        employees->setCurrentIndex(second);
        // `setCurrentIndex` does not emit `activated`, so it is emitted by hand to run the
        // window's employee handler.
        emit employees->activated(second);
        // The id follows the list position, not the name: the second Asha gives 9, not 1.
        QCOMPARE(w->chosenEmployeeId(), std::optional<qint64>(9));
    }

    // A listed name whose employee has gone reports nobody: a message
    // instead of the employee chosen before.
    void vanishedEmployee()
    {
        auto *w = open();
        setRange(w, kFrom, kTo);
        choose(w, "cmb_emp", "Asha");
        QCOMPARE(w->chosenEmployeeId(), std::optional<qint64>(1));
        // Bruno is deleted after the list was filled, so the combo still offers him.
        program->execMain("DELETE FROM emptable WHERE ename = 'Bruno'");
        choose(w, "cmb_emp", "Bruno");
        QCOMPARE(w->chosenEmployeeId(), std::nullopt);
        // This marker row lets the test show that the failed Generate left the print table as it
        // was.
        program->execReport("INSERT INTO tbl_prj_status (field1) VALUES ('kept')");
        click(w, "Cmd_generate");
        QCOMPARE(rec->texts(), QStringList{kEmployeeNotFound});
        QVERIFY(!w->isViewing());
        QCOMPARE(printTable(), (Lines{{"kept"}}));
    }

    // The Reports menu entry shows the window.
    void reportsMenuShowsTheWindow()
    {
        // Builds the real main frame so the menu action is found by object name and triggered as a
        // user would.
        MDI_TimeSheet frame;
        frame.show();
        QAction *entry = frame.findChild<QAction *>(QStringLiteral("mnuEmpRpts"));
        QVERIFY(entry->isEnabled());
        entry->trigger();
        auto *w = Windows::find<frm_emp_reps>(QStringLiteral("frm_emp_reps"));
        QVERIFY(w && w->isLoaded());
    }

    // Each template over its fill, against its expected page text.
    void templatePages_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QStringList>("parameters");
        QTest::newRow("rpt_emp_prod_one") << "rpt_emp_prod_one" << QStringList{"Orvane Test Company", "Asha"};
        QTest::newRow("rpt_emp_prod_all")
            << "rpt_emp_prod_all" << QStringList{"Orvane Test Company", "2026-03-01", "2026-03-31", "Simple"};
        QTest::newRow("rpt_emp_sch_one")
            << "rpt_emp_sch_one" << QStringList{"Orvane Test Company", "Asha", "2026-03-01", "2026-03-31"};
        QTest::newRow("rpt_emp_sch_all")
            << "rpt_emp_sch_all" << QStringList{"Orvane Test Company", "2026-03-01", "2026-03-31"};
    }
    void templatePages()
    {
        QFETCH(QString, templateName);
        QFETCH(QStringList, parameters);
        const QSqlDatabase db = program->mainDb();
        // Each template gets the fill it is built on, with the same arguments as the fill tests
        // above.
        const DbResult<QList<EmployeeLine>> lines =
            templateName == "rpt_emp_prod_one"   ? injectionLines(db, 1, kFrom, kTo)
            : templateName == "rpt_emp_prod_all" ? injectionLinesAll(db, "Simple", kFrom, kTo)
            : templateName == "rpt_emp_sch_one"  ? scheduleLines(db, 1, kFrom, kTo)
                                                 : scheduleLinesAll(db, kFrom, kTo);
        QVERIFY(lines.ok());
        QVERIFY(fillPrintTable(program->reportDb(), lines.value()).ok());
        // A fixed `--today` keeps the printed date equal to the golden text. `--text` makes the
        // renderer also return page text beside the PDF.
        QStringList args{"--text", "-o", program->path() + "/" + templateName + ".pdf", "--report",
                         program->path() + "/orvreps.db", "--today", "2026-05-04"};
        for (const QString &p : parameters)
            args << "--param" << p;
        // `renderReport` runs the renderer named by `ORVANE_RENDER`; the result must finish and
        // exit 0, and the renderer's errors are shown otherwise.
        const RenderedReport render = renderReport(ORVANE_RENDER, templateName + ".rpt", args);
        QVERIFY(render.finished);
        QVERIFY2(render.exitCode == 0, render.errors.constData());
        QFile expected(qEnvironmentVariable("ORVANE_SOURCE_DIR") + "/tests/reports/golden/" + templateName + ".txt");
        // When the golden file is missing, the failure prints the rendered text so the file can be
        // written from it.
        QVERIFY2(expected.open(QIODevice::ReadOnly), qPrintable(render.text));
        QCOMPARE(render.text, QString::fromUtf8(expected.readAll()));
        // Besides the text, the PDF must have been written with real content.
        QVERIFY(QFileInfo(program->path() + "/" + templateName + ".pdf").size() > 1000);
    }
};

QTEST_MAIN(TestEmployeeReports)
#include "tst_employee_reports.moc"

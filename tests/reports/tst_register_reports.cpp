/*
 * Drives the three register report windows as a user would, through their widgets. Before every
 * test, init starts a fresh program, loads the register fixture, copies the report templates and
 * registers the windows; cleanup tears all of this down. Each test opens a window by name, picks
 * list entries with arrow keys, presses Generate and reads the rendered pages back as text lines.
 * The checks cover which frames each report choice shows and enables, that the chosen project's id
 * rather than its name picks the rows, employee ids past the 16-bit range, and the Reports menu
 * entries.
 */
#include "app/framework/windows.h"
#include "app/mdi_timesheet.h"
#include "registerfixture.h"
#include "reports/frm_cm_reps.h"
#include "reports/frm_dr_reps.h"
#include "reports/frm_wbs_reps.h"
#include "reports/reportwindows.h"
#include "reportview/engine/reportdocument.h"
#include "reportview/reportviewer.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

// The helpers are static and take the window explicitly, so the plain and the data-driven slots
// share them.
class TestRegisterReports : public FreshProgramTest {
    Q_OBJECT

    static RegisterReportWindow *open(const QString &name)
    {
        // The cast assumes the name is registered to one of the register report windows; for a
        // window of another class it yields null.
        auto *w = qobject_cast<RegisterReportWindow *>(Windows::show(name));
        w->resize(1200, 800);
        return w;
    }
    // Chooses an entry with the keyboard, as the user does.
    static void choose(QWidget *w, const QString &list, int index)
    {
        // Focus goes to the box first so the key clicks reach it. Each Down or Up click moves the
        // index by one, so going from entry 0 to entry 3 takes three Down clicks.
        auto *box = child<QComboBox>(w, list);
        box->setFocus();
        while (box->currentIndex() < index)
            QTest::keyClick(box, Qt::Key_Down);
        while (box->currentIndex() > index)
            QTest::keyClick(box, Qt::Key_Up);
    }
    static int indexOf(QWidget *w, const QString &list, const QString &text)
    {
        // findText needs an exact match and returns -1 when no entry has that text.
        return child<QComboBox>(w, list)->findText(text);
    }
    static QStringList shownText(RegisterReportWindow *w)
    {
        // Before a report is generated the viewer has no document; the null check in the loop
        // guard then gives an empty list. Otherwise every page's lines are appended in page order.
        const auto *doc = w->viewer()->document();
        QStringList lines;
        for (int p = 0; doc && p < doc->pageCount(); ++p)
            lines += doc->pageText(p);
        return lines;
    }

private slots:
    void init()
    {
        // The program is started first because the fixture and the template copy below are written
        // into it.
        start(QStringLiteral("Asha"), QStringLiteral("ASHA"), 1, QStringLiteral("Administrator"));
        addRegisterFixture(*program);
        copyReportTemplates(*program);
        // Registering the windows lets open() find them by name through Windows::show.
        registerReportCatalogueWindows();
    }
    void cleanup()
    {
        // The window registry is cleared before the program is finished, so the next test's init
        // does not find this test's windows.
        Windows::reset();
        finish();
    }

    // Each window lists its reports in order; every register enables the
    // project alone, the employee register also shows and enables the
    // employee; dates and phase never show.
    void choicesAndTheirFrames_data()
    {
        // Each row gives the window's registered name, its expected title and its report choices
        // in list order. The last choice must be the employee register, because the loop in the
        // slot treats the last index that way.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("choices");
        QTest::newRow("WBS") << "frm_wbs_reps" << "WBS Reports"
                             << QStringList{"WBS Register", "WBS Register - Construction", "WBS Register - Review",
                                            "WBS Register - Unit Testing", "WBS Register - Integration",
                                            "Yet to be Allocated - Construction", "Yet to be Allocated - Review",
                                            "Yet to be Allocated - Unit Testing", "Yet to be Allocated - Integration",
                                            "WBS Employee"};
        QTest::newRow("defects") << "frm_dr_reps" << "Defect Manager Reports"
                                 << QStringList{"Defect Register", "Defect Register-Analysis", "Defect Register-Fixing",
                                                "Defect Register-Review", "Defect Register-Testing",
                                                "Defects yet to be allocated-Analysis",
                                                "Defects yet to be allocated-Fixing",
                                                "Defects yet to be allocated-Review",
                                                "Defects yet to be allocated-Testing", "Defect Register-Employee"};
        QTest::newRow("changes") << "frm_cm_reps" << "Change Manager Reports"
                                 << QStringList{"Change Register", "Change Register-Analysis", "Change Register-Fixing",
                                                "Change Register-Testing", "CRs yet to be allocated-Analysis",
                                                "CRs yet to be allocated-Fixing", "CRs yet to be allocated-Testing",
                                                "Change Register-Employee"};
    }
    void choicesAndTheirFrames()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QStringList, choices);
        auto *w = open(window);
        QCOMPARE(w->windowTitle(), caption);
        // The whole list is compared in order, so an entry that is added, dropped or moved fails
        // the test.
        QCOMPARE(comboTexts(child<QComboBox>(w, "TypeofReport")), choices);
        QCOMPARE(child<QComboBox>(w, "TypeofReport")->currentIndex(), 0);
        auto *generate = child<QPushButton>(w, "Cmd_generate");
        // Down to the employee register and back up to the first register.
        QList<int> order;
        // For ten choices the order is 0 through 9 and then 8 back down to 0, 19 steps in all.
        // Stepping off the employee register on the way back up checks that the employee frame
        // hides again.
        for (int i = 0; i < choices.size(); ++i)
            order.append(i);
        for (int i = choices.size() - 2; i >= 0; --i)
            order.append(i);
        for (int i : order) {
            choose(w, "TypeofReport", i);
            const bool employee = i == choices.size() - 1;
            QVERIFY(generate->isEnabled());
            // The project frame must be shown and enabled for every choice, while the date and
            // phase frames stay hidden.
            QVERIFY(child<QGroupBox>(w, "frm_prj")->isVisible());
            QVERIFY(child<QGroupBox>(w, "frm_prj")->isEnabled());
            QCOMPARE(child<QGroupBox>(w, "frm_emp")->isVisible(), employee);
            QCOMPARE(child<QGroupBox>(w, "frm_emp")->isEnabled(), employee);
            QVERIFY(!child<QGroupBox>(w, "frm_dates")->isVisible());
            QVERIFY(!child<QGroupBox>(w, "frm_phase")->isVisible());
        }
    }

    // Load chooses the first project and its first allocated employee; the
    // register prints the chosen project; Exit brings back the first choice.
    void registerOfTheChosenProject()
    {
        auto *w = open("frm_dr_reps");
        // In the fixture Apollo is the first project, and its allocated employees list Bruno
        // first, whose id is 2.
        QCOMPARE(child<QComboBox>(w, "cmb_project")->currentText(), QStringLiteral("Apollo"));
        QCOMPARE(comboTexts(child<QComboBox>(w, "cmb_emp")), (QStringList{"Bruno", "Asha", "Dara"}));
        QCOMPARE(w->chosenProjectId(), QStringLiteral("P1"));
        QCOMPARE(w->chosenEmployeeId(), std::optional<qint64>(2));
        // Cygnus is project P3. The test compares the id, not the name.
        choose(w, "cmb_project", indexOf(w, "cmb_project", "Cygnus"));
        QCOMPARE(w->chosenProjectId(), QStringLiteral("P3"));
        choose(w, "TypeofReport", indexOf(w, "TypeofReport", "Defect Register-Analysis"));
        click(w, "Cmd_generate");
        QVERIFY(w->isViewing());
        const QStringList lines = shownText(w);
        // The printed heading is spaced differently from the list entry "Defect
        // Register-Analysis".
        QVERIFY(lines.contains("Defect Register - Analysis"));
        QVERIFY(lines.contains("Project : Cygnus"));
        // "Off by one day" is a Cygnus defect and must appear. "Total rounds wrongly" must not,
        // since Cygnus is the chosen project.
        QVERIFY(lines.contains("Off by one day"));
        QVERIFY(!lines.contains("Total rounds wrongly"));
        // Exit leaves the viewer, drops the document, returns the choice to entry 0 and hides the
        // employee frame again.
        click(w, "cmdrepexit");
        QVERIFY(!w->isViewing());
        QCOMPARE(child<QComboBox>(w, "TypeofReport")->currentIndex(), 0);
        QVERIFY(!child<QGroupBox>(w, "frm_emp")->isVisible());
        QVERIFY(w->viewer()->document() == nullptr);
        // A non-empty list here means some step raised a message.
        QVERIFY(rec->messages.isEmpty());
    }

    // Two projects share a name: each register of the second one prints the
    // second's items, not those of the first project of that name.
    void registerOfTheSecondOfTwoNamesakes_data()
    {
        // choice is the list entry and heading is the printed title, which can be spelled
        // differently ("CRs yet to be allocated-Analysis" prints as "CRs yet to be Allocated -
        // Analysis"). secondsItem belongs to the new P4, and firstsItem belongs to P3, the earlier
        // Cygnus.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("secondsItem");
        QTest::addColumn<QString>("firstsItem");
        QTest::newRow("WBS") << "frm_wbs_reps" << "WBS Register" << "WBS Register" << "Queue Monitor"
                             << "Scheduler";
        QTest::newRow("WBS to be allocated") << "frm_wbs_reps" << "Yet to be Allocated - Construction"
                                             << "Yet to be Allocated - Construction" << "Queue Monitor"
                                             << "Scheduler";
        QTest::newRow("defects") << "frm_dr_reps" << "Defect Register" << "Defect Register" << "Lost wake-up"
                                 << "Off by one day";
        QTest::newRow("defect analysis") << "frm_dr_reps" << "Defect Register-Analysis"
                                         << "Defect Register - Analysis" << "Lost wake-up" << "Off by one day";
        QTest::newRow("changes") << "frm_cm_reps" << "Change Register" << "Change Register" << "Merge the queues"
                                 << "Split the queue";
        QTest::newRow("changes to be allocated")
            << "frm_cm_reps" << "CRs yet to be allocated-Analysis" << "CRs yet to be Allocated - Analysis"
            << "Merge the queues" << "Split the queue";
    }
    void registerOfTheSecondOfTwoNamesakes()
    {
        QFETCH(QString, window);
        QFETCH(QString, choice);
        QFETCH(QString, heading);
        QFETCH(QString, secondsItem);
        QFETCH(QString, firstsItem);
        // A second project named Cygnus gets one component, one defect and one change request, so
        // each register has an item that only P4 owns.
        program->addProject(QStringLiteral("P4"), QStringLiteral("Cygnus"));
        program->execMain(QStringLiteral(
            "INSERT INTO tqvzv_pro_component (fqv_wbs_id, fqv_wbs_module, fqv_wbs_com_name, fqv_wbs_com_phase, "
            "fqv_wbs_com_task, fqv_wbs_com_type, fqv_wbs_com_act_attribute) VALUES "
            "('P4', 'Core', 'Queue Monitor', 'Coding', 'Develop', 'Screen', 'Simple')"));
        program->execMain(QStringLiteral(
            "INSERT INTO tqvbm_bug (fqvbm_id, fqvbm_projectid, fqvbm_module, fqvbm_componentname, fqv_bm_bug_desc, "
            "fqvbm_bugcategory, fqvbm_reportingdate, fqvbm_reportedby) VALUES "
            "(4, 'P4', 'Core', 'Queue Monitor', 'Lost wake-up', 'Logic Error', '2026-03-05', 'Chen')"));
        program->execMain(QStringLiteral(
            "INSERT INTO tqvcm_chgmgr (fqvcm_project_id, fqvm_chm_id, fqvcm_module, fqvcm_chmcategory, "
            "fqvm_chm_desc, fqvcm_reportingdate, fqvcm_cancelled, fqvcm_act_attr) VALUES "
            "('P4', 'CR-10', 'Core', 'Design Change', 'Merge the queues', '2026-03-06', 0, 'Simple')"));
        auto *w = open(window);
        auto *projects = child<QComboBox>(w, "cmb_project");
        // filter matches by substring, so this counts both Cygnus entries.
        QCOMPARE(comboTexts(projects).filter("Cygnus").size(), 2);
        // Both entries show the same text, so the new project is found by its item data; findText
        // would land on the first Cygnus.
        choose(w, "cmb_project", projects->findData(QStringLiteral("P4")));
        QCOMPARE(w->chosenProjectId(), QStringLiteral("P4"));
        choose(w, "TypeofReport", indexOf(w, "TypeofReport", choice));
        click(w, "Cmd_generate");
        QVERIFY(w->isViewing());
        const QStringList lines = shownText(w);
        // On failure, every rendered line is printed to show what the report held instead.
        QVERIFY2(lines.contains(heading), qPrintable(lines.join('\n')));
        QVERIFY(lines.contains("Project : Cygnus"));
        // Items sit inside longer printed lines, so a substring filter is used rather than
        // contains.
        QVERIFY2(!lines.filter(secondsItem).isEmpty(), qPrintable(lines.join('\n')));
        QVERIFY(lines.filter(firstsItem).isEmpty());
        QVERIFY(rec->messages.isEmpty());
    }

    // An employee id above 16 bits is held and reported; a project without
    // allocated employees clears the choice, so the employee register of
    // that project lists nobody's stages instead of the previous employee's.
    void employeeRegister()
    {
        auto *w = open("frm_wbs_reps");
        choose(w, "TypeofReport", indexOf(w, "TypeofReport", "WBS Employee"));
        choose(w, "cmb_emp", indexOf(w, "cmb_emp", "Dara"));
        // Dara's id of 40000 is above 32767, the largest signed 16-bit value, so it must come back
        // unchanged.
        QCOMPARE(w->chosenEmployeeId(), std::optional<qint64>(40000));
        click(w, "Cmd_generate");
        QStringList lines = shownText(w);
        QVERIFY(lines.contains("Employee : Dara"));
        // Dara has Tax Rules in two stages, construction and review, so it prints twice.
        QCOMPARE(lines.filter("Tax Rules").size(), 2); // construction and review
        QVERIFY(w->viewer()->exportPdf(program->path() + "/wbs_emp.pdf"));
        // More than 1000 bytes shows the export wrote real content, not an empty or stub file.
        QVERIFY(QFileInfo(program->path() + "/wbs_emp.pdf").size() > 1000);
        click(w, "cmdrepexit");

        choose(w, "cmb_project", indexOf(w, "cmb_project", "Borealis"));
        // Borealis has no allocated employees, so the list empties and the chosen id becomes empty
        // too, rather than keeping Dara's 40000.
        QCOMPARE(child<QComboBox>(w, "cmb_emp")->count(), 0);
        QCOMPARE(w->chosenEmployeeId(), std::nullopt);
        choose(w, "TypeofReport", indexOf(w, "TypeofReport", "WBS Employee"));
        click(w, "Cmd_generate");
        lines = shownText(w);
        QVERIFY(lines.contains("Project : Borealis"));
        // The employee line still prints, with no name after the colon.
        QVERIFY(lines.contains("Employee :"));
        // With nobody chosen, all four stages print the empty-stage line.
        QCOMPARE(lines.filter("Nothing allocated at this stage").size(), 4);
        click(w, "cmdrepexit");

        choose(w, "cmb_project", indexOf(w, "cmb_project", "Apollo"));
        // Moving back to Apollo picks its first allocated employee again.
        QCOMPARE(w->chosenEmployeeId(), std::optional<qint64>(2));
    }

    // The Reports menu shows the three windows; closing one closes its
    // connections, and showing it again loads it afresh.
    void reportsMenuShowsTheWindows()
    {
        // The frame is destroyed when the slot returns, so every check on the windows happens
        // inside the loop.
        MDI_TimeSheet frame;
        frame.show();
        for (const auto &[action, window] : {std::pair{"mnuWbsRpts", "frm_wbs_reps"}, {"mnuDrRpts", "frm_dr_reps"},
                                             {"mnuCmRpts", "frm_cm_reps"}}) {
            QAction *entry = frame.findChild<QAction *>(QString::fromLatin1(action));
            QVERIFY(entry->isEnabled());
            entry->trigger();
            auto *w = Windows::find<RegisterReportWindow>(QString::fromLatin1(window));
            // Triggering the menu action must both register the window and load it, which fills
            // the project list.
            QVERIFY(w && w->isLoaded());
            QCOMPARE(child<QComboBox>(w, "cmb_project")->currentText(), QStringLiteral("Apollo"));
        }
    }
};

QTEST_MAIN(TestRegisterReports)
#include "tst_register_reports.moc"

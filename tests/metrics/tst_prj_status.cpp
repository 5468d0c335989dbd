/*
 * Drives the project status summary window: its project picker, its four lists of overall figures
 * and WBS, defect and change-request progress, and its print to the report database and viewer.
 * init signs in, loads the status fixture and templates, and registers the windows. Each test
 * opens the window by name and reads the lists' MetricList models by object name. choose moves the
 * picker with arrow keys, so each step changes the current entry as a user's key press would. The
 * report connection is open while lists are filled, closed by a print and opened again by the next
 * fill.
 */
#include "app/framework/windows.h"
#include "app/mdi_timesheet.h"
#include "metrics/frm_prj_status.h"
#include "metrics/metriclist.h"
#include "metrics/metricwindows.h"
#include "metrics/printtable.h"
#include "reportview/engine/reportdocument.h"
#include "reportview/frm_sql_reports.h"
#include "reportview/reportview.h"
#include "reportview/reportviewer.h"
#include "statusfixture.h"

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

using namespace orvane;
using namespace orvane::test;

using Rows = QList<QStringList>;

class TestPrjStatus : public FreshProgramTest {
    Q_OBJECT

    frm_prj_status *open()
    {
        // The cast gives null if the window registered under this name is not a frm_prj_status.
        return qobject_cast<frm_prj_status *>(Windows::show(QStringLiteral("frm_prj_status")));
    }
    static Rows rowsOf(QWidget *w, const QString &list)
    {
        // The static_cast relies on each list's tree view carrying a MetricList model.
        return static_cast<MetricList *>(child<QTreeView>(w, list)->model())->rows();
    }
    static QComboBox *picker(QWidget *w) { return child<QComboBox>(w, QStringLiteral("cmb_prjname")); }
    // Chooses an entry with the keyboard, as the user does.
    static void choose(QWidget *w, int index)
    {
        // index must be an entry of the picker, or a loop never reaches it; each key press moves
        // the picker by one entry.
        QComboBox *box = picker(w);
        box->setFocus();
        while (box->currentIndex() < index)
            QTest::keyClick(box, Qt::Key_Down);
        while (box->currentIndex() > index)
            QTest::keyClick(box, Qt::Key_Up);
    }
    static QStringList viewerText()
    {
        // Without a viewer or a document the text is empty, so the contains checks fail.
        auto *viewer = Windows::find<frm_sql_reports>(kMetricPrintViewer);
        if (!viewer || !viewer->viewer()->document())
            return {};
        QStringList text;
        for (int p = 0; p < viewer->viewer()->pageCount(); ++p)
            text += viewer->viewer()->document()->pageText(p);
        return text;
    }

private slots:
    void init()
    {
        // Signs in as user 7 with the Project Leader role before the status fixture is loaded.
        start(QStringLiteral("Lars"), QStringLiteral("LARS"), 7, QStringLiteral("Project Leader"));
        addStatusFixture(*program);
        copyTemplates(*program);
        registerMetricWindows();
        // Registration lets Windows::show and Windows::find build and locate the windows by name.
        registerReportWindows();
    }
    void cleanup()
    {
        // Windows::reset drops the windows and their registrations before the test's program is
        // finished.
        Windows::reset();
        finish();
    }

    void viewMenuShowsTheWindow()
    {
        MDI_TimeSheet frame;
        frame.show();
        QAction *entry = frame.findChild<QAction *>(QStringLiteral("mnuPrjStatus"));
        QVERIFY(entry->isEnabled());
        entry->trigger();
        auto *w = Windows::find<frm_prj_status>(QStringLiteral("frm_prj_status"));
        QVERIFY(w && w->isLoaded());
        QCOMPARE(w->windowTitle(), QStringLiteral("Project Status Summary"));
        // The window opens maximised in the frame's MDI area.
        QVERIFY(Windows::mdiArea()->activeSubWindow()->isMaximized());
        // The user id matches whatever its case; the first project is computed at once.
        QCOMPARE(comboTexts(picker(w)), (QStringList{"Apollo", "Hermes"}));
        QCOMPARE(w->prjid, QStringLiteral("P1"));
        QCOMPARE(rowsOf(w, "wbs_summary").size(), 4);
        QVERIFY(rec->messages.isEmpty());
        // Showing it again keeps its lists.
        choose(w, 1);
        // The second trigger shows the window that is already open: P2 and its lists remain, with
        // one person allocated.
        entry->trigger();
        QCOMPARE(w->prjid, QStringLiteral("P2"));
        QCOMPARE(rowsOf(w, "prj_stats").at(3), (QStringList{"4", "Number of Persons Allocated", "1"}));
    }

    void fourLists_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<Rows>("rows");
        const QStringList progress = {"Ref. No.", "Attribute", "Defined", "Completed", "Under Progress",
                                      "To be Allocated", "% Completed"};
        // The change list's header names its third column Received instead of Defined.
        QStringList received = progress;
        received[2] = "Received";
        // Apollo has no Project Manager, so that value is empty; size and effort keep their
        // decimals, 120.5 and 30.25.
        QTest::newRow("overall") << "prj_stats" << QStringList{"Ref. No.", "Attribute", "Values"}
                                 << Rows{{"1", "Group Leader/Manager", "Gita"},
                                         {"2", "Project Manager", ""},
                                         {"3", "Project Leader", "Lars"},
                                         {"4", "Number of Persons Allocated", "2"},
                                         {"5", "Estimated Size", "120.5 - Function Points"},
                                         {"6", "Estimated Effort in PD", "30.25"},
                                         {"7", "Actual Effort in PD", "2.5"}};
        // The percentage is completed over defined times 100: Construction gives 2 / 4 = 50,
        // defect Analysis 2 / 3 = 66.67 and defect Testing 1 / 3 = 33.33.
        QTest::newRow("wbs") << "wbs_summary" << progress
                             << Rows{{"1", "Construction", "4", "2", "1", "2", "50"},
                                     {"2", "Review", "2", "0", "1", "1", "0"},
                                     {"3", "Unit Testing", "2", "1", "0", "1", "50"},
                                     {"4", "Integration", "2", "1", "0", "1", "50"}};
        QTest::newRow("defects") << "def_summary" << progress
                                 << Rows{{"1", "Analysis", "3", "2", "1", "0", "66.67"},
                                         {"2", "Fixing", "3", "2", "1", "0", "66.67"},
                                         {"3", "Review", "3", "0", "1", "2", "0"},
                                         {"4", "Testing", "3", "1", "0", "3", "33.33"}};
        QTest::newRow("changes") << "chm_summary" << received
                                 << Rows{{"1", "Analysis", "2", "1", "0", "1", "50"},
                                         {"2", "Fixing", "2", "0", "1", "1", "0"},
                                         {"3", "Testing", "2", "0", "0", "2", "0"}};
    }

    void fourLists()
    {
        QFETCH(QString, list);
        QFETCH(QStringList, headers);
        QFETCH(Rows, rows);
        auto *w = open();
        auto *model = static_cast<MetricList *>(child<QTreeView>(w, list)->model());
        QCOMPARE(model->headers(), headers);
        QCOMPARE(model->rows(), rows);
    }

    // A project with nothing recorded: every stage counts 0 with a blank
    // percentage, and without an estimate the effort row is number 5.
    void projectWithNothing()
    {
        auto *w = open();
        choose(w, 1);
        QCOMPARE(w->prjid, QStringLiteral("P2"));
        QCOMPARE(rowsOf(w, "prj_stats"), (Rows{{"1", "Group Leader/Manager", "Gita"},
                                               {"2", "Project Manager", "Omar"},
                                               {"3", "Project Leader", "Lars"},
                                               {"4", "Number of Persons Allocated", "1"},
                                               {"5", "Actual Effort in PD", "12.5"}}));
        for (const QString &list : {"wbs_summary", "def_summary", "chm_summary"}) {
            // When nothing is defined, the four counts are '0' and the percentage is a single
            // space rather than '0'.
            for (const QStringList &row : rowsOf(w, list))
                QCOMPARE(row.mid(2), (QStringList{"0", "0", "0", "0", " "}));
        }
        // The change list keeps its three stages for a project with no change requests.
        QCOMPARE(rowsOf(w, "chm_summary").size(), 3);
    }

    // Without its project row the summary starts with the allocation count.
    void summaryOfAMissingProject()
    {
        // The reader is called directly with both connections; for P9 the call still succeeds,
        // with two rows whose values are both 0.
        const DbResult<QList<SummaryRow>> found = ProjectStatusReader(program->mainDb()).overall(program->reportDb(), "P9");
        QVERIFY2(found, qPrintable(found.ok() ? QString() : found.error().message()));
        const QList<SummaryRow> rows = *found;
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).attribute, QStringLiteral("Number of Persons Allocated"));
        QCOMPARE(rows.at(0).value, QStringLiteral("0"));
        QCOMPARE(rows.at(1).value, QStringLiteral("0"));
    }

    void userIdNotFound()
    {
        signIn("Ghost", "ghost", 7, "Project Leader");
        auto *w = open();
        QCOMPARE(rec->texts(), QStringList{"User Id not found - contact Administrator"});
        // Messages carry the caption 'Orvane'.
        QCOMPARE(rec->messages.first().caption, QStringLiteral("Orvane"));
        QCOMPARE(picker(w)->count(), 0);
        QVERIFY(rowsOf(w, "prj_stats").isEmpty());
        QVERIFY(rowsOf(w, "wbs_summary").isEmpty());
    }

    void projectList_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("projects");
        QTest::addColumn<QStringList>("messages");
        // A de-allocated row no longer ties the user to the project, so the list is empty and no
        // message shows.
        QTest::newRow("de-allocated only") << "UPDATE allocation SET fqv_zv_de_allocated_date = '2026-04-01' "
                                              "WHERE fqv_zv_empid = 7"
                                           << QStringList{} << QStringList{};
        QTest::newRow("no allocation") << "DELETE FROM allocation WHERE fqv_zv_empid = 7" << QStringList{}
                                       << QStringList{};
        // An allocation to a missing project is reported and skipped, and the remaining project is
        // still listed.
        QTest::newRow("project gone") << "DELETE FROM project WHERE fqv_zv_project_id = 'P1'"
                                      << QStringList{"Hermes"}
                                      << QStringList{"Allocation table contains wrong Project ids. Please contact Administrator"};
        // A second allocation to P2 adds no second Hermes entry.
        QTest::newRow("allocated twice") << "INSERT INTO allocation (fqv_zv_project_id, fqv_zv_empid) VALUES ('P2', 7)"
                                         << QStringList{"Apollo", "Hermes"} << QStringList{};
    }

    void projectList()
    {
        QFETCH(QString, setup);
        QFETCH(QStringList, projects);
        QFETCH(QStringList, messages);
        program->execMain(setup);
        auto *w = open();
        QCOMPARE(comboTexts(picker(w)), projects);
        QCOMPARE(rec->texts(), messages);
        // With no project the lists stay unfilled; otherwise the first listed project is the one
        // computed.
        if (projects.isEmpty())
            QVERIFY(rowsOf(w, "def_summary").isEmpty());
        else
            QCOMPARE(w->prjid, projects.first() == "Apollo" ? QStringLiteral("P1") : QStringLiteral("P2"));
    }

    // Two projects of one name: each entry keeps its own project.
    void sameNameProjectsBothReachable()
    {
        // Renaming P2 gives two 'Apollo' entries, so the picker can tell them apart only by
        // position.
        program->execMain("UPDATE project SET fqv_zv_project_name = 'Apollo' WHERE fqv_zv_project_id = 'P2'");
        auto *w = open();
        QCOMPARE(comboTexts(picker(w)), (QStringList{"Apollo", "Apollo"}));
        choose(w, 1);
        QCOMPARE(w->prjid, QStringLiteral("P2"));
        // P2's first defect stage counts 0 and P1's counts 3, so each entry computed its own
        // project.
        QCOMPARE(rowsOf(w, "def_summary").first().at(2), QStringLiteral("0"));
        choose(w, 0);
        QCOMPARE(w->prjid, QStringLiteral("P1"));
        QCOMPARE(rowsOf(w, "def_summary").first().at(2), QStringLiteral("3"));
    }

    // A project that went away after the list was filled: the message, and
    // no figures of the project shown before.
    void vanishedProjectClearsTheLists()
    {
        auto *w = open();
        QCOMPARE(rowsOf(w, "wbs_summary").size(), 4);
        // P2 goes away after the list was filled; choosing it clears prjid and all four lists,
        // Apollo's earlier figures included.
        program->execMain("DELETE FROM project WHERE fqv_zv_project_id = 'P2'");
        choose(w, 1);
        QCOMPARE(rec->texts(), QStringList{"Allocation Data integrity affected. contact Administrator"});
        QCOMPARE(w->prjid, QString());
        for (const QString &list : {"prj_stats", "wbs_summary", "def_summary", "chm_summary"})
            QVERIFY2(rowsOf(w, list).isEmpty(), qPrintable(list));
    }

    // The print copies the lists as they stand into the print table, closes
    // the report connection and shows the print-out.
    void printWritesTheListsAndShowsThem()
    {
        auto *w = open();
        // Opening fills the lists, which leaves the report connection open until the print.
        QVERIFY(w->reportConnectionOpen());
        click(w, "cmdPrep");
        QVERIFY(!w->reportConnectionOpen());
        QCOMPARE(w->repname, QStringLiteral("\\rpt_prj_status.rpt"));
        const QList<PrintLine> lines = *readPrintTable(program->reportDb());
        // This print has no rules or headers: 4 titles plus 7, 4, 4 and 3 rows make 22 lines, so
        // the WBS title sits at 1 + 7 = 8 and the change title at 18.
        QCOMPARE(lines.size(), 4 + 7 + 4 + 4 + 3);
        QCOMPARE(lines.at(0), QStringList{"Overall Summary"});
        QVERIFY(lines.at(0).at(0) == "Overall Summary" && lines.at(0).size() == 1);
        QCOMPARE(lines.at(2), (QStringList{"2", "Project Manager", ""}));
        QCOMPARE(lines.at(8), QStringList{"WBS Summary"});
        QCOMPARE(lines.at(9), (QStringList{"1", "Construction", "4", "2", "1", "2", "50"}));
        QCOMPARE(lines.at(18), QStringList{"Change Request Summary"});
        QCOMPARE(lines.at(21), (QStringList{"3", "Testing", "2", "0", "0", "2", "0"}));

        auto *viewer = Windows::find<frm_sql_reports>(kMetricPrintViewer);
        QVERIFY(viewer && viewer->isLoaded());
        // The viewer window carries the title 'Reports'.
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Reports"));
        QVERIFY(viewerText().contains("Project : Apollo"));

        // The next fill opens the report connection again.
        choose(w, 1);
        QVERIFY(w->reportConnectionOpen());
        // Hermes has no estimate, so it has five overall rows.
        QCOMPARE(rowsOf(w, "prj_stats").size(), 5);
    }

    // A second print while the viewer is open shows the new print-out, and
    // the table holds only the second print's rows.
    void secondPrintShowsTheNewPrintOut()
    {
        auto *w = open();
        click(w, "cmdPrep");
        QVERIFY(viewerText().contains("Project : Apollo"));
        // Showing the status window again brings it back while the viewer stays open, so the
        // second print replaces a print-out that is on screen.
        Windows::show(QStringLiteral("frm_prj_status"));
        choose(w, 1);
        click(w, "cmdPrep");
        const QStringList text = viewerText();
        QVERIFY2(text.contains("Project : Hermes"), qPrintable(text.join('\n')));
        QVERIFY(!text.join('\n').contains("Apollo"));
        // Only Hermes's lines remain: its five overall rows give 4 + 5 + 4 + 4 + 3 = 20.
        QCOMPARE(readPrintTable(program->reportDb())->size(), 4 + 5 + 4 + 4 + 3);
    }

    // The print-out's page text, as the command-line renderer gives it from
    // the print table the window filled, against the checked-in expectation.
    void printOutPageText()
    {
        // The company name is the renderer's first parameter and appears in the viewer too.
        program->execMain("INSERT INTO tqvzv_companydetails (fqv_zv_companyname) VALUES ('Orvane Test Company')");
        auto *w = open();
        click(w, "cmdPrep");
        const RenderedReport render = renderReport(
            ORVANE_RENDER, "rpt_prj_status.rpt",
            {"--text", "--report", program->path() + "/orvreps.db", "--main", program->path() + "/orvane.db",
             "--param", "Orvane Test Company", "--param", "Apollo", "--today", "2026-05-04"});
        QVERIFY(render.finished);
        QVERIFY2(render.exitCode == 0, render.errors.constData());
        // The golden file is found under ORVANE_SOURCE_DIR; if it cannot be opened, the failure
        // message shows the rendered text.
        const QString goldenPath = qEnvironmentVariable("ORVANE_SOURCE_DIR") + "/tests/metrics/golden/rpt_prj_status.txt";
        QFile golden(goldenPath);
        QVERIFY2(golden.open(QIODevice::ReadOnly), qPrintable(render.text));
        QCOMPARE(render.text, QString::fromUtf8(golden.readAll()));
        // The viewer shows the same lines.
        const QStringList shown = viewerText();
        QVERIFY(shown.contains("Orvane Test Company"));
        QVERIFY(shown.contains("Project : Apollo"));
    }

    // With an empty project list the print holds the four titles only.
    void printWithoutProject()
    {
        // With every allocation gone, the picker is empty and no list is filled.
        program->execMain("DELETE FROM allocation");
        auto *w = open();
        click(w, "cmdPrep");
        QCOMPARE(*readPrintTable(program->reportDb()),
                 (QList<PrintLine>{{"Overall Summary"}, {"WBS Summary"}, {"Defect Summary"}, {"Change Request Summary"}}));
        // The heading keeps its label, with no project name after it.
        QVERIFY(viewerText().contains("Project :"));
    }
};

// QTEST_MAIN gives the GUI application that the windows need.
QTEST_MAIN(TestPrjStatus)
#include "tst_prj_status.moc"

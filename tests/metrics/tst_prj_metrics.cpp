/*
 * Drives the project metrics window through its productivity, defect, effort and change tabs, and
 * through its print to the report database and viewer. init signs in, loads the fixture and
 * templates, and registers the windows. Each test then opens the window by name through Windows,
 * and the helpers find its picker, tabs and lists by object name and read the lists' MetricList
 * models. The defect and effort fills rebuild the consolidation kept in Report_EstimationData,
 * which the change tab only reads. storedPhase reads the phase effort that the effort tab writes
 * back to the main database.
 */
#include "app/framework/windows.h"
#include "app/mdi_timesheet.h"
#include "metrics/frm_prj_metrics.h"
#include "metrics/metriclist.h"
#include "metrics/metricwindows.h"
#include "metrics/printtable.h"
#include "prjmetricsfixture.h"
#include "reportview/engine/reportdocument.h"
#include "reportview/frm_sql_reports.h"
#include "reportview/reportview.h"
#include "reportview/reportviewer.h"
#include "statusfixture.h"

#include <QComboBox>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QSqlQuery>
#include <QTest>
#include <QTreeView>

using namespace orvane;
using namespace orvane::test;

using Rows = QList<QStringList>;

class TestPrjMetrics : public FreshProgramTest {
    Q_OBJECT

    frm_prj_metrics *open()
    {
        // Windows::show returns the window registered under that name; the cast gives null if that
        // window is not a frm_prj_metrics.
        return qobject_cast<frm_prj_metrics *>(Windows::show(QStringLiteral("frm_prj_metrics")));
    }
    static MetricList *list(QWidget *w, const QString &name)
    {
        // The static_cast relies on each metric tree view carrying a MetricList model.
        return static_cast<MetricList *>(child<QTreeView>(w, name)->model());
    }
    static Rows rowsOf(QWidget *w, const QString &name) { return list(w, name)->rows(); }
    static QTabWidget *tabs(QWidget *w) { return child<QTabWidget>(w, "SSTab1"); }
    static QComboBox *picker(QWidget *w) { return child<QComboBox>(w, "cmb_prjname"); }
    static QStringList viewerText()
    {
        auto *viewer = Windows::find<frm_sql_reports>(kMetricPrintViewer);
        // A missing viewer, or one without a document, gives an empty list, so the contains checks
        // then fail rather than dereference null.
        if (!viewer || !viewer->viewer()->document())
            return {};
        QStringList text;
        // Joins the text of every page, so a check can find a line on any page.
        for (int p = 0; p < viewer->viewer()->pageCount(); ++p)
            text += viewer->viewer()->document()->pageText(p);
        return text;
    }
    QVariantList storedPhase(const QString &project, const QString &phase)
    {
        QSqlQuery q(program->mainDb());
        // Reads the planned and actual person-days of one phase of one project from the main
        // database.
        q.prepare("SELECT tqvyv_pd, tqvyv_act_pd FROM tqvorv_eff_dist WHERE tqvyv_projid = ? AND tqvyv_phase = ?");
        q.addBindValue(project);
        q.addBindValue(phase);
        q.exec();
        q.next();
        // A NULL actual becomes an invalid QVariant, the form the tests compare against for a
        // phase whose actual was never written.
        return {q.value(0), q.isNull(1) ? QVariant() : q.value(1)};
    }

private slots:
    void init()
    {
        // Signs in as user 7 with the Project Leader role; the fixture's allocation rows for
        // employee 7 tie that user to projects.
        start("Lars", "LARS", 7, "Project Leader");
        addProjectMetricsFixture(*program);
        copyTemplates(*program);
        // Registering once the fixture is loaded lets Windows::show build the metric and report
        // windows by name.
        registerMetricWindows();
        registerReportWindows();
    }
    void cleanup()
    {
        // Windows::reset drops every window and registration, which is why
        // organisationReadOncePerOpening registers again before it reopens.
        Windows::reset();
        finish();
    }

    // The View entry opens it on the productivity tab of the first project;
    // the defect tab was filled on the way (the window is kept on it), with
    // the estimate the consolidation has just rebuilt.
    void viewMenuOpensOnProductivity()
    {
        // With the estimation table emptied, '120 - Function Points' in the defect list can only
        // come from the rebuild that the opening ran.
        program->execReport("DELETE FROM Report_EstimationData");
        MDI_TimeSheet frame;
        frame.show();
        QAction *entry = frame.findChild<QAction *>("mnuPrjMetrics");
        QVERIFY(entry->isEnabled());
        entry->trigger();
        auto *w = Windows::find<frm_prj_metrics>("frm_prj_metrics");
        QVERIFY(w && w->isLoaded());
        QCOMPARE(w->windowTitle(), QStringLiteral("Project Metrics"));
        // The window opens maximised in the frame's MDI area.
        QVERIFY(Windows::mdiArea()->activeSubWindow()->isMaximized());
        QCOMPARE(comboTexts(picker(w)), (QStringList{"Apollo", "Zeus"}));
        QCOMPARE(w->prjid, QStringLiteral("P1"));
        QCOMPARE(tabs(w)->currentIndex(), 0);
        QCOMPARE(rowsOf(w, "lsw_productivity").size(), 3);
        QCOMPARE(rowsOf(w, "lsw_defects").at(0), (QStringList{"1", "Estimated Size", "120 - Function Points"}));
        // The effort tab was never chosen, so its lists were never filled.
        QVERIFY(rowsOf(w, "lsw_effort").isEmpty());
        QVERIFY(rec->messages.isEmpty());
    }

    // Each fill that runs a consolidation which fails reports it once, and its
    // lists stay empty: the stored estimate may be out of date.
    void failedConsolidationShowsNoFigures()
    {
        // failConsolidation makes every rebuild fail with the kFullDisk message.
        failConsolidation(*program);
        auto *w = open(); // fills the defect tab on the way
        QCOMPARE(rec->messages.size(), 1);
        QVERIFY2(rec->lastText().contains(kFullDisk), qPrintable(rec->lastText()));
        // Choosing the defect tab refills it, a second rebuild fails and a second message follows;
        // the effort tab at index 2 then adds a third.
        tabs(w)->setCurrentIndex(1);
        QCOMPARE(rec->messages.size(), 2);
        for (const char *name : {"lsw_defects", "lsw_defcats", "lsw_def_cause"})
            QVERIFY2(rowsOf(w, name).isEmpty(), name);
        tabs(w)->setCurrentIndex(2);
        QCOMPARE(rec->messages.size(), 3);
        for (const char *name : {"lsw_effort", "lsw_phases"})
            QVERIFY2(rowsOf(w, name).isEmpty(), name);
    }

    void eachTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<Rows>("rows");
        // Productivity is size over effort: Screens gives 12 / 5 = 2.4. A blank size ' ' gives a
        // blank productivity, and Classes, with 0 PD, leaves both productivity cells empty.
        QTest::newRow("productivity")
            << 0 << "lsw_productivity"
            << QStringList{"Ref. No.", "Attribute", "Size", "Effort Spent (PD)", "Productivity (Size per PD)",
                           "Organizational Productivity"}
            << Rows{{"1", "LOC", " ", "2.5", " ", "8"}, {"2", "Screens", "12", "5", "2.4", "2.75"},
                    {"3", "Classes", "5", "0", "", ""}};
        // Each per-defect figure divides the 100 FP by a count: 100 / 4 = 25, 100 / 2 = 50 and 100
        // / 1 = 100.
        QTest::newRow("defects") << 1 << "lsw_defects" << QStringList{"Ref. No.", "Attribute", "Metric"}
                                 << Rows{{"1", "Estimated Size", "120 - Function Points"},
                                         {"2", "Estimated Size in FP", "100"},
                                         {"3", "Total Defects Uncovered", "4"},
                                         {"4", "FP per Defect", "25"},
                                         {"5", "Total Critical Defects Uncovered", "2"},
                                         {"6", "FP per Critical Defect", "50"},
                                         {"7", "Total Major Defects Uncovered", "1"},
                                         {"8", "FP per Major Defect", "100"},
                                         {"9", "Total MinorDefects Uncovered", "1"},
                                         {"10", "FP per Minor Defect", "100"}};
        QTest::newRow("defect categories")
            << 1 << "lsw_defcats" << QStringList{"Ref. No.", "Defect Category", "Number of Defects"}
            << Rows{{"1", "Logic Error", "2"}, {"2", "UI Glitch", "1"}, {"3", "Spec Gap", "1"}, {"4", "Typo", "1"}};
        QTest::newRow("defect origins")
            << 1 << "lsw_def_cause" << QStringList{"Ref. No.", "Defect Cause", "No of Defects"}
            << Rows{{"1", "Coding", "3"}, {"2", "Design", "1"}, {"3", "Requirements", "1"}, {"4", "Testing", "0"}};
        // Variance is (actual - estimated) / estimated * 100, so (8 - 10) / 10 gives -20.
        QTest::newRow("effort") << 2 << "lsw_effort"
                                << QStringList{"Ref. No.", "Attribute", "Estimated (PD)", "Actual (PD)", "% Variance"}
                                << Rows{{"1", "Overall Effort", "10", "8", "-20"}};
        // Actual effort totals 1 + 6.5 + 0.5 + 0 = 8 PD, so Design's share is 1 / 8 = 12.5% and
        // its variance is (1 - 2) / 2 = -50%. Coding's planned 0 leaves its variance empty, and
        // Testing gives (0.5 - 3) / 3 = -83.33%.
        QTest::newRow("phases") << 2 << "lsw_phases"
                                << QStringList{"Ref. No.", "Phase", "Estimated Effort (PD)", "Actual Effort (PD)",
                                               "% Varaince", "% Spent on phase"}
                                << Rows{{"1", "Design", "2", "1", "-50", "12.5"},
                                        {"2", "Coding", "0", "6.5", "", "81.25"},
                                        {"3", "Testing", "3", "0.5", "-83.33", "6.25"},
                                        {"4", "Review", "1", "0", "-100", "0"}};
        // There are three changes: 100 FP / 3 shows unrounded as 33.33333, while 120 / 3 = 40 uses
        // the size in its own unit.
        QTest::newRow("changes") << 3 << "lsw_changes" << QStringList{"Ref. No.", "Attribute", "Metric"}
                                 << Rows{{"1", "Estimated Size", "120 - Function Points"},
                                         {"2", "Estimated Size in FP", "100"},
                                         {"3", "FP (Estimated) per Change", "33.33333"},
                                         {"4", "Function Points (Estimated) Per Change", "40"}};
        QTest::newRow("change categories") << 3 << "lsw_chmcats" << QStringList{"Ref. No.", "Category", "No of Changes"}
                                           << Rows{{"1", "Requirement Change", "2"}, {"2", "Design Change", "1"}};
    }

    // Choosing a tab fills it for the chosen project; choosing the project
    // with nothing refills the tab empty or with zeros, never stale.
    void eachTab()
    {
        QFETCH(int, tab);
        QFETCH(QString, name);
        QFETCH(QStringList, headers);
        QFETCH(Rows, rows);
        auto *w = open();
        // Passing through another tab makes the wanted tab's fill run even for tab 0, which is
        // already current on opening. The change tab passes through the effort tab, whose fill
        // rebuilds the consolidation that the change tab only reads.
        tabs(w)->setCurrentIndex(tab == 3 ? 2 : 3);
        tabs(w)->setCurrentIndex(tab);
        QCOMPARE(list(w, name)->headers(), headers);
        QCOMPARE(list(w, name)->rows(), rows);
        // Index 1 is P3, whose figures differ from P1's in every list.
        picker(w)->setCurrentIndex(1);
        QCOMPARE(w->prjid, QStringLiteral("P3"));
        QVERIFY(rowsOf(w, name) != rows);
        QVERIFY(rec->messages.isEmpty());
    }

    // The organisation's productivity is read as the window opens (here on
    // a project without hours, which shows none) and kept while it is open:
    // picks reuse it; the next opening reads it again.
    void organisationReadOncePerOpening()
    {
        // P1's allocations are replaced by a single one for user 7, added last, which puts P3
        // first in the picker and P1 second.
        program->execMain("DELETE FROM allocation WHERE fqv_zv_project_id = 'P1'");
        program->execMain("INSERT INTO allocation (fqv_zv_project_id, fqv_zv_empid) VALUES ('P1', 7)");
        auto *w = open();
        QCOMPARE(w->prjid, QStringLiteral("P3"));
        // These 40 hours arrive after the organisation figure was read: the open window still
        // shows 2.75, while a new opening counts 64 + 40 = 104 hours.
        program->execMain("INSERT INTO timesheets (ts_empid, ts_prjid, ts_module, ts_component, ts_description, "
                          "ts_totaltime) VALUES (7, 'P2', 'M1', 'login', 'Coding', 40)");
        picker(w)->setCurrentIndex(1);
        QCOMPARE(w->prjid, QStringLiteral("P1"));
        QCOMPARE(rowsOf(w, "lsw_productivity").at(1).at(5), QStringLiteral("2.75")); // 22 / (64 h / 8)
        // After the reset, the windows must be registered again before open can show one.
        Windows::reset();
        registerMetricWindows();
        registerReportWindows();
        w = open();
        picker(w)->setCurrentIndex(1);
        QCOMPARE(rowsOf(w, "lsw_productivity").at(1).at(5), QStringLiteral("1.692308")); // 22 / (104 h / 8)
        QVERIFY(rec->messages.isEmpty());
    }

    // The consolidation runs again only when a file has changed: not for the
    // effort tab's own writing of the phases' actual effort, but for another
    // connection's commit.
    void consolidationOnlyAfterAChange()
    {
        // Every rebuild deletes from Report_EstimationData, so the count the trigger keeps in runs
        // tallies the rebuilds.
        program->execReport("CREATE TABLE runs (n INTEGER)");
        program->execReport("INSERT INTO runs VALUES (0)");
        program->execReport("CREATE TRIGGER counted AFTER DELETE ON Report_EstimationData "
                            "BEGIN UPDATE runs SET n = n + 1; END");
        const auto runs = [&] { return program->scalarReport("SELECT n FROM runs").toInt(); };
        auto *w = open();
        tabs(w)->setCurrentIndex(2);
        const int after = runs();
        QVERIFY(after > 0);
        // Revisiting tabs, the effort tab included, rebuilds nothing, although the effort tab has
        // written the phase actuals, as the next check shows.
        for (int tab : {1, 2, 0, 2})
            tabs(w)->setCurrentIndex(tab);
        QCOMPARE(runs(), after);
        QCOMPARE(storedPhase("P1", "Coding"), (QVariantList{0.0, 6.5}));
        // A commit on the main connection counts as a change, so the next defect fill rebuilds.
        program->execMain("INSERT INTO timesheets (ts_empid, ts_prjid, ts_totaltime) VALUES (7, 'P2', 1)");
        tabs(w)->setCurrentIndex(1);
        QVERIFY(runs() > after);
        QVERIFY(rec->messages.isEmpty());
    }

    // The effort tab writes the phases' actual effort in person-days and
    // leaves the planned effort, a planned 0 too, as stored.
    void effortTabStoresPhaseActuals()
    {
        auto *w = open();
        // Before the effort tab runs, Coding keeps its planned 0 and has no actual.
        QCOMPARE(storedPhase("P1", "Coding"), (QVariantList{0.0, QVariant()}));
        tabs(w)->setCurrentIndex(2);
        QCOMPARE(storedPhase("P1", "Design"), (QVariantList{2.0, 1.0}));
        QCOMPARE(storedPhase("P1", "Coding"), (QVariantList{0.0, 6.5}));
        QCOMPARE(storedPhase("P1", "Review"), (QVariantList{1.0, 0.0}));
        // P2 was not the chosen project, so its actual stays unset.
        QCOMPARE(storedPhase("P2", "Coding"), (QVariantList{5.0, QVariant()}));
    }

    // Defects and effort rebuild the consolidation first; the change tab
    // reads it as last built.
    void changeTabReadsTheLastConsolidation()
    {
        auto *w = open();
        // Changed after opening, the size shows as stored, 60, on the change tab, while the defect
        // tab's rebuild restores 120.
        program->execReport("UPDATE Report_EstimationData SET fqvzv_size = 60 WHERE fqvzv_prjid = 'P1'");
        tabs(w)->setCurrentIndex(3);
        QCOMPARE(rowsOf(w, "lsw_changes").at(0).at(2), QStringLiteral("60 - Function Points"));
        tabs(w)->setCurrentIndex(1);
        QCOMPARE(rowsOf(w, "lsw_defects").at(0).at(2), QStringLiteral("120 - Function Points"));
    }

    // An unknown user: the message and an empty project list; the tabs then
    // compute for no project.
    void userIdNotFound()
    {
        signIn("Ghost", "ghost", 7, "Project Leader");
        auto *w = open();
        QCOMPARE(rec->texts(), QStringList{"User Id not found - contact Administrator"});
        QCOMPARE(picker(w)->count(), 0);
        QVERIFY(rowsOf(w, "lsw_productivity").isEmpty());
        tabs(w)->setCurrentIndex(1);
        // Even without a project the defect tab builds its ten rows: the size reads '0 - ' with no
        // unit, and FP per Defect, row 4, is empty.
        QCOMPARE(rowsOf(w, "lsw_defects").size(), 10);
        QCOMPARE(rowsOf(w, "lsw_defects").at(0).at(2), QStringLiteral("0 - "));
        QCOMPARE(rowsOf(w, "lsw_defects").at(3).at(2), QString());
    }

    // More than 50 sources of defects: one warning per fill, every source listed.
    void tooManyDefectSources()
    {
        // Fifty-one sources join the fixture's four; the window warns only once, and all 55
        // sources are still listed.
        for (int i = 0; i < 51; ++i)
            program->execMain("INSERT INTO tqvbm_bug_type (fqvbm_real_bug, fqvbm_bug_severity, fqvbm_bug_source) "
                              "VALUES (?, 'Minor', ?)",
                              {QString("T%1").arg(i), QString("S%1").arg(i)});
        auto *w = open();
        QCOMPARE(rec->texts(), QStringList{kTooManySources});
        QCOMPARE(rowsOf(w, "lsw_def_cause").size(), 4 + 51);
    }

    // A project gone after the list was filled: the message and empty lists.
    void vanishedProjectClearsTheLists()
    {
        auto *w = open();
        // P3 is removed after the picker listed it, so choosing index 1 finds no project.
        program->execMain("DELETE FROM project WHERE fqv_zv_project_id = 'P3'");
        picker(w)->setCurrentIndex(1);
        QCOMPARE(rec->texts(), QStringList{"Allocation Data integrity affected. contact Administrator"});
        for (const QString &name : {"lsw_productivity", "lsw_defects", "lsw_def_cause"})
            QVERIFY2(rowsOf(w, name).isEmpty(), qPrintable(name));
    }

    // Print Report recomputes every tab, stores the phases' effort and writes
    // the eight sections; the viewer shows them under the project's name.
    void printWritesEightSections()
    {
        auto *w = open();
        click(w, "cmd_rpt");
        // The print closes the report connection once it has written the table.
        QVERIFY(!w->reportConnectionOpen());
        QCOMPARE(w->repname, QStringLiteral("\\rpt_prj_metrics.rpt"));
        // The change tab was never chosen here; it has its four rows because the print recomputes
        // every tab.
        QCOMPARE(rowsOf(w, "lsw_changes").size(), 4);
        QCOMPARE(storedPhase("P1", "Coding"), (QVariantList{0.0, 6.5}));
        const QList<PrintLine> lines = *readPrintTable(program->reportDb());
        // Eight sections of five lines around their rows.
        QCOMPARE(lines.size(), 8 * 5 + 3 + 10 + 4 + 4 + 1 + 4 + 4 + 2);
        QStringList titles;
        for (const PrintLine &l : lines)
            if (l.size() == 1)
                titles << l.first();
        QCOMPARE(titles, (QStringList{"Productivity Metrics", "Defect Metrics", "Defect by Origin",
                                      "Defects by Category", "Effort Variance Metrics", "Phase-wise Effort Metrics",
                                      "Change Metrics", "Category-wise Changes"}));
        QCOMPARE(lines.at(1), (PrintLine{"=================", "===============", "=========", "=========",
                                         "=========", "=========", "========="}));
        // Headers are padded to seven cells, while data rows, like the one at index 5, keep their
        // own width.
        QCOMPARE(lines.at(2), (PrintLine{"Sl No", "Attribute", "Size", "Effort in PD", "Productivity",
                                         "Org Productivity", ""}));
        QCOMPARE(lines.at(5), (PrintLine{"2", "Screens", "12", "5", "2.4", "2.75"}));
        // The productivity section takes 5 + 3 = 8 lines, so the defect section starts at 8 and
        // its header, labelled 'Sl. No', sits at 10.
        QCOMPARE(lines.at(10), (PrintLine{"Sl. No", "Attribute", "Metric", "", "", "", ""}));
        const int effort = int(lines.indexOf(PrintLine{"Effort Variance Metrics"}));
        // As in every section, the header sits two lines below the title.
        QCOMPARE(lines.at(effort + 2), (PrintLine{"Sl. No", "Atribute", "Estimated (PD)", "Actual (PD)", "%Variance", "", ""}));
        QCOMPARE(lines.at(effort + 4), (PrintLine{"1", "Overall Effort", "10", "8", "-20"}));
        QCOMPARE(lines.last(), printRule());
        QVERIFY(viewerText().contains("Project : Apollo"));
        // Headings get the width they need: nothing prints cut short.
        const report::ReportDocument *doc = Windows::find<frm_sql_reports>(kMetricPrintViewer)->viewer()->document();
        QVERIFY(doc);
        // cutTexts lists any text a page cuts short, and every page must have none.
        for (int p = 0; p < doc->pageCount(); ++p)
            QVERIFY2(doc->cutTexts(p).isEmpty(), qPrintable(doc->cutTexts(p).join(", ")));
    }

    // The print-out's page text, as the command-line renderer gives it from
    // the print table the window filled, against the checked-in expectation.
    void printOutPageText()
    {
        // The company name is the first parameter the renderer prints.
        program->execMain("INSERT INTO tqvzv_companydetails (fqv_zv_companyname) VALUES ('Orvane Test Company')");
        auto *w = open();
        click(w, "cmd_rpt");
        // The renderer runs as its own process on the template with both databases; the fixed date
        // keeps the page text comparable with the golden file.
        const RenderedReport render = renderReport(
            ORVANE_RENDER, "rpt_prj_metrics.rpt",
            {"--text", "--report", program->path() + "/orvreps.db", "--main", program->path() + "/orvane.db",
             "--param", "Orvane Test Company", "--param", "Apollo", "--today", "2026-05-04"});
        QVERIFY(render.finished);
        QVERIFY2(render.exitCode == 0, render.errors.constData());
        QString difference;
        // matchesGolden fills difference with what differs, and that is shown if the check fails.
        QVERIFY2(matchesGolden(render.text, "tests/metrics/golden/rpt_prj_metrics.txt", &difference),
                 qPrintable(difference));
    }
};

// QTEST_MAIN gives a GUI application, which the MDI frame and the windows need.
QTEST_MAIN(TestPrjMetrics)
#include "tst_prj_metrics.moc"

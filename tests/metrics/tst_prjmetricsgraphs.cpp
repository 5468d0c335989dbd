/*
 * Tests drive the project-metrics graphs window through its widgets and check what it draws. Each
 * test opens the window through the window registry, switches the SSTab1 tabs, and picks options
 * from each tab's list or projects from cmb_prjname. It then checks the chart widget's type, its
 * grid labels and values, the row counts written to the report tables, and the messages that rec
 * captured. init starts a fresh program signed in as a project leader, adds the metrics fixture
 * and registers the metric windows before each test. cleanup resets the window registry before
 * finishing.
 */
#include "app/framework/windows.h"
#include "app/mdi_timesheet.h"
#include "metrics/charts/chartwidget.h"
#include "metrics/frm_PrjMetrics.h"
#include "metrics/metricwindows.h"
#include "prjmetricsfixture.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

using Rows = QList<QStringList>;
// Lets QTest data columns and QFETCH carry ChartType and MsgIcon values; without these
// declarations the addColumn calls with these types would not compile.
Q_DECLARE_METATYPE(orvane::ChartType)
Q_DECLARE_METATYPE(orvane::MsgIcon)

class TestPrjMetricsGraphs : public FreshProgramTest {
    Q_OBJECT

    frm_PrjMetrics *open()
    {
        // qobject_cast yields null if the registered name shows a widget of another class.
        return qobject_cast<frm_PrjMetrics *>(Windows::show(QStringLiteral("frm_PrjMetrics")));
    }
    static QTabWidget *tabs(QWidget *w) { return child<QTabWidget>(w, "SSTab1"); }
    static QComboBox *picker(QWidget *w) { return child<QComboBox>(w, "cmb_prjname"); }
    static const char *optionList(int tab)
    {
        // Tab 1 and tab 2 have their own lists; every other index, including 3, maps to
        // cmbChmMetrics, so callers pass only tabs 1 to 3.
        return tab == 1 ? "cmbDefMetrics" : tab == 2 ? "cmbEffMetrics" : "cmbChmMetrics";
    }
    // The user picks an option of the tab's list (also the one shown).
    static void pickOption(QWidget *w, int tab, int option)
    {
        QComboBox *box = child<QComboBox>(w, optionList(tab));
        box->setCurrentIndex(option);
        // setCurrentIndex does not emit activated, so the signal is emitted by hand to run what a
        // real user pick would run.
        emit box->activated(option);
    }
    // A two-series chart as drawn: each row's label and two values.
    static Rows drawnSeries(frm_PrjMetrics *w)
    {
        Rows rows;
        // Reads the grid the chart was last given; columns 0 and 1 are the two series, so this
        // assumes the chart has at least two.
        const ChartGrid &g = w->chart()->grid();
        for (int r = 0; r < g.rowCount(); ++r)
            rows.append({g.rowLabels.at(r), g.value(r, 0), g.value(r, 1)});
        return rows;
    }

private slots:
    void init()
    {
        // The Project Leader role is needed here, since opensWithTheProductivityChart expects the
        // View entry to be enabled.
        start("Lars", "lars", 7, "Project Leader");
        addProjectMetricsFixture(*program);
        registerMetricWindows();
    }
    void cleanup()
    {
        Windows::reset();
        finish();
    }

    // The View entry opens it with the first project's productivity chart:
    // one category per attribute of the catalogue, those without figures
    // empty and unlabelled; the option lists stay empty.
    void opensWithTheProductivityChart()
    {
        // The menu entry lives on a real MDI frame, so the window is opened the way a user opens
        // it rather than through open().
        MDI_TimeSheet frame;
        frame.show();
        QAction *entry = frame.findChild<QAction *>("mnuPrjVisuals");
        QVERIFY(entry->isEnabled());
        entry->trigger();
        auto *w = Windows::find<frm_PrjMetrics>("frm_PrjMetrics");
        QVERIFY(w && w->isLoaded());
        QCOMPARE(w->windowTitle(), QStringLiteral("Project Metrics - Graphs"));
        QCOMPARE(tabs(w)->currentIndex(), 0);
        QVERIFY(!w->chart()->isHidden());
        QCOMPARE(w->chart()->objectName(), QStringLiteral("MSChart1"));
        QCOMPARE(w->chart()->chartType(), ChartType::Bar);
        QCOMPARE(w->chart()->grid().columnLabels, (QStringList{"Productivity", "Organisational Productivity"}));
        // LOC carries a single space as its productivity and 8 as the organisational figure;
        // Classes has no figures. The grid holds four rows although PrjStatMetgraph holds three,
        // as the next line counts.
        QCOMPARE(drawnSeries(w), (Rows{{"LOC", " ", "8"}, {"Screens", "2.4", "2.75"}, {"Classes", "", ""}, {"", "", ""}}));
        QCOMPARE(program->scalarReport("SELECT count(*) FROM PrjStatMetgraph").toInt(), 3);
        QCOMPARE(child<QComboBox>(w, "cmbDefMetrics")->count(), 0);
        QVERIFY(rec->messages.isEmpty());
    }

    // The defect-metrics chart runs the consolidation: when it fails, one
    // message and no chart.
    void failedConsolidationDrawsNoChart()
    {
        // After this, every defect-metrics draw fails with a message containing the fixture's
        // kFullDisk text.
        failConsolidation(*program);
        auto *w = open();
        tabs(w)->setCurrentIndex(1); // draws the first option's chart
        // Entering tab 1 draws once and reports once; the explicit pick below draws again, which
        // makes two messages in all.
        QCOMPARE(rec->messages.size(), 1);
        QVERIFY2(rec->lastText().contains(kFullDisk), qPrintable(rec->lastText()));
        pickOption(w, 1, 0);
        QCOMPARE(rec->messages.size(), 2);
        QVERIFY(w->chart()->isHidden());
    }

    // Columns: tab, option, expected chart type, title (the grid's only row label), and column
    // labels formatted as label, colon, value.
    void optionCharts_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("option");
        QTest::addColumn<ChartType>("type");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("columns");
        // FP per Defect is the 100 estimated FP divided by 4 defects, which gives 25; the
        // critical, major and minor figures divide by 2, 1 and 1.
        QTest::newRow("defect metrics")
            << 1 << 0 << ChartType::Bar << "FP per Defect - APOLLO"
            << QStringList{"FP per Defect : 25", "FP per Critical Defect : 50",
                           "FP per Major Defect : 100",
                           "FP per Minor Defect : 100"};
        // The project name appears in a different letter case depending on the option, and the
        // titles are compared exactly as given.
        QTest::newRow("origins") << 1 << 1 << ChartType::Pie << "Defects By Origin - Apollo"
                                 << QStringList{"Coding : 3", "Design : 1", "Requirements : 1", "Testing : 0"};
        QTest::newRow("categories") << 1 << 2 << ChartType::Pie << "Defects By Category - APOLLO"
                                    << QStringList{"Logic Error : 2", "UI Glitch : 1", "Spec Gap : 1", "Typo : 1"};
        // Coding has a planned effort of 0, so its variance label ends with an empty value, as
        // phaseRows in tst_projectmetrics shows.
        QTest::newRow("phase variance") << 2 << 0 << ChartType::Pie << "%Varience-Phasewise for - Apollo"
                                        << QStringList{"Design : -50", "Coding : ", "Testing : -83.33", "Review : -100"};
        QTest::newRow("phase share") << 2 << 1 << ChartType::Pie << "%Spent-Phasewise for - Apollo"
                                     << QStringList{"Design : 12.5", "Coding : 81.25", "Testing : 6.25", "Review : 0"};
        // With 3 changes (2 requirement and 1 design), 100 FP gives 33.33333 per change and 120
        // gives 40.
        QTest::newRow("changes") << 3 << 0 << ChartType::Bar << "Change Metrics for  - Apollo"
                                 << QStringList{"Estimated Size - Function Points : 120", "Estimated Size in FP : 100",
                                                "FP (Estimated) per Change : 33.33333",
                                                "Function Points (Estimated) Per Change : 40"};
        QTest::newRow("change categories") << 3 << 1 << ChartType::Pie << "Categorywise Changes for - Apollo"
                                           << QStringList{"Requirement Change : 2", "Design Change : 1"};
    }

    // A tab's options draw from the graph table, one column per entry
    // labelled with its label and value, under the chart's title.
    void optionCharts()
    {
        QFETCH(int, tab);
        QFETCH(int, option);
        QFETCH(ChartType, type);
        QFETCH(QString, title);
        QFETCH(QStringList, columns);
        auto *w = open();
        tabs(w)->setCurrentIndex(tab);
        // A tab change leaves the chart hidden even though it draws the first option; only an
        // explicit pick shows it.
        QVERIFY(w->chart()->isHidden());
        pickOption(w, tab, option);
        QVERIFY(!w->chart()->isHidden());
        // The single chart widget is moved into whichever tab page is current.
        QVERIFY(tabs(w)->currentWidget()->isAncestorOf(w->chart()));
        QCOMPARE(w->chart()->chartType(), type);
        QCOMPARE(w->chart()->grid().rowLabels, QStringList{title});
        QCOMPARE(w->chart()->grid().columnLabels, columns);
        // The tab change already drew the first option, yet the count equals this option's
        // columns, so each draw replaces the graph table's rows.
        QCOMPARE(program->scalarReport("SELECT count(*) FROM graph").toInt(), columns.size());
        QVERIFY(rec->messages.isEmpty());
        // Renders the chart off screen so that painting runs with this grid.
        w->chart()->grab();
    }

    // Changing the tab draws the first option's chart (the effort tab stores
    // the phases' actual effort), then hides it and brings the project list
    // back to its first project.
    void tabChangeHidesTheChartAndResetsTheProject()
    {
        auto *w = open();
        // Before the effort tab opens, Coding's actual person-days are null; entering tab 2 stores
        // 6.5 and keeps the planned 0.
        QVERIFY(program->scalarMain("SELECT tqvyv_act_pd FROM tqvorv_eff_dist WHERE tqvyv_phase = 'Coding' "
                                    "AND tqvyv_projid = 'P1'").isNull());
        tabs(w)->setCurrentIndex(2);
        QVERIFY(w->chart()->isHidden());
        QCOMPARE(comboTexts(child<QComboBox>(w, "cmbEffMetrics")),
                 (QStringList{"%Varience-Phasewise", "%Spent-Phasewise"}));
        QCOMPARE(program->scalarMain("SELECT tqvyv_act_pd FROM tqvorv_eff_dist WHERE tqvyv_phase = 'Coding' "
                                     "AND tqvyv_projid = 'P1'").toDouble(), 6.5);
        QCOMPARE(program->scalarMain("SELECT tqvyv_pd FROM tqvorv_eff_dist WHERE tqvyv_phase = 'Coding' "
                                     "AND tqvyv_projid = 'P1'").toDouble(), 0.0);
        // Choosing a project on a chart tab leaves the chart hidden.
        pickOption(w, 2, 1);
        QVERIFY(!w->chart()->isHidden());
        // Index 1 is project P3; changing the project hides the chart that the pick above showed.
        picker(w)->setCurrentIndex(1);
        QCOMPARE(w->prjid, QStringLiteral("P3"));
        QVERIFY(w->chart()->isHidden());
        // Changing the tab brings the picker back to index 0 and prjid back to P1.
        tabs(w)->setCurrentIndex(3);
        QVERIFY(w->chart()->isHidden());
        QCOMPARE(picker(w)->currentIndex(), 0);
        QCOMPARE(w->prjid, QStringLiteral("P1"));
    }

    // Each option that can find nothing has its own text, caption and icon; the phases option uses
    // the Orvane caption and no icon.
    void nothingToChart_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<MsgIcon>("icon");
        QTest::newRow("origins") << 1 << 1 << "No Details Available for Defects By Origin...for  - ZEUS"
                                 << "Defects By Origin" << MsgIcon::Information;
        QTest::newRow("categories") << 1 << 2 << "No Defects  By Category Found for...Zeus" << "Defects-Categorywise"
                                    << MsgIcon::Information;
        QTest::newRow("phases") << 2 << 1 << "No Details Available for %Spent-Phasewise for - Zeus" << "Orvane"
                                << MsgIcon::None;
        QTest::newRow("change categories") << 3 << 1 << "Categories not Available" << "Change-Categorywise"
                                           << MsgIcon::Information;
    }

    // A project with nothing to chart: the chart's message and no chart.
    void nothingToChart()
    {
        QFETCH(int, tab);
        QFETCH(int, option);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        QFETCH(MsgIcon, icon);
        auto *w = open();
        tabs(w)->setCurrentIndex(tab);
        // Drawing the first option, then switching to the empty project and clearing rec, leaves
        // only the target option's message to compare.
        pickOption(w, tab, 0);
        picker(w)->setCurrentIndex(1);
        rec->clear();
        pickOption(w, tab, option);
        QCOMPARE(rec->texts(), QStringList{text});
        QCOMPARE(rec->messages.first().caption, caption);
        QCOMPARE(rec->messages.first().icon, icon);
        QVERIFY(w->chart()->isHidden());
    }

    // Charts that always draw: no estimate, no defect, no change request
    // leave the quotients empty.
    void alwaysDrawnForAnEmptyProject()
    {
        // On the empty project, the tab 1 and tab 3 charts still draw; quotients whose divisor is
        // zero show an empty value.
        auto *w = open();
        tabs(w)->setCurrentIndex(1);
        picker(w)->setCurrentIndex(1);
        pickOption(w, 1, 0);
        QCOMPARE(w->chart()->grid().columnLabels.at(0), QStringLiteral("FP per Defect : "));
        tabs(w)->setCurrentIndex(3);
        picker(w)->setCurrentIndex(1);
        pickOption(w, 3, 0);
        // For this project the size label carries LOC, unlike the Function Points of P1.
        QCOMPARE(w->chart()->grid().columnLabels,
                 (QStringList{"Estimated Size - LOC : 0", "Estimated Size in FP : 0", "FP (Estimated) per Change : ",
                              "LOC (Estimated) Per Change : "}));
    }
};

// QTEST_MAIN creates a QApplication, which the widgets and the chart grab need.
QTEST_MAIN(TestPrjMetricsGraphs)
#include "tst_prjmetricsgraphs.moc"

/*
 * Tests the Graphs window end to end against the organisation fixture. Each test starts a program
 * signed in as a project leader, loads the fixture, consolidates estimates from orvane.db into
 * orvreps.db and registers the metric windows, then opens the window by name through the window
 * registry. Tests act as a user does, choosing a tab and an option and pressing Generate. They
 * then compare the chart widget's kind and grid with hand-worked figures, and with the rows the
 * window left in the graph table. Cleanup resets the registry and then finishes the program.
 */
#include "app/framework/windows.h"
#include "app/mdi_timesheet.h"
#include "metrics/charts/charttables.h"
#include "metrics/charts/chartwidget.h"
#include "metrics/frm_Graphs.h"
#include "metrics/metricwindows.h"
#include "orgfixture.h"
#include "estimation/services/estimationdata.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

using Entries = QList<QPair<QString, QString>>;
// Registers the pair list with Qt's meta-type system so it can serve as a QTest data column and be
// compared with QCOMPARE.
Q_DECLARE_METATYPE(Entries)

class TestGraphs : public FreshProgramTest {
    Q_OBJECT

    frm_Graphs *open() { return qobject_cast<frm_Graphs *>(Windows::show(QStringLiteral("frm_Graphs"))); }
    // All tabs share this one combo box, whose items are replaced whenever the current tab
    // changes.
    static QComboBox *options(QWidget *w) { return child<QComboBox>(w, QStringLiteral("cmbSelect")); }
    // Picks a tab and an option and presses "Generate", as the user does.
    static void generate(frm_Graphs *w, int tab, const QString &option)
    {
        // The tab is switched first because that refills the combo box; looking up the option
        // before the switch would search the previous tab's items, and findText would give -1,
        // clearing the selection.
        child<QTabWidget>(w, QStringLiteral("SSTab1"))->setCurrentIndex(tab);
        QComboBox *box = options(w);
        box->setCurrentIndex(box->findText(option));
        click(w, "cmdGraph");
    }
    // Turns graph rows into plain (label, value) pairs so they compare directly with the expected
    // entries of a data row.
    static Entries graphRows(const QSqlDatabase &db)
    {
        Entries out;
        const DbResult<QList<ChartEntry>> rows = readGraph(db);
        for (const ChartEntry &e : *rows)
            out.append({e.label, e.value});
        return out;
    }

private slots:
    // The fixture must be written before consolidateEstimates runs, since consolidation reads the
    // main database to fill the report database that the window reads.
    void init()
    {
        start(QStringLiteral("Lars"), QStringLiteral("lars"), 7, QStringLiteral("Project Leader"));
        addOrgFixture(*program);
        // The window reads the estimates as another window last consolidated them.
        QVERIFY(consolidateEstimates(QDir(program->path()).filePath("orvane.db"),
                                     QDir(program->path()).filePath("orvreps.db")));
        registerMetricWindows();
    }
    void cleanup()
    {
        Windows::reset();
        finish();
    }

    // Goes through the frame's menu action rather than Windows::show, so the menu wiring is
    // checked too; tab 0 is current on opening, so only its one option is offered, and no chart
    // shows before Generate.
    void viewMenuShowsTheWindow()
    {
        MDI_TimeSheet frame;
        frame.show();
        QAction *entry = frame.findChild<QAction *>(QStringLiteral("mnuOrgVisuals"));
        QVERIFY(entry->isEnabled());
        entry->trigger();
        auto *w = Windows::find<frm_Graphs>(QStringLiteral("frm_Graphs"));
        QVERIFY(w && w->isLoaded());
        QCOMPARE(w->windowTitle(), QStringLiteral("Graphs"));
        QCOMPARE(comboTexts(options(w)), QStringList{"Productivity Metrics"});
        QVERIFY(!w->chart()->isVisible());
    }

    // Each option's chart for the hand-worked organisation: its kind, its
    // title, and "label : value" on every column, read back from graph.
    void charts_data()
    {
        // Each row holds the tab index, the option text as the window spells it ("Varience"
        // included), the expected chart kind, the grid's single row label, and the entries in
        // column order.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        QTest::addColumn<Entries>("entries");
        const int bar = int(ChartType::Bar), pie = int(ChartType::Pie);
        QTest::newRow("productivity") << 0 << "Productivity Metrics" << bar << "Attributes"
                                      << Entries{{"LOC", "50"}, {"Screens", "0"}};
        QTest::newRow("defect metrics")
            << 1 << "Defect Metrics" << bar << "FP per Defect"
            << Entries{{"FP per Defects (Defect Density)", "20"},
                       {"FP per Critical Defects (Defect Injection Rate)", "50"},
                       {"FP per Major Defects(Defect Injection Rate)", ""},
                       {"FP per Minor Defects(Defect Injection Rate)", "100"}};
        QTest::newRow("defect origins") << 1 << "Defects By Origin" << pie << "Defects By Origin"
                                        << Entries{{"Coding", "3"}, {"Requirements", "0"}, {"Design", "1"},
                                                   {"Documentation", "0"}};
        QTest::newRow("effort variance") << 2 << "Effort Varience Metrics" << bar << "Effort Variance Metrics"
                                         << Entries{{"Apollo", "25"}, {"Hermes", "-25"}, {"Zeus", "0"}};
        QTest::newRow("phase variance") << 2 << "%Varience-Phasewise" << pie << "Phasewise Effort Metrics"
                                        << Entries{{"Design", "-13.33"}, {"Construction", "140"}, {"Testing", "0"},
                                                   {"Support", "0"}};
        QTest::newRow("phase spent") << 2 << "%Spent-Phasewise" << pie << "Phasewise Effort Metrics"
                                     << Entries{{"Design", "47.27"}, {"Construction", "43.64"}, {"Testing", "9.09"},
                                                {"Support", "0"}};
        QTest::newRow("change metrics") << 3 << "Change Metrics" << bar << "Change Metrics"
                                        << Entries{{"Estimated Size in FP", "100"}, {"Number of Changes", "4"},
                                                   {"FP (Estimated) per Change", "25"}};
        QTest::newRow("change categories") << 3 << "Change Metrics-Categorywise" << pie << "Categorywise Changes"
                                           << Entries{{"Scope", "2"}, {"Cosmetic", "1"}};
    }
    void charts()
    {
        QFETCH(int, tab);
        QFETCH(QString, option);
        QFETCH(int, type);
        QFETCH(QString, title);
        QFETCH(Entries, entries);
        auto *w = open();
        generate(w, tab, option);
        ChartWidget *chart = w->chart();
        QVERIFY(chart->isVisible());
        QCOMPARE(int(chart->chartType()), type);
        QCOMPARE(chart->grid().rowLabels, QStringList{title});
        // Column labels are built as "label : value", so an empty value gives a trailing "label :
        // ", as for the Major defects entry.
        QStringList labels, values;
        for (const auto &[label, value] : entries) {
            labels << label + " : " + value;
            values << value;
        }
        QCOMPARE(chart->grid().columnLabels, labels);
        QCOMPARE(chart->grid().values, QList<QStringList>{values});
        // The same entries must be in graph, in the same order, and no message may have been
        // recorded.
        QCOMPARE(graphRows(program->reportDb()), entries);
        QVERIFY(rec->messages.isEmpty());
    }

    // The category chart empties graph once drawn; the schedule chart draws
    // without it, in days.
    void chartsWithoutTheTable()
    {
        auto *w = open();
        // This chart's columns come from the data, yet graph is empty once it is drawn.
        generate(w, 1, "Defects By Category");
        QCOMPARE(w->chart()->grid().columnLabels, (QStringList{"Logic Error : 2", "UI Glitch : 1", "Odd : 1"}));
        QVERIFY(graphRows(program->reportDb()).isEmpty());

        // Effort variance is drawn first so that graph holds its three rows; the later size check
        // shows the schedule chart left them in place.
        generate(w, 2, "Effort Varience Metrics");
        generate(w, 4, "Schedule Metrics");
        QCOMPARE(w->chart()->grid().rowLabels, QStringList{"Scheduled Metrics"});
        // The schedule chart passes a " Days" suffix, so "Apollo" with 10 becomes "Apollo : 10
        // Days".
        QCOMPARE(w->chart()->grid().columnLabels, (QStringList{"Apollo : 10 Days", "Hermes : 0 Days", "Zeus : 0 Days"}));
        // graph keeps the points of the last chart drawn from it.
        QCOMPARE(graphRows(program->reportDb()).size(), 3);
    }

    // A tab click hides the chart and offers that tab's options, the first chosen.
    void tabsOfferTheirOptions_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("defects") << 1 << QStringList{"Defect Metrics", "Defects By Category", "Defects By Origin"};
        QTest::newRow("effort") << 2 << QStringList{"Effort Varience Metrics", "%Varience-Phasewise", "%Spent-Phasewise"};
        QTest::newRow("changes") << 3 << QStringList{"Change Metrics", "Change Metrics-Categorywise"};
        QTest::newRow("schedule") << 4 << QStringList{"Schedule Metrics"};
    }
    // Drawing first makes the chart visible, so that hiding it on the tab switch can be observed.
    void tabsOfferTheirOptions()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, expected);
        auto *w = open();
        generate(w, 0, "Productivity Metrics");
        QVERIFY(w->chart()->isVisible());
        child<QTabWidget>(w, QStringLiteral("SSTab1"))->setCurrentIndex(tab);
        QVERIFY(!w->chart()->isVisible());
        QCOMPARE(comboTexts(options(w)), expected);
        QCOMPARE(options(w)->currentIndex(), 0);
    }

    // Without booked phases every "%Spent-Phasewise" value is empty; more
    // than 50 defect sources give the message once and the chart still.
    void edgeCases()
    {
        // With every description cleared no hours belong to any phase, so all four values come out
        // as empty strings rather than 0.
        program->execMain("UPDATE timesheets SET ts_description = NULL");
        auto *w = open();
        generate(w, 2, "%Spent-Phasewise");
        QCOMPARE(w->chart()->grid().values, (QList<QStringList>{{"", "", "", ""}}));

        // Adds 50 bug types with distinct sources, "Source 1" to "Source 50", which together with
        // the fixture's own sources passes the limit of 50.
        program->execMain("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
                          "INSERT INTO tqvbm_bug_type (fqvbm_real_bug, fqvbm_bug_severity, fqvbm_bug_source) "
                          "SELECT 'T' || i, 'Minor', 'Source ' || i FROM n");
        generate(w, 1, "Defect Metrics");
        // The message is recorded exactly once, and the chart is still drawn with its four
        // columns.
        QCOMPARE(rec->texts(), QStringList{"It is possible to have a maximum of only 50 sources of defects"});
        QVERIFY(w->chart()->isVisible());
        QCOMPARE(w->chart()->grid().columnCount(), 4);
    }
};

QTEST_MAIN(TestGraphs)
#include "tst_graphs.moc"

#include "app/framework/windows.h"
#include "metrics/charts/chartwidget.h"
#include "metrics/frm_PrjStatGraphs.h"
#include "metrics/metriclist.h"
#include "metrics/metricwindows.h"
#include "statusfixture.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

using namespace orvane;
using namespace orvane::test;

using Rows = QList<QStringList>;

class TestPrjStatGraphs : public FreshProgramTest {
    Q_OBJECT

    frm_PrjStatGraphs *open()
    {
        return qobject_cast<frm_PrjStatGraphs *>(Windows::show(QStringLiteral("frm_PrjStatGraphs")));
    }
    static QTabWidget *tabs(QWidget *w) { return child<QTabWidget>(w, "SSTab1"); }
    static void choose(QWidget *w, int index) { child<QComboBox>(w, "cmb_prjname")->setCurrentIndex(index); }
    // The chart's rows as drawn: label, defined, completed.
    static Rows drawn(frm_PrjStatGraphs *w)
    {
        Rows rows;
        const ChartGrid &g = w->chart()->grid();
        for (int r = 0; r < g.rowCount(); ++r)
            rows.append({g.rowLabels.at(r), g.value(r, 0), g.value(r, 1)});
        return rows;
    }

private slots:
    void init()
    {
        start("Lars", "lars", 7, "Project Leader");
        addStatusFixture(*program);
        registerMetricWindows();
    }
    void cleanup()
    {
        Windows::reset();
        finish();
    }

    // It opens on the change-request tab with the first project's chart;
    // the overall list stays empty until a project is chosen on its tab.
    void opensWithTheChangeRequestChart()
    {
        auto *w = open();
        QCOMPARE(w->windowTitle(), QStringLiteral("Project Status - Visuals"));
        QCOMPARE(tabs(w)->currentIndex(), 3);
        QCOMPARE(tabs(w)->tabText(0), QStringLiteral("Overall Summary"));
        QCOMPARE(tabs(w)->tabText(3), QStringLiteral("Change Request Summary"));
        QVERIFY(!w->chart()->isHidden());
        QCOMPARE(w->chart()->objectName(), QStringLiteral("MSChart1"));
        QCOMPARE(w->chart()->chartType(), ChartType::Bar);
        QCOMPARE(w->chart()->grid().columnLabels, (QStringList{"Defined", "Completed"}));
        QCOMPARE(drawn(w), (Rows{{"Analysis", "2", "1"}, {"Fixing", "2", "0"}, {"Testing", "2", "0"}}));
        QCOMPARE(program->scalarReport("SELECT count(*) FROM PrjStatGraph").toInt(), 3);
        auto *list = child<QTreeView>(w, "prj_stats");
        QCOMPARE(list->model()->rowCount(), 0);
    }

    void chartsOfEachTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<Rows>("rows");
        QTest::newRow("wbs") << 1 << Rows{{"Construction", "4", "2"}, {"Review", "2", "0"},
                                          {"Unit Testing", "2", "1"}, {"Integration", "2", "1"}};
        QTest::newRow("defects") << 2 << Rows{{"Analysis", "3", "2"}, {"Fixing", "3", "2"},
                                              {"Review", "3", "0"}, {"Testing", "3", "1"}};
        QTest::newRow("changes") << 3 << Rows{{"Analysis", "2", "1"}, {"Fixing", "2", "0"}, {"Testing", "2", "0"}};
    }

    // Changing the tab hides the chart; choosing a project draws the chart of
    // the current tab, one set of rows in the chart table.
    void chartsOfEachTab()
    {
        QFETCH(int, tab);
        QFETCH(Rows, rows);
        auto *w = open();
        tabs(w)->setCurrentIndex(tab == 3 ? 1 : tab);
        tabs(w)->setCurrentIndex(tab);
        QVERIFY(w->chart()->isHidden());
        choose(w, 1);
        choose(w, 0);
        QVERIFY(!w->chart()->isHidden());
        QVERIFY(tabs(w)->currentWidget()->isAncestorOf(w->chart()));
        QCOMPARE(drawn(w), rows);
        QCOMPARE(program->scalarReport("SELECT count(*) FROM PrjStatGraph").toInt(), rows.size());
        w->chart()->grab();
    }

    // A project with nothing recorded draws its stages at 0 and 0.
    void projectWithNothing()
    {
        auto *w = open();
        choose(w, 1);
        QCOMPARE(drawn(w), (Rows{{"Analysis", "0", "0"}, {"Fixing", "0", "0"}, {"Testing", "0", "0"}}));
    }

    // Counts past 32767 (the old 16-bit limit of Fixing and Integration).
    void countsPastSixteenBits()
    {
        program->execMain("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
                          "INSERT INTO tqvbm_bug (fqvbm_projectid, fqvbm_fixed_sch_startdate, fqvbm_fixed_act_enddate) "
                          "SELECT 'P2', '2026-01-01', CASE WHEN i <= 35000 THEN '2026-01-02' END FROM n");
        auto *w = open();
        tabs(w)->setCurrentIndex(2);
        choose(w, 1);
        QCOMPARE(drawn(w).at(1), (QStringList{"Fixing", "40000", "35000"}));
    }

    // The overall summary is the status window's, for the same project.
    void overallSummaryTab()
    {
        auto *w = open();
        tabs(w)->setCurrentIndex(0);
        QVERIFY(w->chart()->isHidden());
        choose(w, 1);
        choose(w, 0);
        QVERIFY(w->chart()->isHidden());
        const Rows rows = static_cast<MetricList *>(child<QTreeView>(w, "prj_stats")->model())->rows();
        QCOMPARE(rows.size(), 7);
        QCOMPARE(rows.at(4), (QStringList{"5", "Estimated Size", "120.5 - Function Points"}));
        QCOMPARE(rows.at(6), (QStringList{"7", "Actual Effort in PD", "2.5"}));
    }

    // The visuals window lists the signed-in employee's projects by id,
    // without looking the user id up.
    void listsByTheSignedInEmployee()
    {
        signIn("Ghost", "ghost", 7, "Project Leader");
        auto *w = open();
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(comboTexts(child<QComboBox>(w, "cmb_prjname")), (QStringList{"Apollo", "Hermes"}));
    }

    // A project that went away: the message, and the chart hidden.
    void vanishedProjectHidesTheChart()
    {
        auto *w = open();
        program->execMain("DELETE FROM project WHERE fqv_zv_project_id = 'P2'");
        choose(w, 1);
        QCOMPARE(rec->texts(), QStringList{"Allocation Data integrity affected. contact Administrator"});
        QVERIFY(w->chart()->isHidden());
    }
};

QTEST_MAIN(TestPrjStatGraphs)
#include "tst_prjstatgraphs.moc"

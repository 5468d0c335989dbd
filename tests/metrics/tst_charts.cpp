#include "metrics/charts/charttables.h"
#include "metrics/charts/chartwidget.h"
#include "testsupport.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QScrollBar>
#include <QChart>
#include <QHeaderView>
#include <QLegend>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QTableView>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

namespace {

// What a drawn chart holds, read back from the chart objects.
struct Drawn {
    QStringList categories; // bar and line: the category axis
    QStringList series;     // bar: sets; line: series; pie: one entry per pie
    QList<QList<double>> values;
    QStringList slices;     // pie: every slice label, pie by pie
};

Drawn drawn(const ChartWidget &w)
{
    Drawn d;
    for (QAbstractSeries *s : w.chart()->series()) {
        if (auto *bars = qobject_cast<QBarSeries *>(s)) {
            for (QBarSet *set : bars->barSets()) {
                d.series.append(set->label());
                QList<double> v;
                for (int i = 0; i < set->count(); ++i)
                    v.append(set->at(i));
                d.values.append(v);
            }
        } else if (auto *line = qobject_cast<QLineSeries *>(s)) {
            d.series.append(line->name());
            QList<double> v;
            for (const QPointF &p : line->points())
                v.append(p.y());
            d.values.append(v);
        } else if (auto *pie = qobject_cast<QPieSeries *>(s)) {
            d.series.append(pie->name());
            QList<double> v;
            for (QPieSlice *slice : pie->slices()) {
                d.slices.append(slice->label());
                v.append(slice->value());
            }
            d.values.append(v);
        }
    }
    for (QAbstractAxis *axis : w.chart()->axes(Qt::Horizontal))
        if (auto *cat = qobject_cast<QBarCategoryAxis *>(axis))
            for (const QString &c : cat->categories())
                d.categories.append(QString(c).remove(QChar(0x200B)));
    return d;
}

} // namespace

class TestCharts : public QObject {
    Q_OBJECT
private slots:
    void twoSeries_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<ChartRow>>("rows");
        QTest::addColumn<QStringList>("categories");
        QTest::addColumn<QList<QList<double>>>("values"); // per series

        const QList<ChartRow> stages = {{"Analysis", {"5", "2"}}, {"Fixing", {"0", "0"}}, {"Testing", {"1", "1"}}};
        QTest::newRow("bar") << int(ChartType::Bar) << stages << QStringList{"Analysis", "Fixing", "Testing"}
                             << QList<QList<double>>{{5, 0, 1}, {2, 0, 1}};
        QTest::newRow("line") << int(ChartType::Line) << stages << QStringList{"Analysis", "Fixing", "Testing"}
                              << QList<QList<double>>{{5, 0, 1}, {2, 0, 1}};
        QTest::newRow("single point") << int(ChartType::Bar) << QList<ChartRow>{{"Only", {"7.5", "3"}}}
                                      << QStringList{"Only"} << QList<QList<double>>{{7.5}, {3}};
        // A blank value (a productivity of nothing) draws as 0; a row short
        // of values too.
        QTest::newRow("blank and missing") << int(ChartType::Bar) << QList<ChartRow>{{"A", {" ", "4"}}, {"B", {"2"}}}
                                           << QStringList{"A", "B"} << QList<QList<double>>{{0, 2}, {4, 0}};
        // Two rows of the same name keep their own bars and labels.
        QTest::newRow("repeated label") << int(ChartType::Bar) << QList<ChartRow>{{"Same", {"1", "2"}}, {"Same", {"3", "4"}}}
                                        << QStringList{"Same", "Same"} << QList<QList<double>>{{1, 3}, {2, 4}};
        QTest::newRow("empty") << int(ChartType::Bar) << QList<ChartRow>{} << QStringList{}
                               << QList<QList<double>>{{}, {}};
    }

    void twoSeries()
    {
        QFETCH(int, type);
        QFETCH(QList<ChartRow>, rows);
        QFETCH(QStringList, categories);
        QFETCH(QList<QList<double>>, values);
        ChartWidget w;
        w.resize(800, 500);
        w.hide();
        w.showSeries(ChartType(type), {"Defined", "Completed"}, rows);
        QVERIFY(w.isVisible() || !w.isHidden());
        w.grab(); // renders offscreen without fault
        const Drawn d = drawn(w);
        QCOMPARE(d.series, (QStringList{"Defined", "Completed"}));
        QCOMPARE(d.categories, categories);
        QCOMPARE(d.values, values);
        QCOMPARE(w.grid().rowLabels, categories);
        QCOMPARE(w.grid().columnLabels, (QStringList{"Defined", "Completed"}));
        QVERIFY(w.chart()->legend()->isVisible());
    }

    void oneSeries_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<ChartEntry>>("entries");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<double>>("values");

        const QList<ChartEntry> severities = {{"Critical", "3"}, {"Major", "5"}, {"Minor", "0"}};
        const QStringList labels = {"Critical : 3", "Major : 5", "Minor : 0"};
        QTest::newRow("bar") << int(ChartType::Bar) << severities << QString() << labels << QList<double>{3, 5, 0};
        QTest::newRow("pie") << int(ChartType::Pie) << severities << QString() << labels << QList<double>{3, 5, 0};
        QTest::newRow("line") << int(ChartType::Line) << severities << QString() << labels << QList<double>{3, 5, 0};
        QTest::newRow("suffix") << int(ChartType::Bar) << QList<ChartEntry>{{"Design", "12"}} << QStringLiteral(" Days")
                                << QStringList{"Design : 12 Days"} << QList<double>{12};
        QTest::newRow("single pie slice") << int(ChartType::Pie) << QList<ChartEntry>{{"All", "1.25"}} << QString()
                                          << QStringList{"All : 1.25"} << QList<double>{1.25};
        QTest::newRow("empty pie") << int(ChartType::Pie) << QList<ChartEntry>{} << QString() << QStringList{}
                                   << QList<double>{};
    }

    // One row titled with the chart's title; each entry a column labelled
    // with its own label and value.
    void oneSeries()
    {
        QFETCH(int, type);
        QFETCH(QList<ChartEntry>, entries);
        QFETCH(QString, suffix);
        QFETCH(QStringList, labels);
        QFETCH(QList<double>, values);
        ChartWidget w;
        w.resize(800, 500);
        w.showEntries(ChartType(type), "Defects by Severity", entries, suffix);
        w.grab();
        QCOMPARE(w.chartType(), ChartType(type));
        QCOMPARE(w.grid().rowLabels, QStringList{"Defects by Severity"});
        QCOMPARE(w.grid().columnLabels, labels);
        // Every chart shows its title, a pie of one row too.
        QCOMPARE(w.chart()->title(), QStringLiteral("Defects by Severity"));
        const Drawn d = drawn(w);
        if (ChartType(type) == ChartType::Pie) {
            QCOMPARE(d.series, QStringList{"Defects by Severity"});
            QCOMPARE(d.slices, labels);
            QCOMPARE(d.values, QList<QList<double>>{values});
        } else {
            // One series across the entries.
            QCOMPARE(d.series, QStringList{"Defects by Severity"});
            QCOMPARE(d.categories, labels);
            QCOMPARE(d.values, QList<QList<double>>{values});
        }
    }

    // A bar per project of a large organisation: still one series. The bar
    // chart scrolls sideways with every bar named beneath it and shows its
    // data grid with every figure; a line chart names as many points as fit,
    // each name on its own point. Widened until the bars fit, the bar chart
    // stops scrolling.
    void manyCategories_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("bar") << int(ChartType::Bar);
        QTest::newRow("line") << int(ChartType::Line);
    }

    void manyCategories()
    {
        QFETCH(int, type);
        QList<ChartEntry> entries;
        QList<double> values;
        for (int i = 0; i < 2000; ++i) {
            // Names shared by two projects keep their own bars.
            entries.append({QStringLiteral("Project %1").arg(i / 2), QString::number(i % 7 - 3)});
            values.append(i % 7 - 3);
        }
        ChartWidget w;
        w.resize(1600, 900);
        w.showEntries(ChartType(type), "Effort Variance Metrics", entries);
        w.grab();
        const Drawn d = drawn(w);
        QCOMPARE(d.series, QStringList{"Effort Variance Metrics"});
        QCOMPARE(w.grid().columnCount(), 2000);

        const QList<QAbstractAxis *> axes = w.chart()->axes(Qt::Horizontal);
        QCOMPARE(axes.size(), 1);
        if (ChartType(type) == ChartType::Bar) {
            // As many bars as fit are drawn, the first ones, each named
            // beneath it; the scroll bar moves the window along them.
            QVERIFY(w.isScrolled());
            auto *axis = qobject_cast<QBarCategoryAxis *>(axes.first());
            QVERIFY(axis);
            const int shown = ChartWidget::barsShown(w.width());
            const auto window = [&](int first) {
                QCOMPARE(drawn(w).values, QList<QList<double>>{values.mid(first, shown)});
                const QStringList names = axis->categories();
                QCOMPARE(names.size(), shown);
                for (int i = 0; i < shown; ++i)
                    QCOMPARE(QString(names.at(i)).remove(QChar(0x200B)), w.grid().columnLabels.at(first + i));
            };
            window(0);
            auto *scroll = w.findChild<QScrollBar *>("chartScroll");
            QVERIFY(!scroll->isHidden());
            QCOMPARE(scroll->maximum(), 2000 - shown);
            scroll->setValue(scroll->maximum());
            window(2000 - shown);
            scroll->setValue(700);
            window(700);
            // The figures in full in the data grid, also for a window that
            // keeps it hidden otherwise.
            QVERIFY(w.isDataGridVisible());
            auto *table = w.findChild<QTableView *>("dataGrid");
            QCOMPARE(table->model()->columnCount(), 2000);
            QCOMPARE(table->model()->index(0, 1999).data().toString(), entries.at(1999).value);
            QVERIFY(!qobject_cast<QBarSeries *>(w.chart()->series().first())->isLabelsVisible());

            // Thirty bars scroll at this width and fit at twice it: no
            // scrolling, the grid hidden again.
            w.showEntries(ChartType::Bar, "Effort Variance Metrics", entries.mid(0, 30));
            w.grab();
            QVERIFY(w.isScrolled());
            w.resize(3200, 900);
            w.grab();
            QVERIFY(!w.isScrolled());
            QVERIFY(!w.isDataGridVisible());
            QVERIFY(scroll->isHidden());
            return;
        }
        QCOMPARE(d.values, QList<QList<double>>{values});
        auto *axis = qobject_cast<QCategoryAxis *>(axes.first());
        QVERIFY(axis);
        const QStringList names = axis->categoriesLabels();
        const int fit = ChartWidget::namedCategories(w.width(), QFontMetrics(axis->labelsFont()));
        QVERIFY(names.size() >= fit / 2 && names.size() <= fit);
        for (const QString &name : names) {
            const int at = int(axis->endValue(name));
            QCOMPARE(QString(name).remove(QChar(0x200B)), w.grid().columnLabels.at(at));
        }

        // A wider window names more points.
        w.resize(3200, 900);
        w.grab();
        QVERIFY(axis->categoriesLabels().size() > names.size());
    }

    // A line per project of a large organisation over a few phases: past
    // what a legend can name, a line per phase across the projects; the
    // grid stays as given.
    void manyLines_data()
    {
        QTest::addColumn<int>("projects");
        QTest::addColumn<bool>("perPhase");
        QTest::newRow("a legend's worth: a line per project") << 40 << false;
        QTest::newRow("more: a line per phase") << 41 << true;
        QTest::newRow("large organisation") << 2000 << true;
    }

    void manyLines()
    {
        QFETCH(int, projects);
        QFETCH(bool, perPhase);
        const QStringList phases = {"Design", "Coding", "Testing"};
        ChartGrid grid;
        grid.rowLabels = phases;
        grid.values = {{}, {}, {}};
        for (int p = 0; p < projects; ++p) {
            grid.columnLabels.append(QStringLiteral("Project %1").arg(p));
            for (int r = 0; r < phases.size(); ++r)
                grid.values[r].append(QString::number(p * 10 + r));
        }
        ChartWidget w;
        w.resize(1600, 900);
        w.showGrid(ChartType::Line, grid);
        w.grab();
        QCOMPARE(w.grid().rowLabels, phases);
        QCOMPARE(w.grid().columnLabels, grid.columnLabels);
        QVERIFY(w.chart()->legend()->isVisible());
        const Drawn d = drawn(w);
        if (perPhase) {
            QCOMPARE(d.series, phases);
            for (int r = 0; r < phases.size(); ++r) {
                QCOMPARE(d.values.at(r).size(), projects);
                QCOMPARE(d.values.at(r).at(projects - 1), double((projects - 1) * 10 + r));
            }
        } else {
            QCOMPARE(d.series, grid.columnLabels);
            QCOMPARE(d.categories, phases);
            QCOMPARE(d.values.at(projects - 1), (QList<double>{(projects - 1) * 10.0, (projects - 1) * 10.0 + 1,
                                                               (projects - 1) * 10.0 + 2}));
        }
    }

    // A pie per row when a grid has several rows.
    void pieOfSeveralRows()
    {
        ChartWidget w;
        w.showSeries(ChartType::Pie, {"Defined", "Completed"}, {{"Analysis", {"4", "1"}}, {"Fixing", {"2", "2"}}});
        const Drawn d = drawn(w);
        QCOMPARE(d.series, (QStringList{"Analysis", "Fixing"}));
        QCOMPARE(d.values, (QList<QList<double>>{{4, 1}, {2, 2}}));
        QCOMPARE(w.chart()->title(), QStringLiteral("Analysis   |   Fixing"));
    }

    void legendAndDataGrid()
    {
        ChartWidget w;
        w.setLegendVisible(false);
        w.showEntries(ChartType::Bar, "T", {{"A", "1"}});
        QVERIFY(!w.chart()->legend()->isVisible());
        QVERIFY(!w.isDataGridVisible());
        w.setDataGridVisible(true);
        QVERIFY(w.isDataGridVisible());
        auto *grid = w.findChild<QTableView *>("dataGrid");
        QCOMPARE(grid->model()->rowCount(), 1);
        QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("A : 1"));
        QCOMPARE(grid->model()->index(0, 0).data().toString(), QStringLiteral("1"));
        // Hidden until the next chart is drawn.
        w.hide();
        w.showEntries(ChartType::Bar, "T", {{"B", "2"}});
        QVERIFY(!w.isHidden());
    }

    // A shown data grid sizes its columns to their headings, also for a
    // chart drawn after it was shown.
    void dataGridFitsItsColumns()
    {
        ChartWidget w;
        w.resize(1600, 900);
        w.show();
        w.setDataGridVisible(true);
        const QString longName = QStringLiteral("A project whose name is much wider than a column");
        w.showEntries(ChartType::Bar, "T", {{longName, "1"}, {"B", "2"}});
        auto *grid = w.findChild<QTableView *>("dataGrid");
        QVERIFY(grid->horizontalHeader()->sectionSize(0)
                >= grid->horizontalHeader()->fontMetrics().horizontalAdvance(longName + QStringLiteral(" : 1")));
    }

    // Each chart table holds the rows of the last chart only, read back in
    // the order written.
    void chartTables()
    {
        TestProgram program;
        QSqlDatabase db = program.reportDb();
        QVERIFY(writeGraph(db, {{"Critical", "3"}, {"Major", ""}}));
        QVERIFY(writeGraph(db, {{"Zeta", "1"}, {"Alpha", "2"}}));
        const DbResult<QList<ChartEntry>> entries = readGraph(db);
        QVERIFY(entries);
        QCOMPARE(entries->size(), 2);
        QCOMPARE(entries->at(0).label, QStringLiteral("Zeta"));
        QCOMPARE(entries->at(1).value, QStringLiteral("2"));

        QVERIFY(writePrjStatGraph(db, {{"Construction", 5, 2}, {"Review", 0, 0}, {"Integration", 70000, 1}}));
        QVERIFY(writePrjStatGraph(db, {{"Analysis", 3, 1}, {"Fixing", 40000, 39999}}));
        DbResult<QList<ChartRow>> rows = readPrjStatGraph(db, 4);
        QCOMPARE(rows->size(), 2);
        QCOMPARE(rows->at(1).label, QStringLiteral("Fixing"));
        QCOMPARE(rows->at(1).values, (QStringList{"40000", "39999"}));
        QCOMPARE(readPrjStatGraph(db, 1)->size(), 1);

        QVERIFY(writePrjStatMetgraph(db, {{"Screens", "1.25", 0.1f}, {"Reports", " ", 2.5f}}));
        rows = readPrjStatMetgraph(db, 5);
        QCOMPARE(rows->size(), 2);
        QCOMPARE(rows->at(0).values, (QStringList{"1.25", "0.1"}));
        QCOMPARE(rows->at(1).values, (QStringList{" ", "2.5"}));
    }

    // A failing write leaves the earlier rows and says why.
    void failedWriteKeepsRows()
    {
        TestProgram program;
        QSqlDatabase db = program.reportDb();
        QVERIFY(writeGraph(db, {{"Kept", "1"}}));
        program.execReport("CREATE TRIGGER refuse BEFORE INSERT ON graph WHEN NEW.firstfield = 'Bad' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        const DbStatus failed = writeGraph(db, {{"Good", "1"}, {"Bad", "2"}});
        QVERIFY(!failed);
        QVERIFY(failed.error().message().contains("refused"));
        const DbResult<QList<ChartEntry>> entries = readGraph(db);
        QCOMPARE(entries->size(), 1);
        QCOMPARE(entries->at(0).label, QStringLiteral("Kept"));
    }
};

QTEST_MAIN(TestCharts)
#include "tst_charts.moc"

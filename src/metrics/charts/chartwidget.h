#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QFontMetrics;

class QAbstractAxis;
class QBarSet;
class QCategoryAxis;
class QChart;
class QChartView;
class QScrollBar;
class QTableView;

namespace orvane {

// The program's one chart: every window that draws a chart holds a
// ChartWidget and feeds it rows that each carry their own label and value,
// so a label can never land on another item's value.
//
// A chart is a grid of rows and columns of values with a label on every row
// and every column, drawn as a bar, line or pie chart with a legend:
//   - bar and line: one category per row (its label on the category axis),
//     one series per column (its label in the legend), the values printed
//     on the bars or points;
//   - pie: one pie per row, one slice per column, the slices labelled with
//     their column labels.
//
// Two shapes cover the windows:
//
//   // One series: one row labelled with the title, one column per entry,
//   // labelled "label : value" (the value suffix, e.g. " Days", follows it).
//   chart->showEntries(ChartType::Pie, QStringLiteral("Defects by Severity"),
//                      {{QStringLiteral("Critical"), QStringLiteral("3")},
//                       {QStringLiteral("Major"), QStringLiteral("5")}});
//
//   // Several series: one row per entry labelled with its label, one column
//   // per series.
//   chart->showSeries(ChartType::Bar, {QStringLiteral("Defined"), QStringLiteral("Completed")},
//                     {{QStringLiteral("Analysis"), {QStringLiteral("5"), QStringLiteral("2")}},
//                      {QStringLiteral("Fixing"), {QStringLiteral("1"), QStringLiteral("1")}}});
//
// Values are texts, as the tables they are read from hold them; they are drawn
// as the number they start with, and an empty or blank value draws as 0 while
// its text stays in the grid. Each show replaces the chart and makes the
// widget visible; hide() hides it until the next show.
//
// A bar chart of more categories than fit side by side (a bar per project
// of a large organisation) shows as many bars as fit, each named upright
// beneath it, with a scroll bar to move along them, and shows its data grid
// with the figures in full. A line
// chart of more categories than the axis can name names every so many, as
// many as fit its width. Every bar and point shows its own label as a
// tooltip.
//
// A line chart of more series than a legend can name (a line per project)
// draws a line per category across the series instead: the legend names the
// categories and the axis the series; the grid stays as given.
enum class ChartType {
    Bar = 1,  // two-dimensional bar chart
    Line = 3, // two-dimensional line chart
    Pie = 14, // two-dimensional pie chart
};

// One entry of a one-series chart.
struct ChartEntry {
    QString label;
    QString value;
};

// One row of a chart of several series: its label and one value per series,
// in the order of the series names.
struct ChartRow {
    QString label;
    QStringList values;
};

// The chart's data grid as drawn: values[row][column] as text.
struct ChartGrid {
    QStringList rowLabels;
    QStringList columnLabels;
    QList<QStringList> values;
    // Bar and line charts draw one category per row and one series per
    // column; a one-series chart (showEntries) draws each row as a series
    // across the columns, its categories.
    bool seriesInRows = false;

    int rowCount() const { return int(rowLabels.size()); }
    int columnCount() const { return int(columnLabels.size()); }
    // The value of a cell; empty where the row holds fewer values.
    QString value(int row, int column) const;
};

class ChartWidget : public QWidget {
    Q_OBJECT
public:
    explicit ChartWidget(QWidget *parent = nullptr);
    ~ChartWidget() override;

    void showEntries(ChartType type, const QString &title, const QList<ChartEntry> &entries,
                     const QString &valueSuffix = QString());
    void showSeries(ChartType type, const QStringList &seriesNames, const QList<ChartRow> &rows);
    // The general form the two shapes build on.
    void showGrid(ChartType type, const ChartGrid &grid);
    // Removes the chart; the widget stays as visible as it was.
    void clear();

    // The legend is shown unless a window turns it off.
    void setLegendVisible(bool visible);
    bool isLegendVisible() const { return m_legend; }
    // A table of the grid's values under the chart; hidden unless asked for
    // or the chart scrolls.
    void setDataGridVisible(bool visible);
    bool isDataGridVisible() const;

    ChartType chartType() const { return m_type; }
    const ChartGrid &grid() const { return m_grid; }
    // The drawn chart, for tests and for windows that print it.
    QChart *chart() const;

    // The number a value text draws as.
    static double valueOf(const QString &text);
    // Whether a chart of this grid draws its lines across the series, the
    // other way round from the grid.
    static bool linesAcrossSeries(ChartType type, const ChartGrid &grid);
    // Whether a chart of so many categories, this wide, scrolls sideways.
    static bool scrolls(ChartType type, int categories, int width);
    bool isScrolled() const { return m_scrolled; }
    // How many bars a scrolling chart this wide shows at a time.
    static int barsShown(int width);
    // How many category names the axis of a chart this wide shows at most.
    static int namedCategories(int width, const QFontMetrics &metrics);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    class GridModel;

    void draw();
    QAbstractAxis *categoryAxis(const QStringList &categories);
    void nameCategories();
    void showDataGrid(bool visible);
    void placeScrollBar(int first);
    void showWindowOfBars(int first);

    ChartType m_type = ChartType::Bar;
    ChartGrid m_grid;
    bool m_legend = true;
    QChartView *m_view;
    QScrollBar *m_scroll;
    // A scrolling bar chart: every bar's name and values, the sets that
    // hold the window's bars, and the window's first bar.
    QAbstractAxis *m_windowAxis = nullptr;
    QStringList m_barNames;
    QList<QList<qreal>> m_barValues;
    QList<QBarSet *> m_barSets;
    int m_firstBar = 0;
    bool m_scrolled = false;
    bool m_gridAsked = false;
    QTableView *m_table;
    GridModel *m_model;
    // The axis that names every so many categories, while one is drawn.
    QCategoryAxis *m_spacedAxis = nullptr;
    QStringList m_categories;
    int m_named = 0;
};

} // namespace orvane

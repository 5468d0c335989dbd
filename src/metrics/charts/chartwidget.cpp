#include "metrics/charts/chartwidget.h"

#include "app/core/conventions.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QSet>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

namespace orvane {

namespace {

// Beyond this many points a line chart's values stay out of the drawing.
constexpr qint64 kMaxLabelledPoints = 400;

// A category axis drops repeated names, which would shift every later label
// onto the wrong bar; repeats (and blanks) are told apart by zero-width
// spaces that do not show.
QStringList distinctCategories(const QStringList &labels)
{
    QStringList out;
    QSet<QString> seen;
    for (QString label : labels) {
        while (seen.contains(label))
            label.append(QChar(0x200B));
        seen.insert(label);
        out.append(label);
    }
    return out;
}

QValueAxis *valueAxis(double low, double high)
{
    auto *axis = new QValueAxis;
    low = std::min(low, 0.0);
    if (high <= low)
        high = low + 1.0;
    axis->setRange(low, high);
    axis->applyNiceNumbers();
    axis->setLabelFormat(QStringLiteral("%g"));
    return axis;
}

} // namespace

QString ChartGrid::value(int row, int column) const
{
    if (row < 0 || row >= values.size())
        return QString();
    return values.at(row).value(column);
}

ChartWidget::ChartWidget(QWidget *parent) : QWidget(parent)
{
    m_view = new QChartView(this);
    m_view->setObjectName(QStringLiteral("chartView"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_model = new QStandardItemModel(this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("dataGrid"));
    m_table->setModel(m_model);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->setMaximumHeight(180);
    m_table->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_table);
    m_view->setChart(new QChart);
}

ChartWidget::~ChartWidget() = default;

QChart *ChartWidget::chart() const { return m_view->chart(); }

double ChartWidget::valueOf(const QString &text) { return leadingNumber(text); }

void ChartWidget::showEntries(ChartType type, const QString &title, const QList<ChartEntry> &entries,
                              const QString &valueSuffix)
{
    ChartGrid grid;
    grid.rowLabels = {title};
    QStringList values;
    for (const ChartEntry &e : entries) {
        grid.columnLabels.append(e.label + QStringLiteral(" : ") + e.value + valueSuffix);
        values.append(e.value);
    }
    grid.values = {values};
    showGrid(type, grid);
}

void ChartWidget::showSeries(ChartType type, const QStringList &seriesNames, const QList<ChartRow> &rows)
{
    ChartGrid grid;
    grid.columnLabels = seriesNames;
    for (const ChartRow &r : rows) {
        grid.rowLabels.append(r.label);
        grid.values.append(r.values);
    }
    showGrid(type, grid);
}

void ChartWidget::showGrid(ChartType type, const ChartGrid &grid)
{
    m_type = type;
    m_grid = grid;
    draw();
    setVisible(true);
}

void ChartWidget::clear()
{
    m_grid = ChartGrid();
    draw();
}

void ChartWidget::setLegendVisible(bool visible)
{
    m_legend = visible;
    chart()->legend()->setVisible(visible);
}

void ChartWidget::setDataGridVisible(bool visible) { m_table->setVisible(visible); }

bool ChartWidget::isDataGridVisible() const { return !m_table->isHidden(); }

void ChartWidget::draw()
{
    auto *chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setVisible(m_legend);
    chart->legend()->setAlignment(Qt::AlignRight);

    const int rows = m_grid.rowCount();
    const int columns = m_grid.columnCount();
    double low = 0.0, high = 0.0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const double v = valueOf(m_grid.value(r, c));
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }

    switch (m_type) {
    case ChartType::Bar: {
        auto *series = new QBarSeries;
        for (int c = 0; c < columns; ++c) {
            auto *set = new QBarSet(m_grid.columnLabels.at(c));
            for (int r = 0; r < rows; ++r)
                set->append(valueOf(m_grid.value(r, c)));
            set->setLabelColor(palette().color(QPalette::WindowText));
            series->append(set);
        }
        series->setLabelsVisible(true);
        series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
        series->setLabelsFormat(QStringLiteral("@value"));
        chart->addSeries(series);
        auto *categories = new QBarCategoryAxis;
        categories->append(distinctCategories(m_grid.rowLabels));
        chart->addAxis(categories, Qt::AlignBottom);
        series->attachAxis(categories);
        QValueAxis *values = valueAxis(low, high * 1.1);
        chart->addAxis(values, Qt::AlignLeft);
        series->attachAxis(values);
        break;
    }
    case ChartType::Line: {
        auto *categories = new QBarCategoryAxis;
        categories->append(distinctCategories(m_grid.rowLabels));
        chart->addAxis(categories, Qt::AlignBottom);
        QValueAxis *values = valueAxis(low, high * 1.1);
        chart->addAxis(values, Qt::AlignLeft);
        const bool labelPoints = qint64(rows) * columns <= kMaxLabelledPoints;
        for (int c = 0; c < columns; ++c) {
            auto *series = new QLineSeries;
            series->setName(m_grid.columnLabels.at(c));
            for (int r = 0; r < rows; ++r)
                series->append(r, valueOf(m_grid.value(r, c)));
            // Values are printed on the points while they can be read; a
            // chart of hundreds of lines prints them in its data grid only.
            series->setPointsVisible(labelPoints);
            series->setPointLabelsVisible(labelPoints);
            series->setPointLabelsFormat(QStringLiteral("@yPoint"));
            chart->addSeries(series);
            series->attachAxis(categories);
            series->attachAxis(values);
        }
        break;
    }
    case ChartType::Pie: {
        // One pie per row, side by side.
        for (int r = 0; r < rows; ++r) {
            auto *series = new QPieSeries;
            series->setName(m_grid.rowLabels.at(r));
            for (int c = 0; c < columns; ++c) {
                QPieSlice *slice = series->append(m_grid.columnLabels.at(c), valueOf(m_grid.value(r, c)));
                slice->setLabelVisible(true);
            }
            series->setHorizontalPosition((r + 0.5) / rows);
            series->setPieSize(std::min(0.75, 0.9 / rows));
            chart->addSeries(series);
        }
        if (rows > 1)
            chart->setTitle(m_grid.rowLabels.join(QStringLiteral("   |   ")));
        break;
    }
    }

    QChart *old = m_view->chart();
    m_view->setChart(chart);
    delete old;

    // The grid is filled before the table shows it: a table that sizes its
    // columns to their contents would measure them again for every cell.
    auto *model = new QStandardItemModel(rows, columns, this);
    model->setHorizontalHeaderLabels(m_grid.columnLabels);
    model->setVerticalHeaderLabels(m_grid.rowLabels);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            model->setItem(r, c, new QStandardItem(m_grid.value(r, c)));
    m_table->setModel(model);
    delete m_model;
    m_model = model;
}

} // namespace orvane

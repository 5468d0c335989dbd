#include "metrics/charts/chartwidget.h"

#include "core/conventions.h"

#include <QAbstractTableModel>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineSeries>
#include <QPen>
#include <QPieSeries>
#include <QPieSlice>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

namespace orvane {

namespace {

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

// Categories up to this many stand side by side under their bars, each
// named in full where it fits; more are named every so many bars, upright.
constexpr int kCategoryWidth = 70;
// A bar chart of more categories than fit side by side shows a window of
// them that scrolls sideways, each bar this wide with its name upright
// beneath it.
constexpr int kScrolledCategoryWidth = 22;
// Values are printed on the bars while each bar is at least this wide.
constexpr int kValueLabelWidth = 28;
// An upright category name longer than this is cut short (the tooltip and
// the data grid keep it whole).
constexpr int kNameLength = 40;

// A line chart of more series than this (a line per project of a large
// organisation) is drawn the other way round: a line per category across
// the series. Thousands of lines could not be told apart nor named in the
// legend, and each would cost the chart its own objects.
constexpr int kLegendLines = 40;
// Points are marked while each category has at least this many pixels.
constexpr int kPointWidth = 8;
// Lines of more points than the plot has pixels are drawn a pixel wide: a
// wider line over points less than a pixel apart only thickens the band,
// and costs the painter several times as much (a line per phase across
// thousands of projects).
constexpr qreal kDenseLineWidth = 1.0;

// The part of the chart's width the plot takes, beside the legend.
int plotWidth(int width) { return std::max(200, width * 3 / 4); }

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

// The data grid under the chart: the drawn grid, read in place.
class ChartWidget::GridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setGrid(const ChartGrid &grid)
    {
        beginResetModel();
        m_grid = grid;
        endResetModel();
    }
    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : m_grid.rowCount(); }
    int columnCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : m_grid.columnCount();
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || role != Qt::DisplayRole)
            return QVariant();
        return m_grid.value(index.row(), index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return QVariant();
        return orientation == Qt::Horizontal ? m_grid.columnLabels.value(section) : m_grid.rowLabels.value(section);
    }

private:
    ChartGrid m_grid;
};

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
    m_model = new GridModel(this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("dataGrid"));
    m_table->setModel(m_model);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setMaximumHeight(180);
    m_table->hide();
    // The bars shown of a chart of more than fit: the axis's range follows
    // the bar; only the bars in range are named and laid out.
    m_scroll = new QScrollBar(Qt::Horizontal, this);
    m_scroll->setObjectName(QStringLiteral("chartScroll"));
    m_scroll->hide();
    connect(m_scroll, &QScrollBar::valueChanged, this, &ChartWidget::showWindowOfBars);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_scroll);
    layout->addWidget(m_table);
    m_view->setChart(new QChart);
}

ChartWidget::~ChartWidget() = default;

QChart *ChartWidget::chart() const { return m_view->chart(); }

double ChartWidget::valueOf(const QString &text) { return leadingNumber(text); }

int ChartWidget::namedCategories(int width, const QFontMetrics &metrics)
{
    return std::max(1, plotWidth(width) / (metrics.height() + 6));
}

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
    grid.seriesInRows = true;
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

void ChartWidget::setDataGridVisible(bool visible)
{
    m_gridAsked = visible;
    showDataGrid(visible || m_scrolled);
}

void ChartWidget::showDataGrid(bool visible)
{
    // Columns fit their contents only while the grid shows: measuring
    // thousands of hidden columns on every chart costs more than drawing it.
    m_table->horizontalHeader()->setSectionResizeMode(visible ? QHeaderView::ResizeToContents
                                                              : QHeaderView::Interactive);
    m_table->setVisible(visible);
}

bool ChartWidget::isDataGridVisible() const { return !m_table->isHidden(); }

bool ChartWidget::scrolls(ChartType type, int categories, int width)
{
    return type == ChartType::Bar && categories * kCategoryWidth > plotWidth(width);
}

int ChartWidget::barsShown(int width) { return std::max(1, plotWidth(width) / kScrolledCategoryWidth); }

void ChartWidget::placeScrollBar(int first)
{
    const int shown = barsShown(width());
    {
        const QSignalBlocker block(m_scroll);
        m_scroll->setRange(0, m_scrolled ? std::max(0, int(m_categories.size()) - shown) : 0);
        m_scroll->setPageStep(shown);
        m_scroll->setValue(first);
    }
    m_scroll->setVisible(m_scrolled);
    showWindowOfBars(m_scroll->value());
}

void ChartWidget::showWindowOfBars(int first)
{
    auto *axis = m_scrolled ? qobject_cast<QBarCategoryAxis *>(m_windowAxis) : nullptr;
    if (!axis)
        return;
    // Only the bars in the window are handed to the chart: it lays out every
    // bar and name it holds, thousands of them on each change.
    m_firstBar = std::clamp(first, 0, std::max(0, int(m_barNames.size()) - 1));
    const int count = std::min(int(m_barNames.size()) - m_firstBar, barsShown(width()));
    for (int s = 0; s < m_barSets.size(); ++s) {
        QBarSet *set = m_barSets.at(s);
        set->remove(0, set->count());
        set->append(m_barValues.at(s).mid(m_firstBar, count));
    }
    axis->clear();
    axis->append(m_barNames.mid(m_firstBar, count));
}

bool ChartWidget::linesAcrossSeries(ChartType type, const ChartGrid &grid)
{
    if (type != ChartType::Line)
        return false;
    const int series = grid.seriesInRows ? grid.rowCount() : grid.columnCount();
    const int categories = grid.seriesInRows ? grid.columnCount() : grid.rowCount();
    return series > kLegendLines && series > categories;
}

QAbstractAxis *ChartWidget::categoryAxis(const QStringList &categories)
{
    m_categories = categories;
    m_spacedAxis = nullptr;
    m_named = 0;
    if (m_scrolled) {
        // Every bar named upright beneath it, long names cut short.
        QStringList names;
        for (const QString &c : categories)
            names.append(c.size() > kNameLength ? c.left(kNameLength - 1) + QChar(0x2026) : c);
        m_barNames = distinctCategories(names);
        auto *axis = new QBarCategoryAxis;
        axis->setLabelsAngle(-90);
        axis->setGridLineVisible(false);
        m_windowAxis = axis;
        return axis;
    }
    if (categories.size() * kCategoryWidth <= plotWidth(width())) {
        auto *axis = new QBarCategoryAxis;
        axis->append(distinctCategories(categories));
        return axis;
    }
    // One position per category; the names stand upright on their bars.
    m_spacedAxis = new QCategoryAxis;
    m_spacedAxis->setRange(-0.5, categories.size() - 0.5);
    m_spacedAxis->setStartValue(-0.5);
    m_spacedAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_spacedAxis->setLabelsAngle(-90);
    m_spacedAxis->setGridLineVisible(false);
    m_spacedAxis->setTruncateLabels(false);
    nameCategories();
    return m_spacedAxis;
}

void ChartWidget::nameCategories()
{
    if (!m_spacedAxis)
        return;
    const int count = int(m_categories.size());
    const int named = std::min(count, namedCategories(width(), QFontMetrics(m_spacedAxis->labelsFont())));
    if (named == m_named)
        return;
    m_named = named;
    for (const QString &label : m_spacedAxis->categoriesLabels())
        m_spacedAxis->remove(label);
    // Every step-th category from the first; a name cut short or shared
    // with another is told apart by zero-width spaces that do not show.
    const int step = (count + named - 1) / named;
    QStringList names;
    QList<int> at;
    for (int i = 0; i < count; i += step) {
        QString name = m_categories.at(i);
        if (name.size() > kNameLength)
            name = name.left(kNameLength - 1) + QChar(0x2026);
        names.append(name);
        at.append(i);
    }
    names = distinctCategories(names);
    for (int k = 0; k < names.size(); ++k)
        m_spacedAxis->append(names.at(k), at.at(k));
}

void ChartWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A bar chart that now fits, or no longer does, is drawn again.
    if (scrolls(m_type, int(m_categories.size()), width()) != m_scrolled)
        draw();
    else if (m_scrolled)
        placeScrollBar(m_scroll->value());
    else
        nameCategories();
}

void ChartWidget::draw()
{
    auto *chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setVisible(m_legend);
    chart->legend()->setAlignment(Qt::AlignRight);
    m_spacedAxis = nullptr;

    const int rows = m_grid.rowCount();
    const int columns = m_grid.columnCount();
    // Each value text is read once: a line per phase across thousands of
    // projects holds tens of thousands of them.
    QList<double> numbers(qsizetype(rows) * columns);
    double low = 0.0, high = 0.0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const double v = valueOf(m_grid.value(r, c));
            numbers[qsizetype(r) * columns + c] = v;
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    const auto number = [&](int row, int column) { return numbers.at(qsizetype(row) * columns + column); };

    // Bar and line charts: the series and the categories they run across.
    const bool across = m_grid.seriesInRows != linesAcrossSeries(m_type, m_grid);
    const QStringList seriesNames = across ? m_grid.rowLabels : m_grid.columnLabels;
    const QStringList categories = across ? m_grid.columnLabels : m_grid.rowLabels;
    const auto valueAt = [&](int series, int category) {
        return across ? number(series, category) : number(category, series);
    };
    // The full name of a category under the pointer.
    const auto tell = [this](int category) {
        QToolTip::showText(QCursor::pos(), m_categories.value(category), this);
    };

    // A bar chart of more bars than fit side by side scrolls sideways, a
    // bar to each name; its data grid shows the figures in full.
    m_scrolled = scrolls(m_type, int(categories.size()), width());
    m_windowAxis = nullptr;
    showDataGrid(m_gridAsked || m_scrolled);

    switch (m_type) {
    case ChartType::Bar: {
        auto *series = new QBarSeries;
        m_barSets.clear();
        m_barValues.clear();
        for (int s = 0; s < seriesNames.size(); ++s) {
            auto *set = new QBarSet(seriesNames.at(s));
            QList<qreal> values;
            values.reserve(categories.size());
            for (int k = 0; k < categories.size(); ++k)
                values.append(valueAt(s, k));
            // A scrolling chart takes the bars of its window as it moves.
            if (m_scrolled) {
                m_barValues.append(values);
                m_barSets.append(set);
            } else {
                set->append(values);
            }
            set->setLabelColor(palette().color(QPalette::WindowText));
            connect(set, &QBarSet::hovered, this, [this, tell](bool on, int index) {
                if (on)
                    tell(index + (m_scrolled ? m_firstBar : 0));
            });
            series->append(set);
        }
        const qsizetype bars = categories.size() * std::max<qsizetype>(1, seriesNames.size());
        series->setLabelsVisible(!m_scrolled && bars * kValueLabelWidth <= plotWidth(width()));
        series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
        series->setLabelsFormat(QStringLiteral("@value"));
        chart->addSeries(series);
        QAbstractAxis *axis = categoryAxis(categories);
        chart->addAxis(axis, Qt::AlignBottom);
        series->attachAxis(axis);
        if (m_spacedAxis) {
            // Bars of a pixel or less: each takes its whole category, drawn
            // without an outline that would wash it out.
            series->setBarWidth(1.0);
            for (QBarSet *set : series->barSets())
                set->setPen(Qt::NoPen);
        }
        QValueAxis *values = valueAxis(low, high * 1.1);
        chart->addAxis(values, Qt::AlignLeft);
        series->attachAxis(values);
        break;
    }
    case ChartType::Line: {
        QAbstractAxis *axis = categoryAxis(categories);
        chart->addAxis(axis, Qt::AlignBottom);
        QValueAxis *values = valueAxis(low, high * 1.1);
        chart->addAxis(values, Qt::AlignLeft);
        const bool pointLabels = categories.size() * kValueLabelWidth <= plotWidth(width());
        const bool pointsShown = categories.size() * kPointWidth <= plotWidth(width());
        const bool dense = categories.size() > plotWidth(width());
        for (int s = 0; s < seriesNames.size(); ++s) {
            auto *series = new QLineSeries;
            series->setName(seriesNames.at(s));
            QList<QPointF> points;
            points.reserve(categories.size());
            for (int k = 0; k < categories.size(); ++k)
                points.append(QPointF(k, valueAt(s, k)));
            series->replace(points);
            series->setPointsVisible(pointsShown);
            series->setPointLabelsVisible(pointLabels);
            series->setPointLabelsFormat(QStringLiteral("@yPoint"));
            connect(series, &QLineSeries::hovered, this, [tell](const QPointF &point, bool on) {
                if (on)
                    tell(qRound(point.x()));
            });
            chart->addSeries(series);
            if (dense) {
                // After adding: the chart's theme gives the line its colour.
                QPen pen = series->pen();
                pen.setWidthF(kDenseLineWidth);
                series->setPen(pen);
            }
            series->attachAxis(axis);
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
                QPieSlice *slice = series->append(m_grid.columnLabels.at(c), number(r, c));
                slice->setLabelVisible(true);
            }
            series->setHorizontalPosition((r + 0.5) / rows);
            series->setPieSize(std::min(0.75, 0.9 / rows));
            chart->addSeries(series);
        }
        break;
    }
    }
    // A chart whose rows carry its title (one series, or pies) shows it,
    // a single pie too; rows of categories are named on the axis instead.
    if (m_type == ChartType::Pie || m_grid.seriesInRows)
        chart->setTitle(m_grid.rowLabels.join(QStringLiteral("   |   ")));

    QChart *old = m_view->chart();
    m_view->setChart(chart);
    delete old;

    placeScrollBar(0);

    m_model->setGrid(m_grid);
}

} // namespace orvane

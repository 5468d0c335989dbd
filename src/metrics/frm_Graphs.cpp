/*
 * Draws the organisation's metrics one chart at a time: each tab of SSTab1 lists its options from
 * kOptions, and Generate finds the chosen text there and calls that option's member. Most members
 * build entries from the main and report databases and pass them to drawFromGraph, which stores
 * them in the chart table, reads them back and shows what was read. A failed step returns before
 * drawing and leaves the previous chart. The schedule option draws its entries directly.
 */
#include "metrics/frm_Graphs.h"
#include "ui_frm_Graphs.h"

#include "metrics/charts/charttables.h"
#include "metrics/metriclist.h"
#include "metrics/orgmetrics.h"

namespace orvane {

using namespace org;

namespace {

// The options of each tab, in list order, and the chart each draws.
struct Option {
    int tab;
    const char *text;
    void (frm_Graphs::*draw)();
};
// Within a tab the rows give the order of the option list. The texts are also the lookup keys in
// cmdGraph_Click, so a repeated text makes its later option unreachable.
const Option kOptions[] = {
    {0, "Productivity Metrics", &frm_Graphs::graph_productivity},
    {1, "Defect Metrics", &frm_Graphs::graph_defect_metrics},
    {1, "Defects By Category", &frm_Graphs::graph_defect_categories},
    {1, "Defects By Origin", &frm_Graphs::graph_defect_origins},
    {2, "Effort Varience Metrics", &frm_Graphs::graph_effort_variance},
    {2, "%Varience-Phasewise", &frm_Graphs::graph_phase_variance},
    {2, "%Spent-Phasewise", &frm_Graphs::graph_phase_spent},
    {3, "Change Metrics", &frm_Graphs::graph_change_metrics},
    {3, "Change Metrics-Categorywise", &frm_Graphs::graph_change_categories},
    {4, "Schedule Metrics", &frm_Graphs::graph_schedule},
};

} // namespace

frm_Graphs::frm_Graphs(QWidget *parent) : MetricWindow(parent), ui(std::make_unique<Ui::frm_Graphs>())
{
    ui->setupUi(this);
    // Kept hidden; fillPhases loads it with the same rows the phase charts are built from.
    m_phases = MetricList::install(ui->lsw_phases,
                                   {QStringLiteral("Phase"), QStringLiteral("Estimated Effort (PD)"),
                                    QStringLiteral("Actual Effort (PD)"), QStringLiteral("% Varaince"),
                                    QStringLiteral("% spent of phase")});
    ui->lsw_phases->hide();
    m_chart = new ChartWidget(this);
    m_chart->setObjectName(QStringLiteral("MSChart1"));
    m_chart->setMinimumSize(640, 400);
    // A hidden chart keeps its place, so the window is laid out the same
    // before the first chart and after a tab change as with a chart.
    QSizePolicy policy = m_chart->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    m_chart->setSizePolicy(policy);
    m_chart->hide();
    ui->chartArea->addWidget(m_chart);
    ui->layout->setStretch(1, 1);
    // Not editable, so currentText is always one of the listed texts that cmdGraph_Click can
    // match.
    ui->cmbSelect->setEditable(false);
    connect(ui->SSTab1, &QTabWidget::currentChanged, this, &frm_Graphs::SSTab1_Click);
    connect(ui->cmdGraph, &QPushButton::clicked, this, &frm_Graphs::cmdGraph_Click);
}

frm_Graphs::~frm_Graphs() = default;

void frm_Graphs::load()
{
    // Each chart opens the connections it needs.
    {
        // The blocker keeps setCurrentIndex from raising SSTab1_Click, which is then called once
        // directly: the list is filled even when tab 0 was already current and no signal would
        // come, and never filled twice.
        const QSignalBlocker block(ui->SSTab1);
        ui->SSTab1->setCurrentIndex(0);
    }
    SSTab1_Click();
}

void frm_Graphs::SSTab1_Click()
{
    // The previous option's chart is hidden and nothing is redrawn until Generate.
    m_chart->hide();
    ui->cmbSelect->clear();
    for (const Option &o : kOptions)
        if (o.tab == ui->SSTab1->currentIndex())
            ui->cmbSelect->addItem(QString::fromLatin1(o.text));
    ui->cmbSelect->setCurrentIndex(0);
}

void frm_Graphs::cmdGraph_Click()
{
    // The first option whose text equals the selection runs through its member pointer; an empty
    // list or an unmatched text does nothing.
    const QString chosen = ui->cmbSelect->currentText();
    for (const Option &o : kOptions) {
        if (chosen == QLatin1String(o.text)) {
            (this->*o.draw)();
            return;
        }
    }
}

bool frm_Graphs::drawFromGraph(ChartType type, const QString &title, const QList<ChartEntry> &entries)
{
    // Returns false without drawing when storing or reading fails; the chart shows the entries as
    // read back, not the list passed in.
    if (!succeeded(writeGraph(openedReportDb(), entries)))
        return false;
    const DbResult<QList<ChartEntry>> points = readGraph(openedReportDb());
    if (!succeeded(points))
        return false;
    m_chart->showEntries(type, title, *points);
    return true;
}

void frm_Graphs::graph_productivity()
{
    const DbResult<QList<AttributeEffort>> efforts = attributeEfforts(openedMainDb());
    if (succeeded(efforts))
        drawFromGraph(ChartType::Bar, QStringLiteral("Attributes"), productivityEntries(*efforts));
}

void frm_Graphs::graph_defect_metrics()
{
    const DbResult<qint64> sources = defectSourceCount(openedMainDb());
    if (!succeeded(sources))
        return;
    // Too many sources only informs the user; the chart is still drawn.
    if (*sources > kMaxDefectSources)
        inform(kTooManyDefectSources);
    const DbResult<DefectTotals> totals = defectTotals(openedMainDb(), openedReportDb());
    if (succeeded(totals))
        drawFromGraph(ChartType::Bar, QStringLiteral("FP per Defect"),
                      defectDensityEntries(*totals));
}

void frm_Graphs::graph_defect_categories()
{
    const DbResult<QList<NamedCount>> counts = defectCategoryCounts(openedMainDb());
    if (!succeeded(counts))
        return;
    // This chart leaves the table empty once drawn.
    if (drawFromGraph(ChartType::Pie, QStringLiteral("Defects By Category"), countEntries(*counts)))
        succeeded(writeGraph(openedReportDb(), {}));
}

void frm_Graphs::graph_defect_origins()
{
    const DbResult<QList<NamedCount>> counts = defectOriginCounts(openedMainDb());
    if (succeeded(counts))
        drawFromGraph(ChartType::Pie, QStringLiteral("Defects By Origin"), countEntries(*counts));
}

void frm_Graphs::graph_effort_variance()
{
    const DbResult<QList<ProjectEffort>> efforts = projectEfforts(openedMainDb(), openedReportDb());
    if (succeeded(efforts))
        drawFromGraph(ChartType::Bar, QStringLiteral("Effort Variance Metrics"), effortVarianceEntries(*efforts));
}

std::optional<QList<QStringList>> frm_Graphs::fillPhases()
{
    const DbResult<QList<PhaseEffort>> phases = phaseEfforts(openedMainDb());
    // The list is emptied so it keeps no stale rows, and no rows are returned, so the caller draws
    // nothing.
    if (!succeeded(phases)) {
        m_phases->clear();
        return std::nullopt;
    }
    const QList<QStringList> rows = phaseRows(*phases);
    m_phases->setRows(rows);
    return rows;
}

void frm_Graphs::graph_phase_variance()
{
    // Both phase options draw a pie of the same title; only the entry builder differs.
    if (const std::optional<QList<QStringList>> rows = fillPhases())
        drawFromGraph(ChartType::Pie, QStringLiteral("Phasewise Effort Metrics"), phaseVarianceEntries(*rows));
}

void frm_Graphs::graph_phase_spent()
{
    if (const std::optional<QList<QStringList>> rows = fillPhases())
        drawFromGraph(ChartType::Pie, QStringLiteral("Phasewise Effort Metrics"), phaseSpentEntries(*rows));
}

void frm_Graphs::graph_change_metrics()
{
    const DbResult<ChangeTotals> totals = changeTotals(openedMainDb(), openedReportDb());
    if (succeeded(totals))
        drawFromGraph(ChartType::Bar, QStringLiteral("Change Metrics"), changeMetricEntries(*totals));
}

void frm_Graphs::graph_change_categories()
{
    const DbResult<QList<NamedCount>> counts = changeCategoryCounts(openedMainDb());
    if (succeeded(counts))
        drawFromGraph(ChartType::Pie, QStringLiteral("Categorywise Changes"), countEntries(*counts));
}

void frm_Graphs::graph_schedule()
{
    // The schedule chart draws its figures without the chart table.
    const DbResult<MetricCells> cells = scheduleCells(openedMainDb());
    // The suffix follows each value in its column label, so a value of 12 reads "label : 12 Days";
    // the chart table keeps what the previous option stored.
    if (succeeded(cells))
        m_chart->showEntries(ChartType::Bar, QStringLiteral("Scheduled Metrics"), scheduleEntries(*cells),
                             QStringLiteral(" Days"));
}

} // namespace orvane

/*
 * Draws the metrics of the project chosen in the picker as charts on the tabs of SSTab1. The
 * productivity tab draws when a project is filled in; the other tabs have option lists whose
 * activation calls a prj_chart_ member by position. Each member reads figures for prjid, and
 * either hides the chart with a message when there is nothing to draw or goes through drawGraph,
 * which stores the entries in the chart table, reads them back, moves the single ChartWidget onto
 * the current page and shows them. A failed read or write returns before drawing.
 */
#include "metrics/frm_PrjMetrics.h"
#include "ui_frm_PrjMetrics.h"

#include "app/framework/messages.h"
#include "core/session.h"
#include "metrics/charts/charttables.h"
#include "metrics/charts/chartwidget.h"
#include "metrics/metriclist.h"
#include "estimation/services/runconsolidation.h"

#include <QBoxLayout>

namespace orvane {

namespace {
// Must match the page order of SSTab1; the productivity page has no option list.
enum Tab { ProductivityTab = 0, DefectTab = 1, EffortTab = 2, ChangeTab = 3 };

// The click handlers dispatch by position, so reordering these lists changes which chart each
// option draws; the second effort option charts a different column from the first.
const QStringList kDefectOptions = {QStringLiteral("Defect Metrics"), QStringLiteral("Defects By Origin"),
                                    QStringLiteral("Defects By Category")};
const QStringList kEffortOptions = {QStringLiteral("%Varience-Phasewise"), QStringLiteral("%Spent-Phasewise")};
const QStringList kChangeOptions = {QStringLiteral("Change Metrics"), QStringLiteral("Change Metrics-Categorywise")};

// Fills an option list and selects its first option without raising its
// click; the caller runs the click itself.
void refill(QComboBox *box, const QStringList &options)
{
    const QSignalBlocker block(box);
    box->clear();
    box->addItems(options);
    box->setCurrentIndex(0);
}

// An empty list has none above zero, so an all-zero origin list gets a message instead of an empty
// pie.
bool anyAboveZero(const QList<NamedCount> &counts)
{
    for (const NamedCount &c : counts)
        if (c.count > 0)
            return true;
    return false;
}

QList<ChartEntry> entriesOf(const QList<NamedCount> &counts)
{
    QList<ChartEntry> entries;
    for (const NamedCount &c : counts)
        entries.append({c.name, QString::number(c.count)});
    return entries;
}
} // namespace

frm_PrjMetrics::frm_PrjMetrics(QWidget *parent) : ProjectMetricWindow(parent), ui(std::make_unique<Ui::frm_PrjMetrics>())
{
    ui->setupUi(this);
    m_phases = MetricList::install(ui->lsw_phases, {QStringLiteral("Phase"), QStringLiteral("Estimated Effort (PD)"),
                                                    QStringLiteral("Actual Effort (PD)"), QStringLiteral("% Variance"),
                                                    QStringLiteral("% spent of phase")});
    ui->lsw_phases->hide();
    // The tabs' controls stand at the top; the chart takes the room below.
    for (int t = 0; t < ui->SSTab1->count(); ++t)
        static_cast<QBoxLayout *>(ui->SSTab1->widget(t)->layout())->addStretch();
    // Starts in no layout; placeChart moves it onto a page before each draw.
    m_chart = new ChartWidget(this);
    m_chart->setObjectName(QStringLiteral("MSChart1"));
    m_chart->hide();
    setProjectPicker(ui->cmb_prjname);
    connect(ui->SSTab1, &QTabWidget::currentChanged, this, &frm_PrjMetrics::SSTab1_Click);
    // A user's choice, also of the option already chosen, draws its chart.
    connect(ui->cmbDefMetrics, &QComboBox::activated, this, &frm_PrjMetrics::cmbDefMetrics_Click);
    connect(ui->cmbEffMetrics, &QComboBox::activated, this, &frm_PrjMetrics::cmbEffMetrics_Click);
    connect(ui->cmbChmMetrics, &QComboBox::activated, this, &frm_PrjMetrics::cmbChmMetrics_Click);
}

frm_PrjMetrics::~frm_PrjMetrics() = default;

void frm_PrjMetrics::load()
{
    openConnections(true);
    allocated_projects_list(currentUser().empid);
}

void frm_PrjMetrics::fillProject()
{
    // A new project hides the previous project's chart; only the productivity tab redraws at once,
    // the others wait for an option to be activated.
    m_chart->hide();
    if (ui->SSTab1->currentIndex() == ProductivityTab)
        prj_chart_productivity();
}

void frm_PrjMetrics::clearProject() { m_chart->hide(); }

void frm_PrjMetrics::SSTab1_Click()
{
    switch (ui->SSTab1->currentIndex()) {
    case DefectTab:
        // The first option's click runs directly, since refill blocks the box's signals.
        refill(ui->cmbDefMetrics, kDefectOptions);
        cmbDefMetrics_Click();
        break;
    case EffortTab:
        refill(ui->cmbEffMetrics, kEffortOptions);
        cmbEffMetrics_Click();
        break;
    case ChangeTab:
        refill(ui->cmbChmMetrics, kChangeOptions);
        cmbChmMetrics_Click();
        break;
    }
    // Then the picker returns to its first project when it holds any, and the chart ends hidden
    // whatever the click drew.
    if (projectPicker()->count() > 0 && projectPicker()->currentIndex() != 0)
        projectPicker()->setCurrentIndex(0);
    m_chart->hide();
}

void frm_PrjMetrics::cmbDefMetrics_Click()
{
    switch (ui->cmbDefMetrics->currentIndex()) {
    case 0: prj_chart_defect_metrics(); break;
    case 1: prj_chart_defect_origins(); break;
    case 2: prj_chart_defect_categories(); break;
    }
}

void frm_PrjMetrics::cmbEffMetrics_Click()
{
    if (ui->cmbEffMetrics->currentIndex() >= 0)
        prj_chart_phases();
}

void frm_PrjMetrics::cmbChmMetrics_Click()
{
    switch (ui->cmbChmMetrics->currentIndex()) {
    case 0: prj_chart_changes(); break;
    case 1: prj_chart_change_categories(); break;
    }
}

QString frm_PrjMetrics::name() const { return projectPicker()->currentText().trimmed(); }

void frm_PrjMetrics::placeChart()
{
    QWidget *page = ui->SSTab1->currentWidget();
    // A chart already on this page stays; otherwise insertWidget moves it onto this page before
    // the trailing stretch, with stretch 1 so it takes the free height.
    if (m_chart->parentWidget() == page)
        return;
    auto *layout = static_cast<QBoxLayout *>(page->layout());
    layout->insertWidget(layout->count() - 1, m_chart, 1);
}

void frm_PrjMetrics::drawGraph(ChartType type, const QString &title, const QList<ChartEntry> &entries)
{
    // A failed store or read leaves the chart as it was; placing comes before showing so the
    // read-back entries appear on the current page.
    if (!succeeded(writeGraph(openedReportDb(), entries)))
        return;
    const DbResult<QList<ChartEntry>> back = readGraph(openedReportDb());
    if (!succeeded(back))
        return;
    placeChart();
    m_chart->showEntries(type, title, *back);
}

void frm_PrjMetrics::prj_chart_productivity()
{
    // The attribute count is read first; it goes to the read-back and sets how many categories the
    // chart gets.
    const DbResult<int> attributes = attributeCount(openedMainDb());
    if (!succeeded(attributes))
        return;
    const DbResult<QList<AttributeEffort>> efforts = attributeEfforts(openedMainDb(), prjid);
    if (!succeeded(efforts))
        return;
    if (!succeeded(writePrjStatMetgraph(openedReportDb(), productivityChartRows(*efforts))))
        return;
    const DbResult<QList<ChartRow>> read = readPrjStatMetgraph(openedReportDb(), *attributes);
    if (!succeeded(read))
        return;
    // One category per attribute of the catalogue: those without figures
    // stay empty and unlabelled.
    QList<ChartRow> rows = *read;
    // Missing rows get an empty label and two empty values, which draw as 0: with 6 attributes and
    // 4 rows read, 2 blank categories follow. Extra rows are left as read.
    while (rows.size() < *attributes)
        rows.append({QString(), {QString(), QString()}});
    placeChart();
    m_chart->showSeries(ChartType::Bar, {QStringLiteral("Productivity"), QStringLiteral("Organisational Productivity")},
                        rows);
}

void frm_PrjMetrics::prj_chart_defect_metrics()
{
    const DbResult<DefectCounts> counts = defectCounts(openedMainDb(), prjid);
    if (!succeeded(counts))
        return;
    if (counts->origins.size() > kMaxDefectSources)
        inform(kTooManySources);
    // The estimate is read only after the consolidation has run; if it fails the chart is hidden
    // and nothing is drawn.
    if (!runEstimateConsolidation(this)) {
        m_chart->hide();
        return;
    }
    const DbResult<ProjectEstimate> estimate = projectEstimate(openedReportDb(), prjid);
    if (!succeeded(estimate))
        return;
    drawGraph(ChartType::Bar, QStringLiteral("FP per Defect - ") + name().toUpper(),
              defectDensityEntries(*estimate, *counts));
}

void frm_PrjMetrics::prj_chart_defect_origins()
{
    const DbResult<DefectCounts> counts = defectCounts(openedMainDb(), prjid);
    if (!succeeded(counts))
        return;
    if (!anyAboveZero(counts->origins)) {
        m_chart->hide();
        Messages::info(QStringLiteral("No Details Available for Defects By Origin...for  - ") + name().toUpper(),
                       kNoOriginsCaption);
        return;
    }
    drawGraph(ChartType::Pie, QStringLiteral("Defects By Origin - ") + name(), entriesOf(counts->origins));
}

void frm_PrjMetrics::prj_chart_defect_categories()
{
    const DbResult<DefectCounts> counts = defectCounts(openedMainDb(), prjid);
    if (!succeeded(counts))
        return;
    // No categories at all hide the chart with a message; categories with zero counts are still
    // drawn.
    if (counts->categories.isEmpty()) {
        m_chart->hide();
        Messages::info(QStringLiteral("No Defects  By Category Found for...") + name(), kNoCategoriesCaption);
        return;
    }
    drawGraph(ChartType::Pie, QStringLiteral("Defects By Category - ") + name().toUpper(),
              entriesOf(counts->categories));
}

void frm_PrjMetrics::prj_chart_phases()
{
    // Actuals are stored before the phase efforts are read, so the read sees them; either failing
    // stops before the list changes.
    if (!succeeded(storePhaseActuals(openedMainDb(), prjid)))
        return;
    const DbResult<QList<PhaseEffort>> phases = phaseEfforts(openedMainDb(), prjid);
    if (!succeeded(phases))
        return;
    m_phases->setRows(phaseRows(*phases));
    const QString option = ui->cmbEffMetrics->currentText();
    // The first option charts column 4 of each list row, any other column 5, each labelled by
    // column 1.
    const int column = ui->cmbEffMetrics->currentIndex() == 0 ? 4 : 5;
    QList<ChartEntry> entries;
    for (const QStringList &row : m_phases->rows())
        entries.append({row.at(1), row.at(column)});
    // A project without phase rows hides the chart with a message naming the option.
    if (entries.isEmpty()) {
        m_chart->hide();
        Messages::info(QStringLiteral("No Details Available for ") + option + QStringLiteral(" for - ") + name(),
                       kAppTitle, MsgIcon::None);
        return;
    }
    drawGraph(ChartType::Pie, option + QStringLiteral(" for - ") + name(), entries);
}

void frm_PrjMetrics::prj_chart_changes()
{
    // The report-database estimate is read before the change counts; either failing draws nothing.
    const DbResult<ProjectEstimate> estimate = projectEstimate(openedReportDb(), prjid);
    if (!succeeded(estimate))
        return;
    const DbResult<ChangeCounts> counts = changeCounts(openedMainDb(), prjid);
    if (!succeeded(counts))
        return;
    drawGraph(ChartType::Bar, QStringLiteral("Change Metrics for  - ") + name(),
              changeChartEntries(*estimate, *counts));
}

void frm_PrjMetrics::prj_chart_change_categories()
{
    const DbResult<ChangeCounts> counts = changeCounts(openedMainDb(), prjid);
    if (!succeeded(counts))
        return;
    if (counts->categories.isEmpty()) {
        m_chart->hide();
        Messages::info(kNoChangeCategories, kNoChangeCategoriesCaption);
        return;
    }
    drawGraph(ChartType::Pie, QStringLiteral("Categorywise Changes for - ") + name(), entriesOf(counts->categories));
}

} // namespace orvane

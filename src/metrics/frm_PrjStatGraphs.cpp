/*
 * Shows one project's overall summary as a two-column list and, on three other tabs, a bar chart
 * of defined beside completed counts per stage for WBS elements, defects and change requests. A
 * project pick runs fillProject, which fills only the current tab. The three chart tabs share one
 * ChartWidget, which drawStageChart moves onto the tab being drawn. Before drawing, the stage
 * totals are written to the report database through writePrjStatGraph and read back with
 * readPrjStatGraph. Switching tabs only hides the chart; the switch itself draws nothing.
 */
#include "metrics/frm_PrjStatGraphs.h"
#include "ui_frm_PrjStatGraphs.h"

#include "core/session.h"
#include "metrics/charts/charttables.h"
#include "metrics/charts/chartwidget.h"
#include "metrics/metriclist.h"

#include <QLayout>

namespace orvane {

namespace {
// The order must match the tab pages in the form, because fillProject dispatches on these indexes.
enum Tab { OverallTab = 0, WbsTab = 1, DefectTab = 2, ChangeTab = 3 };
} // namespace

frm_PrjStatGraphs::frm_PrjStatGraphs(QWidget *parent)
    : ProjectMetricWindow(parent), ui(std::make_unique<Ui::frm_PrjStatGraphs>())
{
    ui->setupUi(this);
    m_overall = MetricList::install(ui->prj_stats, {QStringLiteral("Attribute"), QStringLiteral("Values")});
    // One chart for the three chart tabs, placed on the tab it is drawn for.
    m_chart = new ChartWidget(this);
    m_chart->setObjectName(QStringLiteral("MSChart1"));
    m_chart->hide();
    // This is set before the currentChanged connection below, so starting on the change tab does
    // not run SSTab1_Click.
    ui->SSTab1->setCurrentIndex(ChangeTab);
    setProjectPicker(ui->cmb_prjname);
    connect(ui->SSTab1, &QTabWidget::currentChanged, this, &frm_PrjStatGraphs::SSTab1_Click);
}

frm_PrjStatGraphs::~frm_PrjStatGraphs() = default;

ProjectStatusReader &frm_PrjStatGraphs::reader()
{
    // The reader is created on first use, after load has opened the connections, and later picks
    // reuse it.
    if (!m_reader)
        m_reader = std::make_unique<ProjectStatusReader>(openedMainDb());
    return *m_reader;
}

void frm_PrjStatGraphs::load()
{
    openConnections();
    allocated_projects_list(currentUser().empid);
}

void frm_PrjStatGraphs::fillProject()
{
    // Only the tab in view is filled, so the overall list is not refreshed while a chart tab is
    // shown.
    switch (ui->SSTab1->currentIndex()) {
    case OverallTab: status_overall(); break;
    case WbsTab: status_wbs_chart(); break;
    case DefectTab: status_defect_chart(); break;
    case ChangeTab: status_change_chart(); break;
    }
}

void frm_PrjStatGraphs::clearProject()
{
    m_overall->clear();
    m_chart->hide();
}

void frm_PrjStatGraphs::SSTab1_Click() { m_chart->hide(); }

void frm_PrjStatGraphs::status_overall()
{
    const DbResult<QList<SummaryRow>> summary = reader().overall(openedReportDb(), prjid);
    // A failed read empties the list instead of leaving the previous project's rows in it.
    if (!succeeded(summary)) {
        m_overall->clear();
        return;
    }
    QList<QStringList> rows;
    for (const SummaryRow &r : *summary)
        rows.append({r.attribute, r.value});
    m_overall->setRows(rows);
}

void frm_PrjStatGraphs::drawStageChart(StageReader read)
{
    // read points to the reader's wbs, defects or changes member, so all three chart tabs take
    // this one path.
    const DbResult<QList<StageProgress>> stages = (reader().*read)(prjid);
    // On any failure this returns early: nothing is drawn, and a hidden chart stays hidden.
    if (!succeeded(stages))
        return;
    QList<StageTotals> totals;
    for (const StageProgress &s : *stages)
        totals.append({s.stage, s.defined, s.completed});
    // The totals are written to PrjStatGraph and read back as exactly as many rows as were
    // written; for example, five stages give readPrjStatGraph a count of 5.
    if (!succeeded(writePrjStatGraph(openedReportDb(), totals)))
        return;
    const DbResult<QList<ChartRow>> rows = readPrjStatGraph(openedReportDb(), int(totals.size()));
    if (!succeeded(rows))
        return;
    QWidget *page = ui->SSTab1->currentWidget();
    // The single chart is added to the current page's layout only when it sits elsewhere;
    // addWidget reparents it to that page.
    if (m_chart->parentWidget() != page)
        page->layout()->addWidget(m_chart);
    // Each row is drawn as two bars, Defined and Completed.
    m_chart->showSeries(ChartType::Bar, {QStringLiteral("Defined"), QStringLiteral("Completed")}, *rows);
}

void frm_PrjStatGraphs::status_wbs_chart() { drawStageChart(&ProjectStatusReader::wbs); }
void frm_PrjStatGraphs::status_defect_chart() { drawStageChart(&ProjectStatusReader::defects); }
void frm_PrjStatGraphs::status_change_chart() { drawStageChart(&ProjectStatusReader::changes); }

} // namespace orvane

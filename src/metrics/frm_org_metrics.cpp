/*
 * Organisation-wide metrics in five tabs: productivity per attribute, defects with their
 * categories and origins, effort per project and per phase, changes with their categories, and
 * schedule variance. A tab's lists are refilled from the main and report databases each time the
 * tab is shown or clicked. load consolidates the estimates once and keeps the outcome in
 * m_estimatesCurrent. The defect, effort and change lists that depend on the estimates are cleared
 * instead of filled when that consolidation failed. read() turns each failed query into emptied
 * lists and an early stop. The print button recomputes the first four tabs and passes their rows
 * to printReport.
 */
#include "metrics/frm_org_metrics.h"
#include "ui_frm_org_metrics.h"

#include "metrics/metriclist.h"
#include "metrics/orgmetrics.h"
#include "estimation/services/runconsolidation.h"

#include <QTabBar>

namespace orvane {

using namespace org;

namespace {
// These are the indexes of the tab pages in the form, and fillTab dispatches on them.
enum Tab { ProductivityTab = 0, DefectTab = 1, EffortTab = 2, ChangeTab = 3, ScheduleTab = 4 };
} // namespace

frm_org_metrics::frm_org_metrics(QWidget *parent) : MetricWindow(parent), ui(std::make_unique<Ui::frm_org_metrics>())
{
    ui->setupUi(this);
    const auto s = [](const char *text) { return QString::fromLatin1(text); };
    m_productivity = MetricList::install(ui->lsw_productivity, {s("Attribute"), s("Size"), s("Effort Spent (PD)"),
                                                                s("Productivity ( Size per PD)")});
    m_defects = MetricList::install(ui->lsw_defects, {s("Attribute"), s("Metric")});
    m_defcats = MetricList::install(ui->lsw_defcats, {s("Defect Category"), s("Number of Defects")});
    m_defCause = MetricList::install(ui->lsw_def_cause, {s("Defect Cause"), s("No of Defects")});
    // Hours are shown as person-days beside the person-day estimates.
    m_effort = MetricList::install(ui->lsw_effort, {s("Project name"), s("Estimated (PD)"), s("Actual (PD)"),
                                                    s("% variance")});
    m_phases = MetricList::install(ui->lsw_phases, {s("Phase"), s("Estimated Effort (PD)"), s("Actual Effort (PD)"),
                                                    s("% Variance"), s("% spent of phase")});
    m_changes = MetricList::install(ui->lsw_changes, {s("Attribute"), s("Metric")});
    m_chmcats = MetricList::install(ui->lsw_chmcats, {s("Category"), s("No of Changes")});
    m_sched = MetricList::install(ui->lsw_sched, {s("Project Name"), s("Scheduled Date"), s("Actual Date"),
                                                  s("Variance Days")});
    // The numbers are 1-based columns. m_phases has five columns and marks {2, 3, 4, 5}, which is
    // every column after the phase name.
    m_productivity->setFigureColumns({2, 3, 4});
    m_defects->setFigureColumns({2});
    m_defcats->setFigureColumns({2});
    m_defCause->setFigureColumns({2});
    m_effort->setFigureColumns({2, 3, 4});
    m_phases->setFigureColumns({2, 3, 4, 5});
    m_changes->setFigureColumns({2});
    m_chmcats->setFigureColumns({2});
    // Only Variance Days is marked; the scheduled and actual date columns are not.
    m_sched->setFigureColumns({4});

    // Every click on a tab recomputes it, also on the tab already shown.
    connect(ui->SSTab1, &QTabWidget::currentChanged, this, &frm_org_metrics::fillTab);
    // currentChanged does not fire for a click on the tab already shown, so that case is caught
    // here. A click on another tab is left to currentChanged, so a tab is not filled twice.
    connect(ui->SSTab1, &QTabWidget::tabBarClicked, this, [this](int index) {
        if (index == ui->SSTab1->currentIndex())
            fillTab(index);
    });
    connect(ui->cmd_rpt, &QPushButton::clicked, this, &frm_org_metrics::cmd_rpt_Click);
}

frm_org_metrics::~frm_org_metrics() = default;

void frm_org_metrics::load()
{
    openConnections(true);
    lookupEmployeeId(); // only its message matters here
    {
        // The signal is blocked so that this switch does not fill the productivity tab before the
        // consolidation; the tab is filled explicitly afterwards.
        const QSignalBlocker block(ui->SSTab1);
        ui->SSTab1->setCurrentIndex(ProductivityTab);
    }
    // The estimates are consolidated afresh each time the window opens.
    m_estimatesCurrent = runEstimateConsolidation(this);
    org_productivity();
}

void frm_org_metrics::fillTab(int index)
{
    switch (index) {
    case ProductivityTab: org_productivity(); break;
    case DefectTab: org_defect_metrics(); break;
    case EffortTab: org_effort_metrics(); break;
    case ChangeTab: org_change_metrics(); break;
    case ScheduleTab: org_schedule_metrics(); break;
    }
}

// The flag is set only in load, so a failed consolidation keeps these lists empty until the window
// is loaded again.
bool frm_org_metrics::estimatesCurrent(std::initializer_list<MetricList *> lists)
{
    if (m_estimatesCurrent)
        return true;
    for (MetricList *list : lists)
        list->clear();
    return false;
}

// This checks one query's result. On failure every list passed in is emptied together; for
// example, a failed defectSourceCount empties the defect, category and cause lists.
template <class T> bool frm_org_metrics::read(const DbResult<T> &result, std::initializer_list<MetricList *> lists)
{
    if (succeeded(result))
        return true;
    for (MetricList *list : lists)
        list->clear();
    return false;
}

void frm_org_metrics::org_productivity()
{
    const DbResult<QList<AttributeEffort>> efforts = attributeEfforts(openedMainDb());
    if (read(efforts, {m_productivity}))
        m_productivity->setRows(productivityRows(*efforts));
}

void frm_org_metrics::org_defect_metrics()
{
    const DbResult<qint64> sources = defectSourceCount(openedMainDb());
    if (!read(sources, {m_defects, m_defcats, m_defCause}))
        return;
    // Exceeding kMaxDefectSources only brings a notice, and the tab is still filled.
    if (*sources > kMaxDefectSources)
        inform(kTooManyDefectSources);
    // The defect metrics need current estimates, but the category and origin lists filled below do
    // not, so those are filled either way.
    if (estimatesCurrent({m_defects})) {
        const DbResult<DefectTotals> totals = defectTotals(openedMainDb(), openedReportDb());
        if (read(totals, {m_defects}))
            m_defects->setRows(defectMetricRows(*totals));
    }
    org_defect_categories();
    org_defect_origins();
}

void frm_org_metrics::org_defect_categories()
{
    const DbResult<QList<NamedCount>> counts = defectCategoryCounts(openedMainDb());
    if (read(counts, {m_defcats}))
        m_defcats->setRows(countRows(*counts));
}

void frm_org_metrics::org_defect_origins()
{
    const DbResult<QList<NamedCount>> counts = defectOriginCounts(openedMainDb());
    if (read(counts, {m_defCause}))
        m_defCause->setRows(countRows(*counts));
}

void frm_org_metrics::org_effort_metrics()
{
    const DbResult<BookedHours> booked = bookedHours(openedMainDb());
    // bookedHours is read once and passed to both the per-project and per-phase queries. If it
    // fails, both lists are emptied and nothing more is read.
    if (!read(booked, {m_effort, m_phases}))
        return;
    // Only the per-project rows compare against the consolidated estimates; the per-phase rows are
    // filled regardless.
    if (estimatesCurrent({m_effort})) {
        const DbResult<QList<ProjectEffort>> projects = projectEfforts(openedMainDb(), openedReportDb(), *booked);
        if (read(projects, {m_effort}))
            m_effort->setRows(effortRows(*projects));
    }
    const DbResult<QList<PhaseEffort>> phases = phaseEfforts(openedMainDb(), *booked);
    if (read(phases, {m_phases}))
        m_phases->setRows(phaseRows(*phases));
}

void frm_org_metrics::org_change_metrics()
{
    // The change metrics depend on the estimates, but the category counts below do not.
    if (estimatesCurrent({m_changes})) {
        const DbResult<ChangeTotals> totals = changeTotals(openedMainDb(), openedReportDb());
        if (read(totals, {m_changes}))
            m_changes->setRows(changeMetricRows(*totals));
    }
    const DbResult<QList<NamedCount>> counts = changeCategoryCounts(openedMainDb());
    if (read(counts, {m_chmcats}))
        m_chmcats->setRows(countRows(*counts));
}

void frm_org_metrics::org_schedule_metrics()
{
    // The schedule tab is filled from ready-made cells rather than from rows.
    const DbResult<MetricCells> cells = scheduleCells(openedMainDb());
    if (read(cells, {m_sched}))
        m_sched->setCells(*cells);
}

// The first four tabs are refilled before printing, so the print-out does not depend on which tabs
// were opened. The schedule tab is not printed.
QList<PrintLine> frm_org_metrics::org_print_rows()
{
    org_productivity();
    org_defect_metrics();
    org_effort_metrics();
    org_change_metrics();
    const auto s = [](const char *text) { return QString::fromLatin1(text); };
    // Every section after the productivity one is given this serial heading.
    const QString dotted = s("Sl. No");
    QList<PrintLine> lines;
    lines << printSection(s("Productivity Metrics"),
                          {s("Attribute"), s("Size"), s("Effort in PD"), s("Productivity"),
                           s("Project Productivity"), s("Org Productivity")},
                          m_productivity->rows())
          << printSection(s("Defect Metrics"), {s("Attribute"), s("Metric")}, m_defects->rows(), dotted)
          << printSection(s("Defect by Origin"), {s("Cause"), s("No of Defects")}, m_defCause->rows(), dotted)
          << printSection(s("Defects by Category"), {s("Category"), s("No of Defects")},
                          m_defcats->rows(), dotted)
          << printSection(s("Effort Variance Metrics"),
                          {s("Atribute"), s("Estimated (PD)"), s("Actual (PD)"), s("%Variance")},
                          m_effort->rows(), dotted)
          << printSection(s("Phase-wise Effort Metrics"),
                          {s("Phase"), s("Estimated (PD)"), s("Actual (PD)"), s("%Variance"),
                           s("%Spent on Phase")},
                          m_phases->rows(), dotted)
          << printSection(s("Change Metrics"), {s("Attribute"), s("Metric")}, m_changes->rows(), dotted)
          << printSection(s("Category-wise Changes"), {s("Category"), s("No of changes")},
                          m_chmcats->rows(), dotted);
    return lines;
}

void frm_org_metrics::cmd_rpt_Click() { printReport(kOrgMetricsLayout, org_print_rows()); }

} // namespace orvane

/*
 * One project's metrics in four tabs: productivity beside the organisation's, defects with their
 * categories and origins, effort against the estimate overall and per phase, and change requests.
 * A project pick or a tab change runs SSTab1_Click, which fills only the current tab for prjid.
 * The defect and effort tabs first call consolidate. It reruns the estimate consolidation only
 * when fileState shows a change in either database since the last successful run, and
 * m_consolidatedState keeps that snapshot. load resets the per-opening state, and the print button
 * refills all four tabs into eight sections.
 */
#include "metrics/frm_prj_metrics.h"
#include "ui_frm_prj_metrics.h"

#include "data/sql.h"
#include "metrics/metriclist.h"
#include "estimation/services/runconsolidation.h"

namespace orvane {

namespace {
// These are the indexes of the tab pages in the form, and SSTab1_Click dispatches on them.
enum Tab { ProductivityTab = 0, DefectTab = 1, EffortTab = 2, ChangeTab = 3 };

// A section of the print-out: title, rule, headings, rule, the list's rows
// as shown and a closing rule.
QList<PrintLine> section(const QString &title, const QString &serial, const QStringList &headers,
                         const MetricList *list)
{
    // The four heading lines, then one line per shown row, then a closing rule: a list of three
    // rows gives 4 + 3 + 1 = 8 lines.
    QList<PrintLine> lines{printTitle(title), printRule(), printHeader(headers, serial), printRule()};
    for (const QStringList &row : list->rows())
        lines.append(printData(row));
    lines.append(printRule());
    return lines;
}
} // namespace

frm_prj_metrics::frm_prj_metrics(QWidget *parent)
    : ProjectMetricWindow(parent), ui(std::make_unique<Ui::frm_prj_metrics>())
{
    ui->setupUi(this);
    m_productivity = MetricList::install(
        ui->lsw_productivity, {QStringLiteral("Attribute"), QStringLiteral("Size"), QStringLiteral("Effort Spent (PD)"),
                               QStringLiteral("Productivity (Size per PD)"),
                               QStringLiteral("Organizational Productivity")});
    m_productivity->setFigureColumns({2, 3, 4, 5});
    m_defects = MetricList::install(ui->lsw_defects, {QStringLiteral("Attribute"), QStringLiteral("Metric")});
    m_defcats = MetricList::install(ui->lsw_defcats,
                                    {QStringLiteral("Defect Category"), QStringLiteral("Number of Defects")});
    m_defcats->setFigureColumns({2});
    m_defCause = MetricList::install(ui->lsw_def_cause, {QStringLiteral("Defect Cause"), QStringLiteral("No of Defects")});
    m_defCause->setFigureColumns({2});
    // Hours stand against the person-day estimates as person-days.
    m_effort = MetricList::install(ui->lsw_effort, {QStringLiteral("Attribute"), QStringLiteral("Estimated (PD)"),
                                                    QStringLiteral("Actual (PD)"), QStringLiteral("% Variance")});
    m_effort->setFigureColumns({2, 3, 4});
    m_phases = MetricList::install(ui->lsw_phases,
                                   {QStringLiteral("Phase"), QStringLiteral("Estimated Effort (PD)"),
                                    QStringLiteral("Actual Effort (PD)"), QStringLiteral("% Varaince"),
                                    QStringLiteral("% Spent on phase")});
    m_phases->setFigureColumns({2, 3, 4, 5});
    m_changes = MetricList::install(ui->lsw_changes, {QStringLiteral("Attribute"), QStringLiteral("Metric")});
    m_chmcats = MetricList::install(ui->lsw_chmcats, {QStringLiteral("Category"), QStringLiteral("No of Changes")});
    m_chmcats->setFigureColumns({2});
    setProjectPicker(ui->cmb_prjname);
    connect(ui->SSTab1, &QTabWidget::currentChanged, this, &frm_prj_metrics::SSTab1_Click);
    connect(ui->cmd_rpt, &QPushButton::clicked, this, &frm_prj_metrics::cmd_rpt_Click);
}

frm_prj_metrics::~frm_prj_metrics() = default;

void frm_prj_metrics::load()
{
    openConnections(true);
    // Both caches are reset, so a reopened window neither reuses an earlier organisation read nor
    // trusts a snapshot from a previous opening.
    m_organisation.reset();
    m_consolidatedState.clear();
    // The organisation's productivity is read once as the window opens, not
    // on the first pick of a project with hours; a failed read is tried
    // again (and reported) by that pick.
    if (const DbResult<QList<org::AttributeEffort>> organisation = org::attributeEfforts(openedMainDb()))
        m_organisation = *organisation;
    m_empid = lookupEmployeeId();
    // The window opens on the defect tab, so the first project fills it;
    // then it turns to the productivity tab, which fills that one.
    allocated_projects_list(m_empid.toLongLong());
    // When productivity is already the current tab, setCurrentIndex would emit no currentChanged,
    // so the tab is filled directly.
    if (ui->SSTab1->currentIndex() == ProductivityTab)
        prj_productivity();
    else
        ui->SSTab1->setCurrentIndex(ProductivityTab);
}

void frm_prj_metrics::fillProject() { SSTab1_Click(); }

void frm_prj_metrics::clearProject()
{
    for (MetricList *list : {m_productivity, m_defects, m_defcats, m_defCause, m_effort, m_phases, m_changes, m_chmcats})
        list->clear();
}

void frm_prj_metrics::SSTab1_Click()
{
    switch (ui->SSTab1->currentIndex()) {
    case ProductivityTab: prj_productivity(); break;
    case DefectTab: prj_defect_metrics(); break;
    case EffortTab: prj_effort_metrics(); break;
    case ChangeTab: prj_change_metrics(); break;
    }
}

// This reads prjid's stored estimate from the report database; the defect and effort tabs call
// consolidate before it.
DbResult<ProjectEstimate> frm_prj_metrics::readEstimate() { return projectEstimate(openedReportDb(), prjid); }

QString frm_prj_metrics::fileState()
{
    // Another connection's commit changes a file's data_version, a write
    // through this window's connection its total_changes.
    QString out;
    // The result holds one "data_version/total_changes;" pair per file, main first, for example
    // "3/12;5/40;".
    for (const QSqlDatabase &db : {openedMainDb(), openedReportDb()}) {
        const DbResult<QVariant> v = sql::scalar(
            db, QStringLiteral("read the state of the file"),
            QStringLiteral("SELECT (SELECT data_version FROM pragma_data_version) || '/' || total_changes()"));
        // One failed query discards the whole state. The empty string then never matches a stored
        // snapshot, so consolidate reruns.
        if (!v)
            return QString();
        out += v->toString() + u';';
    }
    return out;
}

bool frm_prj_metrics::consolidate()
{
    // A snapshot equal to the current one means there were no writes on either connection and no
    // commits from others, so the consolidation is skipped.
    if (!m_consolidatedState.isEmpty() && fileState() == m_consolidatedState)
        return true;
    if (runEstimateConsolidation(this)) {
        // The snapshot is taken after the run, so it includes the consolidation's own writes.
        m_consolidatedState = fileState();
        return true;
    }
    // The snapshot is cleared so that the next call runs the consolidation again.
    m_consolidatedState.clear();
    return false;
}

void frm_prj_metrics::prj_productivity()
{
    const DbResult<QList<AttributeEffort>> efforts = attributeEfforts(openedMainDb(), prjid, &m_organisation);
    if (!succeeded(efforts)) {
        m_productivity->clear();
        return;
    }
    m_productivity->setRows(productivityRows(*efforts));
}

void frm_prj_metrics::prj_defect_metrics()
{
    const DbResult<DefectCounts> counts = defectCounts(openedMainDb(), prjid);
    if (!succeeded(counts)) {
        m_defects->clear();
        return;
    }
    // Too many origins only brings a notice, and the tab is still filled.
    if (counts->origins.size() > kMaxDefectSources)
        inform(kTooManySources);
    // Without a successful consolidation all three defect lists are emptied, even though the
    // counts were read.
    if (!consolidate()) {
        for (MetricList *list : {m_defects, m_defcats, m_defCause})
            list->clear();
        return;
    }
    const DbResult<ProjectEstimate> estimate = readEstimate();
    if (!succeeded(estimate)) {
        m_defects->clear();
        return;
    }
    m_defects->setRows(defectMetricRows(*estimate, *counts));
    // The category and origin lists come from the same counts, so they need no second query.
    fillDefectLists(*counts);
}

void frm_prj_metrics::fillDefectLists(const DefectCounts &counts)
{
    m_defcats->setRows(countRows(counts.categories));
    m_defCause->setRows(countRows(counts.origins));
}

// These counts are read again only for the category list; the defect tab itself fills that list
// through fillDefectLists.
void frm_prj_metrics::prj_defect_categories()
{
    const DbResult<DefectCounts> counts = defectCounts(openedMainDb(), prjid);
    if (!succeeded(counts)) {
        m_defcats->clear();
        return;
    }
    m_defcats->setRows(countRows(counts->categories));
}

void frm_prj_metrics::prj_defect_origins()
{
    const DbResult<DefectCounts> counts = defectCounts(openedMainDb(), prjid);
    if (!succeeded(counts)) {
        m_defCause->clear();
        return;
    }
    m_defCause->setRows(countRows(counts->origins));
}

void frm_prj_metrics::prj_effort_metrics()
{
    // Both lists are emptied first, so any early return below leaves them empty.
    m_effort->clear();
    m_phases->clear();
    if (!consolidate())
        return;
    const DbResult<ProjectEstimate> estimate = readEstimate();
    if (!succeeded(estimate))
        return;
    const DbResult<double> hours = projectHours(openedMainDb(), prjid);
    if (!succeeded(hours))
        return;
    m_effort->setRows({overallEffortRow(*estimate, *hours)});
    // The phases' actual effort is no input of the consolidation: writing it
    // leaves the consolidated estimates as they are.
    const bool consolidated = !m_consolidatedState.isEmpty() && fileState() == m_consolidatedState;
    if (!succeeded(storePhaseActuals(openedMainDb(), prjid)))
        return;
    // The snapshot moves forward only if it was current before the store. For example, a store
    // that raises total_changes from 12 to 15 would otherwise force a needless consolidation on
    // the next tab.
    if (consolidated)
        m_consolidatedState = fileState();
    // The phase rows are read after storePhaseActuals, from the file as it stands after the store.
    const DbResult<QList<PhaseEffort>> phases = phaseEfforts(openedMainDb(), prjid);
    if (!succeeded(phases))
        return;
    m_phases->setRows(phaseRows(*phases));
}

void frm_prj_metrics::prj_change_metrics()
{
    // The lists are emptied first, as on the effort tab; this tab reads the stored estimate
    // without running the consolidation.
    m_changes->clear();
    m_chmcats->clear();
    const DbResult<ProjectEstimate> estimate = readEstimate();
    if (!succeeded(estimate))
        return;
    const DbResult<ChangeCounts> counts = changeCounts(openedMainDb(), prjid);
    if (!succeeded(counts))
        return;
    m_changes->setRows(changeMetricRows(*estimate, *counts));
    m_chmcats->setRows(countRows(counts->categories));
}

// Fills all four tabs for prjid in order, then prints each list's rows as shown. The defect and
// effort tabs may run the consolidation, and the effort tab stores the phases' actual effort.
QList<PrintLine> frm_prj_metrics::prj_print_rows()
{
    prj_productivity();
    prj_defect_metrics();
    prj_effort_metrics();
    prj_change_metrics();

    const QString serial = QStringLiteral("Sl. No");
    const QString none(QLatin1String(""));
    QList<PrintLine> lines;
    // The organisation's productivity stands under its own heading.
    lines += section(QStringLiteral("Productivity Metrics"), QStringLiteral("Sl No"),
                     {QStringLiteral("Attribute"), QStringLiteral("Size"), QStringLiteral("Effort in PD"),
                      QStringLiteral("Productivity"), QStringLiteral("Org Productivity")},
                     m_productivity);
    lines += section(QStringLiteral("Defect Metrics"), serial, {QStringLiteral("Attribute"), QStringLiteral("Metric")},
                     m_defects);
    lines += section(QStringLiteral("Defect by Origin"), serial,
                     {QStringLiteral("Cause"), QStringLiteral("No of Defects")}, m_defCause);
    lines += section(QStringLiteral("Defects by Category"), serial,
                     {QStringLiteral("Category"), QStringLiteral("No of Defects")}, m_defcats);
    lines += section(QStringLiteral("Effort Variance Metrics"), serial,
                     {QStringLiteral("Atribute"), QStringLiteral("Estimated (PD)"), QStringLiteral("Actual (PD)"),
                      QStringLiteral("%Variance")},
                     m_effort);
    lines += section(QStringLiteral("Phase-wise Effort Metrics"), serial,
                     {QStringLiteral("Phase"), QStringLiteral("Estimated (PD)"), QStringLiteral("Actual (PD)"),
                      QStringLiteral("%Variance"), QStringLiteral("%Spent on Phase")},
                     m_phases);
    lines += section(QStringLiteral("Change Metrics"), serial, {QStringLiteral("Attribute"), QStringLiteral("Metric")},
                     m_changes);
    lines += section(QStringLiteral("Category-wise Changes"), serial,
                     {QStringLiteral("Category"), QStringLiteral("No of changes")}, m_chmcats);
    return lines;
}

void frm_prj_metrics::cmd_rpt_Click() { printReport(kProjectMetricsLayout, prj_print_rows()); }

} // namespace orvane

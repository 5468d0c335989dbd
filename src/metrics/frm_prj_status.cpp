/*
 * One project's status as four lists: an overall summary and, for WBS elements, defects and change
 * requests, a table of stage progress. A project pick fills all four lists at once. The three
 * progress lists are filled through fillProgress with a pointer to the matching
 * ProjectStatusReader member, and the overall list is read from the report database. A failed read
 * empties only its own list. The print button writes each list's rows under its title, without
 * column headings or rules.
 */
#include "metrics/frm_prj_status.h"
#include "ui_frm_prj_status.h"

#include "metrics/metriclist.h"

namespace orvane {

namespace {
// These six columns are shared by the three progress lists; the change list renames Defined to
// Received.
const QStringList kProgressColumns = {QStringLiteral("Attribute"), QStringLiteral("Defined"),
                                      QStringLiteral("Completed"), QStringLiteral("Under Progress"),
                                      QStringLiteral("To be Allocated"), QStringLiteral("% Completed")};
} // namespace

frm_prj_status::frm_prj_status(QWidget *parent) : ProjectMetricWindow(parent), ui(std::make_unique<Ui::frm_prj_status>())
{
    ui->setupUi(this);
    m_overall = MetricList::install(ui->prj_stats, {QStringLiteral("Attribute"), QStringLiteral("Values")});
    m_wbs = MetricList::install(ui->wbs_summary, kProgressColumns);
    m_defects = MetricList::install(ui->def_summary, kProgressColumns);
    QStringList changeColumns = kProgressColumns;
    changeColumns[1] = QStringLiteral("Received");
    m_changes = MetricList::install(ui->chm_summary, changeColumns);
    // Columns 2 to 6 are marked, which is every column after the attribute name.
    for (MetricList *list : {m_wbs, m_defects, m_changes})
        list->setFigureColumns({2, 3, 4, 5, 6});
    setProjectPicker(ui->cmb_prjname);
    connect(ui->cmdPrep, &QPushButton::clicked, this, &frm_prj_status::cmdPrep_Click);
}

frm_prj_status::~frm_prj_status() = default;

ProjectStatusReader &frm_prj_status::reader()
{
    // The reader is created on first use, after load has opened the connections, and is kept for
    // later picks.
    if (!m_reader)
        m_reader = std::make_unique<ProjectStatusReader>(openedMainDb());
    return *m_reader;
}

void frm_prj_status::load()
{
    openConnections(true);
    m_empid = lookupEmployeeId();
    allocated_projects_list(m_empid.toLongLong());
}

void frm_prj_status::fillProject()
{
    status_wbs_progress();
    status_defect_progress();
    status_change_progress();
    status_overall();
}

void frm_prj_status::clearProject()
{
    m_overall->clear();
    m_wbs->clear();
    m_defects->clear();
    m_changes->clear();
}

void frm_prj_status::fillProgress(MetricList *list, StageReader read)
{
    // Each StageProgress supplies its own row of cells through cells().
    const DbResult<QList<StageProgress>> stages = (reader().*read)(prjid);
    if (!succeeded(stages)) {
        list->clear();
        return;
    }
    QList<QStringList> rows;
    for (const StageProgress &s : *stages)
        rows.append(s.cells());
    list->setRows(rows);
}

void frm_prj_status::status_wbs_progress() { fillProgress(m_wbs, &ProjectStatusReader::wbs); }
void frm_prj_status::status_defect_progress() { fillProgress(m_defects, &ProjectStatusReader::defects); }
void frm_prj_status::status_change_progress() { fillProgress(m_changes, &ProjectStatusReader::changes); }

void frm_prj_status::status_overall()
{
    const DbResult<QList<SummaryRow>> summary = reader().overall(openedReportDb(), prjid);
    if (!succeeded(summary)) {
        m_overall->clear();
        return;
    }
    QList<QStringList> rows;
    for (const SummaryRow &r : *summary)
        rows.append({r.attribute, r.value});
    m_overall->setRows(rows);
}

QList<PrintLine> frm_prj_status::status_print_rows() const
{
    QList<PrintLine> lines;
    // A section here is only its title followed by the list's rows, with no header or rule lines.
    const auto section = [&lines](const QString &title, const MetricList *list) {
        lines.append(printTitle(title));
        for (const QStringList &row : list->rows())
            lines.append(printData(row));
    };
    section(QStringLiteral("Overall Summary"), m_overall);
    section(QStringLiteral("WBS Summary"), m_wbs);
    section(QStringLiteral("Defect Summary"), m_defects);
    section(QStringLiteral("Change Request Summary"), m_changes);
    return lines;
}

void frm_prj_status::cmdPrep_Click() { printReport(kProjectStatusLayout, status_print_rows()); }

} // namespace orvane

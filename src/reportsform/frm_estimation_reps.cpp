/*
 * Lets the user choose between the summary of all estimates and one project's estimate report,
 * then hands a request to the estimation report viewer. load opens the main connection, refills
 * the project list and resets the window to the summary. The report-type combo shows or hides the
 * project picker. Generating either rebuilds the consolidated estimates first (summary) or stores
 * the chosen project in prjname and m_projectId, and reportRequest turns that state into what the
 * viewer shows.
 */
#include "reportsform/frm_estimation_reps.h"
#include "ui_frm_estimation_reps.h"

#include "app/framework/messages.h"
#include "app/framework/windows.h"
#include "app/shared/idlists.h"
#include "app/shared/timeconnectionclass.h"
#include "app/shared/windowhelpers.h"
#include "data/projectlookup.h"
#include "data/sql.h"
#include "reportsform/timesheet_report.h"
#include "reportview/frm_est_reps.h"

#include <QSqlError>
#include <QSqlQuery>

namespace orvane {

namespace {
const QString kSummary = QStringLiteral("Summary of all Estimates");
const QString kProjectReport = QStringLiteral("Estimate Report for a Project");
} // namespace

frm_estimation_reps::frm_estimation_reps(QWidget *parent)
    : DatabaseWindow(parent), ui(std::make_unique<Ui::frm_estimation_reps>())
{
    ui->setupUi(this);
    ui->typeofreport->addItems({kSummary, kProjectReport});
    connect(ui->typeofreport, &QComboBox::currentIndexChanged, this,
            &frm_estimation_reps::typeofreport_Click);
    connect(ui->cmd_generate, &QPushButton::clicked, this, &frm_estimation_reps::cmd_generate_Click);
}

frm_estimation_reps::~frm_estimation_reps() = default;

void frm_estimation_reps::load()
{
    mainConnection().Conopen();
    prjname.clear();
    m_projectId.clear();
    ui->cmb_project->clear();
    const DbResult<ListEntries> projects = projectNames(mainConnection().cn());
    if (succeeded(projects))
        addEntries(ui->cmb_project, *projects);
    if (ui->cmb_project->count() > 0)
        ui->cmb_project->setCurrentIndex(0);
    ui->typeofreport->setCurrentIndex(0);
    // Called directly because setting an index that is already 0 emits no change signal, so the
    // picker would otherwise keep its old visibility and an earlier project choice would survive.
    typeofreport_Click();
}

void frm_estimation_reps::unload() { mainConnection().close(); }

void frm_estimation_reps::typeofreport_Click()
{
    const bool summary = ui->typeofreport->currentText() == kSummary;
    ui->Label2->setVisible(!summary);
    ui->cmb_project->setVisible(!summary);
    if (summary) {
        prjname.clear();
        m_projectId.clear();
    }
}

void frm_estimation_reps::cmd_generate_Click()
{
    if (ui->typeofreport->currentText() == kSummary) {
        // The summary reads the consolidated estimates: none from stale ones.
        if (!Timesheet_Report::estimationdata())
            return;
    } else {
        prjname = ui->cmb_project->currentText();
        m_projectId = chosenId(ui->cmb_project);
    }
    // In summary mode typeofreport_Click has already cleared prjname, so reportRequest yields the
    // summary request.
    frm_est_reps::showFor(reportRequest());
}

EstimationReportRequest frm_estimation_reps::reportRequest() const
{
    // A name of only spaces counts as blank and gives the summary, with an empty second element.
    if (prjname.trimmed().isEmpty())
        return {kEstimationSummaryReport, {}};
    QSqlQuery q(mainConnection().cn());
    // The project is read again by its stored id, so one deleted since the list was filled yields
    // an empty request instead of stale figures; the pair returned is technique first, then id.
    if (!succeeded(sql::exec(q, QStringLiteral("find the project"),
                             QStringLiteral("select fqv_zv_project_id, fqv_hv_est_tech from project "
                                            "where fqv_zv_project_id = ?"),
                             {m_projectId}))
        || !q.next())
        return {};
    return {q.value(1).toString(), q.value(0).toString()};
}

} // namespace orvane

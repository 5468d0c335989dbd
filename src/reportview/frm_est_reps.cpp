/*
 * Hosts the estimation report viewer window. showFor stores the request, load opens the main and
 * report connections before showing it, and unload closes them and clears the viewer.
 */
#include "reportview/frm_est_reps.h"
#include "ui_frm_est_reps.h"

#include "app/framework/windows.h"
#include "data/companyname.h"
#include "app/shared/timeconnectionclass.h"
#include "reportview/estimationreports.h"
#include "reportview/reportviewer.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace orvane {

frm_est_reps::frm_est_reps(QWidget *parent)
    : DatabaseWindow(parent), ui(std::make_unique<Ui::frm_est_reps>())
{
    ui->setupUi(this);
}

frm_est_reps::~frm_est_reps() = default;

ReportViewer *frm_est_reps::viewer() const { return ui->rptview1; }

void frm_est_reps::load()
{
    // Both connections are opened before the report is built, and ones already open are left as
    // they are.
    if (!reportConnection().isOpen())
        reportConnection().Conopen();
    if (!mainConnection().isOpen())
        mainConnection().Conopen();
    showRequestedReport();
}

frm_est_reps *frm_est_reps::showFor(const EstimationReportRequest &request)
{
    auto *viewer = Windows::instance<frm_est_reps>(kEstimationReportViewer);
    if (!viewer)
        return nullptr;
    viewer->m_request = request;
    // Loading shows the request; an open viewer takes it before it comes to the front.
    if (viewer->isLoaded())
        viewer->showRequestedReport();
    return qobject_cast<frm_est_reps *>(Windows::show(kEstimationReportViewer));
}

void frm_est_reps::showRequestedReport()
{
    // The company parameter is read over the main connection, so nothing is shown while it is
    // closed.
    if (!mainConnection().isOpen())
        return;
    // Cleared first, so a key with no template leaves the viewer empty rather than showing the
    // previous report.
    ui->rptview1->clear();
    const auto request = estimationReportRequest(m_request.reportKey, m_request.project, companyName(mainConnection().cn()));
    if (!request)
        return;
    ReportService::show(ui->rptview1, *request);
}

void frm_est_reps::unload()
{
    if (mainConnection().isOpen())
        mainConnection().close();
    if (reportConnection().isOpen())
        reportConnection().close();
    ui->rptview1->clear();
    // On closing, the active MDI window, if it is another one, is shown maximized again.
    if (QMdiArea *area = Windows::mdiArea()) {
        if (QMdiSubWindow *active = area->activeSubWindow(); active && active->widget() != this)
            active->showMaximized();
    }
}

} // namespace orvane

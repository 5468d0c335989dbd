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
    : ChildWindow(parent), ui(std::make_unique<Ui::frm_est_reps>()), m_cn(std::make_unique<Timeconnectionclass>()),
      m_acn(std::make_unique<AccessClass>())
{
    ui->setupUi(this);
}

frm_est_reps::~frm_est_reps() = default;

ReportViewer *frm_est_reps::viewer() const { return ui->rptview1; }

void frm_est_reps::load()
{
    if (!m_acn)
        m_acn = std::make_unique<AccessClass>();
    if (!m_cn)
        m_cn = std::make_unique<Timeconnectionclass>();
    if (!m_acn->isOpen())
        m_acn->Conopen();
    if (!m_cn->isOpen())
        m_cn->Conopen();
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
    if (!m_cn || !m_cn->isOpen())
        return;
    ui->rptview1->clear();
    const auto request = estimationReportRequest(m_request.reportKey, m_request.project, companyName(m_cn->cn()));
    if (!request)
        return;
    ReportService::show(ui->rptview1, *request);
}

void frm_est_reps::unload()
{
    if (m_cn && m_cn->isOpen())
        m_cn->close();
    if (m_acn && m_acn->isOpen())
        m_acn->close();
    m_cn.reset();
    m_acn.reset();
    ui->rptview1->clear();
    if (QMdiArea *area = Windows::mdiArea()) {
        if (QMdiSubWindow *active = area->activeSubWindow(); active && active->widget() != this)
            active->showMaximized();
    }
}

} // namespace orvane

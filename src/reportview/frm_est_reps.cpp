#include "reportview/frm_est_reps.h"
#include "ui_frm_est_reps.h"

#include "app/framework/windows.h"
#include "data/companyname.h"
#include "app/shared/timeconnectionclass.h"
#include "app/shared/windowhelpers.h"
#include "data/sql.h"
#include "reportview/estimationreports.h"
#include "reportview/reportviewer.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSqlQuery>

namespace orvane {

namespace {
const QString kTestPoints = QStringLiteral("Test Points Estimation");
const QString kEstimationReports = QStringLiteral("Estimation Reports");

// The project's id and technique by its name; false when there is none.
bool findProject(const QSqlDatabase &db, const QString &name, QString *id, QString *technique)
{
    QSqlQuery q(db);
    if (!succeeded(sql::exec(q, QStringLiteral("find the project"),
                             QStringLiteral("select fqv_zv_project_id, fqv_hv_est_tech from project "
                                            "where fqv_zv_project_name = ?"),
                             {name})))
        return false;
    if (!q.next())
        return false;
    *id = q.value(0).toString();
    *technique = q.value(1).toString();
    return true;
}
} // namespace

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

const EstimationReportCaller *frm_est_reps::s_caller = nullptr;

frm_est_reps *frm_est_reps::showFor(const EstimationReportCaller *caller)
{
    s_caller = caller;
    // The caller is found from the frame's caption, so the open viewer takes
    // the new request before it comes to the front.
    auto *open = Windows::find<frm_est_reps>(kEstimationReportViewer);
    if (open && open->isLoaded())
        open->showRequestedReport();
    auto *shown = qobject_cast<frm_est_reps *>(Windows::show(kEstimationReportViewer));
    s_caller = nullptr;
    return shown;
}

void frm_est_reps::showRequestedReport()
{
    if (!m_cn || !m_cn->isOpen())
        return;
    ui->rptview1->clear();

    const QString company = companyName(m_cn->cn());
    const QString caller = callerCaption(Windows::frameCaption());

    QString project, reportKey;
    if (!findProject(m_cn->cn(), caller, &project, &reportKey) && caller == kTestPoints) {
        reportKey = kTestPoints;
        project = s_caller ? s_caller->reportProject() : QString();
    }
    if (caller == kEstimationReports) {
        const QString prjname = s_caller ? s_caller->reportProject() : QString();
        if (prjname.trimmed().isEmpty()) {
            reportKey = QStringLiteral("Estimation Summary");
        } else {
            QString id, technique;
            if (findProject(m_cn->cn(), prjname, &id, &technique)) {
                project = id;
                reportKey = technique;
            }
        }
    }

    const auto request = estimationReportRequest(reportKey, project, company);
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

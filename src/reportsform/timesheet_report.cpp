#include "reportsform/timesheet_report.h"
#include "ui_timesheet_report.h"

#include "app/core/messages.h"
#include "app/core/session.h"
#include "app/core/windows.h"
#include "app/shared/timeconnectionclass.h"
#include "reportsform/estimationdata.h"
#include "reportsform/modest.h"

#include <QApplication>
#include <QProgressDialog>

namespace orvane {

Timesheet_Report::Timesheet_Report(QWidget *parent)
    : ChildWindow(parent), ui(std::make_unique<Ui::Timesheet_Report>()),
      m_cn(std::make_unique<Timeconnectionclass>()), m_acn(std::make_unique<AccessClass>())
{
    ui->setupUi(this);
}

Timesheet_Report::~Timesheet_Report() = default;

Timesheet_Report *Timesheet_Report::single()
{
    if (!Windows::isRegistered(kTimesheetReportWindow))
        Windows::registerWindow(kTimesheetReportWindow, [] { return new Timesheet_Report; });
    return Windows::instance<Timesheet_Report>(kTimesheetReportWindow);
}

void Timesheet_Report::load()
{
    adminMode().clear();
    if (!m_cn->isOpen())
        m_cn->Conopen();
}

void Timesheet_Report::unload() { adminMode().clear(); }

bool Timesheet_Report::estimationdata()
{
    // The handles give the usual open failures their messages.
    AccessClass report;
    report.Conopen();
    if (!report.isOpen())
        return false;
    Timeconnectionclass main;
    main.Conopen();
    if (!main.isOpen())
        return false;
    QProgressDialog progress(QStringLiteral("Consolidating the estimates..."), QStringLiteral("Cancel"),
                             0, 0, QApplication::activeWindow());
    progress.setWindowTitle(kAppTitle);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    const DbStatus result = consolidateEstimates(
        Timeconnectionclass::mainDatabasePath(), AccessClass::reportDatabasePath(),
        [&progress](int done, int total) {
            progress.setMaximum(total);
            progress.setValue(done);
            return !progress.wasCanceled();
        });
    if (!result && result.error().text != kConsolidationCancelled)
        Messages::failure(result.error().purpose + QStringLiteral(": ") + result.error().text);
    return result.ok();
}

bool Timesheet_Report::openMain()
{
    if (!m_cn->isOpen())
        m_cn->Conopen();
    return m_cn->isOpen();
}

void Timesheet_Report::ModEst(const QString &projectName, const QString &module)
{
    ModEst(projectName, QStringList{module});
}

QList<double> Timesheet_Report::ModEst(const QString &projectName, const QStringList &modules)
{
    QList<double> estimates;
    module_estimate = 0.0;
    if (!openMain())
        return estimates;
    bool noDetails = false;
    for (const QString &module : modules) {
        ModuleEstimate result;
        QString error;
        if (!moduleEstimate(m_cn->cn(), projectName, module, &result, &error)) {
            Messages::failure(error);
            return estimates;
        }
        noDetails = noDetails || result.noTaskDetails;
        module_estimate = result.estimate;
        estimates << result.estimate;
    }
    if (noDetails)
        Messages::info(kNoDetailsAvailable, kEstimatedTimeCaption);
    return estimates;
}

} // namespace orvane

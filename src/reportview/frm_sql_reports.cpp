/*
 * A viewer window for the print-outs of the metric windows. It opens the main connection when
 * loaded and closes it when unloaded. showPrintOut brings up the registered window by name and
 * passes the caller to showReport. showReport records the caller's layout, reads the company name
 * and has ReportService build the print-out into the embedded viewer.
 */
#include "reportview/frm_sql_reports.h"
#include "ui_frm_sql_reports.h"

#include "app/framework/windows.h"
#include "data/companyname.h"
#include "app/shared/timeconnectionclass.h"
#include "reportview/reportviewer.h"

namespace orvane {

frm_sql_reports::frm_sql_reports(QWidget *parent)
    : DatabaseWindow(parent), ui(std::make_unique<Ui::frm_sql_reports>())
{
    ui->setupUi(this);
}

frm_sql_reports::~frm_sql_reports() = default;

ReportViewer *frm_sql_reports::viewer() const { return ui->rptview1; }

ReportRequest frm_sql_reports::printOutRequest(const QString &repname, const QString &company,
                                               const std::optional<QString> &project)
{
    ReportRequest request;
    request.templateName = repname;
    request.tables = {{1, ReportDatabase::Report}};
    request.parameters = {company};
    // Only a project print-out gets parameter 2; a print-out over all projects sends the company
    // alone.
    if (project)
        request.parameters.append(*project);
    return request;
}

frm_sql_reports *frm_sql_reports::showPrintOut(const MetricPrintSource &caller)
{
    // The cast gives nullptr when the framework returns no window of this class, and nothing is
    // shown then.
    auto *viewer = qobject_cast<frm_sql_reports *>(Windows::show(kMetricPrintViewer));
    if (viewer)
        viewer->showReport(caller);
    return viewer;
}

void frm_sql_reports::load()
{
    if (!mainConnection().isOpen())
        mainConnection().Conopen();
}

void frm_sql_reports::showReport(const MetricPrintSource &caller)
{
    if (!mainConnection().isOpen())
        mainConnection().Conopen();
    m_reportName = caller.printLayout();
    // If the connection still could not be opened, parameter 1 is an empty company name and the
    // report is built anyway.
    const QString company = mainConnection().isOpen() ? companyName(mainConnection().cn()) : QString();
    ReportService::show(ui->rptview1, printOutRequest(m_reportName, company, caller.printedProjectName()));
}

void frm_sql_reports::unload()
{
    if (mainConnection().isOpen())
        mainConnection().close();
    ui->rptview1->clear();
}

} // namespace orvane

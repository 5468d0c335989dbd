/*
 * Builds the "Defect Reports" window from six fixed report choices and turns the chosen one into a
 * report request. For five choices, generate first runs a fill that writes into the report
 * database, and it stops when that fill fails. The review-and-testing report has no fill and reads
 * the main database directly. fl_def_eff opens both connections itself, so it can be called
 * without the window being loaded.
 */
#include "reports/frm_def_reports.h"

#include "reports/activityeffort.h"
#include "reports/defectfills.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>

namespace orvane {

namespace {

const QString kMetrics = QStringLiteral("Defect Metrics");
const QString kOrigin = QStringLiteral("Defects by Origin");
const QString kCategory = QStringLiteral("Defects by Category");
const QString kReviewTesting = QStringLiteral("Defects in Review & Unit Testing");
const QString kEffortDetailed = QStringLiteral("Effort spent on Resolving Defects-Detailed");
const QString kEffortSummary = QStringLiteral("Effort spent on Resolving Defects-Summary");

ReportWindow::Setup setup()
{
    ReportWindow::Setup s;
    s.caption = QStringLiteral("Defect Reports");
    s.heading.clear();
    s.phaseCaption = QStringLiteral("Attribute");
    s.usesReportDatabase = true;
    // Only the two effort choices ask for the project selector; the other four name no selector
    // frame.
    s.choices = {{kMetrics, {}},
                 {kOrigin, {}},
                 {kCategory, {}},
                 {kReviewTesting, {}},
                 {kEffortDetailed, {.project = true}},
                 {kEffortSummary, {.project = true}}};
    return s;
}

} // namespace

frm_def_reports::frm_def_reports(QWidget *parent) : ReportWindow(setup(), parent) {}

bool frm_def_reports::fl_def_eff()
{
    // Each connection is opened only when it is closed, because fl_def_eff may run without
    // loadWindow having run first.
    if (!mainConnection().isOpen())
        mainConnection().Conopen();
    if (!reportConnection().isOpen())
        reportConnection().Conopen();
    // The fill reads prjid, so a caller outside generate must set prjid before calling.
    return succeeded(fillActivityEffort(mainDb(), reportDb(), ReworkItems::Defects, prjid));
}

void frm_def_reports::loadWindow()
{
    choose(typeList(), 0);
    fillProjects();
    fillEmployees();
    consolidateEstimates();
    fromDate()->setDate(QDate::currentDate());
    toDate()->setDate(QDate::currentDate());
}

void frm_def_reports::generate()
{
    // When the lookup fails, prjid keeps whatever it held before, and the effort fill then reads
    // that earlier project.
    if (lookUpProjectId())
        prjid = m_projectId;
    const QString company = reportCompanyName();
    const QString project = projectList()->currentText();
    const QString type = chosenType();
    // Every filled report binds its table 1 to the report database, because that is where the
    // fills wrote.
    const auto onReport = [](const QString &name, const QVariantList &parameters) {
        return ReportRequest{name, {{1, ReportDatabase::Report}}, parameters};
    };
    ReportRequest request;
    if (type == kMetrics) {
        if (!succeeded(fillDefectMetrics(mainDb(), reportDb())))
            return;
        request = onReport(QStringLiteral("\\rpt_def_metrics.rpt"), {company});
    } else if (type == kOrigin) {
        if (!succeeded(fillDefectOrigin(mainDb(), reportDb())))
            return;
        request = onReport(QStringLiteral("\\rpt_def_origin.rpt"), {company});
    } else if (type == kCategory) {
        if (!succeeded(fillDefectCategories(mainDb(), reportDb())))
            return;
        request = onReport(QStringLiteral("\\rpt_def_cats.rpt"), {company});
    } else if (type == kReviewTesting) {
        // This report needs no fill, because its template reads table 1 straight from the main
        // database.
        request = {QStringLiteral("\\rpt_defects_rev_tstng.rpt"), {{1, ReportDatabase::Main}}, {company}};
    } else if (type == kEffortDetailed || type == kEffortSummary) {
        if (!fl_def_eff())
            return;
        request = onReport(type == kEffortDetailed ? QStringLiteral("\\rpt_eff_dm_dtld.rpt")
                                                   : QStringLiteral("\\rpt_eff_dm_summary.rpt"),
                           {company, project});
    } else {
        // A choice that matches none of the six shows no report.
        return;
    }
    showReport(request);
}

} // namespace orvane

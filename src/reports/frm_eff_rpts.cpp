/*
 * Builds the "Effort Spent Reports" window from twelve report choices and maps the chosen one to a
 * template, the database behind its table 1 and its parameters. Nine choices read the main
 * database directly. The two change-request choices and the rework choice first run a fill into
 * the report database and stop if it fails. generate calls lookUpProjectId before anything else,
 * because the project requests and the change-request fill pass m_projectId. The phase list is
 * filled only when the phase-wide choice is picked.
 */
#include "reports/frm_eff_rpts.h"

#include "reports/activityeffort.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>

namespace orvane {

namespace {

const QString kProjectDetailed = QStringLiteral("Effort Spent on a Project-Detailed");
const QString kBetweenDates = QStringLiteral("Effort Spent Between Dates");
const QString kProjectTimesheet = QStringLiteral("Time Sheet for a Project");
const QString kEmployeeTimesheet = QStringLiteral("Time Sheet for an Employee");
const QString kProjectSummary = QStringLiteral("Effort Spent on a Project-Summary");
const QString kProjectPhases = QStringLiteral("Effort Spent on Phases for a Project");
const QString kPhaseAllProjects = QStringLiteral("Effort Spent on a Phase-All Projects");
const QString kProjectEmployees = QStringLiteral("Effort Spent on a Project-Summary_Employee-wise");
const QString kVariance = QStringLiteral("Effort Variance-All Projects");
const QString kChangesDetailed = QStringLiteral("Effort Spent on Change Requests-Detailed");
const QString kChangesSummary = QStringLiteral("Effort Spent on Change Requests-Summary");
const QString kRework = QStringLiteral("Organizational Effort on Projects & Rework");

ReportWindow::Setup setup()
{
    // Shared by the six choices that need only the project selector: four project effort reports
    // and the two change-request reports.
    const SelectorFrames project{.project = true};
    ReportWindow::Setup s;
    s.caption = QStringLiteral("Effort Spent Reports");
    // The two time sheets add the date range, the employee time sheet uses the employee selector
    // instead of the project, and the phase-wide report uses only the phase selector. Variance and
    // rework name no frame.
    s.choices = {{kProjectDetailed, project},
                 {kBetweenDates, {.dates = true}},
                 {kProjectTimesheet, {.project = true, .dates = true}},
                 {kEmployeeTimesheet, {.dates = true, .employee = true}},
                 {kProjectSummary, project},
                 {kProjectPhases, project},
                 {kPhaseAllProjects, {.phase = true}},
                 {kProjectEmployees, project},
                 {kVariance, {}},
                 {kChangesDetailed, project},
                 {kChangesSummary, project},
                 {kRework, {}}};
    return s;
}

} // namespace

frm_eff_rpts::frm_eff_rpts(QWidget *parent) : ReportWindow(setup(), parent) {}

void frm_eff_rpts::loadWindow()
{
    choose(typeList(), 0);
    fromDate()->setDate(QDate::currentDate());
    toDate()->setDate(QDate::currentDate());
    fillProjects();
    fillEmployees();
    consolidateEstimates();
}

void frm_eff_rpts::typeChosen(const QString &text)
{
    // The list is refilled on each pick of that choice, so the phase list is current whenever the
    // phase-wide report is asked for.
    if (text == kPhaseAllProjects)
        fillPhases();
}

void frm_eff_rpts::openReportConnection()
{
    // The connection is opened only when it is closed; both fills write through it.
    if (!reportConnection().isOpen())
        reportConnection().Conopen();
}

bool frm_eff_rpts::fl_cr_eff()
{
    openReportConnection();
    // This reads the change requests of m_projectId, so generate's lookUpProjectId must run before
    // it.
    return succeeded(fillActivityEffort(mainDb(), reportDb(), ReworkItems::ChangeRequests, m_projectId));
}

bool frm_eff_rpts::fl_org_rework()
{
    openReportConnection();
    return succeeded(fillOrganisationRework(mainDb(), reportDb()));
}

void frm_eff_rpts::generate()
{
    // This runs first because the project-based requests and fl_cr_eff read m_projectId, which
    // this lookup sets.
    lookUpProjectId();
    const QString company = reportCompanyName();
    const QString project = projectList()->currentText();
    const QString type = chosenType();
    // The dates are passed as they stand; nothing here checks that From falls on or before To.
    const QDate from = fromDate()->date();
    const QDate to = toDate()->date();
    // onMain binds table 1 of the template to the main database, and onReport binds it to the
    // report database that the fills write.
    const auto onMain = [](const QString &name, const QVariantList &parameters) {
        return ReportRequest{name, {{1, ReportDatabase::Main}}, parameters};
    };
    const auto onReport = [](const QString &name, const QVariantList &parameters) {
        return ReportRequest{name, {{1, ReportDatabase::Report}}, parameters};
    };
    ReportRequest request;
    if (type == kProjectDetailed) {
        request = onMain(QStringLiteral("\\rpt_prj_effort.rpt"), {company, project, m_projectId});
    } else if (type == kBetweenDates) {
        request = onMain(QStringLiteral("\\rpt_mth_effort.rpt"), {company, from, to});
    } else if (type == kProjectTimesheet) {
        request = onMain(QStringLiteral("\\rpt_timesheet_project.rpt"), {company, project, m_projectId, from, to});
    } else if (type == kEmployeeTimesheet) {
        // The employee time sheet passes the shown name and then the chosen employee's id, both
        // after the dates.
        request = onMain(QStringLiteral("\\rpt_timesheet_employee.rpt"),
                         {company, from, to, employeeList()->currentText(), chosenEmployee()});
    } else if (type == kProjectSummary) {
        request = onMain(QStringLiteral("\\rpt_prj_effort_summary.rpt"), {company, project, m_projectId});
    } else if (type == kProjectPhases) {
        request = onMain(QStringLiteral("\\rpt_Phase_effort_project.rpt"), {company, project, m_projectId});
    } else if (type == kPhaseAllProjects) {
        request = onMain(QStringLiteral("\\rpt_phase_effort_all.rpt"), {company, phaseList()->currentText()});
    } else if (type == kProjectEmployees) {
        request = onMain(QStringLiteral("\\rpt_Prj_effort_summary_emp.rpt"), {company, project, m_projectId});
    } else if (type == kVariance) {
        request = onMain(QStringLiteral("\\rpt_eff_cmp.rpt"), {company});
    } else if (type == kChangesDetailed || type == kChangesSummary) {
        if (!fl_cr_eff())
            return;
        request = onReport(type == kChangesDetailed ? QStringLiteral("\\rpt_eff_cr_dtld.rpt")
                                                    : QStringLiteral("\\rpt_eff_cr_summary.rpt"),
                           {company, project});
    } else if (type == kRework) {
        if (!fl_org_rework())
            return;
        request = onReport(QStringLiteral("\\rpt_org_rework.rpt"), {company});
    } else {
        // A choice that matches none of the twelve shows no report.
        return;
    }
    showReport(request);
}

} // namespace orvane

/*
 * Runs the "Productivity Reports" window. It offers four choices; three of them fill a scratch
 * table in the report database from the main database and print from that table. The attribute
 * report has no fill and reads the main database directly. generate looks up the project id before
 * any fill, and projectChosen repeats that lookup each time the project changes. The attribute
 * list is filled only when its choice is picked.
 */
#include "reports/frm_productivity.h"

#include "reports/productivityfills.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>

namespace orvane {

namespace {

const QString kOrganisation = QStringLiteral("Organizational Productivity");
const QString kProject = QStringLiteral("Project Producivity");
const QString kEmployee = QStringLiteral("Employee Productivity");
const QString kAttribute = QStringLiteral("Productivity for an Attribute");

ReportWindow::Setup setup()
{
    ReportWindow::Setup s;
    s.caption = QStringLiteral("Productivity Reports");
    s.heading = QStringLiteral("Productivity Reports ");
    s.phaseCaption = QStringLiteral("Attribute");
    s.usesReportDatabase = true;
    // The organisation report names no selector frame, and each of the other three names only the
    // one selector it reads.
    s.choices = {{kOrganisation, {}},
                 {kProject, {.project = true}},
                 {kEmployee, {.employee = true}},
                 {kAttribute, {.phase = true}}};
    return s;
}

} // namespace

frm_productivity::frm_productivity(QWidget *parent) : ReportWindow(setup(), parent) {}

void frm_productivity::loadWindow()
{
    choose(typeList(), 0);
    fromDate()->setDate(QDate::currentDate());
    toDate()->setDate(QDate::currentDate());
    fillProjects();
    fillEmployees();
}

void frm_productivity::typeChosen(const QString &text)
{
    // The list is refilled on each pick of the attribute choice, so it is current whenever that
    // report is asked for.
    if (text == kAttribute)
        fillAttributes(false);
}

void frm_productivity::projectChosen() { lookUpProjectId(); }

void frm_productivity::generate()
{
    // This runs before the fills because fillProjectProductivity reads m_projectId, which this
    // lookup sets.
    lookUpProjectId();
    const QString company = reportCompanyName();
    const QString type = chosenType();
    ReportRequest request;
    if (type == kOrganisation) {
        // The fill writes one line per attribute, with its size, person-days and size per
        // person-day. On failure the error is reported and nothing is shown.
        if (!succeeded(fillOrganisationProductivity(mainDb(), reportDb())))
            return;
        request = {QStringLiteral("\\rpt_org_prod_metrics.rpt"), {{1, ReportDatabase::Report}}, {company}};
    } else if (type == kProject) {
        if (!succeeded(fillProjectProductivity(mainDb(), reportDb(), m_projectId)))
            return;
        request = {QStringLiteral("\\rpt_prj_prod_metrics.rpt"), {{1, ReportDatabase::Report}},
                   {company, projectList()->currentText()}};
    } else if (type == kEmployee) {
        // chosenEmployee may be invalid; in that case the fill reads the elements of employee id
        // 0.
        if (!succeeded(fillEmployeeProductivity(mainDb(), reportDb(), chosenEmployee())))
            return;
        request = {QStringLiteral("\\rpt_emp_productivity.rpt"), {{1, ReportDatabase::Report}},
                   {company, employeeList()->currentText()}};
    } else if (type == kAttribute) {
        // This report needs no fill: its template reads table 1 from the main database and takes
        // the attribute as a parameter.
        request = {QStringLiteral("\\rpt_attr_productivity_all.rpt"), {{1, ReportDatabase::Main}},
                   {company, phaseList()->currentText()}};
    } else {
        // A choice that matches none of the four shows no report.
        return;
    }
    showReport(request);
}

} // namespace orvane

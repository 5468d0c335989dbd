/*
 * Runs the "Employee Reports" window. It offers two reports, each for one employee or for all
 * employees. Each report reads its lines from the main database and writes them into the print
 * table of the report database before the template is shown. employeeChosen keeps m_chosenEmpid in
 * step with the employee list, and generate refuses a single-employee report while m_chosenEmpid
 * is empty. The report connection is opened for the write and closed again just before the report
 * is shown.
 */
#include "reports/frm_emp_reps.h"

#include "app/framework/messages.h"
#include "metrics/printtable.h"
#include "reports/selectorlists.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>

namespace orvane {

frm_emp_reps::frm_emp_reps(QWidget *parent)
    : ReportWindow({.caption = QStringLiteral("Employee Reports"),
                    .heading = QString(),
                    .datesCaption = QStringLiteral("Work Completion Dates"),
                    .phaseCaption = QStringLiteral("Attribute"),
                    .employeeFirst = true,
                    .exitKeepsChoice = true,
                    .usesReportDatabase = true,
                    .choices = {{kDefectInjectionRate, {.employee = true}},
                                {kScheduleReport, {.dates = true, .employee = true}}}},
                   parent)
{
    // These frames start disabled. employeeChosen later enables the dates, and also the attribute
    // list for the injection report over all employees. The project frame stays disabled
    // throughout.
    projectFrame()->setEnabled(false);
    datesFrame()->setEnabled(false);
    phaseFrame()->setEnabled(false);
}

void frm_emp_reps::loadWindow()
{
    choose(typeList(), 0);
    toDate()->setDate(QDate::currentDate());
    // The range defaults to the 30 days that end today; for example, a load on the 31st of a month
    // sets From to the 1st.
    fromDate()->setDate(QDate::currentDate().addDays(-30));
    fillProjects();
    fillEmployees(true);
    fillAttributes(true);
    // The estimates are brought up to date for the windows that read them.
    consolidateEstimates();
}

// "All employees" is recognised only by the list's text being equal to kAllEmployees.
bool frm_emp_reps::allEmployees() const { return employeeList()->currentText() == kAllEmployees; }

void frm_emp_reps::employeeChosen()
{
    // The attribute list matters only to the injection report over all employees, and the project
    // matters to neither report.
    phaseFrame()->setEnabled(chosenType() == kDefectInjectionRate && allEmployees());
    projectFrame()->setEnabled(false);
    datesFrame()->setEnabled(true);
    // When all employees are chosen, m_chosenEmpid keeps its old value; generate does not read it
    // in that case.
    if (allEmployees())
        return;
    // An entry whose employee has gone chooses nobody, so no report shows the
    // employee chosen before.
    const QVariant id = chosenEmployee();
    const DbResult<bool> exists = selector::employeeExists(mainDb(), id);
    // If the existence check fails, the failure is reported and m_chosenEmpid keeps the employee
    // chosen before.
    if (!succeeded(exists))
        return;
    m_chosenEmpid = *exists ? std::optional<qint64>(id.toLongLong()) : std::nullopt;
}

bool frm_emp_reps::writePrintTable(const DbResult<QList<EmployeeLine>> &lines, bool *empty)
{
    // An error in the lines is reported before any connection is opened, and the print table is
    // left untouched.
    if (!succeeded(lines))
        return false;
    if (!reportConnection().isOpen())
        reportConnection().Conopen();
    if (!succeeded(fillPrintTable(reportDb(), lines.value())))
        return false;
    // empty is set only after a successful write; on failure it keeps the caller's value.
    if (empty)
        *empty = lines.value().isEmpty();
    return true;
}

void frm_emp_reps::generate()
{
    const QString company = reportCompanyName();
    const QString employee = employeeList()->currentText();
    const QDate from = fromDate()->date();
    const QDate to = toDate()->date();
    const bool all = allEmployees();
    // A single employee needs the id that employeeChosen found; without it, nothing is filled or
    // shown.
    if (!all && !m_chosenEmpid) {
        Messages::info(kEmployeeNotFound);
        return;
    }
    ReportRequest request;
    // Both reports bind table 1 to the report database, where writePrintTable has just written the
    // lines.
    request.tables = {{1, ReportDatabase::Report}};
    if (chosenType() == kDefectInjectionRate) {
        const QString attribute = phaseList()->currentText();
        // For all employees, the attribute from the phase list selects the lines. A single
        // employee's lines cover every attribute, so the attribute is not passed for that case.
        if (!writePrintTable(all ? injectionLinesAll(mainDb(), attribute, from, to)
                                 : injectionLines(mainDb(), *m_chosenEmpid, from, to)))
            return;
        request.templateName = all ? QStringLiteral("\\rpt_emp_prod_all.rpt") : QStringLiteral("\\rpt_emp_prod_one.rpt");
        request.parameters = all ? QVariantList{company, from, to, attribute} : QVariantList{company, employee};
    } else if (chosenType() == kScheduleReport) {
        bool empty = false;
        if (!writePrintTable(all ? scheduleLinesAll(mainDb(), from, to)
                                 : scheduleLines(mainDb(), *m_chosenEmpid, from, to),
                             &empty))
            return;
        // Only the schedule report checks for an empty result; an empty injection table is still
        // printed.
        if (empty) {
            Messages::info(kNoDataToShow, kAppTitle);
            return;
        }
        request.templateName = all ? QStringLiteral("\\rpt_emp_sch_all.rpt") : QStringLiteral("\\rpt_emp_sch_one.rpt");
        request.parameters = all ? QVariantList{company, from, to} : QVariantList{company, employee, from, to};
    } else {
        return;
    }
    // The connection is closed after the write and before the report is shown; the next
    // writePrintTable opens it again.
    reportConnection().close();
    showReport(request);
}

} // namespace orvane

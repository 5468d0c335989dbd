/*
 * Builds the three register report windows from fixed catalogues, each naming the caption, the
 * per-project registers with their templates, the employee register, its sub-reports and the load
 * order. choicesOf and setupOf turn a catalogue into the shared window's setup, and
 * registerRequest turns the chosen type text into a request. The window keeps the project id from
 * the project handling and the employee id from the employee handling. generate hands both, with
 * the company and project names, to registerRequest and shows the result.
 */
#include "reports/registerreportwindow.h"

#include "reports/selectorlists.h"

#include <QComboBox>
#include <QGroupBox>

namespace orvane {

namespace {
// One choice per register in catalogue order, with the employee register appended last, so it is
// always the final entry of the type list.
QList<ReportChoice> choicesOf(const RegisterCatalogue &catalogue)
{
    // Every register needs the project only; the employee register also the employee.
    QList<ReportChoice> choices;
    for (const RegisterReport &r : catalogue.registers)
        choices.append({r.choice, {.project = true}});
    choices.append({catalogue.employeeRegister.choice, {.project = true, .employee = true}});
    return choices;
}

ReportWindow::Setup setupOf(const RegisterCatalogue &catalogue)
{
    // hideDisabledEmployee keeps the employee frame out of sight for every choice but the employee
    // register; heading and frame captions keep their defaults.
    return {.caption = catalogue.caption,
            .hideDisabledEmployee = true,
            .choices = choicesOf(catalogue)};
}
} // namespace

const RegisterCatalogue &defectRegisterCatalogue()
{
    // Built on first use and kept for the program's life, so the window's reference to it stays
    // valid. The two trailing values are subreportTables and typeFirstOnLoad.
    static const RegisterCatalogue catalogue{
        QStringLiteral("Defect Manager Reports"),
        {{QStringLiteral("Defect Register"), QStringLiteral("\\rpt_dr_register.rpt")},
         {QStringLiteral("Defect Register-Analysis"), QStringLiteral("\\rpt_dr_register_Analysis.rpt")},
         {QStringLiteral("Defect Register-Fixing"), QStringLiteral("\\rpt_dr_register_fixing.rpt")},
         {QStringLiteral("Defect Register-Review"), QStringLiteral("\\rpt_dr_register_Review.rpt")},
         {QStringLiteral("Defect Register-Testing"), QStringLiteral("\\rpt_dr_register_testing.rpt")},
         {QStringLiteral("Defects yet to be allocated-Analysis"), QStringLiteral("\\rpt_dr_ytba_analysis.rpt")},
         {QStringLiteral("Defects yet to be allocated-Fixing"), QStringLiteral("\\rpt_dr_ytba_fixing.rpt")},
         {QStringLiteral("Defects yet to be allocated-Review"), QStringLiteral("\\rpt_dr_ytba_review.rpt")},
         {QStringLiteral("Defects yet to be allocated-Testing"), QStringLiteral("\\rpt_dr_ytba_testing.rpt")}},
        {QStringLiteral("Defect Register-Employee"), QStringLiteral("\\rpt_dr_emp.rpt")},
        {QStringLiteral("const"), QStringLiteral("integ"), QStringLiteral("review"), QStringLiteral("utst")},
        1,
        false};
    return catalogue;
}

const RegisterCatalogue &changeRegisterCatalogue()
{
    static const RegisterCatalogue catalogue{
        QStringLiteral("Change Manager Reports"),
        {{QStringLiteral("Change Register"), QStringLiteral("\\rpt_cm_register.rpt")},
         {QStringLiteral("Change Register-Analysis"), QStringLiteral("\\rpt_cm_register_Analysis.rpt")},
         {QStringLiteral("Change Register-Fixing"), QStringLiteral("\\rpt_cm_register_fixing.rpt")},
         {QStringLiteral("Change Register-Testing"), QStringLiteral("\\rpt_cm_register_testing.rpt")},
         {QStringLiteral("CRs yet to be allocated-Analysis"), QStringLiteral("\\rpt_cm_ytba_analysis.rpt")},
         {QStringLiteral("CRs yet to be allocated-Fixing"), QStringLiteral("\\rpt_cm_ytba_fixing.rpt")},
         {QStringLiteral("CRs yet to be allocated-Testing"), QStringLiteral("\\rpt_cm_ytba_testing.rpt")}},
        {QStringLiteral("Change Register-Employee"), QStringLiteral("\\rpt_cm_emp.rpt")},
        {QStringLiteral("const"), QStringLiteral("utst"), QStringLiteral("integ")},
        4,
        false};
    return catalogue;
}

const RegisterCatalogue &wbsRegisterCatalogue()
{
    static const RegisterCatalogue catalogue{
        QStringLiteral("WBS Reports"),
        {{QStringLiteral("WBS Register"), QStringLiteral("\\rpt_wbs_register.rpt")},
         {QStringLiteral("WBS Register - Construction"), QStringLiteral("\\rpt_wbs_register_const.rpt")},
         {QStringLiteral("WBS Register - Review"), QStringLiteral("\\rpt_wbs_register_review.rpt")},
         {QStringLiteral("WBS Register - Unit Testing"), QStringLiteral("\\rpt_wbs_register_ut.rpt")},
         {QStringLiteral("WBS Register - Integration"), QStringLiteral("\\rpt_wbs_register_int.rpt")},
         {QStringLiteral("Yet to be Allocated - Construction"), QStringLiteral("\\rpt_wbs_ytba_const.rpt")},
         {QStringLiteral("Yet to be Allocated - Review"), QStringLiteral("\\rpt_wbs_ytba_review.rpt")},
         {QStringLiteral("Yet to be Allocated - Unit Testing"), QStringLiteral("\\rpt_wbs_ytba_ut.rpt")},
         {QStringLiteral("Yet to be Allocated - Integration"), QStringLiteral("\\rpt_wbs_ytba_int.rpt")}},
        {QStringLiteral("WBS Employee"), QStringLiteral("\\rpt_wbs_register_emp.rpt")},
        {QStringLiteral("const"), QStringLiteral("review"), QStringLiteral("utst"), QStringLiteral("integ")},
        3,
        true};
    return catalogue;
}

ReportRequest registerRequest(const RegisterCatalogue &catalogue, const QString &choice, const QString &company,
                              const QString &projectName, const QString &projectId,
                              const std::optional<qint64> &employeeId)
{
    ReportRequest request;
    // A register reads table 1 from the main database; the employee register replaces this below.
    request.tables = {{1, ReportDatabase::Main}};
    if (choice == catalogue.employeeRegister.choice) {
        request.templateName = catalogue.employeeRegister.templateName;
        QMap<int, ReportDatabase> tables;
        // Each sub-report gets tables 1 through subreportTables from the main database: with the
        // defect catalogue's 1 that is table 1 only, with the change catalogue's 4 it is tables 1
        // to 4.
        for (int t = 1; t <= catalogue.subreportTables; ++t)
            tables.insert(t, ReportDatabase::Main);
        // With no employee chosen the sub-reports receive a null id.
        const QVariant employee = employeeId ? QVariant(*employeeId) : QVariant();
        for (const QString &name : catalogue.subreports)
            request.subreports.append({name, tables, {company, projectId, employee}});
        // The employee register reads only through its sub-reports, so the top-level table list is
        // dropped.
        request.tables.clear();
        return request;
    }
    for (const RegisterReport &r : catalogue.registers) {
        if (r.choice == choice) {
            request.templateName = r.templateName;
            // Registers get the project name, not the id used by the employee register.
            request.parameters = {company, projectName, projectId};
            return request;
        }
    }
    // An unknown choice gives a default request whose empty templateName generate takes as nothing
    // to show.
    return {};
}

RegisterReportWindow::RegisterReportWindow(const RegisterCatalogue &catalogue, QWidget *parent)
    : ReportWindow(setupOf(catalogue), parent), m_catalogue(catalogue)
{
    // Dates and phase are never asked for in the registers.
    datesFrame()->hide();
    phaseFrame()->hide();
    // The employee frame starts hidden; setFrames shows it again only while the employee register
    // is chosen, because hideDisabledEmployee is set.
    employeeFrame()->hide();
}

void RegisterReportWindow::loadWindow()
{
    // Only the WBS catalogue chooses the type before the projects are filled; the others choose it
    // afterwards, so the first choice is selected once either way.
    if (m_catalogue.typeFirstOnLoad)
        choose(typeList(), 0);
    // The project handling fills the employees of the first project.
    fillProjects();
    // Fills the employees for whatever id the project handling left; with no projects m_projectId
    // keeps its earlier value, which may be empty.
    fillAllocatedEmployees(m_projectId);
    if (!m_catalogue.typeFirstOnLoad)
        choose(typeList(), 0);
}

void RegisterReportWindow::projectChosen()
{
    // A failed or unmatched lookup keeps the previous project id, and the employees are then
    // filled for that project.
    lookUpProjectId();
    fillAllocatedEmployees(m_projectId);
    // Without allocated employees nobody is chosen, so the employee register
    // cannot print the previous project's employee.
    if (employeeList()->count() == 0)
        m_employeeId.reset();
}

void RegisterReportWindow::employeeChosen()
{
    // An entry without an id leaves the earlier employee in m_employeeId.
    if (const QVariant id = chosenEmployee(); id.isValid())
        m_employeeId = id.toLongLong();
}

void RegisterReportWindow::generate()
{
    const QString company = reportCompanyName();
    const QString projectName = projectList()->currentText();
    const ReportRequest request =
        registerRequest(m_catalogue, chosenType(), company, projectName, m_projectId, m_employeeId);
    if (request.templateName.isEmpty())
        return;
    // Every report reads the registers as they stand now.
    mainConnection().Conopen();
    // showReport switches the window to the viewer before the report is built.
    showReport(request);
}

} // namespace orvane

/*
 * Rebuilds the three defect tables of the Quality Metrics tab and runs that tab's reports. Each
 * fill in quality hands a DELETE and one INSERT … SELECT to refill, which runs both in a single
 * Transaction. The Timesheet_Report wrappers open the main database first and pass the outcome to
 * succeeded. The combo handlers show or hide the project, module, phase and manager lists by
 * technique and scope. prj_name keeps the chosen project's id in quality_project_id, which the
 * module list and Generate read. cmd_bgrep_generate_Click maps technique and scope to a layout, a
 * command of data environment 5 and its parameters, and shows the layout with its captions.
 */
#include "reportsform/qualitytab.h"
#include "ui_timesheet_report.h"

#include "app/framework/messages.h"
#include "app/shared/windowhelpers.h"
#include "app/shared/idlists.h"
#include "data/sql.h"
#include "data/transaction.h"
#include "reportsform/timesheet_report.h"
#include "reportview/dataenvironment.h"

#include <QSqlQuery>

namespace orvane {
namespace quality {

namespace {

// Runs the delete and then the insert inside one transaction. The first failing status (opening,
// delete or insert) is returned at once, so commit is reached only when both statements succeeded.
DbStatus refill(const QSqlDatabase &db, const QString &purpose, const QString &table, const QString &insert)
{
    Transaction tx(db, purpose);
    if (!tx.status())
        return tx.status();
    if (DbStatus s = sql::exec(db, purpose, QStringLiteral("DELETE FROM ") + table); !s)
        return s;
    if (DbStatus s = sql::exec(db, purpose, insert); !s)
        return s;
    return tx.commit();
}

// The fifth column is defects per 1000 units of size. For example, 3 defects on size 1500 give
// 1000.0 * 3 / 1500 = 2.0. The 1000.0 literal makes the division real, not integer.
QString employeeDefectStatement()
{
    // employee_element_defects holds each employee's defects per project,
    // attribute and size, kept from the elements' members; read employee by
    // employee through its index in the table's key order, the rows are
    // appended. Employees and projects that are gone are left out.
    return QStringLiteral(
        "SELECT k.ed_empid, k.ed_attribute, k.ed_size, k.ed_defects, 1000.0 * k.ed_defects / k.ed_size, k.ed_prjid "
        "FROM employee_element_defects k "
        "WHERE k.ed_empid IN (SELECT empid FROM emptable) "
        "AND k.ed_prjid IN (SELECT fqv_zv_project_id FROM project) "
        "ORDER BY k.ed_empid, k.ed_attribute, k.ed_size, k.ed_prjid");
}

} // namespace

// Writes one row per project, in project rowid order (the o column). The LEFT JOIN with coalesce
// gives 0 counts to a project with no bugs, and the CASE on n = 0 keeps its shares at 0 instead of
// dividing by zero. Each sum(stage = '…') adds 1 for every matching bug. For example, n = 10, r =
// 4, u = 3, i = 0, s = 1 give others 2 and shares 40, 30, 0, 10 and 20.
DbStatus rep_defect(const QSqlDatabase &db)
{
    return refill(
        db, QStringLiteral("rebuild the defect table"), QStringLiteral("tqvzv_rp_defect"),
        QStringLiteral(
            "INSERT INTO tqvzv_rp_defect (fqv_pro_id, fqv_tot_bugs, fqv_tot_review, fqv_tot_unittesting, "
            "fqv_tot_integrationtesting, fqv_tot_systemtesting, fqv_per_review, fqv_per_unittesting, "
            "fqv_per_integrationtesting, fqv_per_systemtesting, fqv_tot_others, fqv_per_others) "
            "SELECT pid, n, r, u, i, s, "
            "CASE WHEN n = 0 THEN 0 ELSE 100.0 * r / n END, CASE WHEN n = 0 THEN 0 ELSE 100.0 * u / n END, "
            "CASE WHEN n = 0 THEN 0 ELSE 100.0 * i / n END, CASE WHEN n = 0 THEN 0 ELSE 100.0 * s / n END, "
            "n - (r + u + i + s), CASE WHEN n = 0 THEN 0 ELSE 100.0 * (n - (r + u + i + s)) / n END "
            "FROM (SELECT p.fqv_zv_project_id AS pid, coalesce(b.n, 0) AS n, coalesce(b.r, 0) AS r, "
            "coalesce(b.u, 0) AS u, coalesce(b.i, 0) AS i, coalesce(b.s, 0) AS s, p.rowid AS o FROM project p "
            "LEFT JOIN (SELECT fqvbm_projectid AS pid, count(*) AS n, "
            "sum(fqvbm_siwue = 'Review') AS r, sum(fqvbm_siwue = 'Unit Testing') AS u, "
            "sum(fqvbm_siwue = 'Integration Testing') AS i, "
            "sum(fqvbm_siwue = 'System Testing') AS s "
            "FROM tqvbm_bug GROUP BY fqvbm_projectid) b ON b.pid = p.fqv_zv_project_id) ORDER BY o"));
}

// One row per project, attribute and size. Only elements with at least one defect are counted, and
// with the inner join only elements of projects still in the project table. The fifth column is
// the summed defects per 1000 size. For example, 6 defects on size 2000 give 3.0.
QString codingDefectStatement()
{
    // The kept elements are read project by project in the order of their
    // key, so the groups follow one another.
    return QStringLiteral(
        "SELECT s.se_prjid, s.se_attribute, s.se_size, sum(s.se_defects), 1000.0 * sum(s.se_defects) / s.se_size "
        "FROM project p CROSS JOIN sized_elements s ON s.se_prjid = p.fqv_zv_project_id WHERE s.se_defects > 0 "
        "GROUP BY p.fqv_zv_project_id, s.se_attribute, s.se_size "
        "ORDER BY p.fqv_zv_project_id, s.se_attribute, s.se_size");
}

// The five listed columns take the SELECT's columns in order, so fqv_rep_loc receives the per-1000
// rate and fqv_rep_bugs the summed defects.
DbStatus rep_coding(const QSqlDatabase &db)
{
    return refill(db, QStringLiteral("rebuild the coding table"), QStringLiteral("tqvzv_rp_coding"),
                  QStringLiteral("INSERT INTO tqvzv_rp_coding (fqv_rep_prjid, fqv_rep_attribte, fqv_rep_att_size, "
                                 "fqv_rep_bugs, fqv_rep_loc) ")
                      + codingDefectStatement());
}

// The six columns take employeeDefectStatement's columns in order: employee, attribute, size,
// defects, rate per 1000 and project.
DbStatus bugs_emp(const QSqlDatabase &db)
{
    return refill(db, QStringLiteral("rebuild the employee defect table"), QStringLiteral("tqvzv_rp_bug_emp"),
                  QStringLiteral("INSERT INTO tqvzv_rp_bug_emp (fqv_bug_empid, fqv_bug_attribute, fqv_bug_at_size, "
                                 "fqv_bug_num, fqv_bug_eff, fqv_bug_prj) ")
                      + employeeDefectStatement());
}

} // namespace quality

// --- The tab's handlers ---------------------------------------------------

using namespace quality;

namespace {
// Sets the same visibility on every widget given.
void setShown(std::initializer_list<QWidget *> widgets, bool shown)
{
    for (QWidget *w : widgets)
        w->setVisible(shown);
}
} // namespace

// Returns false when the main database cannot be opened or the rebuild fails, after succeeded has
// handled the status.
bool Timesheet_Report::rep_defect()
{
    if (!openMain())
        return false;
    const DbStatus s = quality::rep_defect(mainDb());
    return succeeded(s);
}

bool Timesheet_Report::rep_coding()
{
    if (!openMain())
        return false;
    const DbStatus s = quality::rep_coding(mainDb());
    return succeeded(s);
}

bool Timesheet_Report::bugs_emp()
{
    if (!openMain())
        return false;
    const DbStatus s = quality::bugs_emp(mainDb());
    return succeeded(s);
}

// The id is cleared first, so a failed open or a project name without an id leaves it empty rather
// than holding the previous project's id.
void Timesheet_Report::prj_name()
{
    quality_project_id.clear();
    if (!openMain())
        return;
    const QVariant id = chosenId(ui->cmb_bg_project);
    quality_project_id = id.isValid() ? id.toString() : QString();
}

// The phase list and its label are shown only for the Bugs in Phase technique.
void Timesheet_Report::cmb_bg_tech_Click()
{
    setShown({ui->cmb_bg_phase, ui->Lbl_Qul_Phs}, ui->cmb_bg_tech->currentText() == kBugsInPhase);
}

void Timesheet_Report::cmb_bg_type_Click()
{
    // All Projects hides every narrowing list and empties the module list. Selected Project shows
    // the project list but leaves the module list to cmb_bg_project_Click. An unknown scope
    // changes nothing.
    const QString scope = ui->cmb_bg_type->currentText();
    if (scope == kAllProjects) {
        ui->cmb_bg_module->clear();
        setShown({ui->cmb_bg_project, ui->Lbl_Qul_prj, ui->cmb_bg_module, ui->Lbl_Qul_mdl, ui->Lbl_Qul_prjmgr,
                  ui->cmb_bg_pm},
                 false);
    } else if (scope == kSelectedProject) {
        setShown({ui->cmb_bg_project, ui->Lbl_Qul_prj}, true);
        setShown({ui->Lbl_Qul_prjmgr, ui->cmb_bg_pm}, false);
    } else if (scope == kDefectsOfPm) {
        setShown({ui->cmb_bg_project, ui->Lbl_Qul_prj, ui->cmb_bg_module, ui->Lbl_Qul_mdl}, false);
        setShown({ui->Lbl_Qul_prjmgr, ui->cmb_bg_pm}, true);
    }
}

void Timesheet_Report::cmb_bg_project_Click()
{
    // The module list is shown only for Bugs Unearthed. prj_name runs next so that the module
    // query binds the newly chosen project's id; an empty id is bound as an empty string.
    setShown({ui->cmb_bg_module, ui->Lbl_Qul_mdl}, ui->cmb_bg_tech->currentText() == kBugsUnearthed);
    prj_name();
    if (!openMain())
        return;
    const DbResult<QStringList> modules = sql::column(
        mainDb(), QStringLiteral("list the modules of the project's defects"),
        QStringLiteral("SELECT DISTINCT fqvbm_module FROM tqvbm_bug WHERE fqvbm_projectid = ? ORDER BY fqvbm_module"),
        {quality_project_id});
    if (!succeeded(modules))
        return;
    // The list is refilled from scratch and starts with All Modules, which Generate reads as "no
    // module filter".
    ui->cmb_bg_module->clear();
    ui->cmb_bg_module->addItem(kAllModules);
    ui->cmb_bg_module->addItems(*modules);
    selectFirst(ui->cmb_bg_module);
}

void Timesheet_Report::cmd_bgrep_generate_Click()
{
    QString company;
    // Without a company name for the report nothing is shown.
    if (!companyForReport(&company))
        return;
    const QString technique = ui->cmb_bg_tech->currentText();
    const QString scope = ui->cmb_bg_type->currentText();
    const QString project = ui->cmb_bg_project->currentText();
    const QString manager = ui->cmb_bg_pm->currentText();
    const QString phase = ui->cmb_bg_phase->currentText();
    const QString module = ui->cmb_bg_module->currentText();
    const bool allPhases = phase == kAllPhases;
    const bool allModules = module == kAllModules;

    enum class Rebuild { None, Coding };
    // One table row of the choice below: layout name, command position, whether the coding table
    // must be rebuilt first, positional parameters, the Section4 label that takes the company, and
    // the title.
    struct Choice {
        QString layout;
        int command;              // position in DataEnvironment5
        Rebuild rebuild;
        QVariantList parameters;
        QString companyLabel;
        QString title;            // Section2.Label14; empty keeps the designed one
    };
    Choice c;
    const bool selected = scope == kSelectedProject;
    const bool ofPm = scope == kDefectsOfPm;
    // Any scope other than the three known ones shows no report.
    if (scope != kAllProjects && !selected && !ofPm)
        return;
    // Only Selected Project reads the project id, so only that scope refreshes it.
    if (selected)
        prj_name();
    const QString &id = quality_project_id;
    const QString inProject = QStringLiteral("DEFECTS IN ") + project;
    const QString ofManager = QStringLiteral("DEFECTS Of PM:") + manager;
    // Each technique and scope selects one layout. For example, Bugs in Phase on a selected
    // project P1 with phase Design gives BGREP9, command 5, parameters {id, "Design"} and the
    // title "DEFECTS IN P1 PHASE: Design". The company label differs per layout: Label7, Label1,
    // Label8 or Label15.
    if (technique == kBugsUnearthed) {
        if (selected && allModules)
            c = {QStringLiteral("BGREP2"), 10, Rebuild::None, {id}, QStringLiteral("Label7"), inProject};
        else if (selected)
            c = {QStringLiteral("BGREP3"), 8, Rebuild::None, {module, id}, QStringLiteral("Label7"),
                 inProject + QStringLiteral(" Module:") + module};
        else if (ofPm)
            c = {QStringLiteral("BGREP4"), 13, Rebuild::None, {manager}, QStringLiteral("Label7"), ofManager};
        else
            c = {QStringLiteral("BGREP1"), 6, Rebuild::None, {}, QStringLiteral("Label7"), {}};
    } else if (technique == kBugsInPhase) {
        if (allPhases) {
            if (selected)
                c = {QStringLiteral("BGREP6"), 2, Rebuild::None, {id}, QStringLiteral("Label1"), inProject};
            else if (ofPm)
                c = {QStringLiteral("BGREP7"), 3, Rebuild::None, {manager}, QStringLiteral("Label8"), ofManager};
            else
                c = {QStringLiteral("BGREP5"), 1, Rebuild::None, {}, QStringLiteral("Label8"), {}};
        } else {
            const QString inPhase = QStringLiteral(" PHASE: ") + phase;
            if (selected)
                c = {QStringLiteral("BGREP9"), 5, Rebuild::None, {id, phase}, QStringLiteral("Label1"), inProject + inPhase};
            else if (ofPm)
                c = {QStringLiteral("BGREP10"), 7, Rebuild::None, {manager, phase}, QStringLiteral("Label1"),
                     ofManager + inPhase};
            else
                c = {QStringLiteral("BGREP8"), 4, Rebuild::None, {phase}, QStringLiteral("Label1"), {}};
        }
    } else if (technique == kRemovalEfficiency) {
        if (selected)
            c = {QStringLiteral("BGREP12"), 15, Rebuild::None, {id}, QStringLiteral("Label15"),
                 QStringLiteral("Defect Removal Efficiency of ") + project};
        else if (ofPm)
            c = {QStringLiteral("BGREP13"), 16, Rebuild::None, {manager}, QStringLiteral("Label15"),
                 QStringLiteral("Defect Removal Efficiency of PM:") + manager};
        else
            c = {QStringLiteral("BGREP11"), 14, Rebuild::None, {}, QStringLiteral("Label15"), {}};
    } else if (technique == kInjectionRate) {
        // Only the injection-rate layouts set Rebuild::Coding, so tqvzv_rp_coding is recomputed
        // from the elements before they are shown.
        if (selected)
            c = {QStringLiteral("BGREP15"), 18, Rebuild::Coding, {id}, QStringLiteral("Label7"),
                 QStringLiteral("Defect Injection Rate of ") + project};
        else if (ofPm)
            c = {QStringLiteral("BGREP16"), 19, Rebuild::Coding, {manager}, QStringLiteral("Label7"),
                 QStringLiteral("Defect Injection Rate of PM ") + manager};
        else
            c = {QStringLiteral("BGREP14"), 17, Rebuild::Coding, {}, QStringLiteral("Label7"), {}};
    } else if (technique == kEmployeeInjectionRate) {
        // The employee defect table is kept by triggers: it already holds
        // the rows bugs_emp would write.
        if (selected)
            c = {QStringLiteral("BGREP18"), 21, Rebuild::None, {id}, QStringLiteral("Label7"),
                 QStringLiteral("Employee Defect Injection Rate of ") + project};
        else if (ofPm)
            c = {QStringLiteral("BGREP19"), 22, Rebuild::None, {manager}, QStringLiteral("Label7"),
                 QStringLiteral("Employee Defect Injection Rate of PM ") + manager};
        else
            c = {QStringLiteral("BGREP17"), 20, Rebuild::None, {}, QStringLiteral("Label7"), {}};
    } else {
        return;
    }

    // The command is taken by its position in data environment 5 and closed before the rebuild and
    // before any parameter is set.
    DataEnvironment::Command &command = dataEnvironment(5).command(c.command);
    command.close();
    // A failed rebuild stops here, before parameters are set and the layout is shown.
    if (c.rebuild == Rebuild::Coding && !rep_coding())
        return;
    // Parameters are set by position, in the order listed in the chosen row. For example, BGREP3
    // sets 0 to the module and 1 to the project id.
    for (int i = 0; i < c.parameters.size(); ++i)
        command.setParameter(i, c.parameters.at(i));
    // The company always goes to the row's label in Section4; the title is added only when one was
    // built.
    QList<report::LabelCaption> labels{{QStringLiteral("Section4"), c.companyLabel, company}};
    if (!c.title.isEmpty())
        labels.append({QStringLiteral("Section2"), QStringLiteral("Label14"), c.title});
    showLayout(5, c.layout, labels);
}

} // namespace orvane

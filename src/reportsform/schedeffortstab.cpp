/*
 * Computes effort variance per project from timesheets into Tqvzv_EftMtrRep_Table and drives the
 * Metrics tab of Timesheet_Report. The handlers form a chain: the metrics kind fills the subtype
 * list, the subtype fills "For", "For" fills projects, employees or managers, a project fills
 * modules, a module fills components, and a component reveals the Detailed/Summary list.
 * m_moduleProjectId, m_metricsProjectId and m_metricsCompany carry choices between handlers.
 * cmd_ok_Click checks every visible list. For all projects or a manager's projects it calls
 * effortVarianceRows and then storeEffortVariance before showing a layout of data environment 3.
 * It then resets the lists through cmb_for_Click.
 */
#include "reportsform/schedeffortstab.h"
#include "ui_timesheet_report.h"

#include "core/conventions.h"
#include "app/framework/messages.h"
#include "app/shared/windowhelpers.h"
#include "app/shared/idlists.h"
#include "data/projectlookup.h"
#include "data/sql.h"
#include "data/transaction.h"
#include "reportsform/timesheet_report.h"
#include "reportview/dataenvironment.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace orvane {
namespace schedeffort {

// Total effort is in days of 8 hours. Only projects with time entries (inner join) and a non-zero
// estimate appear, ordered by name and then rowid. A manager adds a bound filter through %1. For
// example, 120 hours give total 15; with estimate 12 the row has diff 3, efficiency 12 / 15 * 100
// = 80 and deviation 3 / 12 * 100 = 25. Efficiency is NULL when total is 0.
DbResult<QList<QVariantList>> effortVarianceRows(const QSqlDatabase &db, const std::optional<QString> &manager)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const QString statement =
        QStringLiteral("SELECT total, fqv_zv_project_name, fqv_zv_estime, total - fqv_zv_estime AS diff, "
                       "CASE WHEN total = 0 THEN NULL ELSE fqv_zv_estime / total * 100 END AS efficiency, "
                       "(total - fqv_zv_estime) / fqv_zv_estime * 100 AS deviation "
                       "FROM (SELECT t.hours / 8.0 AS total, p.fqv_zv_project_name, p.fqv_zv_estime, p.rowid AS o "
                       "FROM project p JOIN (SELECT ts_prjid, total(ts_totaltime) AS hours FROM timesheets "
                       "GROUP BY ts_prjid) t ON t.ts_prjid = p.fqv_zv_project_id "
                       "WHERE p.fqv_zv_estime <> 0%1) ORDER BY fqv_zv_project_name, o")
            .arg(manager ? QStringLiteral(" AND p.fqv_hv_pm = ?") : QString());
    // The bound values match the SQL: the manager only when the filter was added, otherwise none.
    if (DbStatus s = sql::exec(q, QStringLiteral("compute the effort variance"), statement,
                               manager ? QVariantList{*manager} : QVariantList{});
        !s)
        return s.error();
    QList<QVariantList> rows;
    while (q.next()) {
        QVariantList row;
        // The six values are copied in SELECT order, which is the column order storeEffortVariance
        // inserts.
        for (int i = 0; i < 6; ++i)
            row << q.value(i);
        rows << row;
    }
    return rows;
}

// Replaces every row of Tqvzv_EftMtrRep_Table in one transaction. An empty list leaves the table
// empty once committed, and any failing insert returns before commit.
DbStatus storeEffortVariance(const QSqlDatabase &db, const QList<QVariantList> &rows)
{
    const QString purpose = QStringLiteral("store the effort variance");
    Transaction tx(db, purpose);
    if (!tx.status())
        return tx.status();
    if (DbStatus s = sql::exec(db, purpose, QStringLiteral("DELETE FROM Tqvzv_EftMtrRep_Table")); !s)
        return s;
    QSqlQuery insert(db);
    for (const QVariantList &row : rows) {
        // Each row's six values are bound positionally to the six listed columns.
        if (DbStatus s = sql::exec(insert, purpose,
                                   QStringLiteral("INSERT INTO Tqvzv_EftMtrRep_Table (total, fqv_zv_project_name, "
                                                  "fqv_zv_estime, diff, efficiency, deviation) VALUES (?, ?, ?, ?, ?, ?)"),
                                   row);
            !s)
            return s;
    }
    return tx.commit();
}

} // namespace schedeffort

// --- The tab's handlers ---------------------------------------------------

using namespace schedeffort;

namespace {
void setShown(std::initializer_list<QWidget *> widgets, bool shown)
{
    for (QWidget *w : widgets)
        w->setVisible(shown);
}
// Shows and enables together, or hides and disables together.
void setUsable(std::initializer_list<QWidget *> widgets, bool usable)
{
    for (QWidget *w : widgets) {
        w->setVisible(usable);
        w->setEnabled(usable);
    }
}
} // namespace

// Everything below the metrics kind starts hidden, and the manager list is also disabled until
// Projects of PM is chosen.
void Timesheet_Report::setupMetricsTab()
{
    setShown({ui->cmb_metricstype, ui->lbl_metricstype, ui->cmb_for, ui->Label2, ui->cmbemp, ui->Lblemp, ui->CmbMdlWs,
              ui->LblMdlWs, ui->CmbCmpWs, ui->LblCmpWs, ui->CmbDetSum, ui->LblDetSum},
             false);
    setUsable({ui->cmb_pm, ui->lbl_pm}, false);
    // "Detailed" or "Summary" is the user's choice.
    ui->CmbDetSum->setCurrentIndex(-1);
}

void Timesheet_Report::TruFals()
{
    setShown({ui->CmbMdlWs, ui->LblMdlWs, ui->LblCmpWs, ui->CmbCmpWs}, false);
}

// Looks the estimate up by id when one is given, otherwise by name, taking the first row by rowid.
// An open failure, a query error or a NULL estimate yield "0". Otherwise the estimate is rounded
// half to even to one decimal (12.25 becomes 12.2) and a trailing space is appended.
QString Timesheet_Report::project_estimate_text(const QString &projectName, const QVariant &projectId)
{
    if (!openMain())
        return QStringLiteral("0");
    const bool byId = projectId.isValid();
    const DbResult<QVariant> estimate =
        sql::scalar(mainDb(), QStringLiteral("read the project's estimate"),
                    QStringLiteral("SELECT fqv_zv_estime FROM project WHERE %1 = ? ORDER BY rowid LIMIT 1")
                        .arg(byId ? QStringLiteral("fqv_zv_project_id") : QStringLiteral("fqv_zv_project_name")),
                    {byId ? projectId : QVariant(projectName)});
    if (!succeeded(estimate))
        return QStringLiteral("0");
    if (estimate->isNull())
        return QStringLiteral("0");
    return numberText(roundHalfEven(estimate->toDouble(), 1)) + QLatin1Char(' ');
}

void Timesheet_Report::cmb_metrics_type_Click()
{
    // The subtype list is rebuilt each time. An unknown kind leaves it empty but still shown.
    ui->cmb_metricstype->clear();
    if (ui->cmb_metrics_type->currentText() == kEffortMetrics)
        ui->cmb_metricstype->addItems({kEffortVariance, kEffortReports});
    else if (ui->cmb_metrics_type->currentText() == kScheduleMetrics)
        ui->cmb_metricstype->addItem(kScheduleVariance);
    setShown({ui->cmb_metricstype, ui->lbl_metricstype}, true);
    selectFirst(ui->cmb_metricstype);
}

void Timesheet_Report::cmb_metricstype_Click()
{
    const QString kind = ui->cmb_metrics_type->currentText();
    const QString subtype = ui->cmb_metricstype->currentText();
    ui->cmb_for->clear();
    // Effort Variance offers Selected Project, All Projects and Projects of PM. Effort Reports
    // offers the three effort-spent choices. Schedule Variance offers All Projects only.
    if (kind == kEffortMetrics && subtype == kEffortVariance) {
        ui->cmb_for->addItems({kSelectedProject, kAllProjects, kProjectsOfPm});
        setShown({ui->cmbemp, ui->Lblemp, ui->lbl_pm}, false);
    } else if (kind == kEffortMetrics && subtype == kEffortReports) {
        ui->cmb_for->addItems({kSpentDetailed, kSpentSummary, kSpentByStaff});
    } else if (kind == kScheduleMetrics && subtype == kScheduleVariance) {
        ui->cmb_for->addItem(kAllProjects);
    }
    setUsable({ui->cmb_for, ui->Label2}, true);
    selectFirst(ui->cmb_for);
}

void Timesheet_Report::cmb_for_Click()
{
    const QString scope = ui->cmb_for->currentText();
    // The report type belongs to the effort-spent choices made below "For".
    setShown({ui->CmbDetSum, ui->LblDetSum}, false);
    // Selected Project and the two spending choices pick a project, so the manager and employee
    // lists are hidden and the project list is reloaded.
    if (scope == kSelectedProject || scope == kSpentDetailed || scope == kSpentSummary) {
        ui->cmb_pm->clear();
        setUsable({ui->cmb_pm, ui->lbl_pm}, false);
        setShown({ui->cmbemp, ui->Lblemp}, false);
        // Hidden before the first project is chosen, so that its modules
        // stay in view.
        TruFals();
        if (!openMain())
            return;
        const DbResult<ListEntries> projects = projectNames(mainDb());
        if (!succeeded(projects))
            return;
        ui->cmb_met_projects->clear();
        addEntries(ui->cmb_met_projects, *projects);
        setUsable({ui->cmb_met_projects, ui->lbl_projects}, true);
        selectFirst(ui->cmb_met_projects);
    } else if (scope == kSpentByStaff) {
        setShown({ui->cmb_met_projects, ui->lbl_projects}, false);
        setUsable({ui->cmbemp, ui->Lblemp}, true);
        TruFals();
        if (!openMain())
            return;
        QSqlQuery q(mainDb());
        if (DbStatus s = sql::exec(q, QStringLiteral("list the employees"),
                                   QStringLiteral("SELECT empid, ename FROM emptable WHERE status <> 'D'"));
            !succeeded(s))
            return;
        ui->cmbemp->clear();
        while (q.next())
            ui->cmbemp->addItem(q.value(1).toString(), q.value(0));
        // No employee is preselected, so the user must pick one; cmbemp_Click ignores the empty
        // text this leaves.
        ui->cmbemp->setCurrentIndex(-1);
    } else if (scope == kProjectsOfPm) {
        ui->cmb_met_projects->clear();
        setUsable({ui->cmb_met_projects, ui->lbl_projects}, false);
        TruFals();
        if (!openMain())
            return;
        // Each named manager is listed once; empty or NULL names are skipped.
        const DbResult<QStringList> managers = sql::column(
            mainDb(), QStringLiteral("list the project managers"),
            QStringLiteral("SELECT DISTINCT fqv_hv_pm FROM project WHERE fqv_hv_pm IS NOT NULL AND fqv_hv_pm <> ''"));
        if (!succeeded(managers))
            return;
        ui->cmb_pm->clear();
        ui->cmb_pm->addItems(*managers);
        selectFirst(ui->cmb_pm);
        setUsable({ui->cmb_pm, ui->lbl_pm}, true);
    } else {
        ui->cmb_pm->clear();
        ui->cmb_met_projects->clear();
        setUsable({ui->cmb_pm, ui->lbl_pm, ui->cmb_met_projects, ui->lbl_projects}, false);
        setShown({ui->cmbemp, ui->Lblemp}, false);
        TruFals();
    }
}

void Timesheet_Report::cmb_met_projects_Click()
{
    if (!openMain())
        return;
    const QVariant id = chosenId(ui->cmb_met_projects);
    // The id is kept even when the module list is not needed, because the module and component
    // queries bind the chosen project.
    m_moduleProjectId = id.isValid() ? id.toString() : QString();
    // Modules are listed only for Effort Metrics outside Selected Project.
    if (ui->cmb_metrics_type->currentText() != kEffortMetrics || ui->cmb_for->currentText() == kSelectedProject)
        return;
    ui->CmbMdlWs->clear();
    const DbResult<QStringList> modules =
        sql::column(mainDb(), QStringLiteral("list the modules of the project's time entries"),
                    QStringLiteral("SELECT DISTINCT ts_module FROM timesheets WHERE ts_prjid = ? ORDER BY ts_module"),
                    {m_moduleProjectId});
    if (!succeeded(modules))
        return;
    // A project without time entries shows a notice and leaves the module list cleared and hidden.
    if (modules->isEmpty()) {
        Messages::info(kNoModules, kNoModulesCaption);
        return;
    }
    ui->CmbMdlWs->addItem(kAllModules);
    ui->CmbMdlWs->addItems(*modules);
    // No module is preselected, so CmbMdlWs_Click acts only on the user's pick.
    ui->CmbMdlWs->setCurrentIndex(-1);
    setUsable({ui->CmbMdlWs, ui->LblMdlWs}, true);
}

void Timesheet_Report::cmbemp_Click()
{
    // An empty text, such as after setCurrentIndex(-1), means no employee was picked.
    if (ui->cmbemp->currentText().isEmpty())
        return;
    const QVariant empid = chosenId(ui->cmbemp);
    ui->cmb_met_projects->clear();
    setUsable({ui->cmb_met_projects, ui->lbl_projects}, true);
    ui->cmb_pm->clear();
    setUsable({ui->cmb_pm, ui->lbl_pm}, false);
    if (!openMain())
        return;
    // Every project of the employee's entries, each once; an entry whose
    // project is gone lists nothing.
    QSqlQuery q(mainDb());
    q.setForwardOnly(true);
    // An invalid id is bound as 0.
    if (DbStatus s = sql::exec(
            q, QStringLiteral("list the projects of the employee's time entries"),
            QStringLiteral("SELECT t.ts_prjid, (SELECT p.fqv_zv_project_name FROM project p "
                           "WHERE p.fqv_zv_project_id = t.ts_prjid ORDER BY p.rowid LIMIT 1) "
                           "FROM (SELECT DISTINCT ts_prjid FROM timesheets WHERE ts_empid = ?) t "
                           "ORDER BY t.ts_prjid"),
            {empid.isValid() ? empid : QVariant(0)});
        !succeeded(s))
        return;
    // any counts every returned row, including rows whose project is gone and so are not listed.
    // The notice appears only when the employee has no entries at all.
    bool any = false;
    ListEntries projects;
    while (q.next()) {
        any = true;
        if (!q.value(1).isNull())
            projects.append({q.value(0), q.value(1).toString()});
    }
    if (!any) {
        Messages::info(kNoProjects, kNoProjectsCaption);
        return;
    }
    addEntries(ui->cmb_met_projects, projects);
    selectFirst(ui->cmb_met_projects);
}

void Timesheet_Report::CmbMdlWs_Click()
{
    const QString scope = ui->cmb_for->currentText();
    const QString module = ui->CmbMdlWs->currentText();
    const bool spentOnProject = scope == kSpentDetailed || scope == kSpentSummary;
    // Outside the two spending choices, All Modules skips the component list and goes straight to
    // Detailed/Summary.
    if (!spentOnProject && module == kAllModules) {
        setShown({ui->CmbCmpWs, ui->LblCmpWs}, false);
        setShown({ui->CmbDetSum, ui->LblDetSum}, true);
        return;
    }
    if (!openMain())
        return;
    // All Modules lists the components of the whole project; a named module lists only its own.
    const DbResult<QStringList> components =
        module == kAllModules
            ? sql::column(mainDb(), QStringLiteral("list the components of the project's time entries"),
                          QStringLiteral("SELECT DISTINCT ts_component FROM timesheets WHERE ts_prjid = ? "
                                         "ORDER BY ts_component"),
                          {chosenId(ui->cmb_met_projects)})
            : sql::column(mainDb(), QStringLiteral("list the components of the module's time entries"),
                          QStringLiteral("SELECT DISTINCT ts_component FROM timesheets WHERE ts_prjid = ? "
                                         "AND ts_module = ? ORDER BY ts_component"),
                          {chosenId(ui->cmb_met_projects), module});
    if (!succeeded(components))
        return;
    ui->CmbCmpWs->clear();
    ui->CmbCmpWs->addItem(kAllComponents);
    ui->CmbCmpWs->addItems(*components);
    setUsable({ui->CmbCmpWs, ui->LblCmpWs}, true);
    selectFirst(ui->CmbCmpWs);
    // For the spending choices the report type stays hidden, since those scopes do not read it.
    if (spentOnProject)
        setShown({ui->CmbDetSum, ui->LblDetSum}, false);
}

void Timesheet_Report::CmbCmpWs_Click()
{
    const QString scope = ui->cmb_for->currentText();
    // Only scopes other than the two spending choices ask for Detailed or Summary.
    if (scope != kSpentDetailed && scope != kSpentSummary)
        setShown({ui->CmbDetSum, ui->LblDetSum}, true);
}

void Timesheet_Report::cmd_ok_Click()
{
    if (!openMain())
        return;
    const QSqlDatabase db = mainDb();
    // No company row leaves the heading empty.
    const DbResult<QVariant> company =
        sql::scalar(db, QStringLiteral("read the company name"),
                    QStringLiteral("SELECT fqv_zv_companyname FROM tqvzv_companydetails ORDER BY rowid LIMIT 1"));
    if (!succeeded(company))
        return;
    // With no company row the value is null, so the heading text is empty.
    m_metricsCompany = company->toString();
    const DbResult<std::optional<QString>> id = projectIdOf(db, chosenId(ui->cmb_met_projects));
    if (!succeeded(id))
        return;
    // The previous project id is kept when the chosen entry maps to no project.
    if (id->has_value())
        m_metricsProjectId = **id;

    // Any visible list left empty stops the run with one notice; hidden lists are not checked.
    for (QComboBox *box : {ui->cmb_met_projects, ui->cmb_for, ui->cmbemp, ui->CmbMdlWs, ui->CmbCmpWs, ui->CmbDetSum}) {
        if (!box->isHidden() && box->currentText().isEmpty()) {
            Messages::info(kEmptyOption, kEmptyOptionCaption);
            return;
        }
    }

    const QString kind = ui->cmb_metrics_type->currentText();
    const QString subtype = ui->cmb_metricstype->currentText();
    const QString scope = ui->cmb_for->currentText();
    DataEnvironment &env = dataEnvironment(3);
    if (kind == kEffortMetrics && subtype == kEffortVariance) {
        if (scope == kAllProjects) {
            // All Projects recomputes and stores every project's variance before DataReport10
            // reads the table.
            const DbResult<QList<QVariantList>> rows = effortVarianceRows(db);
            if (!succeeded(rows))
                return;
            if (DbStatus s = storeEffortVariance(db, *rows); !succeeded(s))
                return;
            env.command(QStringLiteral("Command2")).close();
            showLayout(3, QStringLiteral("DataReport10"), {{QStringLiteral("Section4"), QStringLiteral("Label7"), m_metricsCompany}});
        } else if (scope == kProjectsOfPm) {
            const QString manager = ui->cmb_pm->currentText();
            // The manager name is trimmed both for the query and for Param1.
            const DbResult<QList<QVariantList>> rows = effortVarianceRows(db, manager.trimmed());
            if (!succeeded(rows))
                return;
            // A manager with no qualifying project shows a notice and leaves the stored table
            // unchanged.
            if (rows->isEmpty()) {
                Messages::info(kNoManagerDetails, kNoManagerDetailsCaption);
                return;
            }
            if (DbStatus s = storeEffortVariance(db, *rows); !succeeded(s))
                return;
            DataEnvironment::Command &c = env.command(QStringLiteral("Command5"));
            c.close();
            c.setParameter(QStringLiteral("Param1"), manager.trimmed());
            showLayout(3, QStringLiteral("DataReport13"),
                       {{QStringLiteral("Section4"), QStringLiteral("Label7"), m_metricsCompany},
                        {QStringLiteral("Section4"), QStringLiteral("Label8"),
                         QStringLiteral("Summary Report on Effort Metrics of All Projects of PM  ") + manager.toUpper()}});
        } else if (scope == kSelectedProject) {
            // Reads m_metricsProjectId, set above from the chosen project.
            show_project_effort_variance();
        }
    } else if (kind == kEffortMetrics && subtype == kEffortReports) {
        effortReports(m_metricsCompany);
    } else if (kind == kScheduleMetrics) {
        // Schedule Variance only reopens Command4 and shows DataReport12; nothing is recomputed
        // here.
        env.command(QStringLiteral("Command4")).close();
        showLayout(3, QStringLiteral("DataReport12"),
                   {{QStringLiteral("Section4"), QStringLiteral("Label8"), m_metricsCompany},
                    {QStringLiteral("Section4"), QStringLiteral("Label9"), QStringLiteral("Schedule Variance for All Projects")}});
    } else {
        // An unknown kind returns before the reset below.
        return;
    }
    // After a report is shown, the report type is hidden and the lists of the current scope are
    // reloaded, so the next run starts from a fresh project or employee choice.
    setShown({ui->CmbDetSum, ui->LblDetSum}, false);
    cmb_for_Click();
}

void Timesheet_Report::show_project_effort_variance()
{
    DataEnvironment::Command &c = dataEnvironment(3).command(QStringLiteral("Command1_Grouping"));
    c.close();
    // Binds the project id that cmd_ok_Click last resolved.
    c.setParameter(QStringLiteral("Param1"), m_metricsProjectId);
    showLayout(3, QStringLiteral("Effvar_selprj"),
               {{QStringLiteral("Section4"), QStringLiteral("Label1"), QStringLiteral("REPORT EFFORT VARIANCE")},
                {QStringLiteral("Section4"), QStringLiteral("Label8"), m_metricsCompany},
                {QStringLiteral("Section4"), QStringLiteral("Label12"), ui->cmb_met_projects->currentText().trimmed()}});
}

} // namespace orvane

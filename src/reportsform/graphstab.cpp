/*
 * Reads time-entry hours and stored estimates from the main database and lays them out as
 * ChartGrid values for the Graphs tab of Timesheet_Report. Each statement is built by its own
 * function, so the same SQL can be measured apart from the reading. entries and sql::readRows turn
 * result rows into label and number-text pairs, and pieGrid, varianceGrid and projectVarianceGrid
 * arrange those into chart grids. The handlers at the end keep the project, module and component
 * combos in step with the chosen chart type and, on generate, pick one reader and one chart kind.
 */
#include "reportsform/graphstab.h"
#include "ui_timesheet_report.h"

#include "core/conventions.h"
#include "app/framework/messages.h"
#include "app/shared/windowhelpers.h"
#include "data/sql.h"
#include "reportsform/effcmp.h"
#include "reportsform/timesheet_report.h"

#include <QSqlQuery>

namespace orvane {
namespace graphs {

namespace {

// Column 0 becomes the label and column 1 the number text; a failed exec returns the error rather
// than a partial list, and no rows give an empty list.
DbResult<QList<ChartEntry>> entries(const QSqlDatabase &db, const QString &purpose, const QString &statement,
                                    const QVariantList &values)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (DbStatus s = sql::exec(q, purpose, statement, values); !s)
        return s.error();
    QList<ChartEntry> list;
    while (q.next())
        list.append({q.value(0).toString(), numberText(q.value(1).toDouble())});
    return list;
}

// Eight hours make a person-day, e.g. 20 hours is 2.5 PD.
double personDays(double hours) { return hours / 8.0; }

} // namespace

QString employeeHoursStatement()
{
    // Hours are summed per employee id inside the subquery, so two employees with the same name
    // stay separate entries; ordering by name and then id keeps their order fixed.
    return QStringLiteral("SELECT e.ename, t.hours FROM (SELECT ts_empid, total(ts_totaltime) AS hours "
                          "FROM timesheets WHERE ts_prjid = ? GROUP BY ts_empid) t "
                          "JOIN emptable e ON e.empid = t.ts_empid ORDER BY e.ename, e.empid");
}

QString projectPhaseHoursStatement(bool ofComponent)
{
    // The filter ends in a space so it does not run into GROUP BY; without a component %1 is empty
    // and the statement reads "? GROUP BY".
    return QStringLiteral("SELECT ts_description, total(ts_totaltime) FROM timesheets WHERE ts_prjid = ? %1"
                          "GROUP BY ts_description ORDER BY ts_description")
        .arg(ofComponent ? QStringLiteral("AND ts_module = ? AND ts_component = ? ") : QString());
}

QString projectHoursStatement()
{
    // SQLite's total() gives 0.0 rather than NULL when the project has no time entries, which
    // pieGrid treats as a total with no shares.
    return QStringLiteral("SELECT total(ts_totaltime) FROM timesheets WHERE ts_prjid = ?");
}

QString effortVarianceStatement(bool oneProject)
{
    // The inner join keeps only projects that have time entries; rowid breaks ties between equal
    // names. With oneProject the WHERE clause takes the single bound id.
    return QStringLiteral("SELECT p.fqv_zv_project_name, p.fqv_zv_estime, t.hours FROM project p "
                          "JOIN (SELECT ts_prjid, total(ts_totaltime) AS hours FROM timesheets %1 GROUP BY ts_prjid) t "
                          "ON t.ts_prjid = p.fqv_zv_project_id ORDER BY p.fqv_zv_project_name, p.rowid")
        .arg(oneProject ? QStringLiteral("WHERE ts_prjid = ?") : QString());
}

DbResult<QList<ChartEntry>> employeeHours(const QSqlDatabase &db, const QString &projectId)
{
    return entries(db, QStringLiteral("read the hours per employee"), employeeHoursStatement(), {projectId});
}

DbResult<QList<ChartEntry>> phaseHours(const QSqlDatabase &db, const QString &projectId, const QString &module,
                                       const QString &component)
{
    // The filtered form needs both module and component; with either blank, all of the project's
    // hours are grouped by phase.
    if (module.isEmpty() || component.isEmpty())
        return entries(db, QStringLiteral("read the hours per phase"), projectPhaseHoursStatement(false), {projectId});
    return entries(db, QStringLiteral("read the hours per phase of the component"), projectPhaseHoursStatement(true),
                   {projectId, module, component});
}

DbResult<double> projectHours(const QSqlDatabase &db, const QString &projectId)
{
    const DbResult<QVariant> total =
        sql::scalar(db, QStringLiteral("read the project's hours"), projectHoursStatement(), {projectId});
    if (!total)
        return total.error();
    return total->toDouble();
}

ChartGrid pieGrid(const QList<ChartEntry> &entries, double projectTotal, const QString &rowLabel)
{
    ChartGrid grid;
    grid.rowLabels << rowLabel;
    QStringList values;
    for (const ChartEntry &e : entries) {
        QString label = e.label;
        // The entry's value is number text, so its leading number is parsed back first; e.g. 10 of
        // 30 hours is 33.333…, shown as "name (33.3%)". A zero total skips the share rather than
        // dividing by zero.
        if (projectTotal != 0.0)
            label += QStringLiteral(" (%1%)").arg(numberText(roundHalfEven(leadingNumber(e.value) / projectTotal * 100.0, 1)));
        grid.columnLabels << label;
        values << e.value;
    }
    grid.values << values;
    return grid;
}

DbResult<QList<ChartRow>> effortVariance(const QSqlDatabase &db, const QString &projectId)
{
    // An empty id means every project, and then no value is bound.
    const bool one = !projectId.isEmpty();
    QList<ChartRow> rows;
    // A row per project of the organisation: read on the connection's own
    // handle, without the driver's cost per value.
    const DbStatus s = sql::readRows(db, QStringLiteral("read the estimated and actual effort"),
                                     effortVarianceStatement(one), one ? QVariantList{projectId} : QVariantList{},
                                     [&](const sql::Row &r) {
                                         // Column 1 is the stored estimate, already in person-days
                                         // and shown as read; column 2 is hours, converted to
                                         // person-days and rounded to one decimal, e.g. 84 hours
                                         // is 10.5 PD.
                                         rows.append({r.text(0),
                                                      {numberText(r.real(1)),
                                                       numberText(roundHalfEven(personDays(r.real(2)), 1))}});
                                     });
    if (!s)
        return s.error();
    return rows;
}

ChartGrid varianceGrid(const QList<ChartRow> &rows)
{
    ChartGrid grid;
    // Each row's two values line up with these columns in the order effortVariance builds them:
    // estimate, then actual.
    grid.columnLabels = {QStringLiteral("Estimated Effort (PD)"), QStringLiteral("Actual Effort (PD)")};
    for (const ChartRow &r : rows) {
        grid.rowLabels << r.label;
        grid.values << r.values;
    }
    return grid;
}

ChartGrid projectVarianceGrid(const ChartRow &row, const QString &projectName)
{
    ChartGrid grid;
    // One row with two columns whose labels carry the figures, e.g. "Estimated : 12 PD"; value(i)
    // gives an empty string if the row holds fewer values.
    grid.rowLabels << QStringLiteral("Effort Variance for ") + projectName;
    grid.columnLabels << QStringLiteral("Estimated : %1 PD").arg(row.values.value(0))
                      << QStringLiteral("Actual : %1 PD").arg(row.values.value(1));
    grid.values << row.values;
    return grid;
}

QString phaseHoursStatement()
{
    QStringList columns;
    // One column per effort phase in effortPhases order, so column i + 1 of each read row belongs
    // to phase i.
    for (const EffortPhase &p : effortPhases())
        columns << QStringLiteral("c.") + QLatin1String(p.column);
    return QStringLiteral("SELECT p.fqv_zv_project_name, %1 FROM tqvhv_rp_effcmp c "
                          "JOIN project p ON p.fqv_zv_project_id = c.fqvhv_prjid ORDER BY c.rowid")
        .arg(columns.join(QStringLiteral(", ")));
}

DbResult<ChartGrid> phaseHoursAllProjects(const QSqlDatabase &db)
{
    // The comparison table is refilled before it is read; if that fails, nothing is read.
    if (DbStatus s = report_eff_cmp_all(db); !s)
        return s.error();
    ChartGrid grid;
    // The grid is the transpose of the table: phases are rows and projects columns. One empty list
    // per phase must exist before the first row arrives, since each read row appends to
    // grid.values[i].
    grid.rowLabels = effortPhaseNames();
    const int phases = int(grid.rowLabels.size());
    for (int i = 0; i < phases; ++i)
        grid.values << QStringList();
    // Seventeen figures of every project: read on the connection's own
    // handle, without the driver's cost per value.
    const DbStatus s = sql::readRows(db, QStringLiteral("read the effort comparison"), phaseHoursStatement(), {},
                                     [&](const sql::Row &r) {
                                         // Label and values are appended in the same callback, so
                                         // each phase row gains exactly one entry per column
                                         // label.
                                         grid.columnLabels << r.text(0);
                                         for (int i = 0; i < phases; ++i)
                                             grid.values[i] << numberText(r.real(i + 1));
                                     });
    if (!s)
        return s.error();
    return grid;
}

} // namespace graphs

// --- The tab's handlers ---------------------------------------------------

using namespace graphs;

void Timesheet_Report::cmb_graph_Click()
{
    const QString type = ui->cmb_graph->currentText();
    // The three per-project charts hide the previous chart until the next one is generated.
    if (type == kEmployeeWise || type == kPhaseWise || type == kSpentOnProject) {
        ui->Combo2->setEnabled(true);
        ui->MSChart1->hide();
        prjname();
    } else if (type == kVariance) {
        prjname();
        // "All Projects" is added only when absent, so choosing Effort Variance again does not add
        // a second copy.
        if (ui->Combo2->findText(kAllProjects) < 0)
            ui->Combo2->addItem(kAllProjects);
        ui->Combo2->setEnabled(true);
    } else if (type == kAllProjectsPhaseWise) {
        // The all-projects phase chart takes no project; cmdgenerate_Click still requires Combo2's
        // current text to be non-blank.
        ui->Combo2->setEnabled(false);
    }
    const bool spent = type == kSpentOnProject;
    // The module and component pickers and their labels are shown only for Effort Spent on a
    // Project.
    for (QWidget *w : {static_cast<QWidget *>(ui->CmbMdlNm), static_cast<QWidget *>(ui->LblMdlNm),
                       static_cast<QWidget *>(ui->CmbCmpNm), static_cast<QWidget *>(ui->LblCmpNm)})
        w->setVisible(spent);
    // Re-lays out the tab at once after the visibility changes above.
    ui->tab1Layout->activate();
    if (ui->Combo2->isEnabled())
        selectFirst(ui->Combo2);
}

QString Timesheet_Report::graphProjectId() const
{
    // The id is the item's data, not its text; the "All Projects" item was added without data, so
    // it gives an empty id.
    return ui->Combo2->currentData().toString();
}

void Timesheet_Report::Combo2_Click()
{
    // Only the spent-on-project chart uses modules, so a project change under other chart types
    // does nothing here.
    if (ui->cmb_graph->currentText() != kSpentOnProject || !openMain())
        return;
    const DbResult<QStringList> modules =
        sql::column(mainDb(), QStringLiteral("list the modules of the project's time entries"),
                    QStringLiteral("SELECT DISTINCT ts_module FROM timesheets WHERE ts_prjid = ? ORDER BY ts_module"),
                    {graphProjectId()});
    // On failure the module list is left as it was.
    if (!succeeded(modules))
        return;
    ui->CmbMdlNm->clear();
    ui->CmbMdlNm->addItem(kAllModules);
    // "All Modules" heads the list, so the default is the whole project.
    ui->CmbMdlNm->addItems(*modules);
    selectFirst(ui->CmbMdlNm);
    ui->LblMdlNm->show();
    ui->CmbMdlNm->show();
}

void Timesheet_Report::CmbMdlNm_Click()
{
    if (ui->cmb_graph->currentText() != kSpentOnProject || !openMain())
        return;
    ui->CmbCmpNm->clear();
    ui->CmbCmpNm->addItem(kAllComponents);
    const QString module = ui->CmbMdlNm->currentText();
    // With "All Modules" chosen, the component list holds only "All Components".
    if (module != kAllModules) {
        const DbResult<QStringList> components = sql::column(
            mainDb(), QStringLiteral("list the components of the module's time entries"),
            QStringLiteral("SELECT DISTINCT ts_component FROM timesheets WHERE ts_prjid = ? AND ts_module = ? "
                           "ORDER BY ts_component"),
            {graphProjectId(), module});
        // On failure the list has already been cleared to just "All Components", and it is not
        // selected or shown.
        if (!succeeded(components))
            return;
        ui->CmbCmpNm->addItems(*components);
    }
    selectFirst(ui->CmbCmpNm);
    ui->CmbCmpNm->show();
    ui->LblCmpNm->show();
}

void Timesheet_Report::cmdgenerate_Click()
{
    const QString project = ui->Combo2->currentText();
    if (project.trimmed().isEmpty()) {
        Messages::info(kSelectProject);
        return;
    }
    if (!openMain())
        return;
    const QSqlDatabase db = mainDb();
    const QString type = ui->cmb_graph->currentText();
    ChartWidget *chart = ui->MSChart1;

    if (type == kEmployeeWise || type == kPhaseWise || type == kSpentOnProject) {
        const QString id = graphProjectId();
        QString module, component, rowLabel;
        // The filter applies only when both module and component are specific; a specific module
        // with "All Components" charts the phases of the whole project.
        if (type == kSpentOnProject && ui->CmbMdlNm->currentText() != kAllModules
            && ui->CmbCmpNm->currentText() != kAllComponents) {
            module = ui->CmbMdlNm->currentText();
            component = ui->CmbCmpNm->currentText();
        }
        // For Effort Spent on a Project the row label stays empty.
        if (type == kEmployeeWise)
            rowLabel = QStringLiteral("Effort Spent by team members on a Project ") + project;
        else if (type == kPhaseWise)
            rowLabel = QStringLiteral("Effort Distribution -Development Phase wise for Project ") + project;
        const DbResult<QList<ChartEntry>> rows =
            type == kEmployeeWise ? employeeHours(db, id) : phaseHours(db, id, module, component);
        // The total is the project's full hours even when the slices cover one component, so
        // shares are of the whole project.
        const DbResult<double> total = projectHours(db, id);
        if (!succeeded(rows) || !succeeded(total))
            return;
        if (rows->isEmpty()) {
            chart->hide();
            Messages::info(kNoRecords);
            return;
        }
        chart->showGrid(ChartType::Pie, pieGrid(*rows, *total, rowLabel));
        return;
    }
    if (type == kVariance) {
        // For "All Projects" an empty id is passed, so effortVariance reads every project.
        const bool all = project == kAllProjects;
        const DbResult<QList<ChartRow>> rows = effortVariance(db, all ? QString() : graphProjectId());
        if (!succeeded(rows))
            return;
        // If the single project has no time entries, the list is empty and the chart is left as it
        // was, with no message.
        if (all)
            chart->showGrid(ChartType::Bar, varianceGrid(*rows));
        else if (!rows->isEmpty())
            chart->showGrid(ChartType::Bar, projectVarianceGrid(rows->first(), project));
        return;
    }
    if (type == kAllProjectsPhaseWise) {
        // The comparison table is refilled on every generate.
        const DbResult<ChartGrid> grid = phaseHoursAllProjects(db);
        if (!succeeded(grid))
            return;
        chart->showGrid(ChartType::Line, *grid);
    }
}

} // namespace orvane

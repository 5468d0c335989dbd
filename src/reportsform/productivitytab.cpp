/*
 * Maps a productivity report choice to the stored layout and command to run, with their parameters
 * and label texts, and rebuilds the employee overloading table. productivityRun finds the kLayouts
 * row matching the choice's kind and scope, binds the choice fields that row names, and sets the
 * company label and, for some layouts, a header title. Overloading has its own fixed layout
 * outside the table. rebuildReportMaster empties and refills tqvzv_report_master inside one
 * transaction.
 */
#include "reportsform/productivitytab.h"

#include "data/sql.h"
#include "data/transaction.h"

namespace orvane {

using namespace productivity;

namespace {

// kind and scope refer to the productivity name constants and are compared by text; values names
// which fields of the choice become parameters, and in what order.
struct Layout {
    const QString &kind;
    const QString &scope;
    const char *layout;
    const char *command;
    enum Values { None, Project, Manager, Attribute, ProjectAttribute, Phase, ProjectPhase, ManagerPhase, Task,
                  ProjectTask, ManagerTask, Employee, ProjectEmployee } values;
};

// Each kind and scope pair appears at most once, so the first match is the only one; pairs not
// listed, such as attribute by manager, get no layout and productivityRun returns false.
const Layout kLayouts[] = {
    {kOverall, kAllProjects, "DatRep2", "Command2_Grouping", Layout::None},
    {kOverall, kSelectedProject, "DatRep1", "Command1", Layout::Project},
    {kOverall, kByManager, "DatRep3", "Command3_Grouping", Layout::Manager},
    {kAttribute, kAllProjects, "DatRep25", "GrandTotal1", Layout::Attribute},
    {kAttribute, kSelectedProject, "DatRep24", "Command24_Grouping", Layout::ProjectAttribute},
    {kPhase, kAllProjects, "DatRep26", "Command26_Grouping", Layout::Phase},
    {kPhase, kSelectedProject, "DatRep27", "Command27_Grouping", Layout::ProjectPhase},
    {kPhase, kByManager, "DatRep28", "Command28_Grouping", Layout::ManagerPhase},
    {kTask, kAllProjects, "DatRep15", "Command29_Grouping", Layout::Task},
    {kTask, kSelectedProject, "DatRep13", "Command30_Grouping", Layout::ProjectTask},
    {kTask, kByManager, "DatRep14", "Command31_Grouping", Layout::ManagerTask},
    {kPerson, kAllProjects, "DatRep5", "Command32_Grouping", Layout::Employee},
    {kPerson, kSelectedProject, "DatRep4", "Command34", Layout::ProjectEmployee},
};

QList<QVariant> values(Layout::Values v, const ProductivityChoice &c)
{
    // The list order is the parameter order, with the project id first where present; e.g.
    // ProjectPhase gives the project id, then the phase.
    switch (v) {
    case Layout::None: return {};
    case Layout::Project: return {c.projectId};
    case Layout::Manager: return {c.manager};
    case Layout::Attribute: return {c.attribute};
    case Layout::ProjectAttribute: return {c.projectId, c.attribute};
    case Layout::Phase: return {c.phase};
    case Layout::ProjectPhase: return {c.projectId, c.phase};
    case Layout::ManagerPhase: return {c.manager, c.phase};
    case Layout::Task: return {c.task};
    case Layout::ProjectTask: return {c.projectId, c.task};
    case Layout::ManagerTask: return {c.manager, c.task};
    case Layout::Employee: return {c.employeeId};
    case Layout::ProjectEmployee: return {c.projectId, c.employeeId};
    }
    // An out-of-range value gets no parameters.
    return {};
}

// The title of the page header; empty where the layout keeps its own.
QString title(const QString &layout, const ProductivityChoice &c)
{
    // Only the layouts named here get a new header title; others, such as DatRep2, keep their own.
    if (layout == QLatin1String("DatRep1"))
        return QStringLiteral("OVERALL PRODUCTIVITY PROJECT: ") + c.project;
    if (layout == QLatin1String("DatRep3"))
        return QStringLiteral("OVERALL PRODUCTIVITY PM:") + c.manager;
    if (layout == QLatin1String("DatRep25"))
        return QStringLiteral("ATTRIBUTE PRODUCTIVITY ATTRIBUTE: ") + c.attribute;
    if (layout == QLatin1String("DatRep24"))
        return QStringLiteral("PRODUCTIVITY for: ") + c.attribute.trimmed() + QStringLiteral(" of PROJECT:")
               + c.project.trimmed();
    if (layout == QLatin1String("DatRep26"))
        return QStringLiteral("OVERALL PRODUCTIVITY PROJECT: ") + c.phase;
    if (layout == QLatin1String("DatRep27"))
        return QStringLiteral("PHASE PRODUCTIVITY PHASE :") + c.phase + QStringLiteral("     PROJECT:") + c.project;
    if (layout == QLatin1String("DatRep28"))
        return QStringLiteral("PHASE PRODUCTIVITY PHASE :") + c.phase + QStringLiteral("        PM:") + c.manager;
    if (layout == QLatin1String("DatRep15"))
        return QStringLiteral("OVERALL PRODUCTIVITY TASK: ") + c.task;
    if (layout == QLatin1String("DatRep13"))
        return QStringLiteral("TASK PRODUCTIVITY     TASK :") + c.task + QStringLiteral("     PROJECT:") + c.project;
    if (layout == QLatin1String("DatRep14"))
        return QStringLiteral("TASK PRODUCTIVITY TASK :") + c.task + QStringLiteral("        PM:") + c.manager;
    if (layout == QLatin1String("DatRep5"))
        return QStringLiteral("OVERALL PRODUCTIVITY EMPOLYEE:") + c.employee;
    if (layout == QLatin1String("DatRep4"))
        return QStringLiteral("SINGLE PROJECT PRODUCTIVITY EMPOLYEE :") + c.employee + QStringLiteral(" PROJECT:")
               + c.project;
    return QString();
}

} // namespace

bool productivityRun(const ProductivityChoice &choice, LayoutRun *run)
{
    *run = LayoutRun{};
    run->set = 4;
    const QString section4 = QStringLiteral("Section4");
    // Overloading is handled before the table: a fixed layout with no parameters and only the
    // company label.
    if (choice.kind == kOverloading) {
        run->layout = QStringLiteral("DatRep29");
        run->command = QStringLiteral("Command33_Grouping");
        run->labels = {{section4, QStringLiteral("Label13"), choice.company}};
        return true;
    }
    for (const Layout &l : kLayouts) {
        if (l.kind != choice.kind || l.scope != choice.scope)
            continue;
        run->layout = QString::fromLatin1(l.layout);
        run->command = QString::fromLatin1(l.command);
        const QList<QVariant> v = values(l.values, choice);
        // Procedures count their return value as parameter 1.
        const int first = run->command == QLatin1String("Command1") ? 2 : 1;
        for (int i = 0; i < v.size(); ++i)
            run->parameters.append({QString::number(first + i), v.at(i)});
        const bool oneProject = choice.scope == kSelectedProject;
        // The company text goes to Label10 for a selected project and to Label11 for every other
        // scope.
        run->labels = {{section4, oneProject ? QStringLiteral("Label10") : QStringLiteral("Label11"), choice.company}};
        if (const QString t = title(run->layout, choice); !t.isEmpty())
            run->labels.append({QStringLiteral("Section2"), QStringLiteral("Label9"), t});
        return true;
    }
    // With no match the run stays reset apart from its set value.
    return false;
}

DbStatus rebuildReportMaster(const QSqlDatabase &db)
{
    // The delete and the insert are committed only together, since commit is reached only when
    // both succeed.
    Transaction tx(db, QStringLiteral("rebuild the employee overloading table"));
    if (!tx.status())
        return tx.status();
    if (DbStatus s = sql::exec(db, QStringLiteral("empty the employee overloading table"),
                               QStringLiteral("DELETE FROM tqvzv_report_master"));
        !s)
        return s;
    // One pass over the elements; the stage order within an element is the
    // second sort key.
    QString stages;
    const char *roles[][2] = {{"review", "Review"}, {"integration", "Integration"},
                              {"unittesting", "UnitTesting"}, {"construction", "Construction"}};
    // Each of the four roles becomes a SELECT over the component table using that role's columns,
    // joined by UNION ALL. The stage is the role's index, so within one element review comes first
    // and construction last; rows whose role employee is NULL or blank are skipped. E.g. i = 1
    // gives "UNION ALL SELECT rowid AS element, 1 AS stage, … fqv_integration_empid AS member, …
    // 'Integration' AS allocation".
    for (int i = 0; i < 4; ++i) {
        const QString r = QString::fromLatin1(roles[i][0]);
        stages += QStringLiteral("%1SELECT rowid AS element, %2 AS stage, fqv_wbs_id, fqv_%3_empid AS member, "
                                 "fqv_wbs_module, fqv_wbs_com_name, fqv_%3_sch_startdate AS start, "
                                 "fqv_%3_sch_enddate AS finish, '%4' AS allocation FROM tqvzv_pro_component "
                                 "WHERE fqv_%3_empid IS NOT NULL AND trim(fqv_%3_empid) <> ''\n")
                      .arg(i ? QStringLiteral("UNION ALL ") : QString())
                      .arg(i)
                      .arg(r, QString::fromLatin1(roles[i][1]));
    }
    // Rows are inserted sorted by element (the component's rowid) and then stage, and both are
    // kept in the table.
    if (DbStatus s = sql::exec(db, QStringLiteral("fill the employee overloading table"),
                               QStringLiteral("INSERT INTO tqvzv_report_master (fqv_rep_prj_id, fqv_rep_emp_id, "
                                              "fqv_rep_module, fqv_rep_component, fqv_rep_start_date, "
                                              "fqv_rep_end_date, fqv_rep_allocation, fqv_rep_element, fqv_rep_stage)\n"
                                              "SELECT fqv_wbs_id, member, fqv_wbs_module, fqv_wbs_com_name, start, "
                                              "finish, allocation, element, stage FROM (\n%1) ORDER BY element, stage")
                                   .arg(stages));
        !s)
        return s;
    return tx.commit();
}

} // namespace orvane

/*
 * Turns an effort-report choice into one row of a fixed layout table, and from it into a
 * LayoutRun: the command to reopen, its positional parameters, the header captions and the footer
 * figures. The footer compares the booked hours of the listed time entries with an estimate. That
 * estimate is the project's person-days, or for one module in the summary, moduleEstimateHours'
 * share of them. The summary of all modules first rebuilds tqvzv_est_summary_report, and that
 * rebuild is also reachable on its own.
 */
#include "reportsform/effortspent.h"

#include "core/conventions.h"
#include "data/sql.h"
#include "data/transaction.h"
#include "reportsform/modest.h"

#include <QSqlQuery>

namespace orvane {

using namespace effortspent;

namespace {

// Which figures a layout's footer shows, under which label names.
enum class Footer { Full, TotalOnly };
// The five footer label names of a Full footer. Detailed and summary layouts show the same figures
// under different label names.
struct FooterLabels {
    const char *estimate, *estimatedPd, *actualPd, *variancePd, *varianceHours;
};
const FooterLabels kDetailedFooter{"Label16", "Label18", "Label20", "Label24", "Label23"};
const FooterLabels kSummaryFooter{"Label7", "Label16", "Label11", "Label19", "Label18"};

// One row of the layout table. scope, type, oneModule, oneComponent and componentMatters are what
// layoutFor matches. The remaining fields say what to run and which captions to fill.
struct EffortLayout {
    const char *scope;
    const char *type;      // the staff member's report type; nullptr: any
    bool oneModule, oneComponent;
    // Only the two staff-member "All Modules" rows set this false, so any component choice reaches
    // them.
    bool componentMatters; // false: the component list does not decide
    int set;
    const char *layout, *command;
    // Which choice values become the command's parameters, and in what order.
    enum Values { Project, ProjectComponent, ProjectModule, ProjectModuleComponent, None, Employee,
                  EmployeeModule, EmployeeModuleComponent } values;
    // True trims module and component for the Project… value lists. The Employee… lists pass
    // choice.module and choice.component unchanged.
    bool trimmed;
    const char *companyLabel, *titleLabel;
    // The actual hours count the entries rounded to one decimal (and the
    // hours shown whole), or whole hours.
    bool tenths;
    Footer footer;
    const FooterLabels *labels;
    // Full rows leave this null and use labels; TotalOnly rows leave labels null.
    const char *actualOnly;  // TotalOnly: the label of the actual person-days
};

// layoutFor returns the first matching row, so order matters. For example, a summary with "All
// Modules" and component "C1" fails DR31's component test and lands on DataReport27.
const EffortLayout kLayouts[] = {
    {"Effort Spent on a Project - Detailed", nullptr, false, false, true, 2, "DR3", "Command1_Grouping", EffortLayout::Project, true, "Label8", "Label10",
     true, Footer::Full, &kDetailedFooter, nullptr},
    {"Effort Spent on a Project - Detailed", nullptr, false, true, true, 1, "DataReport24", "Command22_Grouping", EffortLayout::ProjectComponent, true,
     "Label7", "Label8", true, Footer::TotalOnly, nullptr, "Label20"},
    {"Effort Spent on a Project - Detailed", nullptr, true, false, true, 1, "DataReport25", "Command24_Grouping", EffortLayout::ProjectModule, true,
     "Label7", "Label8", true, Footer::TotalOnly, nullptr, "Label20"},
    {"Effort Spent on a Project - Detailed", nullptr, true, true, true, 1, "DataReport26", "Command26_Grouping", EffortLayout::ProjectModuleComponent,
     true, "Label7", "Label8", true, Footer::TotalOnly, nullptr, "Label20"},
    {"Effort Spent on a Project - Summary", nullptr, false, false, true, 2, "DR31", "Command23", EffortLayout::None, false, "Label8", "Label10", false,
     Footer::Full, &kSummaryFooter, nullptr},
    {"Effort Spent on a Project - Summary", nullptr, false, true, true, 2, "DataReport27", "Command20", EffortLayout::ProjectComponent, false, "Label8",
     "Label10", false, Footer::TotalOnly, nullptr, "Label11"},
    {"Effort Spent on a Project - Summary", nullptr, true, false, true, 2, "DataReport28", "Command21", EffortLayout::ProjectModule, false, "Label8",
     "Label10", true, Footer::Full, &kSummaryFooter, nullptr},
    {"Effort Spent on a Project - Summary", nullptr, true, true, true, 2, "DataReport29", "Command22", EffortLayout::ProjectModuleComponent, false,
     "Label8", "Label10", false, Footer::TotalOnly, nullptr, "Label11"},
    {"Effort Spent by Staff Member", "Detailed", false, false, false, 2, "DataReport18", "Command16_Grouping", EffortLayout::Employee,
     true, "Label1", "Label2", true, Footer::Full, &kDetailedFooter, nullptr},
    {"Effort Spent by Staff Member", "Detailed", true, false, true, 3, "DataReport20", "Command8_Grouping",
     EffortLayout::EmployeeModule, true, "Label1", "Label2", true, Footer::Full, &kDetailedFooter, nullptr},
    {"Effort Spent by Staff Member", "Detailed", true, true, true, 3, "DataReport23", "Command14_Grouping",
     EffortLayout::EmployeeModuleComponent, true, "Label1", "Label2", true, Footer::Full, &kDetailedFooter, nullptr},
    {"Effort Spent by Staff Member", "Summary", false, false, false, 2, "DataReport19", "Command18_Grouping", EffortLayout::Employee,
     true, "Label1", "Label2", true, Footer::TotalOnly, nullptr, "Label4"},
    {"Effort Spent by Staff Member", "Summary", true, false, true, 3, "DataReport22", "Command12_Grouping",
     EffortLayout::EmployeeModule, true, "Label1", "Label2", true, Footer::TotalOnly, nullptr, "Label3"},
    {"Effort Spent by Staff Member", "Summary", true, true, true, 3, "DataReport21", "Command10_Grouping",
     EffortLayout::EmployeeModuleComponent, true, "Label1", "Label2", true, Footer::TotalOnly, nullptr, "Label3"},
};

// Gives null when nothing matches, such as an unknown scope text, or a staff type other than
// "Detailed" or "Summary". Project rows have a null type, so any type text passes them.
const EffortLayout *layoutFor(const EffortChoice &c)
{
    // Any module text other than kAllModules counts as one module, including an empty one.
    const bool oneModule = c.module != kAllModules;
    const bool oneComponent = c.component != kAllComponents;
    for (const EffortLayout &l : kLayouts) {
        if (c.scope != QLatin1String(l.scope) || (l.type && c.type != QLatin1String(l.type))
            || l.oneModule != oneModule)
            continue;
        if (l.componentMatters && l.oneComponent != oneComponent)
            continue;
        return &l;
    }
    return nullptr;
}

// Dispatches on the layout name. The final return covers DataReport21 and any name not tested
// above. For example, DataReport25 with project "P1" and module "M2" gives "Detailed Report on  P1
// - M2 - All Components".
QString title(const EffortLayout &l, const EffortChoice &c)
{
    const QString &p = c.project, &m = c.module, &cp = c.component;
    const QString layout = QString::fromLatin1(l.layout);
    const QString detailed = QStringLiteral("Detailed Report on  ") + p;
    const QString summary = QStringLiteral("Summary Report for ") + p;
    if (layout == QLatin1String("DR3"))
        return detailed;
    if (layout == QLatin1String("DataReport24"))
        return detailed + QStringLiteral(" - All Modules - ") + cp;
    if (layout == QLatin1String("DataReport25"))
        return detailed + QStringLiteral(" - ") + m + QStringLiteral(" - All Components");
    if (layout == QLatin1String("DataReport26"))
        return detailed + QStringLiteral(" - ") + m + QStringLiteral(" - ") + cp;
    if (layout == QLatin1String("DR31"))
        return summary;
    if (layout == QLatin1String("DataReport27"))
        return summary + QStringLiteral(" - All Modules - ") + cp;
    if (layout == QLatin1String("DataReport28"))
        return summary + QStringLiteral(" - ") + m + QStringLiteral(" - All Components");
    if (layout == QLatin1String("DataReport29"))
        return summary + QStringLiteral(" - ") + m + QStringLiteral(" - ") + cp;
    if (layout == QLatin1String("DataReport18"))
        return QStringLiteral("Detailed Report on  ") + p + QStringLiteral("  - All Modules");
    if (layout == QLatin1String("DataReport20"))
        return QStringLiteral("Detailed Report on  ") + p + QStringLiteral("  - ") + m + QStringLiteral(" - All Components");
    if (layout == QLatin1String("DataReport23"))
        return QStringLiteral("Detailed Report on  ") + p + QStringLiteral("  - ") + m + QStringLiteral(" - ") + cp;
    if (layout == QLatin1String("DataReport19"))
        return QStringLiteral("Summary Report on  ") + p + QStringLiteral("  - All Modules");
    if (layout == QLatin1String("DataReport22"))
        return QStringLiteral("Summary Report on  ") + p + QStringLiteral("  - ") + m + QStringLiteral(" - All Components");
    return QStringLiteral("Summary Report on  ") + p + QStringLiteral("  - ") + m + QStringLiteral(" - ") + cp;
}

// The project's estimated person-days (rounded to one decimal; 0 without a
// project or an estimate).
DbResult<double> projectEstimate(const QSqlDatabase &db, const QVariant &projectId)
{
    const DbResult<QVariant> e = sql::scalar(
        db, QStringLiteral("read the project's estimate"),
        QStringLiteral("SELECT round(coalesce(fqv_zv_estime, 0), 1) FROM project WHERE fqv_zv_project_id = ? "
                       "ORDER BY rowid LIMIT 1"),
        {projectId});
    if (!e)
        return e.error();
    return e->toDouble();
}

} // namespace

// Scales the project's person-days by the module's share of the counted size, then converts to
// hours. For example, module 30 of a total of 120 with 10 estimated person-days gives 30/120*10*8
// = 20 hours.
DbResult<double> moduleEstimateHours(const QSqlDatabase &db, const QString &projectId, const QString &module,
                                     bool *noTaskDetails)
{
    ModuleEstimate one, all;
    QString error;
    // The second call, with an empty module, supplies the whole-project total that the share is
    // taken of.
    if (!moduleEstimate(db, projectId, module, &one, &error)
        || !moduleEstimate(db, projectId, QString(), &all, &error))
        return DbError{QStringLiteral("read the module's estimate"), error};
    *noTaskDetails = one.noTaskDetails;
    // A zero total returns 0 before the division and without reading the project.
    if (all.estimate == 0.0)
        return 0.0;
    const DbResult<double> estimate = projectEstimate(db, projectId);
    if (!estimate)
        return estimate.error();
    return one.estimate / all.estimate * *estimate * 8.0;
}

// Collects every row and its estimate before opening the transaction. A failing read or estimate
// therefore returns before the DELETE and leaves the table as it was.
DbStatus rebuildEstimateSummary(const QSqlDatabase &db, const QString &projectId, int *tasksWithoutDetails)
{
    *tasksWithoutDetails = 0;
    QSqlQuery q(db);
    // The rows are read once, front to back.
    q.setForwardOnly(true);
    // total() yields 0.0 rather than NULL for a group. The join with emptable drops entries of
    // unknown employees.
    if (DbStatus s = sql::exec(q, QStringLiteral("read the project's hours per module"),
                               QStringLiteral("SELECT total(round(t.ts_totaltime, 1)), p.fqv_zv_project_name, t.ts_module "
                                              "FROM timesheets t JOIN emptable e ON t.ts_empid = e.empid "
                                              "JOIN project p ON t.ts_prjid = p.fqv_zv_project_id "
                                              "WHERE p.fqv_zv_project_id = ? "
                                              "GROUP BY p.fqv_zv_project_name, t.ts_module "
                                              "ORDER BY p.fqv_zv_project_name, t.ts_module"),
                               {projectId});
        !s)
        return s;
    // Copied out so the estimate queries below run after this result is fully read.
    QList<QVariantList> rows;
    while (q.next())
        rows.append({q.value(0), q.value(1), q.value(2)});
    for (QVariantList &row : rows) {
        bool noDetails = false;
        const DbResult<double> estimate = moduleEstimateHours(db, projectId, row.at(2).toString(), &noDetails);
        if (!estimate)
            return estimate.error();
        if (noDetails)
            ++*tasksWithoutDetails;
        // Each row becomes total, project name, module, estimate and variance, the INSERT's column
        // order. For example, 25.5 hours against a 20-hour estimate gives a variance of 5.5.
        row << *estimate << row.at(0).toDouble() - *estimate;
    }
    // Any return before commit leaves the DELETE and the inserts uncommitted.
    Transaction tx(db, QStringLiteral("rebuild the module summary"));
    if (!tx.status())
        return tx.status();
    if (DbStatus s = sql::exec(db, QStringLiteral("empty the module summary"),
                               QStringLiteral("DELETE FROM tqvzv_est_summary_report"));
        !s)
        return s;
    for (const QVariantList &row : rows) {
        if (DbStatus s = sql::exec(db, QStringLiteral("write the module summary"),
                                   QStringLiteral("INSERT INTO tqvzv_est_summary_report (fqvzv_Tot_Time, "
                                                  "fqvzv_Project_Name, fqvzv_Module_Name, fqvzv_Est_Time, "
                                                  "fqvzv_Variance) VALUES (?, ?, ?, ?, ?)"),
                                   row);
            !s)
            return s;
    }
    return tx.commit();
}

// Resets both outputs first, so a false or failed run hands back an empty LayoutRun and a zero
// count. Staff-member choices go ahead even with an empty project name.
DbResult<bool> effortSpentRun(const QSqlDatabase &db, const EffortChoice &choice, LayoutRun *run,
                              int *tasksWithoutDetails)
{
    *run = LayoutRun{};
    *tasksWithoutDetails = 0;
    const EffortLayout *l = layoutFor(choice);
    if (!l || (choice.scope != kStaffMember && choice.project.isEmpty()))
        return false;
    const bool staff = choice.scope == kStaffMember;
    QVariant empid;
    if (staff) {
        const DbResult<QVariant> id =
            sql::scalar(db, QStringLiteral("look up the employee"),
                        QStringLiteral("SELECT empid FROM emptable WHERE empid = ?"), {choice.employeeId});
        if (!id)
            return id.error();
        // An employee who is not in emptable matches no entries.
        empid = id->isNull() ? QVariant(-1) : *id;
    }

    // The commands take the chosen project's id, so that of two projects
    // with one name only the chosen one's entries are listed.
    const QVariant p = choice.projectId;
    // A trimmed layout with module " M1 " passes "M1" to its command.
    const QString m = l->trimmed ? choice.module.trimmed() : choice.module;
    const QString c = l->trimmed ? choice.component.trimmed() : choice.component;
    QVariantList values;
    // The list turns into parameters "1".."n" below. For example, ProjectModuleComponent gives
    // 1=p, 2=m, 3=c, and None gives no parameters.
    switch (l->values) {
    case EffortLayout::Project: values = {p}; break;
    case EffortLayout::ProjectComponent: values = {p, c}; break;
    case EffortLayout::ProjectModule: values = {p, m}; break;
    case EffortLayout::ProjectModuleComponent: values = {p, m, c}; break;
    case EffortLayout::None: break;
    case EffortLayout::Employee: values = {p, empid}; break;
    case EffortLayout::EmployeeModule: values = {p, empid, choice.module}; break;
    case EffortLayout::EmployeeModuleComponent: values = {p, empid, choice.module, choice.component}; break;
    }
    // Only DR31, the summary with all modules and all components, rebuilds the summary table. Its
    // count of modules without task rows goes to the caller.
    if (choice.scope == kSummary && l->values == EffortLayout::None) {
        if (DbStatus s = rebuildEstimateSummary(db, choice.projectId.toString(), tasksWithoutDetails); !s)
            return s.error();
    }

    run->set = l->set;
    run->layout = QString::fromLatin1(l->layout);
    run->command = QString::fromLatin1(l->command);
    for (int i = 0; i < values.size(); ++i)
        run->parameters.append({QString::number(i + 1), values.at(i)});
    const QString header = QStringLiteral("Section4");
    // Every layout's header gets the company and the title; staff layouts add more below.
    run->labels = {{header, QString::fromLatin1(l->companyLabel), choice.company},
                   {header, QString::fromLatin1(l->titleLabel), title(*l, choice)}};
    if (staff) {
        const QString layout = run->layout;
        // DataReport18 and DataReport23 put the employee in Label9, DataReport19 in Label5, and
        // DataReport20, DataReport21 and DataReport22 in Label4.
        const QString employeeLabel = layout == QLatin1String("DataReport18") || layout == QLatin1String("DataReport23")
                                          ? QStringLiteral("Label9")
                                      : layout == QLatin1String("DataReport19") ? QStringLiteral("Label5")
                                                                                 : QStringLiteral("Label4");
        run->labels.append({header, employeeLabel, choice.employee});
        // These two layouts also caption the module, and the component or "All Components".
        if (layout == QLatin1String("DataReport21") || layout == QLatin1String("DataReport22")) {
            run->labels.append({header, QStringLiteral("Label9"), choice.module});
            run->labels.append({header, QStringLiteral("Label10"),
                                layout == QLatin1String("DataReport21") ? choice.component : kAllComponents});
        }
    }

    // The booked effort the report lists: the project's entries (of the
    // module and component the layout is narrowed to), and on the staff
    // member layouts only that employee's.
    QString where = QStringLiteral("p.fqv_zv_project_id = ?");
    QVariantList filter{choice.projectId};
    // The module and component filters mirror the layout's value kind. The footer therefore counts
    // the same entries the report lists.
    const bool moduleFilter = l->values == EffortLayout::ProjectModule || l->values == EffortLayout::ProjectModuleComponent
                              || l->values == EffortLayout::EmployeeModule
                              || l->values == EffortLayout::EmployeeModuleComponent;
    const bool componentFilter = l->values == EffortLayout::ProjectComponent
                                 || l->values == EffortLayout::ProjectModuleComponent
                                 || l->values == EffortLayout::EmployeeModuleComponent;
    if (moduleFilter) {
        where += QStringLiteral(" AND t.ts_module = ?");
        filter << choice.module;
    }
    if (componentFilter) {
        where += QStringLiteral(" AND t.ts_component = ?");
        filter << choice.component;
    }
    if (staff) {
        where += QStringLiteral(" AND t.ts_empid = ?");
        filter << empid;
    }
    QSqlQuery q(db);
    if (DbStatus s = sql::exec(q, QStringLiteral("read the booked effort"),
                               QStringLiteral("SELECT total(t.ts_totaltime), count(*) FROM project p "
                                              "JOIN timesheets t ON p.fqv_zv_project_id = t.ts_prjid WHERE ")
                                   + where,
                               filter);
        !s)
        return s.error();
    // An aggregate without GROUP BY always returns one row, so the result of next() is not
    // checked.
    q.next();
    // count tells "no entries" apart from entries that sum to 0.
    const bool booked = q.value(1).toLongLong() > 0;
    const double total = q.value(0).toDouble();
    const double actualHours = roundHalfEven(total, 0);
    // For 37.46 hours, actualHours is 37. A tenths layout gives 37.5/8 = 4.6875 person-days; other
    // layouts give 37/8 = 4.625.
    const double actualPd = (l->tenths ? roundHalfEven(total, 1) : actualHours) / 8.0;

    const QString footer = QStringLiteral("Section5");
    if (l->footer == Footer::TotalOnly) {
        // TotalOnly footers show only the actual person-days, or 0 without entries.
        run->labels.append({footer, QString::fromLatin1(l->actualOnly), numberText(booked ? actualPd : 0.0)});
        return true;
    }
    // The estimate in hours and person-days: the project's person-days, or
    // with one module the module's hours.
    double estimateHours = 0.0;
    // Only DataReport28, the summary of one module with all components, uses the module's
    // estimate; every other Full layout uses the project's.
    if (l->values == EffortLayout::ProjectModule) {
        bool noDetails = false;
        const DbResult<double> e = moduleEstimateHours(db, choice.projectId.toString(), choice.module, &noDetails);
        if (!e)
            return e.error();
        *tasksWithoutDetails = noDetails ? 1 : 0;
        estimateHours = *e;
    } else {
        const DbResult<double> e = projectEstimate(db, choice.projectId);
        if (!e)
            return e.error();
        // A project estimated at 12.5 person-days gives 100 hours.
        estimateHours = *e * 8.0;
    }
    const double estimatePd = estimateHours / 8.0;
    // Every Full row has labels set, so this dereference relies on the table.
    const FooterLabels &f = *l->labels;
    // The estimates are shown even without entries; only the actual figures and variances fall to
    // 0.
    run->labels.append({footer, QString::fromLatin1(f.estimate), numberText(roundHalfEven(estimateHours, 2))});
    run->labels.append({footer, QString::fromLatin1(f.estimatedPd), numberText(roundHalfEven(estimatePd, 2))});
    run->labels.append({footer, QString::fromLatin1(f.actualPd), numberText(booked ? actualPd : 0.0)});
    // Continuing the example, 12.5 − 4.6875 = 7.8125 person-days, and 100 − 37 = 63 hours.
    run->labels.append({footer, QString::fromLatin1(f.variancePd),
                        numberText(booked ? roundHalfEven(estimatePd - actualPd, 4) : 0.0)});
    run->labels.append({footer, QString::fromLatin1(f.varianceHours),
                        numberText(booked ? roundHalfEven(estimateHours - actualHours, 2) : 0.0)});
    return true;
}

} // namespace orvane

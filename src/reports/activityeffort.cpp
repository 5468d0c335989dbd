/*
 * Builds and runs the SQL that counts timesheet entries as effort on completed stages of change
 * requests or defects, and fills report tables from it. registerOf maps each item kind to its
 * table and per-stage columns. stageRows turns those into one UNION ALL branch per stage, and
 * activityEffortQuery joins the branches with timesheets. fillActivityEffort binds the project id
 * once per branch and copies the rows into rptdrcm. reworkQuery and fillOrganisationRework instead
 * total the hours per project for the print table.
 */
#include "reports/activityeffort.h"

#include "core/conventions.h"
#include "data/sql.h"
#include "metrics/printtable.h"
#include "reports/scratchtable.h"

#include <QSqlQuery>
#include <QStringList>

namespace orvane {

namespace {

// Column names of one stage: the member who worked it and the actual start and end that bound the
// entries counted for it. The label is spliced into the SQL as a quoted literal.
struct Stage {
    const char *label;
    const char *member;
    const char *actualStart;
    const char *actualEnd;
};

// Stages are kept in the order that decides which stage claims an entry that falls in several.
struct Register {
    const char *table;
    const char *item;    // the row's own key, for register order
    const char *id;      // the id printed
    const char *desc;
    const char *category;
    const char *project;
    const char *module;
    QList<Stage> stages;
};

// Anything other than ChangeRequests gets the defect register; both registers are built once and
// returned by reference.
const Register &registerOf(ReworkItems items)
{
    static const Register changes{"tqvcm_chgmgr", "fqvcm_id", "fqvm_chm_id", "fqvm_chm_desc", "fqvcm_chmcategory",
                                  "fqvcm_project_id", "fqvcm_module",
                                  {{"Analysis", "fqvcm_analyzedby", "fqvcm_analyzed_act_stdate",
                                    "fqvcm_analyzed_act_enddate"},
                                   {"Fixing", "fqvcm_fixedby", "fqvcm_fixed_act_stdate", "fqvcm_fixed_act_enddate"},
                                   {"Testing", "fqvcm_chmtestedby", "fqvcm_Test_act_stdt", "fqvcm_Test_act_enddt"}}};
    // For defects the register key and the printed id are the same column.
    static const Register defects{"tqvbm_bug", "fqvbm_id", "fqvbm_id", "fqv_bm_bug_desc", "fqvbm_bugcategory",
                                  "fqvbm_projectid", "fqvbm_module",
                                  {{"Analysis", "fqvbm_analyzed_empid", "fqvbm_analyzed_act_startdate",
                                    "fqvbm_analyzed_act_enddate"},
                                   {"Fixing", "fqvbm_fixed_empid", "fqvbm_fixed_act_startdate",
                                    "fqvbm_fixed_act_enddate"},
                                   {"Review", "fqvbm_review_empid", "fqvbm_review_act_startdate",
                                    "fqvbm_review_act_enddate"},
                                   {"Testing", "fqvbm_unittesting_empid", "fqvbm_unittesting_act_startdate",
                                    "fqvbm_unittesting_act_enddate"}}};
    return items == ReworkItems::ChangeRequests ? changes : defects;
}

// Every completed stage of the register's items as one row each (pass,
// activity, item, id, descr, category, prj, module, emp, act_start,
// act_end); `where` restricts the items.
QString stageRows(ReworkItems items, const QString &where)
{
    const Register &r = registerOf(items);
    QStringList parts;
    // Passes are numbered from 1 in stage order, so Analysis is 1, Fixing 2 and Testing 3 for
    // change requests; the query ranks entries by this number.
    for (int pass = 0; pass < r.stages.size(); ++pass) {
        const Stage &s = r.stages.at(pass);
        // The first arg call fills %1 to %9, the lowest placeholders, and the second fills %10 to
        // %13; both copies of %10 and %11 are replaced. A stage is skipped when either actual date
        // is empty or the member is 0. `where` is appended as it stands, so it must begin with a
        // space and AND.
        parts.append(QStringLiteral("SELECT %1 AS pass, '%2' AS activity, %3 AS item, %4 AS id, %5 AS descr, "
                                    "%6 AS category, %7 AS prj, %8 AS module, %9 AS emp, %10 AS act_start, "
                                    "%11 AS act_end FROM %12 WHERE %10 <> '' AND %11 <> '' AND %9 <> 0%13")
                         .arg(QString::number(pass + 1), QLatin1String(s.label), QLatin1String(r.item),
                              QLatin1String(r.id), QLatin1String(r.desc), QLatin1String(r.category),
                              QLatin1String(r.project), QLatin1String(r.module), QLatin1String(s.member))
                         .arg(QLatin1String(s.actualStart), QLatin1String(s.actualEnd), QLatin1String(r.table),
                              where));
    }
    return parts.join(QStringLiteral("\n  UNION ALL "));
}

// The join of stages with the entries that count for them.
const char *kEntriesOfStage =
    "JOIN timesheets t ON t.ts_prjid = s.prj AND t.ts_empid = s.emp AND t.ts_module = s.module "
    "AND t.ts_fordate >= s.act_start AND t.ts_fordate <= s.act_end";

} // namespace

QString activityEffortQuery(ReworkItems items)
{
    // One placeholder per branch, each filled with the same project id by fillActivityEffort.
    const QString where = QStringLiteral(" AND %1 = ?").arg(QLatin1String(registerOf(items).project));
    // row_number over each timesheet serial number, ordered by pass and then item, keeps an entry
    // only under its first matching stage. For example, an entry matching Fixing of item 3 and
    // Analysis of item 5 is counted once, under Analysis of item 5. The name sub-select gives NULL
    // when no employee has the id.
    return QStringLiteral("WITH stage AS (\n  %1\n),\n"
                          "counted AS (\n"
                          "  SELECT s.pass, s.activity, s.item, s.id, s.descr, s.category, t.ts_slno, t.ts_fordate,\n"
                          "         t.ts_totaltime, t.ts_empid,\n"
                          "         row_number() OVER (PARTITION BY t.ts_slno ORDER BY s.pass, s.item) AS nth\n"
                          "  FROM stage s %2\n"
                          ")\n"
                          "SELECT c.id, c.descr, c.category, c.activity, c.ts_fordate, c.ts_totaltime,\n"
                          "       (SELECT e.ename FROM emptable e WHERE e.empid = c.ts_empid) AS ename, c.item, c.pass\n"
                          "FROM counted c WHERE c.nth = 1\n"
                          "ORDER BY c.pass, c.item, c.ts_fordate, c.ts_slno")
        .arg(stageRows(items, where), QLatin1String(kEntriesOfStage));
}

// These must stay in the order of the query's nine result columns.
QStringList activityEffortColumns()
{
    return {"cmdr_id",  "cmdr_desc",    "cmdr_category", "cmdr_activity", "cmdr_dt",
            "cmdr_hrs", "cmdr_empname", "cmdr_item",     "cmdr_pass"};
}

DbStatus fillActivityEffort(const QSqlDatabase &main, const QSqlDatabase &report, ReworkItems items,
                            const QString &projectId)
{
    const QString purpose = items == ReworkItems::ChangeRequests
                                ? QStringLiteral("Reading the effort on the change requests")
                                : QStringLiteral("Reading the effort on the defects");
    QSqlQuery source(main);
    source.setForwardOnly(true);
    // The id is bound once per stage branch: three times for change requests, four times for
    // defects.
    const int stages = int(registerOf(items).stages.size());
    if (DbStatus s = sql::exec(source, purpose, activityEffortQuery(items), QVariantList(stages, projectId)); !s)
        return s;
    return replaceRows(report, QStringLiteral("Writing the activity effort table"), QStringLiteral("rptdrcm"),
                       activityEffortColumns(), source);
}

// The left joins keep every project, even one with no hours or rework, with NULL figures. re_kind
// 1 feeds the change-request column and re_kind 2 the defect column.
QString reworkQuery()
{
    // Each project's hours come from the hours kept per phase and project
    // (NULL where none of its entries has hours, as sum() gives), and its
    // rework from the entries kept as counting for some completed stage of a
    // change request or defect, each entry once per kind.
    return QStringLiteral(
        "WITH total AS (SELECT ph_prjid AS prj, CASE WHEN sum(ph_timed) > 0 THEN total(ph_hours) END AS hrs\n"
        "               FROM timesheet_phase_hours GROUP BY ph_prjid),\n"
        "cr AS (SELECT re_prjid AS prj, sum(re_hours) AS hrs FROM rework_entries WHERE re_kind = 1 GROUP BY re_prjid),\n"
        "df AS (SELECT re_prjid AS prj, sum(re_hours) AS hrs FROM rework_entries WHERE re_kind = 2 GROUP BY re_prjid)\n"
        "SELECT p.fqv_zv_project_name, total.hrs, cr.hrs, df.hrs\n"
        "FROM project p\n"
        "LEFT JOIN total ON total.prj = p.fqv_zv_project_id\n"
        "LEFT JOIN cr ON cr.prj = p.fqv_zv_project_id\n"
        "LEFT JOIN df ON df.prj = p.fqv_zv_project_id\n"
        "ORDER BY p.rowid");
}

DbStatus fillOrganisationRework(const QSqlDatabase &main, const QSqlDatabase &report)
{
    const QString purpose = QStringLiteral("Reading the effort on projects and rework");
    QSqlQuery q(main);
    q.setForwardOnly(true);
    if (DbStatus s = sql::exec(q, purpose, reworkQuery()); !s)
        return s;
    QList<PrintLine> lines;
    // NULL prints as empty text, and any other value goes through numberText.
    const auto figure = [](const QVariant &v) { return v.isNull() ? QString() : numberText(v.toDouble()); };
    while (q.next())
        lines.append({q.value(0).toString(), figure(q.value(1)), figure(q.value(2)), figure(q.value(3))});
    return fillPrintTable(report, lines);
}

} // namespace orvane

/*
 * Builds the employee report queries over work elements, change requests and defects, and reads
 * their rows as text lines. Three ItemTable descriptions hold each table's stage columns. The
 * schedule fills turn these into one UNION ALL branch per stage, while the injection fills set
 * constructed size against booked hours. Every query runs through readLines with values bound in
 * placeholder order. Since finishedIn adds two date placeholders per branch, values must be
 * appended in the same order as the text.
 */
#include "reports/employeefills.h"

#include "core/conventions.h"
#include "data/sql.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace orvane {

namespace {

// One stage of an item table as the schedule fills read it.
struct ScheduleStage {
    const char *label;
    const char *member;
    const char *planStart;
    const char *actStart;
    const char *planEnd;
    const char *actEnd;
};

// fifth is the column shown fifth in a schedule line: the size for work elements and defects, and
// the category for change requests.
struct ItemTable {
    const char *table;
    const char *project;
    const char *item;
    const char *attribute;
    const char *fifth;
    std::initializer_list<ScheduleStage> stages;
};

// Stage order here gives the stg number, 1 to 4, that orders schedule lines and names the count
// columns.
const ItemTable kWorkElements{"tqvzv_pro_component", "fqv_wbs_id", "fqv_wbs_com_name", "fqv_wbs_com_act_attribute",
                              "fqv_wbs_com_act_size",
                              {{"Construction", "fqv_construction_empid", "fqv_construction_sch_startdate",
                                "fqv_construction_act_startdate", "fqv_construction_sch_enddate",
                                "fqv_construction_act_enddate"},
                               {"Review", "fqv_review_empid", "fqv_review_sch_startdate", "fqv_review_act_startdate",
                                "fqv_review_sch_enddate", "fqv_review_act_enddate"},
                               {"Unit Testing", "fqv_unittesting_empid", "fqv_unittesting_sch_startdate",
                                "fqv_unittesting_act_startdate", "fqv_unittesting_sch_enddate",
                                "fqv_unittesting_act_enddate"},
                               {"Integration", "fqv_integration_empid", "fqv_integration_sch_startdate",
                                "fqv_integration_act_startdate", "fqv_integration_sch_enddate",
                                "fqv_integration_act_enddate"}}};
// Change requests have three stages, so their fourth-stage counts are always 0.
const ItemTable kChangeRequests{"tqvcm_chgmgr", "fqvcm_project_id", "fqvm_chm_id", "fqvcm_act_attr",
                                "fqvcm_chmcategory",
                                {{"Analysis", "fqvcm_analyzedby", "fqvcm_analyzed_est_stdate",
                                  "fqvcm_analyzed_act_stdate", "fqvcm_analyzed_est_enddate",
                                  "fqvcm_analyzed_act_enddate"},
                                 {"Fixing", "fqvcm_fixedby", "fqvcm_fixed_estt_stdate", "fqvcm_fixed_act_stdate",
                                  "fqvcm_fixed_est_enddate", "fqvcm_fixed_act_enddate"},
                                 {"Testing", "fqvcm_chmtestedby", "fqvcm_Test_est_stdt", "fqvcm_Test_act_stdt",
                                  "fqvcm_Test_est_enddt", "fqvcm_Test_act_enddt"}}};
// For defects the item shown is the component name.
const ItemTable kDefects{"tqvbm_bug", "fqvbm_projectid", "fqvbm_componentname", "fqvbm_com_act_attribute",
                         "fqvbm_com_act_size",
                         {{"Analysis", "fqvbm_analyzed_empid", "fqvbm_analyzed_sch_startdate",
                           "fqvbm_analyzed_act_startdate", "fqvbm_analyzed_sch_enddate", "fqvbm_analyzed_act_enddate"},
                          {"Fixing", "fqvbm_fixed_empid", "fqvbm_fixed_sch_startdate", "fqvbm_fixed_act_startdate",
                           "fqvbm_fixed_sch_enddate", "fqvbm_fixed_act_enddate"},
                          {"Review", "fqvbm_review_empid", "fqvbm_review_sch_startdate", "fqvbm_review_act_startdate",
                           "fqvbm_review_sch_enddate", "fqvbm_review_act_enddate"},
                          {"Testing", "fqvbm_unittesting_empid", "fqvbm_unittesting_sch_startdate",
                           "fqvbm_unittesting_act_startdate", "fqvbm_unittesting_sch_enddate",
                           "fqvbm_unittesting_act_enddate"}}};

// A stage finished in the range: its actual end set and within From..To.
QString finishedIn(const char *actEnd)
{
    // Two placeholders, From then To, both included. An unset end, whether NULL or empty text,
    // never passes.
    return QStringLiteral("%1 >= ? AND %1 <= ?").arg(QLatin1String(actEnd));
}

QString onTime(const QString &planEnd, const QString &actEnd)
{
    // A stage counts as on time only when it has a non-blank planned end and an actual end not
    // after it; without a planned end it counts as late.
    return QStringLiteral("(coalesce(trim(%1), '') <> '' AND %2 <= %1)").arg(planEnd, actEnd);
}

// NULL becomes empty text and a double goes through numberText; other values keep their own text.
QString cellText(const QVariant &value)
{
    if (value.isNull())
        return QString();
    if (value.typeId() == QMetaType::Double)
        return numberText(value.toDouble());
    return value.toString();
}

// Runs the statement forward-only and maps every row through line. A failed execution returns its
// error and no lines.
DbResult<QList<EmployeeLine>> readLines(const QSqlDatabase &db, const QString &purpose, const QString &statement,
                                        const QVariantList &values, const std::function<EmployeeLine(QSqlQuery &)> &line)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (const DbStatus status = sql::exec(q, purpose, statement, values); !status)
        return status.error();
    QList<EmployeeLine> lines;
    while (q.next())
        lines.append(line(q));
    return lines;
}

EmployeeLine plainLine(QSqlQuery &q)
{
    EmployeeLine line;
    const int n = q.record().count();
    for (int c = 0; c < n; ++c)
        line.append(cellText(q.value(c)));
    return line;
}

// The pair bound for finishedIn's two placeholders, From first.
QVariantList range(const QDate &from, const QDate &to) { return {isoDate(from), isoDate(to)}; }

} // namespace

// Non-negative figures get a leading space, the width a minus sign takes in negative ones.
QString storedNumber(const QVariant &value)
{
    if (value.isNull())
        return QString();
    const double v = value.toDouble();
    return v >= 0 ? u' ' + numberText(v) : numberText(v);
}

// Values are bound as construction member, From, To, then the timesheet employee. Example: two
// finished elements of one attribute, sized 5 and 3, on the same component with 10 booked hours
// give the line (attribute, 8, 10), with the hours counted once. Attributes without hours are left
// out, and lines follow each attribute's first element.
DbResult<QList<EmployeeLine>> injectionLines(const QSqlDatabase &db, qint64 empid, const QDate &from, const QDate &to)
{
    // Hours of a time entry count once per attribute: through the distinct
    // project/module/component of the attribute's elements.
    const QString statement = QStringLiteral(
        "WITH el AS (SELECT rowid AS rid, fqv_wbs_id AS prj, fqv_wbs_module AS module, fqv_wbs_com_name AS comp, "
        "  coalesce(fqv_wbs_com_act_attribute, '') AS attr, fqv_wbs_com_act_size AS size "
        "  FROM tqvzv_pro_component WHERE fqv_construction_empid = ? AND %1), "
        "sizes AS (SELECT attr, sum(size) AS size, min(rid) AS first FROM el GROUP BY attr), "
        "comps AS (SELECT DISTINCT attr, prj, module, comp FROM el), "
        "hours AS (SELECT c.attr, sum(t.ts_totaltime) AS hours FROM comps c JOIN timesheets t "
        "  ON t.ts_empid = ? AND t.ts_prjid = c.prj AND t.ts_module = c.module AND t.ts_component = c.comp "
        "  GROUP BY c.attr) "
        "SELECT s.attr, s.size, h.hours FROM sizes s JOIN hours h ON h.attr = s.attr "
        "WHERE h.hours > 0 ORDER BY s.first")
                                  .arg(finishedIn("fqv_construction_act_enddate"));
    return readLines(db, QStringLiteral("Reading the employee's constructed work elements"), statement,
                     QVariantList{empid} + range(from, to) + QVariantList{empid}, [](QSqlQuery &q) {
                         // Hours are rounded half-even to two decimals before formatting.
                         return EmployeeLine{q.value(0).toString(), storedNumber(q.value(1)),
                                             storedNumber(roundHalfEven(q.value(2).toDouble(), 2))};
                     });
}

// One line per employee, in employee-table order, for the given attribute. The left join keeps an
// employee with size but no hours, showing empty hours, while a total size that is not positive
// drops the line.
DbResult<QList<EmployeeLine>> injectionLinesAll(const QSqlDatabase &db, const QString &attribute, const QDate &from,
                                                const QDate &to)
{
    const QString statement = QStringLiteral(
        "WITH el AS (SELECT fqv_construction_empid AS emp, fqv_wbs_id AS prj, fqv_wbs_module AS module, "
        "  fqv_wbs_com_name AS comp, fqv_wbs_com_act_attribute AS attr, fqv_wbs_com_act_size AS size "
        "  FROM tqvzv_pro_component WHERE fqv_wbs_com_act_attribute = ? AND %1), "
        "sizes AS (SELECT emp, min(attr) AS attr, sum(size) AS size FROM el GROUP BY emp), "
        "comps AS (SELECT DISTINCT emp, prj, module, comp FROM el), "
        "hours AS (SELECT c.emp, sum(t.ts_totaltime) AS hours FROM comps c JOIN timesheets t "
        "  ON t.ts_empid = c.emp AND t.ts_prjid = c.prj AND t.ts_module = c.module AND t.ts_component = c.comp "
        "  GROUP BY c.emp) "
        "SELECT e.ename, s.attr, s.size, h.hours FROM emptable e JOIN sizes s ON s.emp = e.empid "
        "LEFT JOIN hours h ON h.emp = e.empid WHERE s.size > 0 ORDER BY e.rowid")
                                  .arg(finishedIn("fqv_construction_act_enddate"));
    return readLines(db, QStringLiteral("Reading the constructed work elements of the attribute"), statement,
                     QVariantList{attribute} + range(from, to), [](QSqlQuery &q) {
                         // NULL hours stay NULL instead of being rounded to 0.
                         const QVariant hours = q.value(3);
                         return EmployeeLine{q.value(0).toString(), q.value(1).toString(), storedNumber(q.value(2)),
                                             storedNumber(hours.isNull() ? QVariant()
                                                                         : QVariant(roundHalfEven(hours.toDouble(), 2)))};
                     });
}

// Blocks are numbered 1 for work elements, 2 for change requests and 3 for defects; lines follow
// block, then stage, then row order.
DbResult<QList<EmployeeLine>> scheduleLines(const QSqlDatabase &db, qint64 empid, const QDate &from, const QDate &to)
{
    QStringList parts;
    QVariantList values;
    int block = 0;
    for (const ItemTable *t : {&kWorkElements, &kChangeRequests, &kDefects}) {
        ++block;
        int stage = 0;
        for (const ScheduleStage &s : t->stages) {
            ++stage;
            // The two integer calls fill %1 and %2. The next call fills %3 to %9, and the last
            // fills %10 to %14.
            parts.append(QStringLiteral("SELECT %1 AS blk, %2 AS stg, rowid AS rid, '%3' AS stage, %4 AS prj, "
                                        "%5 AS item, %6 AS attr, %7 AS fifth, %8 AS ps, %9 AS acs, %10 AS pe, "
                                        "%11 AS ae FROM %12 WHERE %13 = ? AND %14")
                             .arg(block)
                             .arg(stage)
                             .arg(QLatin1String(s.label), QLatin1String(t->project), QLatin1String(t->item),
                                  QLatin1String(t->attribute), QLatin1String(t->fifth), QLatin1String(s.planStart),
                                  QLatin1String(s.actStart))
                             .arg(QLatin1String(s.planEnd), QLatin1String(s.actEnd), QLatin1String(t->table),
                                  QLatin1String(s.member), finishedIn(s.actEnd)));
            // Each branch has three placeholders, member then From and To, so the values grow in
            // branch order.
            values += QVariantList{empid} + range(from, to);
        }
    }
    // The project's name replaces its id where the project table has it, and the last column is
    // Yes or No by onTime.
    const QString statement =
        QStringLiteral("SELECT i.stage, coalesce(p.fqv_zv_project_name, i.prj), i.item, i.attr, i.fifth, i.ps, i.acs, "
                       "i.pe, i.ae, CASE WHEN %1 THEN 'Yes' ELSE 'No' END FROM (%2) i "
                       "LEFT JOIN project p ON p.fqv_zv_project_id = i.prj ORDER BY i.blk, i.stg, i.rid")
            .arg(onTime(QStringLiteral("i.pe"), QStringLiteral("i.ae")),
                 parts.join(QStringLiteral(" UNION ALL ")));
    return readLines(db, QStringLiteral("Reading the stages the employee finished"), statement, values, plainLine);
}

// Unlike scheduleLines, defects come before change requests here and no member is bound, so each
// branch takes only From and To.
EmployeeStatement scheduleLinesAllStatement(const QDate &from, const QDate &to)
{
    // Every finished stage once, with its kind (1 work element, 2 defect,
    // 3 change request), its position in the kind and whether it was on time;
    // then the counts per employee and kind, for every employee and kind.
    QStringList parts;
    QVariantList values;
    const QList<std::pair<int, const ItemTable *>> kinds{{1, &kWorkElements}, {2, &kDefects}, {3, &kChangeRequests}};
    for (const auto &[kind, t] : kinds) {
        int stage = 0;
        for (const ScheduleStage &s : t->stages) {
            ++stage;
            // The actual-end range test doubles as the finished test; ontime holds the onTime
            // condition as 1 or 0.
            parts.append(QStringLiteral("SELECT %1 AS emp, %2 AS kind, %3 AS stg, %4 AS ontime FROM %5 WHERE %6")
                             .arg(QLatin1String(s.member))
                             .arg(kind)
                             .arg(stage)
                             .arg(onTime(QLatin1String(s.planEnd), QLatin1String(s.actEnd)), QLatin1String(t->table),
                                  finishedIn(s.actEnd)));
            values += range(from, to);
        }
    }
    QStringList counts;
    // Four stage pairs cover the longest table, and coalesce turns missing counts into 0.
    for (int stage = 1; stage <= 4; ++stage)
        counts.append(QStringLiteral("coalesce(c.n%1, 0), coalesce(c.o%1, 0)").arg(stage));
    QStringList sums;
    // SQLite sums the comparisons as 1 or 0, so n counts the stage's finishes and o those on time.
    // Example: an employee who finished two constructions, one of them on time, gets n1 2 and o1 1
    // on the Construction line.
    for (int stage = 1; stage <= 4; ++stage)
        sums.append(QStringLiteral("sum(stg = %1) AS n%1, sum(stg = %1 AND ontime) AS o%1").arg(stage));
    // The cross join gives every employee one line per kind, ordered by kind and then
    // employee-table order. Each line holds the label, the name and eight counts.
    const QString statement =
        QStringLiteral("WITH st AS (%1), c AS (SELECT emp, kind, %2 FROM st GROUP BY emp, kind) "
                       "SELECT k.label, e.ename, %3 FROM (SELECT 1 AS kind, 'Construction' AS label "
                       "UNION ALL SELECT 2, 'Defect Resolution' UNION ALL SELECT 3, 'Change Resolution') k "
                       "CROSS JOIN emptable e LEFT JOIN c ON c.emp = e.empid AND c.kind = k.kind "
                       "ORDER BY k.kind, e.rowid")
            .arg(parts.join(QStringLiteral(" UNION ALL ")), sums.join(QStringLiteral(", ")),
                 counts.join(QStringLiteral(", ")));
    // The statement and its values are returned together, so the values stay in placeholder order.
    return {statement, values};
}

DbResult<QList<EmployeeLine>> scheduleLinesAll(const QSqlDatabase &db, const QDate &from, const QDate &to)
{
    const EmployeeStatement s = scheduleLinesAllStatement(from, to);
    return readLines(db, QStringLiteral("Counting the stages finished on time"), s.sql, s.values, plainLine);
}

} // namespace orvane

// 200,000 defects and 20,000 change requests (per scale) over the projects
// with work elements, drawn in proportion to the project's size, reported against those elements, each stage to be allocated,
// allocated or completed in turn, some closed as "Not a Defect" or
// cancelled.
#include "tools/gen/gen_batch.h"

#include <QDate>
#include <QHash>

namespace orvane::gen {
namespace {

constexpr int kDefects = 200000;
constexpr int kChangeRequests = 20000;

struct Element {
    QString module;
    QString component;
    QString type;
    QString phase;
    QString task;
};

const QStringList kDefectTexts = {
    "Total not updated after edit", "Crash on empty input", "Wrong rounding of amounts",
    "Report misses last page", "Date shown in wrong format", "Slow search on large lists",
    "Field accepts letters", "Message text misspelt", "Save loses the second line",
    "Sort order ignores case"};
const QStringList kChangeTexts = {
    "Add an export to spreadsheet", "Second approval for large orders", "New tax rule from January",
    "Show totals per region", "Allow a longer customer name", "Print on letter paper",
    "Extra field for the contract number", "Archive closed items after a year"};

// The dates of one stage: scheduled from `from`, and when completed the
// actual dates; returns the day the next stage can start.
struct StageDates {
    // Each is a null QVariant until set, which binds as NULL.
    QVariant member, schStart, schEnd, actStart, actEnd;
};

StageDates stage(Context &c, const QList<int> &team, QDate &from, int state)
{
    // state: 0 to be allocated, 1 allocated, 2 completed
    StageDates s;
    // A stage still to be allocated has no member and no dates.
    if (state == 0)
        return s;
    s.member = team.at(c.between(0, int(team.size()) - 1));
    const QDate start = from.addDays(c.between(0, 3));
    const QDate end = start.addDays(c.between(1, 6));
    s.schStart = start.toString(Qt::ISODate);
    s.schEnd = end.toString(Qt::ISODate);
    if (state == 2) {
        const QDate actStart = start.addDays(c.between(0, 2));
        const QDate actEnd = actStart.addDays(c.between(0, 8));
        s.actStart = actStart.toString(Qt::ISODate);
        s.actEnd = actEnd.toString(Qt::ISODate);
        // Only a completed stage moves the start of the next one, to its actual end.
        from = actEnd;
    }
    return s;
}

// States of the stages in order: some completed, then at most one allocated,
// the rest to be allocated.
QList<int> stageStates(Context &c, int stages)
{
    // Example for four stages: two completed and the coin allocating the third gives [2, 2, 1, 0];
    // all four completed leaves no room for an allocated stage.
    const int completed = c.between(0, stages);
    QList<int> states(stages, 0);
    for (int i = 0; i < completed; ++i)
        states[i] = 2;
    if (completed < stages && c.chance(0.5))
        states[completed] = 1;
    return states;
}

void generate(Context &c)
{
    QStringList types;
    {
        // The first column of each component-type row is taken as the type name.
        QSqlQuery q = prepare(c.main, QStringLiteral("SELECT * FROM tqvzv_comp_types"));
        run(q, {});
        while (q.next())
            types.append(q.value(0).toString());
    }
    // The fallback type stands in when an element has no type of its own.
    if (types.isEmpty())
        types.append(QStringLiteral("Screen"));
    QHash<QString, QList<Element>> elements;
    {
        // coalesce turns missing type, phase and task into empty text, which the defect loop tests
        // with isEmpty.
        QSqlQuery q = prepare(c.main, QStringLiteral("SELECT fqv_wbs_id, fqv_wbs_module, fqv_wbs_com_name, "
                                                     "coalesce(fqv_wbs_com_type, ''), coalesce(fqv_wbs_com_phase, ''), "
                                                     "coalesce(fqv_wbs_com_task, '') FROM tqvzv_pro_component"));
        // Forward-only reading avoids caching the whole component table while it is grouped by
        // project id.
        q.setForwardOnly(true);
        run(q, {});
        while (q.next())
            elements[q.value(0).toString()].append({q.value(1).toString(), q.value(2).toString(),
                                                    q.value(3).toString(), q.value(4).toString(),
                                                    q.value(5).toString()});
    }
    // Pointers into c.projects; they stay valid because the list is not changed in this function.
    QList<const Context::Project *> projects;
    for (const Context::Project &p : c.projects)
        if (elements.contains(p.id) && !p.team.isEmpty())
            projects.append(&p);
    if (projects.isEmpty()) {
        c.log << "  no work elements to report defects on\n";
        return;
    }
    QList<int> weights;
    // Cumulative sizes for pickWeighted: sizes 1, 3 and 10 give 1, 4, 14, so a roll of 5 lands on
    // the third project and it is drawn ten times as often as the first.
    for (const Context::Project *p : projects)
        weights.append((weights.isEmpty() ? 0 : weights.last()) + p->size);
    const int defects = kDefects * c.scale;
    const int changeRequests = kChangeRequests * c.scale;
    QStringList bugTypes;
    {
        QSqlQuery q = prepare(c.main, QStringLiteral("SELECT fqvbm_real_bug FROM tqvbm_bug_type "
                                                     "WHERE fqvbm_real_bug <> 'Not a Defect'"));
        run(q, {});
        while (q.next())
            bugTypes.append(q.value(0).toString());
    }
    QStringList categories;
    {
        QSqlQuery q = prepare(c.main, QStringLiteral("SELECT fqvcm_chm_category FROM tqvcm_chmcategory"));
        run(q, {});
        while (q.next())
            categories.append(q.value(0).toString());
    }
    // Employee ids to names by position; a missing name, or an id not in the list, yields empty
    // text.
    QHash<int, QString> names;
    for (int i = 0; i < c.employeeIds.size(); ++i)
        names.insert(c.employeeIds.at(i), c.employeeNames.value(i));

    // A negative cache_size is in KiB, so this gives the main connection 256 MiB of page cache for
    // the bulk load.
    exec(c.main, QStringLiteral("PRAGMA cache_size = -262144"));
    // Declared before the BatchInsert objects, so these are destroyed after them: both statements
    // are finalised before the indexes are built again at the end of the function.
    DeferredIndexes deferredDefects(c.main, QStringLiteral("tqvbm_bug"));
    DeferredIndexes deferredChanges(c.main, QStringLiteral("tqvcm_chgmgr"));
    QStringList defectColumns{"fqvbm_projectid", "fqvbm_module", "fqvbm_componentname", "fqvbm_com_type",
                              "fqvbm_com_phase", "fqvbm_com_task", "fqv_bm_bug_desc", "fqvbm_reportedby",
                              "fqvbm_reportingdate", "fqvbm_bugcategory", "fqvbm_com_act_size",
                              "fqvbm_com_act_attribute"};
    // Adds five columns for each of the four stages, 20 in all after the 12 above.
    for (const char *stage : {"analyzed", "fixed", "review", "unittesting"})
        for (const char *column : {"empid", "sch_startdate", "sch_enddate", "act_startdate", "act_enddate"})
            defectColumns.append(QStringLiteral("fqvbm_%1_%2").arg(QLatin1String(stage), QLatin1String(column)));
    BatchInsert defect(c.main, QStringLiteral("tqvbm_bug"), defectColumns, 50);
    for (int n = 0; n < defects; ++n) {
        // Each defect belongs to a weighted project and one of that project's work elements.
        const Context::Project &p = *projects.at(c.pickWeighted(weights));
        const QList<Element> &els = elements[p.id];
        const Element &e = els.at(c.between(0, int(els.size()) - 1));
        const QDate start = QDate::fromString(p.start, Qt::ISODate);
        const QDate end = QDate::fromString(p.end, Qt::ISODate);
        // The report day falls within the project's span; a span of zero days or less still allows
        // up to one day past the start.
        QDate from = start.addDays(c.between(0, std::max(1, int(start.daysTo(end)))));
        const QString reported = from.toString(Qt::ISODate);
        const QList<int> states = stageStates(c, 4);
        QVariantList values{p.id, e.module, e.component, e.type.isEmpty() ? c.pick(types) : e.type, e.phase,
                            e.task, c.pick(kDefectTexts), names.value(c.pick(p.team)), reported};
        // The category and size attribute are set only once analysis is completed; the size itself
        // needs the fixing stage completed too.
        const bool updated = states.first() == 2;
        // About one analysed defect in twenty is closed as "Not a Defect".
        const bool notADefect = updated && c.chance(0.05);
        values << (updated ? QVariant(notADefect ? QStringLiteral("Not a Defect") : c.pick(bugTypes)) : QVariant());
        values << (states.value(1) == 2 ? QVariant(double(c.between(1, 40))) : QVariant());
        values << (updated ? QVariant(QStringLiteral("Lines of Code")) : QVariant());
        bool stopped = false;
        for (int s = 0; s < 4; ++s) {
            // A defect ruled out is stopped after its analysis, since its first stage is
            // completed: the fixing, review and unit-testing stages then bind as nulls.
            const StageDates d = stage(c, p.team, from, stopped ? 0 : states.at(s));
            if (notADefect && states.at(s) == 2)
                stopped = true; // nothing is allocated after the decision
            values << d.member << d.schStart << d.schEnd << d.actStart << d.actEnd;
        }
        defect.add(values);
    }

    defect.flush();
    BatchInsert change(c.main, QStringLiteral("tqvcm_chgmgr"),
                       {"fqvcm_project_id", "fqvm_chm_id", "fqvcm_module", "fqvcm_chmcategory", "fqvm_chm_desc",
                        "fqvcm_reportedby", "fqvcm_reportingdate", "fqvcm_cancelled", "fqvcm_chmclosedon",
                        "fqvcm_analyzedby", "fqvcm_analyzed_est_stdate", "fqvcm_analyzed_est_enddate",
                        "fqvcm_analyzed_act_stdate", "fqvcm_analyzed_act_enddate", "fqvcm_fixedby",
                        "fqvcm_fixed_estt_stdate", "fqvcm_fixed_est_enddate", "fqvcm_fixed_act_stdate",
                        "fqvcm_fixed_act_enddate", "fqvcm_chmtestedby", "fqvcm_Test_est_stdt", "fqvcm_Test_est_enddt",
                        "fqvcm_Test_act_stdt", "fqvcm_Test_act_enddt"},
                       50);
    for (int n = 0; n < changeRequests; ++n) {
        // Change requests draw projects with the same weights; each gets a sequential CR number.
        const Context::Project &p = *projects.at(c.pickWeighted(weights));
        const QList<Element> &els = elements[p.id];
        const QDate start = QDate::fromString(p.start, Qt::ISODate);
        const QDate end = QDate::fromString(p.end, Qt::ISODate);
        QDate from = start.addDays(c.between(0, std::max(1, int(start.daysTo(end)))));
        const QList<int> states = stageStates(c, 3);
        // Cancellation is recorded only once analysis has started, as 1 for about one in twenty,
        // else 0; untouched requests leave it NULL.
        const bool touched = states.first() != 0;
        QVariantList values{p.id, QStringLiteral("CR-%1").arg(n + 1), els.at(c.between(0, int(els.size()) - 1)).module,
                            c.pick(categories), c.pick(kChangeTexts), names.value(c.pick(p.team)),
                            from.toString(Qt::ISODate),
                            touched ? QVariant(c.chance(0.05) ? 1 : 0) : QVariant(), QVariant()};
        for (int s = 0; s < 3; ++s) {
            const StageDates d = stage(c, p.team, from, states.at(s));
            values << d.member << d.schStart << d.schEnd << d.actStart << d.actEnd;
        }
        // Index 8 is the closed-on column; when the last stage is completed every stage is, so
        // from holds the test's actual end.
        if (states.last() == 2)
            values[8] = from.toString(Qt::ISODate);
        change.add(values);
    }
    change.flush();
    c.log << "  " << defects << " defects, " << changeRequests << " change requests\n";
}

} // namespace

ORVANE_GENERATOR(500, "defects and change requests", generate);

} // namespace orvane::gen

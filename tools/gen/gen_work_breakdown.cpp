// Work elements: thirty per small project (fifty on average), their stages in every state, with
// members from the project's team and dates inside the project's span.
#include "tools/gen/gen.h"

#include <QDate>

namespace orvane::gen {
namespace {

// Elements per unit of project size: 30, 90 or 300 for sizes 1, 3 and 10.
constexpr int kElementsPerSize = 30;

const QStringList kAttributes = {"LOC", "Screens", "Pages", "Function Points", "Classes", "Reports"};
const QStringList kTypes = {"Screen", "Report", "Business Logic", "Database Table", "Stored Procedure",
                            "Interface", "Web Service", "Batch Job", "Library", "Configuration"};
const QStringList kComponents = {"Entry", "Enquiry", "Listing", "Validation", "Posting", "Export",
                                 "Import", "Approval", "Audit", "Search", "Summary", "Settings"};

QString iso(const QDate &d) { return d.toString(Qt::ISODate); }

// The five columns of one stage: member, scheduled start and end, actual
// start and end; the state drawn decides which are set.
struct StageDraw {
    // A QVariant left unset binds as NULL, so an unset column stays empty in the row.
    QVariant member, schStart, schEnd, actStart, actEnd;
    bool completed = false;
};

// Roll 1–20, or a project with no team, leaves the stage unallocated with all columns NULL; roll
// 21–45 sets member and schedule, and half of those an actual start; roll 46–100 also sets actual
// start and end and marks the stage completed.
StageDraw drawStage(Context &c, const Context::Project &p, QDate from, const QDate &last)
{
    StageDraw s;
    const int roll = c.between(1, 100);
    if (roll <= 20 || p.team.isEmpty())
        return s; // to be allocated
    // Clamping to last keeps the scheduled start within 20 days after the project end.
    if (from > last)
        from = last;
    const QDate start = from.addDays(c.between(0, 20));
    const QDate end = start.addDays(c.between(0, 15));
    s.member = c.pick(p.team);
    s.schStart = iso(start);
    s.schEnd = iso(end);
    if (roll <= 45) {
        // allocated, perhaps begun
        if (c.chance(0.5))
            s.actStart = iso(start.addDays(c.between(0, 3)));
        return s;
    }
    // The actual start may fall up to two days before the scheduled one or up to four after.
    const QDate actualStart = start.addDays(c.between(-2, 4));
    s.actStart = iso(actualStart);
    s.actEnd = iso(actualStart.addDays(c.between(0, 20)));
    s.completed = true;
    return s;
}

void generateWorkBreakdown(Context &c)
{
    QList<QPair<QString, QString>> phaseTasks;
    {
        QSqlQuery q(c.main);
        q.exec(QStringLiteral("SELECT fqv_zv_phase, fqv_zv_task FROM tqvzv_task_master WHERE fqv_zv_prjtype = 'SDP'"));
        while (q.next())
            phaseTasks.append({q.value(0).toString(), q.value(1).toString()});
    }
    QStringList columns = {"fqv_wbs_id", "fqv_wbs_module", "fqv_wbs_com_name", "fqv_wbs_com_phase",
                           "fqv_wbs_com_task", "fqv_wbs_com_type", "fqv_wbs_com_est_attribute",
                           "fqv_wbs_com_est_size", "fqv_wbs_com_effort", "fqv_wbs_review",
                           "fqv_wbs_unittesting", "fqv_wbs_integration", "fqv_wbs_com_act_size",
                           "fqv_wbs_com_act_attribute", "fqv_reiview_defects", "fqv_review_def_closed",
                           "fqv_unittesting_defects", "fqv_unittesting_def_closed"};
    // Adds five columns for each stage in this order, 20 in all, which the loop at the end of each
    // element fills in the same order.
    for (const char *stage : {"construction", "review", "unittesting", "integration"})
        for (const char *column : {"empid", "sch_startdate", "sch_enddate", "act_startdate", "act_enddate"})
            columns.append(QStringLiteral("fqv_%1_%2").arg(QLatin1String(stage), QLatin1String(column)));
    // One ? per column, 38 in all, matching the 38 values each element builds.
    QSqlQuery insert = prepare(c.main, QStringLiteral("INSERT INTO tqvzv_pro_component (%1) VALUES (%2)")
                                           .arg(columns.join(u','),
                                                QStringList(columns.size(), QStringLiteral("?")).join(u',')));
    int count = 0;
    for (const Context::Project &p : c.projects) {
        const QDate start = QDate::fromString(p.start, Qt::ISODate);
        const QDate end = QDate::fromString(p.end, Qt::ISODate);
        // Module numbers cycle by element index: with 4 modules, elements 0 to 7 fall in modules
        // 1, 2, 3, 4, 1, 2, 3, 4.
        const int modules = c.between(2, 6) * (p.size == 10 ? 3 : 1);
        for (int e = 0; e < kElementsPerSize * p.size; ++e) {
            const auto &[phase, task] = c.pick(phaseTasks);
            const QString module = QStringLiteral("Module %1").arg(e % modules + 1);
            // The element number keeps the five identity columns unique.
            const QString component = QStringLiteral("%1 %2").arg(c.pick(kComponents)).arg(e + 1);
            // These flags decide whether the later stages are drawn, and are stored as 0 or 1.
            const bool review = c.chance(0.7), unitTesting = c.chance(0.6), integration = c.chance(0.4);
            // Construction starts within the span less 60 days: a 200-day span gives a start 0–140
            // days in, and a span under 60 days clamps to the project start.
            const QDate from = start.addDays(c.between(0, std::max(0, int(start.daysTo(end)) - 60)));
            const StageDraw construction = drawStage(c, p, from, end);
            QVariantList values{p.id, module, component, phase, task, c.pick(kTypes), c.pick(kAttributes),
                                QString::number(c.between(1, 400)), QString::number(c.between(1, 60) / 2.0),
                                int(review), int(unitTesting), int(integration)};
            // Actual size and attribute are set only for completed construction; otherwise two
            // NULLs keep the column count.
            if (construction.completed) {
                values << c.between(1, 500) << c.pick(kAttributes);
            } else {
                values << QVariant() << QVariant();
            }
            QList<StageDraw> later;
            // Later stages begin the day after construction's actual end; the invalid QDate is
            // never used, since later stages are drawn only when construction is completed.
            const QDate after = construction.completed
                                    ? QDate::fromString(construction.actEnd.toString(), Qt::ISODate).addDays(1)
                                    : QDate();
            // The order review, unit testing, integration matches the stage columns that follow
            // construction.
            for (bool flag : {review, unitTesting, integration}) {
                // Later stages open once Construction is completed; a few keep
                // columns from before their flag was cleared.
                if (construction.completed && (flag || c.chance(0.05)))
                    later.append(drawStage(c, p, after, end));
                else
                    later.append(StageDraw());
            }
            // For a completed stage, a defect count of 0–12 with its actual end as the closing
            // date; otherwise two NULLs.
            const auto defects = [&c](const StageDraw &s) {
                return s.completed ? QVariantList{c.between(0, 12), s.actEnd} : QVariantList{QVariant(), QVariant()};
            };
            // Only review and unit testing have defect columns, hence later.at(0) and later.at(1).
            values << defects(later.at(0)) << defects(later.at(1));
            // Construction first, then the three later stages, five values each.
            for (const StageDraw &s : QList<StageDraw>{construction} + later)
                values << s.member << s.schStart << s.schEnd << s.actStart << s.actEnd;
            run(insert, values);
            ++count;
        }
    }
    // Runs once after all elements; each run inserts a new row without looking for an existing
    // name.
    QSqlQuery attribute = prepare(c.main, QStringLiteral("INSERT INTO tqvzv_attributes (fqv_yv_attrib) VALUES (?)"));
    for (const QString &name : kAttributes)
        run(attribute, {name});
    c.log << count << " work elements\n";
}

} // namespace

ORVANE_GENERATOR(400, "work breakdown", generateWorkBreakdown);

} // namespace orvane::gen

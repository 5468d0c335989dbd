// A million time entries (per scale) over three years: every working day each
// employee books two to four spans on the work elements of the projects they
// are allocated to and that run on that day, one after another from the
// morning, a larger project drawn in proportion to its size.
#include "tools/gen/gen_batch.h"

#include <QDate>
#include <QHash>

namespace orvane::gen {
namespace {

// Target entries per unit of scale; booking stops once kEntries * c.scale rows are written.
constexpr int kEntries = 1000000;
const QDate kFirstDay(2023, 12, 1);
const QDate kLastDay(2026, 11, 30);

// One row of tqvzv_pro_component, whose four values are copied into each time entry booked on it.
struct Element {
    QString module;
    QString component;
    QString phase;
    QString task;
};

struct Assignment {
    QString project;
    QDate start;
    QDate end;
    int size;
    // Points into a list held by the elements hash in generate(), valid only while that hash is
    // unchanged, which it is once loading ends.
    const QList<Element> *elements;
};

// "HH:mm" of every minute of the day, made once.
const QStringList &clock()
{
    // Built on the first call: index m is minute m of the day, so 545 gives 09:05.
    static const QStringList texts = [] {
        QStringList list;
        for (int m = 0; m < 24 * 60; ++m)
            list.append(QStringLiteral("%1:%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0')));
        return list;
    }();
    return texts;
}

void generate(Context &c)
{
    // Work elements grouped by project id, the value of fqv_wbs_id.
    QHash<QString, QList<Element>> elements;
    {
        QSqlQuery q = prepare(c.main, QStringLiteral("SELECT fqv_wbs_id, fqv_wbs_module, fqv_wbs_com_name, "
                                                     "coalesce(fqv_wbs_com_phase, ''), coalesce(fqv_wbs_com_task, '') "
                                                     "FROM tqvzv_pro_component"));
        q.setForwardOnly(true);
        run(q, {});
        while (q.next())
            elements[q.value(0).toString()].append(
                {q.value(1).toString(), q.value(2).toString(), q.value(3).toString(), q.value(4).toString()});
    }
    QHash<int, QList<Assignment>> work;
    for (const Context::Project &p : c.projects) {
        const auto found = elements.constFind(p.id);
        // Projects without work elements get no assignments, so no time is booked on them.
        if (found == elements.constEnd() || found->isEmpty())
            continue;
        for (int emp : p.team)
            work[emp].append({p.id, QDate::fromString(p.start, Qt::ISODate), QDate::fromString(p.end, Qt::ISODate),
                              p.size, &*found});
    }

    // The employee-days with work, to spread the entries evenly over them.
    QList<QDate> days;
    // Only Monday to Friday (dayOfWeek 1 to 5) are kept.
    for (QDate d = kFirstDay; d <= kLastDay; d = d.addDays(1))
        if (d.dayOfWeek() <= 5)
            days.append(d);
    const QList<int> employees = c.employeeIds;
    long long workingDays = 0;
    // Counts employee-days with at least one running assignment; the break stops an employee from
    // counting twice on one day.
    for (const QDate &d : days)
        for (auto it = work.constBegin(); it != work.constEnd(); ++it)
            for (const Assignment &a : *it)
                if (a.start <= d && d <= a.end) {
                    ++workingDays;
                    break;
                }
    if (workingDays == 0) {
        c.log << "  no work elements to book time on\n";
        return;
    }
    const int entries = kEntries * c.scale;
    // Example: 1,000,000 entries over 400,000 employee-days gives 2.5 entries per day.
    const double perDay = double(entries) / double(workingDays);

    // Enlarges SQLite's page cache for the bulk insert that follows.
    exec(c.main, QStringLiteral("PRAGMA cache_size = -262144"));
    DeferredIndexes deferred(c.main, QStringLiteral("timesheets"));
    BatchInsert insert(c.main, QStringLiteral("timesheets"),
                       {"ts_empid", "ts_prjid", "ts_fordate", "ts_module", "ts_component", "ts_description",
                        "ts_task", "ts_timefrom", "ts_timeto", "ts_totaltime"});
    int written = 0;
    QList<const Assignment *> active;
    QList<int> weights;
    for (const QDate &d : days) {
        const QString day = d.toString(Qt::ISODate);
        // The written check ends each day's loop once the target is reached.
        for (int emp : employees) {
            if (written >= entries)
                break;
            const auto mine = work.constFind(emp);
            if (mine == work.constEnd())
                continue;
            active.clear();
            weights.clear();
            for (const Assignment &a : *mine)
                if (a.start <= d && d <= a.end) {
                    active.append(&a);
                    // weights holds running totals of sizes, e.g. projects of size 1, 3 and 10
                    // give 1, 4, 14, which are passed to pickWeighted.
                    weights.append((weights.isEmpty() ? 0 : weights.last()) + a.size);
                }
            if (active.isEmpty())
                continue;
            // A whole number of entries with the right mean.
            const int base = int(perDay);
            // With perDay 2.5, base is 2 and half the days add a third entry; no day gets more
            // than four.
            const int count = std::min(4, base + (c.chance(perDay - base) ? 1 : 0));
            // The day starts between 08:00 and 09:00; each span of 30–180 minutes is followed by a
            // gap of up to 20, so four spans end by minute 1320 at most, inside the clock table.
            int minute = 8 * 60 + c.between(0, 60);
            for (int i = 0; i < count && written < entries; ++i) {
                const Assignment *a = active.at(c.pickWeighted(weights));
                const Element &e = a->elements->at(c.between(0, int(a->elements->size()) - 1));
                const int length = c.between(30, 180);
                // Total time is hours to two decimals: 50 minutes gives qRound(83.33) / 100 =
                // 0.83.
                insert.add({emp, a->project, day, e.module, e.component, e.phase, e.task, clock().at(minute),
                             clock().at(minute + length), qRound(length * 100 / 60.0) / 100.0});
                minute += length + c.between(0, 20);
                ++written;
            }
        }
    }
    // Writes the rows still held by the batch.
    insert.flush();
    c.log << "  " << written << " time entries\n";
}

} // namespace

ORVANE_GENERATOR(410, "time sheets", generate);

} // namespace orvane::gen

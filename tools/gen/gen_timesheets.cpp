// A million time entries over three years: every working day each employee
// books two to four spans on the work elements of the projects they are
// allocated to and that run on that day, one after another from the morning.
#include "tools/gen/gen.h"

#include <QDate>
#include <QHash>

namespace orvane::gen {
namespace {

constexpr int kEntries = 1000000;
const QDate kFirstDay(2023, 12, 1);
const QDate kLastDay(2026, 11, 30);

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
    const QList<Element> *elements;
};

QString hhmm(int minutes) { return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0')); }

void generate(Context &c)
{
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
        if (found == elements.constEnd() || found->isEmpty())
            continue;
        for (int emp : p.team)
            work[emp].append({p.id, QDate::fromString(p.start, Qt::ISODate), QDate::fromString(p.end, Qt::ISODate),
                              &*found});
    }

    // The employee-days with work, to spread the entries evenly over them.
    QList<QDate> days;
    for (QDate d = kFirstDay; d <= kLastDay; d = d.addDays(1))
        if (d.dayOfWeek() <= 5)
            days.append(d);
    const QList<int> employees = c.employeeIds;
    long long workingDays = 0;
    for (const QDate &d : days)
        for (int emp : employees)
            for (const Assignment &a : work.value(emp))
                if (a.start <= d && d <= a.end) {
                    ++workingDays;
                    break;
                }
    if (workingDays == 0) {
        c.log << "  no work elements to book time on\n";
        return;
    }
    const double perDay = double(kEntries) / double(workingDays);

    QSqlQuery insert = prepare(c.main, QStringLiteral(
        "INSERT INTO timesheets (ts_empid, ts_prjid, ts_fordate, ts_module, ts_component, ts_description, "
        "ts_task, ts_timefrom, ts_timeto, ts_totaltime) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    int written = 0;
    QList<const Assignment *> active;
    for (const QDate &d : days) {
        const QString day = d.toString(Qt::ISODate);
        for (int emp : employees) {
            if (written >= kEntries)
                break;
            active.clear();
            for (const Assignment &a : work.value(emp))
                if (a.start <= d && d <= a.end)
                    active.append(&a);
            if (active.isEmpty())
                continue;
            // A whole number of entries with the right mean.
            const int base = int(perDay);
            const int count = std::min(4, base + (c.chance(perDay - base) ? 1 : 0));
            int minute = 8 * 60 + c.between(0, 60);
            for (int i = 0; i < count && written < kEntries; ++i) {
                const Assignment *a = active.at(c.between(0, int(active.size()) - 1));
                const Element &e = a->elements->at(c.between(0, int(a->elements->size()) - 1));
                const int length = c.between(30, 180);
                run(insert, {emp, a->project, day, e.module, e.component, e.phase, e.task, hhmm(minute),
                             hhmm(minute + length), qRound(length * 100 / 60.0) / 100.0});
                minute += length + c.between(0, 20);
                ++written;
            }
        }
    }
    c.log << "  " << written << " time entries\n";
}

} // namespace

ORVANE_GENERATOR(410, "time sheets", generate);

} // namespace orvane::gen

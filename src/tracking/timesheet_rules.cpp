/*
 * Time sheet rules that need no database: converting "HH:mm" texts to minutes and hours, ordering
 * the day's rows, finding adjacent overlaps, checking the lock date and checking one entry before
 * it is added.
 */
#include "tracking/timesheet_rules.h"

#include "core/conventions.h"

#include <algorithm>

namespace orvane {

int minutesOf(const QString &hhmm)
{
    // Only the first five characters are parsed, so "09:30:00" reads as 09:30, which is 570
    // minutes. A blank or unreadable time reads as 0.
    const QTime t = QTime::fromString(hhmm.left(5), QStringLiteral("HH:mm"));
    return t.isValid() ? t.hour() * 60 + t.minute() : 0;
}

double entryDuration(const QString &from, const QString &to)
{
    // 09:00 to 09:10 gives 10 / 60 = 0.1666..., kept as 0.17. A To Time before From Time gives a
    // negative duration.
    return roundHalfEven((minutesOf(to) - minutesOf(from)) / 60.0, 2);
}

QString durationText(double hours) { return numberText(hours); }

float dayTotal(const QList<TimeEntry> &entries)
{
    float total = 0.0f;
    for (const TimeEntry &e : entries)
        total += static_cast<float>(entryDuration(e.from, e.to));
    return total;
}

QString timeText(const QTime &time) { return time.toString(QStringLiteral("HH:mm")); }

void sortByFromTime(QList<TimeEntry> &entries)
{
    // Comparing the texts orders the times correctly because they are zero-padded "HH:mm".
    std::stable_sort(entries.begin(), entries.end(),
                     [](const TimeEntry &a, const TimeEntry &b) { return a.from < b.from; });
}

QList<std::pair<int, int>> overlappingRows(const QList<TimeEntry> &entries)
{
    QList<std::pair<int, int>> pairs;
    for (int i = 0; i + 1 < entries.size(); ++i) {
        const TimeEntry &next = entries.at(i + 1);
        // A blank next From Time is skipped. Rows i and i+1 become the pair (i+1, i+2) in 1-based
        // numbering.
        if (!next.from.trimmed().isEmpty() && entries.at(i).to > next.from)
            pairs.append({i + 1, i + 2});
    }
    return pairs;
}

QString overlapMessage(const QList<std::pair<int, int>> &pairs)
{
    QStringList lines;
    for (const auto &[first, second] : pairs)
        lines.append(QStringLiteral("Times are overlapping in rows :%1 and %2").arg(first).arg(second));
    return lines.join(u'\n');
}

bool isFrozen(const QDate &day, const std::optional<QDate> &lockDate)
{
    // A lock date that is present but invalid freezes nothing.
    return lockDate && lockDate->isValid() && day <= *lockDate;
}

std::optional<EntryProblem> entryProblem(const TimeEntry &entry)
{
    const struct {
        const QString &value;
        const char *message;
        const char *focus;
    } choices[] = {{entry.projectName, "Project Name is blank", "cmbprojectname"},
                   {entry.module, "Module Name is blank", "cmb_module"},
                   {entry.component, "Component Name is blank", "cmb_component"},
                   {entry.phase, "Phase Name is blank", "cmbactivitytm"},
                   {entry.task, "Task Name is blank", "cmb_task"}};
    // The first blank choice in list order wins, so only one message comes back at a time.
    for (const auto &c : choices) {
        if (c.value.trimmed().isEmpty())
            return EntryProblem{QString::fromLatin1(c.message), QString::fromLatin1(c.focus)};
    }
    // Blank and unreadable times both read 0, so an entry with neither time also fails here.
    if (minutesOf(entry.to) <= minutesOf(entry.from))
        return EntryProblem{QStringLiteral("To Time should be greater than From Time"),
                            QStringLiteral("dt_totime")};
    return std::nullopt;
}

} // namespace orvane

/*
 * Turns the phase plan into the 54-row detailed schedule: a kick-off row copied from the plan, two
 * chains of tasks placed back to back, three closing tasks that all start the day after the
 * programmers' chain ends, and a close-out row placed after the later finish. Every task but
 * kick-off and close-out lasts its percentage of the requirements phase's duration, not of its own
 * phase's.
 */
#include "planning/detailedschedule.h"

#include "core/conventions.h"

#include <algorithm>

namespace orvane {

namespace {

constexpr int kLastAnalystTask = 28;    // tasks 2 to 28 follow one another
constexpr int kLastProgrammerTask = 50; // tasks 29 to 50 follow one another
constexpr int kLastClosingTask = 53;    // tasks 51 to 53 run side by side

int shareOf(int requirementsDays, double percentage)
{
    // Example: 20 requirements days at 15 percent gives 20 * 15 / 100 = 3 days.
    return static_cast<int>(toWholeNumber(requirementsDays * percentage / 100.0));
}

} // namespace

QList<DetailedTask> buildDetailedSchedule(const QList<ScheduleTask> &tasks, const PhasePlan &plan,
                                          const QString &analysts, const QString &programmers,
                                          const HolidayCalendar &calendar)
{
    QList<DetailedTask> rows;
    // Rows are found by position, so any other count would read the wrong rows; an empty list is
    // returned instead.
    if (tasks.size() != kScheduleTasks)
        return rows;
    rows.reserve(kScheduleTasks);
    const int requirementsDays = plan[Requirements].duration;
    const QString analystsText = QStringLiteral("Analysts -") + analysts.trimmed();
    const QString programmersText = QStringLiteral("Programmers -") + programmers.trimmed();

    const PlannedPhase &kickOff = plan[KickOff];
    rows.append({tasks[0].name, kickOff.duration, kickOff.start, kickOff.end, QString(), QString()});

    // A chain of tasks, each starting the day after the one before ends.
    const auto chain = [&](int first, int last, QDate day, const QString &resources) {
        for (int n = first; n <= last; ++n) {
            // Task n sits at index n - 1, so index 0 is kick-off and index 1 opens the analysts'
            // chain.
            const int duration = shareOf(requirementsDays, tasks[n - 1].percentage);
            const Span span = placeSpan(day, duration, calendar, StartOnHoliday::Stays);
            rows.append({tasks[n - 1].name, duration, span.start, span.end, QString::number(n - 1), resources});
            day = span.end.addDays(1);
        }
    };
    // The analysts' chain starts on the requirements phase's start and the programmers' chain on
    // the design phase's start, so neither chain's start depends on where the other one ends.
    chain(2, kLastAnalystTask, plan[Requirements].start, analystsText);
    chain(kLastAnalystTask + 1, kLastProgrammerTask, plan[Design].start, programmersText);

    const QDate afterChain = rows.last().end.addDays(1);
    QDate latestEnd = rows.last().end;
    for (int n = kLastProgrammerTask + 1; n <= kLastClosingTask; ++n) {
        const int duration = shareOf(requirementsDays, tasks[n - 1].percentage);
        const Span span = placeSpan(afterChain, duration, calendar, StartOnHoliday::Stays);
        rows.append({tasks[n - 1].name, duration, span.start, span.end, QString::number(n - 5), analystsText});
    }
    // Close-out waits for the later of task 50 and task 53.
    latestEnd = std::max(latestEnd, rows.last().end);
    const PlannedPhase &closeOut = plan[CloseOut];
    const Span span = placeSpan(latestEnd.addDays(1), closeOut.duration, calendar, StartOnHoliday::Stays);
    rows.append({tasks[kScheduleTasks - 1].name, closeOut.duration, span.start, span.end,
                 QStringLiteral("50, 53"), QString()});
    return rows;
}

} // namespace orvane

/*
 * Holds the phase tables and the arithmetic of the high-level schedule: the default person-day
 * split, durations from staffing, and placement on working days. computePlan walks the phases in
 * order. For each one, phaseDuration gives the days and an earlier phase's end gives the earliest
 * start. placeSpan then moves that span onto working days using the holiday calendar.
 */
#include "planning/scheduleplan.h"

#include "core/conventions.h"

#include <algorithm>
#include <numeric>

namespace orvane {

const QStringList &phaseNames()
{
    // Index order must match SchedulePhase and phaseColumns.
    static const QStringList names = {
        QStringLiteral("Project Kick Off"), QStringLiteral("Requirements Analysis"),
        QStringLiteral("System Design"), QStringLiteral("Construction"),
        QStringLiteral("Integration & System Testing"), QStringLiteral("Documentation"),
        QStringLiteral("User Training"), QStringLiteral("Project Close Out")};
    return names;
}

const QStringList &phaseColumns()
{
    static const QStringList columns = {
        QStringLiteral("fqv_zv_kickoff"), QStringLiteral("fqv_zv_reqs"), QStringLiteral("fqv_zv_design"),
        QStringLiteral("fqv_zv_const"),   QStringLiteral("fqv_zv_test"), QStringLiteral("fqv_zv_docs"),
        QStringLiteral("fqv_zv_trg"),     QStringLiteral("fqv_zv_close")};
    return columns;
}

// Exact match only; an unknown name gives -1.
int phaseOf(const QString &name) { return phaseNames().indexOf(name); }

PhaseEfforts defaultSplit(double estimate)
{
    // The five shares add up to the whole estimate; 100 splits as 3, 15, 25, 35, 20, 5, 5, 5.
    const double e = estimate > 0 ? estimate : 0.0;
    return {3.0,
            roundHalfEven(e * 0.15),
            roundHalfEven(e * 0.25),
            roundHalfEven(e * 0.35),
            roundHalfEven(e * 0.20),
            roundHalfEven(e * 0.05),
            5.0,
            5.0};
}

int phaseDuration(double personDays, double people)
{
    // No people means one person-day per day; 25 person-days with 2 analysts gives 12.5 before
    // toWholeNumber.
    const double days = people != 0 ? personDays / people : personDays;
    return static_cast<int>(toWholeNumber(days));
}

long long totalPersonDays(const PhaseEfforts &efforts)
{
    return toWholeNumber(std::accumulate(efforts.begin(), efforts.end(), 0.0));
}

Span placeSpan(const QDate &firstDay, int duration, const HolidayCalendar &calendar,
               StartOnHoliday holidayStart)
{
    Span s{firstDay, firstDay};
    shift_off_weekend(s.start);
    if (holidayStart == StartOnHoliday::MovesPast)
        extend_for_holidays(calendar, s.start, s.start);
    // The end counts the start day itself: a duration of 1 ends on the start day.
    s.end = s.start.addDays(duration - 1);
    extend_for_weekends(s.start, s.end);
    extend_for_holidays(calendar, s.start, s.end);
    return s;
}

PhasePlan computePlan(const PhaseEfforts &efforts, double analysts, double programmers,
                      const QDate &projectStart, const HolidayCalendar &calendar)
{
    PhasePlan plan;
    for (int p = 0; p < PhaseCount; ++p) {
        PlannedPhase &phase = plan[p];
        phase.name = phaseNames().at(p);
        phase.personDays = efforts[p];
        // Analysts set the pace of requirements and design, programmers that of construction,
        // testing and documentation; the other phases take their person-days as days.
        switch (p) {
        case Requirements:
        case Design:
            phase.duration = phaseDuration(efforts[p], analysts);
            break;
        case Construction:
        case Testing:
        case Documentation:
            phase.duration = phaseDuration(efforts[p], programmers);
            break;
        default:
            phase.duration = phaseDuration(efforts[p], 0);
        }
        // Kick-off begins the day after the project start date.
        QDate after = projectStart;
        // Close-out falls to the default and follows training; documentation starts after
        // construction, so it runs alongside testing.
        switch (p) {
        case KickOff: break;
        case Documentation: after = plan[Construction].end; break;
        case Training: after = plan[Testing].end; break;
        default: after = plan[p - 1].end;
        }
        // Each phase may begin no earlier than the day after the end it waits for.
        const Span span = placeSpan(after.addDays(1), phase.duration, calendar, StartOnHoliday::MovesPast);
        phase.start = span.start;
        phase.end = span.end;
    }
    return plan;
}

} // namespace orvane

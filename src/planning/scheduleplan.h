#pragma once

#include "planning/workingdays.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace orvane {

// The eight phases of a project's high-level schedule, in their fixed order.
enum SchedulePhase {
    KickOff,
    Requirements,
    Design,
    Construction,
    Testing,
    Documentation,
    Training,
    CloseOut,
    PhaseCount
};

using PhaseEfforts = std::array<double, PhaseCount>;

// The phase names the schedule shows and the schedule columns that hold
// each phase's person-days, in phase order.
const QStringList &phaseNames();
const QStringList &phaseColumns();
// The phase of a name, or -1.
int phaseOf(const QString &name);

// Fixed 3 days for kick-off, 5 each for training and close-out, and shares of
// the estimate for the rest. A negative estimate is split as 0.
PhaseEfforts defaultSplit(double estimate);

// A phase's duration in whole days: its person-days divided by the people
// doing it, or the person-days themselves when there are none, to 0 decimals.
int phaseDuration(double personDays, double people);

// The sum of the person-days, to 0 decimals.
long long totalPersonDays(const PhaseEfforts &efforts);

struct PlannedPhase {
    QString name;
    double personDays = 0;
    int duration = 0;
    QDate start;
    QDate end;
};
using PhasePlan = std::array<PlannedPhase, PhaseCount>;

// A span begun on the given day: moved off a weekend and, when asked, past
// holidays; its end stretched over the weekends and holidays inside it.
struct Span {
    QDate start;
    QDate end;
};
enum class StartOnHoliday { MovesPast, Stays };
Span placeSpan(const QDate &firstDay, int duration, const HolidayCalendar &calendar,
               StartOnHoliday holidayStart);

// Chains the phases from the day after the project start date: each waits for
// the one before it, except documentation, which runs beside testing, and
// training, which waits for testing.
PhasePlan computePlan(const PhaseEfforts &efforts, double analysts, double programmers,
                      const QDate &projectStart, const HolidayCalendar &calendar);

} // namespace orvane

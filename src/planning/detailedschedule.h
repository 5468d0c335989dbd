#pragma once

#include "planning/scheduleplan.h"

#include <QDate>
#include <QList>
#include <QString>

namespace orvane {

// One row of tqvzv_sched_master: a task and its duration as a percentage of
// the requirements phase's duration.
struct ScheduleTask {
    QString name;
    double percentage = 0;
};

// The task list holds exactly this many rows; their positions decide their
// roles (kick-off, analysts' chain, programmers' chain, analysts' closing
// tasks side by side, close-out).
inline constexpr int kScheduleTasks = 54;

struct DetailedTask {
    QString activity;
    int duration = 0;
    QDate start;
    QDate end;
    QString predecessor; // a task number, "50, 53" or empty
    QString resources;
};

// Breaks the phase plan into the 54 tasks of the task list. A task's start is
// moved off weekends but not off holidays; a holiday on it lengthens the task
// instead. The task list must hold kScheduleTasks rows.
QList<DetailedTask> buildDetailedSchedule(const QList<ScheduleTask> &tasks, const PhasePlan &plan,
                                          const QString &analysts, const QString &programmers,
                                          const HolidayCalendar &calendar);

} // namespace orvane

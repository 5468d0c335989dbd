#pragma once

#include "data/dberror.h"
#include "planning/detailedschedule.h"
#include "planning/scheduleplan.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <array>
#include <optional>

namespace orvane {

// The statements of the holiday calendar and the schedule window.

// tqvzv_holidays, in the order the database returns it.
DbResult<QList<QDate>> readHolidays(const QSqlDatabase &db);
DbStatus addHoliday(const QSqlDatabase &db, const QDate &day);
// Deletes every row of that date; the number of rows deleted.
DbResult<int> deleteHoliday(const QSqlDatabase &db, const QDate &day);

// The project of the id chosen.
struct ScheduledProject {
    bool found = false;
    QString id;
    QVariant estimate; // fqv_zv_estime, null when empty
};
DbResult<ScheduledProject> scheduledProject(const QSqlDatabase &db, const QVariant &id);

// A project's schedule row; empty columns are empty optionals.
struct StoredSchedule {
    bool found = false;
    QDate start;
    std::optional<double> analysts;
    std::optional<double> programmers;
    std::array<std::optional<double>, PhaseCount> efforts;
};
DbResult<StoredSchedule> readSchedule(const QSqlDatabase &db, const QString &projectId);

// Adds the project's row when it has none and writes the eight person-days.
DbStatus saveEfforts(const QSqlDatabase &db, const QString &projectId, const PhaseEfforts &efforts);

// Writes the whole schedule into the project's existing row; a project
// without a row is left alone.
struct ScheduleFigures {
    QDate start;
    PhaseEfforts efforts{};
    double analysts = 0;
    double programmers = 0;
    long long total = 0;
};
DbStatus saveSchedule(const QSqlDatabase &db, const QString &projectId, const ScheduleFigures &figures);

// tqvzv_sched_master in task order.
DbResult<QList<ScheduleTask>> readScheduleTasks(const QSqlDatabase &db);

} // namespace orvane

#pragma once

#include "data/dberror.h"
#include "tracking/timesheet_rules.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvane {

// The date up to which time sheets are locked; none when the lock table is
// empty.
DbResult<std::optional<QDate>> timesheetLockDate(const QSqlDatabase &db);

// The distinct modules and component names of a project's work elements,
// each list in alphabetical order.
DbResult<QStringList> workElementModules(const QSqlDatabase &db, const QString &projectId);
DbResult<QStringList> workElementComponents(const QSqlDatabase &db, const QString &projectId);

// The stored entries of one employee and day, sorted by From Time; a project
// id without a project row shows the id as the name.
DbResult<QList<TimeEntry>> timesheetDay(const QSqlDatabase &db, int empid, const QDate &date);

// Replaces the stored entries of the day by the given rows, all or nothing.
// The lock date is read again inside the transaction: a day on or before it
// is left alone and Frozen returned.
enum class DaySave { Saved, Frozen };
DbResult<DaySave> saveTimesheetDay(const QSqlDatabase &db, int empid, const QDate &date,
                                   const QList<TimeEntry> &entries);

} // namespace orvane

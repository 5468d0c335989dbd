#pragma once

#include "data/dberror.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace orvane::selector {

// The lists and lookups of the report windows' selectors, each one statement.

// Every project name, in table order.
DbResult<QStringList> projectNames(const QSqlDatabase &db);
// Every employee name, in table order.
DbResult<QStringList> employeeNames(const QSqlDatabase &db);
// One name per allocation row of the project (de-allocated employees too),
// in allocation order; an id without an employee row is left out.
DbResult<QStringList> allocatedEmployeeNames(const QSqlDatabase &db, const QString &projectId);
// The distinct non-null attributes of the work elements in text order;
// without the blank ones when asked.
DbResult<QStringList> workElementAttributes(const QSqlDatabase &db, bool leaveOutBlank);
// The distinct phases of the time entries in text order.
DbResult<QStringList> timesheetPhases(const QSqlDatabase &db);

// The id of the first project (employee) of that name; a null value when
// there is none.
DbResult<QVariant> projectIdByName(const QSqlDatabase &db, const QString &name);
DbResult<QVariant> employeeIdByName(const QSqlDatabase &db, const QString &name);

} // namespace orvane::selector

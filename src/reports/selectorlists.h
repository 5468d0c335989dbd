#pragma once

#include "data/dberror.h"
#include "data/listentry.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace orvane::selector {

// The lists and lookups of the report windows' selectors, each one statement.

// Every employee with its id, in table order.
DbResult<ListEntries> employees(const QSqlDatabase &db);
// One entry per allocation row of the project (de-allocated employees too),
// in allocation order; an id without an employee row is left out.
DbResult<ListEntries> allocatedEmployees(const QSqlDatabase &db, const QString &projectId);
// Whether an employee has this id.
DbResult<bool> employeeExists(const QSqlDatabase &db, const QVariant &empid);
// The distinct non-null attributes of the work elements in text order;
// without the blank ones when asked.
DbResult<QStringList> workElementAttributes(const QSqlDatabase &db, bool leaveOutBlank);
// The distinct phases of the time entries in text order.
DbResult<QStringList> timesheetPhases(const QSqlDatabase &db);

} // namespace orvane::selector

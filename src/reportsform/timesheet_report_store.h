#pragma once

#include "data/dberror.h"
#include "data/listentry.h"

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvane::timesheetreport {

// The statements of the time-sheet and estimate report tabs. Each returns the
// data layer's outcome; the window reports a failure once.

// The company name the reports print; none before it is entered.
DbResult<std::optional<QString>> companyName(const QSqlDatabase &db);
// Every project as name and id.
DbResult<QList<QPair<QString, QString>>> projects(const QSqlDatabase &db);
// The employees allocated to the project, each once with its id.
DbResult<ListEntries> allocatedEmployees(const QSqlDatabase &db, const QString &projectId);

// What the productivity and quality tabs offer to choose from.
struct ChoiceLists {
    QStringList techniques;
    ListEntries projects;
    ListEntries employees;
    QStringList managers, phases, tasks, attributes;
};
DbResult<ChoiceLists> choiceLists(const QSqlDatabase &db);

} // namespace orvane::timesheetreport

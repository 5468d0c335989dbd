#pragma once

#include "data/dberror.h"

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
// The id of the first project of that name; empty when there is none.
DbResult<QString> projectId(const QSqlDatabase &db, const QString &projectName);
// The id of the first employee of that name; -1 when there is none.
DbResult<int> employeeId(const QSqlDatabase &db, const QString &ename);
// Names of the employees allocated to the project.
DbResult<QStringList> allocatedEmployees(const QSqlDatabase &db, const QString &projectId);
// Names of the projects estimated by the technique.
DbResult<QStringList> projectsOfTechnique(const QSqlDatabase &db, const QString &technique);

// What the productivity and quality tabs offer to choose from.
struct ChoiceLists {
    QStringList techniques, projects, managers, employees, phases, tasks, attributes;
};
DbResult<ChoiceLists> choiceLists(const QSqlDatabase &db);

} // namespace orvane::timesheetreport

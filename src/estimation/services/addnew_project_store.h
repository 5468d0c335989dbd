#pragma once

#include "data/dberror.h"
#include "data/listentry.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace orvane::estimatecopy {

// The reads of the estimate-copy window. Each returns the data layer's
// outcome; the window reports a failure once.

// Names of the employees of the group still in service, in the order entered.
DbResult<QStringList> employeesOfGroup(const QSqlDatabase &db, const QString &group);
// The employee's allocated projects without an estimate (none, 0 or empty),
// in the order allocated, each once, with their ids.
DbResult<ListEntries> projectsToEstimate(const QSqlDatabase &db, const QVariant &empid);
// Every project of the technique but the one given, by name.
DbResult<ListEntries> projectsOfTechnique(const QSqlDatabase &db, const QString &technique,
                                          const QVariant &exceptId);

// What the window shows of a project.
struct ProjectDetails {
    QString id, technique, type, leader, manager, groupLeader;
    QVariant start, end;
};
DbResult<std::optional<ProjectDetails>> projectDetails(const QSqlDatabase &db, const QVariant &id);

} // namespace orvane::estimatecopy

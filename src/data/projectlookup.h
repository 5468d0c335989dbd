#pragma once

#include "data/dberror.h"
#include "data/listentry.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

namespace orvane {

// Every project with its id, in the order stored.
DbResult<ListEntries> projectNames(const QSqlDatabase &db);

// The id as stored when a project has it; none when the project is gone.
DbResult<std::optional<QString>> projectIdOf(const QSqlDatabase &db, const QVariant &id);

// The id of the first project stored under this name; none when no project
// has it. Windows that pick a project by its name share this lookup.
DbResult<std::optional<QString>> projectIdByName(const QSqlDatabase &db, const QString &name);

// The figures the technique windows take from the project's row as stored:
// lines per day, person-days per function point, equivalent function points
// and the productivity unit.
struct ProjectFigures {
    QVariant productivity, perDaysFp, equivalentFp, prodType;
};
// None when no project has this id.
DbResult<std::optional<ProjectFigures>> projectFigures(const QSqlDatabase &db, const QString &projectId);
// Stores a technique's estimate on the project's row: person-days per
// function point, equivalent function points and the productivity unit.
DbStatus writeProjectFigures(const QSqlDatabase &db, const QString &purpose, const QString &projectId,
                             const QVariant &perDaysFp, const QVariant &equivalentFp, const QVariant &prodType);

} // namespace orvane

#pragma once

#include "data/dberror.h"
#include "data/listentry.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

namespace orvane {

// Reads a list's rows, each an id and a name, in the statement's order.
DbResult<ListEntries> readEntries(const QSqlDatabase &db, const QString &purpose, const QString &statement,
                                  const QVariantList &values = {});

// Every project with its id, in the order stored.
DbResult<ListEntries> projectNames(const QSqlDatabase &db);
// The projects estimated by the technique, with their ids, in the order stored.
DbResult<ListEntries> projectsOfTechnique(const QSqlDatabase &db, const QString &technique);

// The id as stored when a project has it; none when the project is gone.
DbResult<std::optional<QString>> projectIdOf(const QSqlDatabase &db, const QVariant &id);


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

#pragma once

#include "data/dberror.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class QComboBox;

namespace orvane {

// The key fields of a project as the tracking windows need them.
struct ProjectKey {
    QString id;
    QString type;
    QString technique;
};

// The project row of this id; no value when none.
QString projectStatement();
DbResult<std::optional<ProjectKey>> projectById(const QSqlDatabase &db, const QVariant &id);

// Where an estimation technique counts its modules; none for a technique
// without module table (COCOMO-I among them).
struct ModuleSource {
    QString table;
    QString projectColumn;
    QString moduleColumn;
};
std::optional<ModuleSource> estimateModuleSource(const QString &technique);

// The statements behind projectModules, the project id bound to their one
// placeholder.
QString estimateModuleStatement(const ModuleSource &source);
QString workElementModuleStatement();
// The distinct modules the project's estimate counted (nulls left out), then
// the distinct work-element modules that no entry equals exactly yet.
DbResult<QStringList> projectModules(const QSqlDatabase &db, const QString &projectId,
                                     const QString &technique);

inline const QString kProjectNotFound =
    QStringLiteral("Allocation Data integrity affected. contact Administrator");

// The pick of a project in a window: finds the project by its id (an id
// without a row shows the integrity message and keeps *project as it was), then
// empties the box and fills it with the project's modules, selecting none. A failed
// statement is returned for the window to report.
DbStatus fill_project_module_list(const QSqlDatabase &db, const QVariant &projectId, QComboBox *box,
                                  ProjectKey *project);

} // namespace orvane

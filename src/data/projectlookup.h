#pragma once

#include "data/dberror.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace orvane {

// The id of the first project stored under this name; none when no project
// has it. Windows that pick a project by its name share this lookup.
DbResult<std::optional<QString>> projectIdByName(const QSqlDatabase &db, const QString &name);

} // namespace orvane

#pragma once

#include <QSqlDatabase>
#include <QString>

namespace orvane {

// Opens an existing SQLite file read-write under a fresh connection name;
// a missing file is not created. Returns false with the driver's text.
bool openExistingDatabase(const QString &connectionName, const QString &path,
                          QString *error = nullptr);
QString newConnectionName(const QString &prefix);

} // namespace orvane

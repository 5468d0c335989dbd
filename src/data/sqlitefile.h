#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace orvane {

// Opens an existing SQLite file read-write under a fresh connection name;
// a missing file is not created, and a file that is not a database is
// refused. Returns false with what is wrong ("the file does not exist", the
// database's own text).
bool openExistingDatabase(const QString &connectionName, const QString &path,
                          QString *error = nullptr);
QString newConnectionName(const QString &prefix);

// Settles the SQLite library's own settings; called first thing in main(),
// before any connection is opened.
void configureSqliteLibrary();

// What every connection the program opens sets on its file (the same on a
// benchmark's own connections, to compare like with like).
QStringList connectionPragmas();

// The one message for a database the program cannot open: the file and what
// is wrong with it. which: "main" or "report".
QString databaseFailureText(const QString &which, const QString &path, const QString &error);

} // namespace orvane

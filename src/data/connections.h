#pragma once

#include "data/dberror.h"

#include <QSqlDatabase>
#include <QString>

namespace orvane {

// The two database files of the program folder.
enum class DatabaseFile { Main, Report };

QString databaseFileName(DatabaseFile file); // "orvane.db", "orvreps.db"
QString databasePath(DatabaseFile file);     // in the program folder

// A hold on the program's connection to one database file.
//
// The data layer keeps one connection per database file and thread; every
// handle of that file on that thread shares it. Opening a handle takes a hold
// (the first hold opens the connection), closing it lets go (the last one
// closes the connection), so "open on load, close on unload" keeps its meaning
// per window while no window's open read can hold a lock against another
// window's write: there is only one connection.
//
// The files run in WAL mode. Within the program the shared connection already
// rules out lock waits; WAL covers the rest: a reader on another thread (a
// report built in the background) or in another process (a second program
// instance, orvane-gen, a benchmark) never blocks the writer and is never
// blocked by it, where the rollback journal would make the writer wait for
// every open read to finish.
class DatabaseHandle {
public:
    explicit DatabaseHandle(DatabaseFile file);
    virtual ~DatabaseHandle();
    DatabaseHandle(const DatabaseHandle &) = delete;
    DatabaseHandle &operator=(const DatabaseHandle &) = delete;

    // Takes a hold on the connection of the file in the program folder (an
    // open handle lets go first, so this reopens). A missing file is not
    // created.
    DbStatus open();
    void close();
    bool isOpen() const { return !m_key.isEmpty(); }

    // The shared connection while the handle is open; otherwise a connection
    // that is never opened, so statements on it fail instead of reaching
    // another window's database.
    QSqlDatabase database() const;
    DatabaseFile file() const { return m_file; }

private:
    DatabaseFile m_file;
    QString m_key;         // the shared connection's name while open
    QString m_closedName;  // the never-opened stand-in
};

// Takes and lets go of a hold on the shared connection to a database file at
// a path, for code outside the program folder (tools, tests). The connection
// name to use with QSqlDatabase::database() is returned in the result.
DbResult<QString> holdConnection(const QString &path);
void releaseConnection(const QString &name);

} // namespace orvane

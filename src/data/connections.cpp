/*
 * Keeps one reference-counted SQLite connection per database file and thread in a process-wide
 * registry guarded by a mutex. holdConnection opens the connection on the first hold and only
 * counts later holds. releaseConnection counts down and, at zero, drops the kept statements,
 * closes the connection and removes it. DatabaseHandle wraps a single hold: open lets go of any
 * current hold before taking a new one, close lets go, and database() falls back to an unopened
 * connection registered under a unique name when the handle is built.
 */
#include "data/connections.h"

#include "core/programfolder.h"
#include "data/sql.h"
#include "data/sqlitefile.h"

#include <QHash>
#include <QMutex>
#include <QSqlError>
#include <QThread>

namespace orvane {

QString databaseFileName(DatabaseFile file)
{
    return file == DatabaseFile::Main ? QStringLiteral("orvane.db") : QStringLiteral("orvreps.db");
}

QString databasePath(DatabaseFile file) { return ProgramFolder::file(databaseFileName(file)); }

namespace {
struct Registry {
    QMutex mutex;
    QHash<QString, int> holds; // connection name -> holders
};

// Never destroyed: handles held by static objects let go during exit,
// after function-local statics would be gone.
Registry &registry()
{
    static Registry *r = new Registry;
    return *r;
}

// A connection belongs to the thread that opened it (a rule of QtSql), so
// the name carries the thread as well as the file.
QString sharedName(const QString &path)
{
    // The thread id is written in hex, so thread 0x1a2b and path /p/orvane.db give
    // "shared:1a2b:/p/orvane.db".
    return QStringLiteral("shared:%1:%2")
        .arg(quintptr(QThread::currentThreadId()), 0, 16)
        .arg(path);
}
} // namespace

DbResult<QString> holdConnection(const QString &path)
{
    const QString name = sharedName(path);
    Registry &r = registry();
    // The lock covers the lookup, the open and the insert, so the count and the registered
    // connection always change together.
    QMutexLocker lock(&r.mutex);
    auto it = r.holds.find(name);
    if (it != r.holds.end()) {
        ++*it;
        return name;
    }
    QString error;
    if (!openExistingDatabase(name, path, &error)) {
        // Removes whatever the failed attempt left registered under the name, so the next hold
        // starts afresh.
        QSqlDatabase::removeDatabase(name);
        return DbError{QStringLiteral("open %1").arg(path), error};
    }
    r.holds.insert(name, 1);
    return name;
}

void releaseConnection(const QString &name)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    auto it = r.holds.find(name);
    if (it == r.holds.end())
        return;
    // Only the release that brings the count to zero reaches the teardown; a name that was never
    // held, or was already fully released, is ignored.
    if (--*it > 0)
        return;
    r.holds.erase(it);
    sql::dropKeptStatements(name);
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

DatabaseHandle::DatabaseHandle(DatabaseFile file)
    : m_file(file), m_closedName(newConnectionName(QStringLiteral("closed")))
{
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_closedName);
}

DatabaseHandle::~DatabaseHandle()
{
    close();
    QSqlDatabase::removeDatabase(m_closedName);
}

DbStatus DatabaseHandle::open()
{
    // Letting go first means a reopen never counts one handle twice.
    close();
    const DbResult<QString> name = holdConnection(databasePath(m_file));
    if (!name)
        return name;
    m_key = *name;
    return {};
}

void DatabaseHandle::close()
{
    if (m_key.isEmpty())
        return;
    releaseConnection(m_key);
    m_key.clear();
}

QSqlDatabase DatabaseHandle::database() const
{
    return QSqlDatabase::database(m_key.isEmpty() ? m_closedName : m_key, false);
}

} // namespace orvane

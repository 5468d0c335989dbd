#include "data/sqlitefile.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <sqlite3.h>

namespace orvane {

QString newConnectionName(const QString &prefix)
{
    static QAtomicInt counter;
    return prefix + u'-' + QString::number(counter.fetchAndAddRelaxed(1) + 1);
}

QString databaseFailureText(const QString &which, const QString &path, const QString &error)
{
    return QStringLiteral("The %1 database cannot be opened: %2\n%3")
        .arg(which, QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), error);
}

bool openExistingDatabase(const QString &connectionName, const QString &path, QString *error)
{
    QSqlDatabase db = QSqlDatabase::contains(connectionName)
                          ? QSqlDatabase::database(connectionName, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    if (db.isOpen())
        db.close();
    if (!QFileInfo::exists(path)) {
        if (error)
            *error = QStringLiteral("the file does not exist");
        return false;
    }
    // mode=rw: never create a missing file on the fly.
    const QString uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())
                            .toString(QUrl::FullyEncoded) + QStringLiteral("?mode=rw");
    db.setDatabaseName(uri);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    // SQLite opens any file lazily; the first read tells a damaged file.
    {
        QSqlQuery probe(db);
        if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
            if (error)
                *error = probe.lastError().databaseText();
            probe.finish();
            db.close();
            return false;
        }
    }
    QSqlQuery pragma(db);
    for (const QString &p : connectionPragmas())
        pragma.exec(p);
    return true;
}

void configureSqliteLibrary()
{
    // The library's count of its memory in use takes a lock on every
    // allocation, of which a report over hundreds of thousands of rows makes
    // millions; nothing here reads the count.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
}

QStringList connectionPragmas()
{
    return {QStringLiteral("PRAGMA foreign_keys = ON"),
            // Why WAL: see data/connections.h. Kept in the file once set; a
            // file that cannot switch (read-only folder) stays as it is.
            QStringLiteral("PRAGMA journal_mode = WAL"),
            // The organisation-wide figures read indexes of tens of
            // megabytes: read in place from the file's mapping rather than
            // copied through a page cache of 2 MB, page by page, on every
            // read. The whole file of a large organisation is mapped (2 GB
            // is the library's own limit).
            QStringLiteral("PRAGMA mmap_size = 2147418112")};
}

} // namespace orvane

#include "data/databasesetup.h"

#include "app/core/passwords.h"
#include "data/sqlitefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace orvane {

QStringList DatabaseSetup::statements(const QString &script)
{
    QStringList result;
    QString current;
    QChar quote;
    for (int i = 0; i < script.size(); ++i) {
        const QChar c = script.at(i);
        if (!quote.isNull()) {
            current.append(c);
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'-' && i + 1 < script.size() && script.at(i + 1) == u'-') {
            while (i < script.size() && script.at(i) != u'\n')
                ++i;
            current.append(u'\n');
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            current.append(c);
        } else if (c == u';') {
            if (!current.trimmed().isEmpty())
                result.append(current.trimmed());
            current.clear();
        } else {
            current.append(c);
        }
    }
    if (!current.trimmed().isEmpty())
        result.append(current.trimmed());
    return result;
}

namespace {

QStringList scriptsOf(const QString &which)
{
    QDir dir(QStringLiteral(":/db/") + which);
    QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (QString &f : files)
        f = dir.filePath(f);
    return files;
}

bool runScripts(QSqlDatabase &db, const QStringList &files, QString *error)
{
    for (const QString &path : files) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("Cannot read %1").arg(path);
            return false;
        }
        const QStringList stmts = DatabaseSetup::statements(QString::fromUtf8(f.readAll()));
        for (const QString &sql : stmts) {
            QSqlQuery q(db);
            if (!q.exec(sql)) {
                *error = QStringLiteral("%1: %2\n%3").arg(path, q.lastError().text(), sql);
                return false;
            }
        }
    }
    return true;
}

// Top-level comma split of a CREATE TABLE body.
QStringList columnDefinitions(const QString &createSql)
{
    const int open = createSql.indexOf(u'(');
    const int close = createSql.lastIndexOf(u')');
    QStringList defs;
    if (open < 0 || close <= open)
        return defs;
    int depth = 0;
    QString current;
    for (int i = open + 1; i < close; ++i) {
        const QChar c = createSql.at(i);
        if (c == u'(')
            ++depth;
        else if (c == u')')
            --depth;
        if (c == u',' && depth == 0) {
            defs.append(current.trimmed());
            current.clear();
        } else {
            current.append(c);
        }
    }
    if (!current.trimmed().isEmpty())
        defs.append(current.trimmed());
    return defs;
}

QSet<QString> existingColumns(QSqlDatabase &db, const QString &table)
{
    QSet<QString> cols;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    q.addBindValue(table);
    if (q.exec())
        while (q.next())
            cols.insert(q.value(0).toString().toLower());
    return cols;
}

// Adds to existing tables the columns that the shipped schema has since gained.
bool addMissingColumns(QSqlDatabase &reference, QSqlDatabase &db, QString *error)
{
    QSqlQuery tables(reference);
    if (!tables.exec(QStringLiteral(
            "SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'")))
        return true;
    while (tables.next()) {
        const QString table = tables.value(0).toString();
        const QSet<QString> have = existingColumns(db, table);
        if (have.isEmpty())
            continue; // the scripts create it
        for (const QString &def : columnDefinitions(tables.value(1).toString())) {
            const QString first = def.section(u' ', 0, 0, QString::SectionSkipEmpty);
            const QString upper = first.toUpper();
            if (upper == QLatin1String("PRIMARY") || upper == QLatin1String("UNIQUE")
                || upper == QLatin1String("CHECK") || upper == QLatin1String("FOREIGN")
                || upper == QLatin1String("CONSTRAINT"))
                continue;
            QString name = first;
            name.remove(u'"');
            if (have.contains(name.toLower()))
                continue;
            QString addDef = def;
            addDef.remove(QStringLiteral(" PRIMARY KEY"), Qt::CaseInsensitive);
            addDef.remove(QStringLiteral(" UNIQUE"), Qt::CaseInsensitive);
            QSqlQuery alter(db);
            if (!alter.exec(QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN %2").arg(table, addDef))) {
                *error = alter.lastError().text();
                return false;
            }
        }
    }
    return true;
}

bool ensureOne(const QString &path, const QString &which, QString *error)
{
    const QStringList scripts = scriptsOf(which);
    const QString refName = newConnectionName(QStringLiteral("setup-ref"));
    const QString dbName = newConnectionName(QStringLiteral("setup"));
    // A new file is built under a temporary name and takes its own name only
    // when complete: a set-up that fails leaves no half-made database.
    const bool fresh = !QFileInfo::exists(path);
    const QString building = fresh ? path + QStringLiteral(".new") : path;
    if (fresh)
        QFile::remove(building);
    bool ok = true;
    {
        QSqlDatabase reference = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), refName);
        reference.setDatabaseName(QStringLiteral(":memory:"));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), dbName);
        db.setDatabaseName(building);
        if (!reference.open() || !db.open()) {
            *error = QStringLiteral("Cannot create %1: %2").arg(path, db.lastError().text());
            ok = false;
        } else {
            ok = runScripts(reference, scripts, error);
            if (ok) {
                db.transaction();
                ok = addMissingColumns(reference, db, error) && runScripts(db, scripts, error);
                if (ok)
                    ok = db.commit();
                else
                    db.rollback();
            }
        }
        reference.close();
        db.close();
    }
    QSqlDatabase::removeDatabase(refName);
    QSqlDatabase::removeDatabase(dbName);
    if (fresh) {
        if (ok && !QFile::rename(building, path)) {
            *error = QStringLiteral("Cannot create %1").arg(path);
            ok = false;
        }
        if (!ok)
            QFile::remove(building);
    }
    return ok;
}

} // namespace

bool DatabaseSetup::ensure(const QString &folder, QString *error)
{
    QString dummy;
    QString &err = error ? *error : dummy;
    if (!QDir().mkpath(folder)) {
        err = QStringLiteral("Cannot create the folder %1").arg(folder);
        return false;
    }
    return ensureOne(QDir(folder).filePath(QStringLiteral("orvane.db")), QStringLiteral("main"), &err)
           && ensureOne(QDir(folder).filePath(QStringLiteral("orvreps.db")),
                        QStringLiteral("report"), &err);
}

bool DatabaseSetup::hasAdministrator(const QString &folder)
{
    const QString name = newConnectionName(QStringLiteral("setup-admin"));
    bool has = false;
    {
        // Asking never creates a missing file.
        if (openExistingDatabase(name, QDir(folder).filePath(QStringLiteral("orvane.db")))) {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            QSqlQuery q(db);
            has = q.exec(QStringLiteral("SELECT 1 FROM emptable WHERE empid = 1")) && q.next();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return has;
}

bool DatabaseSetup::createAdministrator(const QString &folder, const QString &password,
                                        QString *error)
{
    QString dummy;
    QString &err = error ? *error : dummy;
    if (hasAdministrator(folder))
        return false;
    if (const QString problem = passwordLengthProblem(password); !problem.isEmpty()) {
        err = problem;
        return false;
    }
    const QString name = newConnectionName(QStringLiteral("setup-admin"));
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QDir(folder).filePath(QStringLiteral("orvane.db")));
        if (db.open()) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral(
                "INSERT INTO emptable (empid, ename, userid, password, empgroup, designation, "
                "location, status, cname) VALUES (1, ?, ?, ?, ?, ?, ?, 'A', 'Default')"));
            q.addBindValue(QStringLiteral("velmor"));
            q.addBindValue(QStringLiteral("Velmor"));
            q.addBindValue(hashPassword(password));
            q.addBindValue(QStringLiteral("Administrator"));
            q.addBindValue(QStringLiteral("Administrator"));
            q.addBindValue(QString());
            ok = q.exec();
            if (!ok)
                err = q.lastError().text();
            db.close();
        } else {
            err = db.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

} // namespace orvane

/*
 * Builds and upgrades the program's two SQLite files from numbered SQL scripts in the resources.
 * migrate does the core work: it checks the numbering, refuses files newer than the program, adds
 * missing columns to unversioned legacy files, reads or rebuilds the schema_scripts record, and
 * runs each unrun script in its own transaction. ensure and upgrade reach migrate through a
 * private connection per call; ensure builds new files under a temporary name, and upgrade keeps a
 * VACUUM INTO copy first. check opens a file read-only and classifies it without writing.
 */
#include "data/databasesetup.h"

#include "core/passwords.h"
#include "data/sqlitefile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <sqlite3.h>
#include <utility>

namespace orvane {

// Walks the text one character at a time. Inside a quote, characters are copied until the same
// quote closes it. A -- comment is dropped up to its newline. A semicolon ends a statement only
// when sqlite3_complete accepts the text so far; that semicolon is not kept, and empty pieces are
// skipped. Example: "a; ;b" yields "a" and "b".
QStringList DatabaseSetup::statements(const QString &script)
{
    QStringList result;
    QString current;
    QChar quote;
    for (int i = 0; i < script.size(); ++i) {
        const QChar c = script.at(i);
        // A doubled quote such as 'it''s' closes and reopens the quote, so its text is copied
        // whole.
        if (!quote.isNull()) {
            current.append(c);
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'-' && i + 1 < script.size() && script.at(i + 1) == u'-') {
            while (i < script.size() && script.at(i) != u'\n')
                ++i;
            // The newline takes the comment's place, so the words on either side stay apart.
            current.append(u'\n');
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            current.append(c);
        } else if (c == u';') {
            // A trigger's body holds semicolons of its own: the statement
            // ends at the first one that completes it.
            if (!sqlite3_complete((current + c).toUtf8().constData())) {
                current.append(c);
                continue;
            }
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

// Runs a script's statements in order on db and stops at the first failure, putting the file, the
// database text and the statement in *error. It opens no transaction of its own; the caller
// decides that.
bool runStatements(QSqlDatabase &db, const Migration &m, QString *error)
{
    QFile f(m.path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Cannot read %1").arg(m.path);
        return false;
    }
    const QStringList stmts = DatabaseSetup::statements(QString::fromUtf8(f.readAll()));
    for (const QString &sql : stmts) {
        QSqlQuery q(db);
        if (!q.exec(sql)) {
            *error = QStringLiteral("%1: %2\n%3").arg(m.path, q.lastError().text(), sql);
            return false;
        }
    }
    return true;
}

// *error is written only when the statement fails.
bool exec(QSqlDatabase &db, const QString &sql, QString *error)
{
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    *error = q.lastError().text();
    return false;
}

// Top-level comma split of a CREATE TABLE body.
QStringList columnDefinitions(const QString &createSql)
{
    // Example: "CREATE TABLE t (a INT, b NUMERIC(5,2), PRIMARY KEY(a))" gives "a INT", "b
    // NUMERIC(5,2)" and "PRIMARY KEY(a)"; the comma inside NUMERIC(5,2) sits at depth 1 and is
    // kept.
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

// Gives lower-cased column names, or an empty set when the table does not exist; addMissingColumns
// reads an empty set as a table still to be created.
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
    // The reference is the in-memory database built from the legacy scripts; when its tables
    // cannot be listed, nothing is added and the step counts as done.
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
            // The first word of a definition is the column name, unless it opens a table
            // constraint, which ALTER TABLE cannot add.
            const QString first = def.section(u' ', 0, 0, QString::SectionSkipEmpty);
            const QString upper = first.toUpper();
            if (upper == QLatin1String("PRIMARY") || upper == QLatin1String("UNIQUE")
                || upper == QLatin1String("CHECK") || upper == QLatin1String("FOREIGN")
                || upper == QLatin1String("CONSTRAINT"))
                continue;
            // Quotes are stripped and the name lower-cased to match the set that existingColumns
            // returns.
            QString name = first;
            name.remove(u'"');
            if (have.contains(name.toLower()))
                continue;
            // SQLite's ADD COLUMN rejects PRIMARY KEY and UNIQUE columns, so those words are
            // removed from the copied definition; "code TEXT UNIQUE" is added as "code TEXT".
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

// The table that records the number of each script a file has run; hasTables leaves it out, so a
// file holding only this table still counts as having no tables.
const QString kAppliedTable = QStringLiteral("schema_scripts");

// Shared by the refusal text of migrate and the detail of check.
QString newerThanKnownText(int version, int known)
{
    return QStringLiteral("schema version %1; this program knows up to %2").arg(version).arg(known);
}

// True when the file has any user table besides the script record; a failed query also gives
// false.
bool hasTables(QSqlDatabase &db)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' "
                             "AND name NOT LIKE 'sqlite_%' AND name <> ?"));
    q.addBindValue(kAppliedTable);
    return q.exec() && q.next();
}

// The name is compared without case, as SQLite treats identifiers; the type must be lower-case as
// sqlite_master stores it, which is why leftNoTrace lowers its captured word.
bool hasObject(QSqlDatabase &db, const QString &type, const QString &name)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = ? AND name = ? COLLATE NOCASE"));
    q.addBindValue(type);
    q.addBindValue(name);
    return q.exec() && q.next();
}

// Strips the identifier quote characters SQLite accepts, so both [emp] and "emp" give emp.
QString unquoted(QString name)
{
    name.remove(u'"');
    name.remove(u'`');
    name.remove(u'[');
    name.remove(u']');
    return name;
}

// Whether a script below the file's version left no trace: it creates tables,
// indexes, views or triggers or adds columns, and none of them is there. The
// scripts run in a transaction each, so one object present means it ran (a
// later script may have dropped another of its objects). A script that only
// changes rows leaves no trace to look for and counts as run.
bool leftNoTrace(QSqlDatabase &db, const Migration &m)
{
    // The name group stops at whitespace or an opening parenthesis, so "CREATE TABLE t(a INT)"
    // captures t.
    static const QRegularExpression create(
        QStringLiteral("^CREATE\\s+(?:UNIQUE\\s+)?(?:TEMP\\s+|TEMPORARY\\s+)?(TABLE|INDEX|VIEW|TRIGGER)\\s+"
                       "(?:IF\\s+NOT\\s+EXISTS\\s+)?([^\\s(]+)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression addColumn(
        QStringLiteral("^ALTER\\s+TABLE\\s+(\\S+)\\s+ADD\\s+(?:COLUMN\\s+)?(\\S+)"),
        QRegularExpression::CaseInsensitiveOption);
    QFile f(m.path);
    // A script that cannot be read reports a trace, so it is recorded as run rather than run
    // again.
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // traceable turns true at the first statement that would leave an object; a true result
    // therefore means every such object was looked for and none was found.
    bool traceable = false;
    for (const QString &sql : DatabaseSetup::statements(QString::fromUtf8(f.readAll()))) {
        if (const QRegularExpressionMatch c = create.match(sql); c.hasMatch()) {
            traceable = true;
            if (hasObject(db, c.captured(1).toLower(), unquoted(c.captured(2))))
                return false;
        } else if (const QRegularExpressionMatch a = addColumn.match(sql); a.hasMatch()) {
            traceable = true;
            if (existingColumns(db, unquoted(a.captured(1))).contains(unquoted(a.captured(2)).toLower()))
                return false;
        }
    }
    return traceable;
}

// The numbers of the scripts the file has run. A file made before they were
// recorded gets the record now: every script up to its version that left a
// trace (a script landed after a higher-numbered one never ran there).
bool appliedScripts(QSqlDatabase &db, const QList<Migration> &scripts, int version,
                    QSet<int> *applied, QString *error)
{
    // A file that already has the record is read as it stands; nothing is inferred for it.
    if (hasObject(db, QStringLiteral("table"), kAppliedTable)) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT number FROM %1").arg(kAppliedTable))) {
            *error = q.lastError().text();
            return false;
        }
        while (q.next())
            applied->insert(q.value(0).toInt());
        return true;
    }
    // BEGIN IMMEDIATE takes the write lock before the record is built, so the table and its rows
    // appear together or not at all.
    if (!exec(db, QStringLiteral("BEGIN IMMEDIATE"), error))
        return false;
    bool ok = exec(db, QStringLiteral("CREATE TABLE %1 (number INTEGER PRIMARY KEY)").arg(kAppliedTable), error);
    QSqlQuery insert(db);
    ok = ok && insert.prepare(QStringLiteral("INSERT INTO %1 (number) VALUES (?)").arg(kAppliedTable));
    // Once ok is false the loop only skips. Example: at version 180 with scripts 10 to 200,
    // scripts 190 and 200 stay unrecorded and run later, while any script up to 180 that
    // leftNoTrace flags is also left unrecorded for migrate to run.
    for (const Migration &m : scripts) {
        if (!ok || m.number > version || leftNoTrace(db, m))
            continue;
        insert.addBindValue(m.number);
        ok = insert.exec();
        if (!ok)
            *error = insert.lastError().text();
        applied->insert(m.number);
    }
    ok = ok && exec(db, QStringLiteral("COMMIT"), error);
    // On failure the partial set is cleared as well, so the caller is never left holding numbers
    // that were not stored.
    if (!ok) {
        QString ignored;
        exec(db, QStringLiteral("ROLLBACK"), &ignored);
        applied->clear();
    }
    return ok;
}

// A file made before the schema carried a version (user_version 0 with tables
// in it) gets the columns that the first versions' tables have since gained;
// those scripts create only what is missing and seed only empty tables, so
// they then run over it like over a new file.
bool upgradeUnversioned(QSqlDatabase &db, const QList<Migration> &legacy, QString *error)
{
    // The legacy scripts run into an in-memory database to produce the expected tables. Only the
    // difference, the missing columns, reaches db, inside one write transaction.
    const QString refName = newConnectionName(QStringLiteral("setup-ref"));
    bool ok = true;
    {
        // Declared in an inner block, so the QSqlDatabase object is gone before removeDatabase
        // drops its name.
        QSqlDatabase reference = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), refName);
        reference.setDatabaseName(QStringLiteral(":memory:"));
        ok = reference.open();
        if (!ok)
            *error = reference.lastError().text();
        for (const Migration &m : legacy)
            ok = ok && runStatements(reference, m, error);
        if (ok) {
            ok = exec(db, QStringLiteral("BEGIN IMMEDIATE"), error);
            if (ok) {
                ok = addMissingColumns(reference, db, error);
                ok = ok && exec(db, QStringLiteral("COMMIT"), error);
                if (!ok)
                    exec(db, QStringLiteral("ROLLBACK"), error);
            }
        }
        reference.close();
    }
    QSqlDatabase::removeDatabase(refName);
    return ok;
}

// Opens the file, or creates it when missing, and migrates it with the script set named by which,
// on a connection name unique to this call.
bool migrateOne(const QString &path, const QString &which, QString *error)
{
    const QString dbName = newConnectionName(QStringLiteral("setup"));
    // A new file is built under a temporary name and takes its own name only
    // when complete: a set-up that fails leaves no half-made database.
    const bool fresh = !QFileInfo::exists(path);
    // Example: when orvane.db is missing, the work goes into orvane.db.new, and a leftover
    // orvane.db.new from an earlier attempt is deleted first.
    const QString building = fresh ? path + QStringLiteral(".new") : path;
    if (fresh)
        QFile::remove(building);
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), dbName);
        db.setDatabaseName(building);
        if (!db.open()) {
            *error = QStringLiteral("Cannot create %1: %2").arg(path, db.lastError().text());
            ok = false;
        } else {
            ok = DatabaseSetup::migrate(db, DatabaseSetup::migrations(which),
                                        DatabaseSetup::firstVersion(which), error);
            // The native path is put in front of the reason, so the message says which of the two
            // files failed.
            if (!ok)
                *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), *error);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(dbName);
    // The rename comes after the connection is removed. Any failure, including a failed rename,
    // deletes the temporary file and leaves no file under the real name.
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

// Creates the folder, then brings up the main file and then the report file. The && skips the
// report file when the main one fails and keeps the first message. error may be null; messages
// then go to a local string.
bool DatabaseSetup::ensure(const QString &folder, QString *error)
{
    QString dummy;
    QString &err = error ? *error : dummy;
    if (!QDir().mkpath(folder)) {
        err = QStringLiteral("Cannot create the folder %1").arg(folder);
        return false;
    }
    return migrateOne(QDir(folder).filePath(QStringLiteral("orvane.db")), QStringLiteral("main"), &err)
           && migrateOne(QDir(folder).filePath(QStringLiteral("orvreps.db")),
                         QStringLiteral("report"), &err);
}

QList<Migration> DatabaseSetup::migrations(const QString &which)
{
    // Lists the .sql files of the resource folder :/db/<which>, numbered by their leading digits:
    // 020_users.sql gets 20. A name that does not match gets 0. The sort puts equal numbers side
    // by side, which is how migrate finds duplicates.
    static const QRegularExpression numbered(QStringLiteral("^(\\d+)_.*\\.sql$"));
    QDir dir(QStringLiteral(":/db/") + which);
    QList<Migration> result;
    for (const QString &f : dir.entryList({QStringLiteral("*.sql")}, QDir::Files)) {
        const QRegularExpressionMatch m = numbered.match(f);
        // A script without a number would never run; the setup refuses it
        // instead (number 0, never above a version).
        result.append({m.hasMatch() ? m.captured(1).toInt() : 0, dir.filePath(f)});
    }
    std::sort(result.begin(), result.end(),
              [](const Migration &a, const Migration &b) { return a.number < b.number; });
    return result;
}

int DatabaseSetup::firstVersion(const QString &which)
{
    // Any name other than "main" gets the report value.
    return which == QLatin1String("main") ? 180 : 30;
}

int DatabaseSetup::version(QSqlDatabase db)
{
    QSqlQuery q(db);
    return q.exec(QStringLiteral("PRAGMA user_version")) && q.next() ? q.value(0).toInt() : -1;
}

bool DatabaseSetup::migrate(QSqlDatabase db, const QList<Migration> &scripts, int firstVersion,
                            QString *error)
{
    QString dummy;
    // A null error pointer sends messages to a local string, so every path below can write err.
    QString &err = error ? *error : dummy;
    int known = 0;
    // Relies on the scripts being sorted: a number of 0 or below, or one equal to its predecessor,
    // is refused before the file is touched. Example: 010, 020, 020 fails at the second 020. known
    // ends as the highest number.
    for (int i = 0; i < scripts.size(); ++i) {
        const Migration &m = scripts.at(i);
        if (m.number <= 0 || (i > 0 && scripts.at(i - 1).number == m.number)) {
            err = QStringLiteral("The schema script %1 needs a number of its own (NNN_name.sql).")
                      .arg(QFileInfo(m.path).fileName());
            return false;
        }
        known = m.number;
    }
    const int current = version(db);
    // A version that cannot be read means the file is not usable; the connection's own error text
    // is passed on.
    if (current < 0) {
        err = db.lastError().text();
        return false;
    }
    // Example: a file at version 200 with scripts up to 190 is refused here, before anything is
    // written.
    if (current > known) {
        err = QStringLiteral("The database was made by a newer version of the program "
                             "(%1). Use the newer program with it.")
                  .arg(newerThanKnownText(current, known));
        return false;
    }
    // Only a version-0 file that has tables counts as legacy; an empty version-0 file skips this
    // step and gets every script from scratch.
    if (current == 0 && hasTables(db)) {
        QList<Migration> legacy;
        for (const Migration &m : scripts)
            if (m.number <= firstVersion)
                legacy.append(m);
        if (!upgradeUnversioned(db, legacy, &err))
            return false;
    }
    QSet<int> applied;
    // current limits which scripts appliedScripts may count as run when the file has no record
    // yet.
    if (!appliedScripts(db, scripts, current, &applied, &err))
        return false;
    // A recorded number that no shipped script has means a newer program ran it, so the file is
    // refused.
    for (const int number : std::as_const(applied)) {
        if (std::none_of(scripts.begin(), scripts.end(), [&](const Migration &m) { return m.number == number; })) {
            err = QStringLiteral("The database was made by a newer version of the program "
                                 "(it holds schema script %1, which this program does not know). "
                                 "Use the newer program with it.")
                      .arg(number);
            return false;
        }
    }
    // Every script not yet run, in number order, also one numbered below the
    // version (landed after a higher one); the version stays the highest run.
    int highest = current;
    // Example: record {10, 20, 40}, version 40, scripts 10 to 50: 30 runs with user_version kept
    // at 40, then 50 raises it to 50.
    for (const Migration &m : scripts) {
        if (applied.contains(m.number))
            continue;
        highest = std::max(highest, m.number);
        // Each script, its record and the version in one transaction: a
        // script that fails leaves the file as it was before it.
        if (!exec(db, QStringLiteral("BEGIN IMMEDIATE"), &err))
            return false;
        // appliedScripts has created the record table by this point, so the INSERT always finds
        // it; any failing step rolls back this script's changes and stops, and earlier scripts
        // stay committed.
        if (!runStatements(db, m, &err)
            || !exec(db, QStringLiteral("INSERT INTO %1 (number) VALUES (%2)").arg(kAppliedTable).arg(m.number), &err)
            || !exec(db, QStringLiteral("PRAGMA user_version = %1").arg(highest), &err)
            || !exec(db, QStringLiteral("COMMIT"), &err)) {
            QString ignored;
            exec(db, QStringLiteral("ROLLBACK"), &ignored);
            return false;
        }
    }
    // WAL is switched on after the scripts, outside any transaction, because SQLite cannot change
    // the journal mode inside one; a failure is ignored and the file keeps its mode.
    QString ignored;
    exec(db, QStringLiteral("PRAGMA journal_mode = WAL"), &ignored);
    return true;
}

namespace {

// The tables the shipped scripts create: a file of version 0 holding one of
// them was made by the set-up that carried no version.
QSet<QString> shippedTables(const QList<Migration> &scripts)
{
    // The same pattern as in leftNoTrace, limited to tables; names are unquoted and lower-cased to
    // compare with checkOpen's lower(name).
    static const QRegularExpression create(
        QStringLiteral("^CREATE\\s+(?:TEMP\\s+|TEMPORARY\\s+)?TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?([^\\s(]+)"),
        QRegularExpression::CaseInsensitiveOption);
    QSet<QString> tables;
    for (const Migration &m : scripts) {
        QFile f(m.path);
        // A script that cannot be read adds no names.
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const QString &sql : DatabaseSetup::statements(QString::fromUtf8(f.readAll())))
            if (const QRegularExpressionMatch c = create.match(sql); c.hasMatch())
                tables.insert(unquoted(c.captured(1)).toLower());
    }
    return tables;
}

// Decides in this order: table list unreadable, version unreadable, Empty or Foreign (only for
// version 0 with no record), Newer by version, Behind with no record, Newer by an unknown recorded
// script, Behind by an unrun script, otherwise Current.
DatabaseSetup::FileCheck checkOpen(QSqlDatabase &db, const QString &which)
{
    using Check = DatabaseSetup::FileCheck;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT lower(name) FROM sqlite_master WHERE type = 'table' "
                               "AND name NOT LIKE 'sqlite_%'")))
        return {Check::Unreadable, q.lastError().databaseText()};
    QSet<QString> tables;
    while (q.next())
        tables.insert(q.value(0).toString());
    // Frees the first statement's result before the connection runs its next query.
    q.finish();
    const int current = DatabaseSetup::version(db);
    if (current < 0)
        return {Check::Unreadable, db.lastError().text()};
    const QList<Migration> scripts = DatabaseSetup::migrations(which);
    const int known = scripts.isEmpty() ? 0 : scripts.last().number;
    const bool recorded = tables.contains(kAppliedTable);
    // Example: a version-0 file without a record whose tables share no name with those the scripts
    // create is Foreign; one that shares a name goes on and ends as Behind.
    if (current == 0 && !recorded) {
        if (tables.isEmpty())
            return {Check::Empty, {}};
        if (!tables.intersects(shippedTables(scripts)))
            return {Check::Foreign, {}};
    }
    if (current > known)
        return {Check::Newer, newerThanKnownText(current, known)};
    // A file with tables but no record is Behind, since migrate would build the record.
    if (!recorded)
        return {Check::Behind, {}};
    QSet<int> applied;
    if (!q.exec(QStringLiteral("SELECT number FROM %1").arg(kAppliedTable)))
        return {Check::Unreadable, q.lastError().databaseText()};
    while (q.next())
        applied.insert(q.value(0).toInt());
    for (const int number : std::as_const(applied)) {
        if (std::none_of(scripts.begin(), scripts.end(), [&](const Migration &m) { return m.number == number; }))
            return {Check::Newer,
                    QStringLiteral("it holds schema script %1, which this program does not know").arg(number)};
    }
    for (const Migration &m : scripts)
        if (!applied.contains(m.number))
            return {Check::Behind, {}};
    return {Check::Current, {}};
}

} // namespace

DatabaseSetup::FileCheck DatabaseSetup::check(const QString &path, const QString &which)
{
    // Missing and zero-byte files are classified from the file system alone, without opening
    // SQLite.
    const QFileInfo info(path);
    if (!info.exists())
        return {FileCheck::Missing, {}};
    if (info.size() == 0)
        return {FileCheck::Empty, {}};
    const QString name = newConnectionName(QStringLiteral("setup-check"));
    FileCheck result;
    {
        // Read-only: a file that is not the program's is left as it is (an
        // ordinary open would switch it to WAL).
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        // The path is written as a file URI with ?mode=ro, which QSQLITE_OPEN_URI lets SQLite
        // parse. The busy timeout makes a locked file wait up to 5000 ms before failing.
        db.setDatabaseName(QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded)
                           + QStringLiteral("?mode=ro"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        if (db.open())
            result = checkOpen(db, which);
        else
            result = {FileCheck::Unreadable, db.lastError().text()};
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

bool DatabaseSetup::upgrade(const QString &path, const QString &which, QString *copy, QString *error)
{
    QString dummy;
    QString &err = error ? *error : dummy;
    const QString name = newConnectionName(QStringLiteral("setup-upgrade"));
    bool ok = false;
    {
        // Opens only an existing file; a missing one fails here without being created.
        if (!openExistingDatabase(name, path, &err)) {
            QSqlDatabase::removeDatabase(name);
            return false;
        }
        QSqlDatabase db = QSqlDatabase::database(name, false);
        // The copy is the file as it is, the log's committed pages included.
        const QFileInfo info(path);
        // Example: orvane.db at version 180 is copied beside itself as
        // orvane-version180-yyyyMMdd-HHmmss.db, with the moment of the upgrade filled in.
        const QString kept = info.dir().filePath(
            QStringLiteral("%1-version%2-%3.%4")
                .arg(info.completeBaseName())
                .arg(version(db))
                .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")), info.suffix()));
        QSqlQuery q(db);
        q.prepare(QStringLiteral("VACUUM INTO ?"));
        q.addBindValue(kept);
        // A copy already under that name, as with two upgrades in the same second, is never
        // overwritten; the upgrade stops, as it does when VACUUM INTO fails, so the scripts run
        // only once a copy exists.
        if (QFile::exists(kept)) {
            err = QStringLiteral("Cannot keep a copy in %1: the file exists").arg(QDir::toNativeSeparators(kept));
        } else if (!q.exec()) {
            err = QStringLiteral("Cannot keep a copy in %1: %2").arg(QDir::toNativeSeparators(kept), q.lastError().text());
        } else {
            if (copy)
                *copy = kept;
            ok = migrate(db, migrations(which), firstVersion(which), &err);
        }
        // The statement is finished before close, so the connection has nothing active when it
        // closes.
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

bool DatabaseSetup::hasAdministrator(const QString &folder)
{
    // True only when the main file opens and holds employee 1; any failure reads as false.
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
    // An existing employee 1 gives false with err left untouched, which tells it apart from a
    // failure.
    if (hasAdministrator(folder))
        return false;
    // The password length is checked before the file is opened.
    if (const QString problem = passwordLengthProblem(password); !problem.isEmpty()) {
        err = problem;
        return false;
    }
    const QString name = newConnectionName(QStringLiteral("setup-admin"));
    bool ok = false;
    {
        // Opened with addDatabase and open, which creates orvane.db when it is missing, unlike the
        // open in hasAdministrator.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QDir(folder).filePath(QStringLiteral("orvane.db")));
        if (db.open()) {
            QSqlQuery q(db);
            // Status 'A' and company 'Default' are fixed and location is stored empty; the
            // password is stored only as the value hashPassword returns.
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

/*
 * Collects the data generators that register themselves at start-up and runs them, in their order,
 * against a fresh pair of databases in the chosen folder. Each generator file's static
 * Registration appends an Entry to a shared list; generateOrganisation copies and sorts that list,
 * opens the main and report connections into one Context, and calls each generator inside its own
 * transaction on both databases. The small prepare, run and exec helpers end the process with the
 * database's error text and the statement, so generators need no error handling of their own. The
 * result is 0 on success, 1 when the databases cannot be set up or opened, 2 when projects already
 * exist and 3 when no generator is registered.
 */
#include "tools/gen/gen.h"

#include "data/databasesetup.h"
#include "data/sqlitefile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <algorithm>
#include <cstdio>

namespace orvane::gen {

namespace {
// The name pointer is stored as given, so it must outlive the run; the ORVANE_GENERATOR macro
// passes a string literal.
struct Entry {
    int order;
    const char *name;
    Generator generator;
};

// A function-local static is built on first use, so Registration objects in other files can append
// during static initialisation without depending on the order in which files are initialised.
QList<Entry> &entries()
{
    static QList<Entry> list;
    return list;
}
} // namespace

Registration::Registration(int order, const char *name, Generator generator)
{
    entries().append({order, name, generator});
}

QSqlQuery prepare(const QSqlDatabase &db, const QString &sql)
{
    // Bound to the given connection; qFatal ends the process, so a returned query is always
    // prepared.
    QSqlQuery q(db);
    if (!q.prepare(sql))
        qFatal("%s\n%s", qPrintable(q.lastError().text()), qPrintable(sql));
    return q;
}

void run(QSqlQuery &q, const QVariantList &values)
{
    // Values are bound by position in the order given, so they must follow the placeholders of the
    // prepared SQL.
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec())
        qFatal("%s\n%s", qPrintable(q.lastError().text()), qPrintable(q.lastQuery()));
}

void exec(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        qFatal("%s\n%s", qPrintable(q.lastError().text()), qPrintable(sql));
}


int generateOrganisation(const QString &folder, unsigned seed, bool replace, QTextStream &log, int scale)
{

    const QString mainPath = QDir(folder).filePath(QStringLiteral("orvane.db"));
    const QString reportPath = QDir(folder).filePath(QStringLiteral("orvreps.db"));
    // With replace, the write-ahead log and shared-memory files go too; a stale -wal beside a new
    // database file could otherwise be replayed into it.
    if (replace) {
        for (const QString &p : {mainPath, reportPath})
            for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
                QFile::remove(p + suffix);
    }
    QString error;
    if (!DatabaseSetup::ensure(folder, &error)) {
        log << error << "\n";
        return 1;
    }

    QElapsedTimer total;
    total.start();
    int code = 0;
    // Fresh connection names keep these connections apart from any other connection in the
    // process.
    const QString mainName = newConnectionName(QStringLiteral("gen-main"));
    const QString reportName = newConnectionName(QStringLiteral("gen-report"));
    {
        if (!openExistingDatabase(mainName, mainPath, &error)
            || !openExistingDatabase(reportName, reportPath, &error)) {
            log << error << "\n";
            return 1;
        }
        Context context{QSqlDatabase::database(mainName), QSqlDatabase::database(reportName),
                        std::mt19937(seed), log};
        // A scale of zero or below is raised to 1.
        context.scale = std::max(1, scale);
        {
            // Refusing to add to an existing organisation sets code 2, which skips every generator
            // and the final ANALYZE.
            QSqlQuery q(context.main);
            if (q.exec(QStringLiteral("SELECT count(*) FROM project")) && q.next()
                && q.value(0).toInt() > 0) {
                log << QDir::toNativeSeparators(mainPath)
                    << " already holds projects; use --replace to start afresh.\n";
                code = 2;
            }
        }
        // A fresh organisation is written in bulk: no journal beyond memory,
        // no waiting for the disk, and index builds that sort on several
        // threads. The files return to their write-ahead log at the end.
        for (const QSqlDatabase &db : {context.main, context.report})
            for (const char *pragma : {"PRAGMA journal_mode = MEMORY", "PRAGMA synchronous = OFF",
                                       "PRAGMA threads = 4"})
                exec(db, QString::fromLatin1(pragma));
        // A copy, so the shared registration list keeps its order.
        QList<Entry> steps = entries();
        if (steps.isEmpty()) {
            log << "No generators are linked in (link orvane_generators to the program itself).\n";
            code = 3;
        }
        // Stable, so generators with the same order number keep the order in which they
        // registered.
        std::stable_sort(steps.begin(), steps.end(),
                         [](const Entry &a, const Entry &b) { return a.order < b.order; });
        for (const Entry &step : steps) {
            if (code)
                break;
            QElapsedTimer timer;
            timer.start();
            // One transaction per step on each database; a step that fails ends the process
            // through qFatal before its COMMIT.
            exec(context.main, QStringLiteral("BEGIN"));
            exec(context.report, QStringLiteral("BEGIN"));
            step.generator(context);
            exec(context.main, QStringLiteral("COMMIT"));
            exec(context.report, QStringLiteral("COMMIT"));
            log << QStringLiteral("%1: %2 ms\n").arg(QString::fromLatin1(step.name)).arg(timer.elapsed());
            log.flush();
        }
        if (!code) {
            // ANALYZE gathers statistics over the finished tables for the query planner, then both
            // files leave the in-memory journal for WAL.
            exec(context.main, QStringLiteral("ANALYZE"));
            exec(context.report, QStringLiteral("ANALYZE"));
            exec(context.main, QStringLiteral("PRAGMA journal_mode = WAL"));
            exec(context.report, QStringLiteral("PRAGMA journal_mode = WAL"));
        }
        // Closing and dropping every QSqlDatabase handle inside this scope lets removeDatabase
        // below release the connections without Qt warning that they are still in use.
        context.main.close();
        context.report.close();
        context.main = QSqlDatabase();
        context.report = QSqlDatabase();
    }
    QSqlDatabase::removeDatabase(mainName);
    QSqlDatabase::removeDatabase(reportName);
    if (!code)
        log << QStringLiteral("Organisation written to %1 in %2 ms\n")
                   .arg(QDir::toNativeSeparators(folder))
                   .arg(total.elapsed());
    return code;
}

} // namespace orvane::gen

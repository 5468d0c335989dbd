#include "tools/bench/bench.h"
#include "data/databasesetup.h"
#include "data/sqlitefile.h"

#include "tools/gen/gen.h"

#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <algorithm>
#include <sqlite3.h>

namespace orvane::bench {

// Runs the work max(1, runs) times, so zero or a negative count still times it once. The median is
// the entry at size/2 after sorting, so an even count takes the upper of the two middle values:
// runs of 1, 2, 3 and 4 ms give 3.
double medianMs(int runs, const std::function<void()> &work)
{
    QList<double> times;
    for (int i = 0; i < std::max(1, runs); ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

Timings medianInTurnMs(int runs, const std::function<void(int)> &program,
                       const std::function<void(int)> &sqliteAlone)
{
    QList<double> programTimes;
    QList<double> sqliteTimes;
    // Each call gets its own timer; nanoseconds divided by 1e6 give milliseconds with a fraction.
    const auto timed = [](const std::function<void(int)> &work, int run) {
        QElapsedTimer timer;
        timer.start();
        work(run);
        return timer.nsecsElapsed() / 1e6;
    };
    // Program work and then sqlite3 work in each run, so a change in machine load over time falls
    // on both. The two lists are sorted separately, so the two medians may come from different
    // runs.
    for (int run = 0; run < std::max(1, runs); ++run) {
        programTimes.append(timed(program, run));
        sqliteTimes.append(timed(sqliteAlone, run));
    }
    std::sort(programTimes.begin(), programTimes.end());
    std::sort(sqliteTimes.begin(), sqliteTimes.end());
    return {programTimes.at(programTimes.size() / 2), sqliteTimes.at(sqliteTimes.size() / 2)};
}

ShownTimings medianShownInTurnMs(int runs, const std::function<void(int)> &result,
                                 const std::function<void(int)> &shown, const std::function<void(int)> &sqliteAlone)
{
    QList<double> resultTimes, shownTimes, sqliteTimes;
    for (int run = 0; run < std::max(1, runs); ++run) {
        QElapsedTimer timer;
        timer.start();
        result(run);
        resultTimes.append(timer.nsecsElapsed() / 1e6);
        // The timer is not restarted after the result, so shownMs covers the result and the
        // painting together, not the painting alone.
        shown(run);
        shownTimes.append(timer.nsecsElapsed() / 1e6);
        // Restarted only here, so the sqlite3 time leaves out both program parts.
        timer.restart();
        sqliteAlone(run);
        sqliteTimes.append(timer.nsecsElapsed() / 1e6);
    }
    // Sorts the list in place and takes the entry at size/2, as medianMs does.
    const auto median = [](QList<double> &times) {
        std::sort(times.begin(), times.end());
        return times.at(times.size() / 2);
    };
    return {median(resultTimes), median(shownTimes), median(sqliteTimes)};
}

namespace {

sqlite3 *openFile(const QString &path)
{
    // sqlite3 may hand back a handle even when the open fails, which is why its message is read
    // when db is set; qFatal ends the run either way.
    sqlite3 *db = nullptr;
    // Opened as the Qt driver opens the program's connections: one thread
    // at a time, no lock taken on every call.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK)
        qFatal("sqlite3: %s", db ? sqlite3_errmsg(db) : "cannot open");
    // As the program sets its own connections.
    for (const QString &pragma : connectionPragmas())
        sqlite3_exec(db, pragma.toUtf8().constData(), nullptr, nullptr, nullptr);
    return db;
}

sqlite3_stmt *prepared(sqlite3 *db, const QString &sql, const QVariantList &values = {})
{
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt, nullptr) != SQLITE_OK)
        qFatal("sqlite3: %s\n%s", sqlite3_errmsg(db), text.constData());
    for (int i = 0; i < values.size(); ++i) {
        const QVariant &v = values.at(i);
        // Int and LongLong bind as 64-bit integers, Double as a real, a null variant as NULL, and
        // any other type through its text form. Parameter indices start at 1 in sqlite3, hence i +
        // 1.
        if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
            sqlite3_bind_int64(stmt, i + 1, v.toLongLong());
        else if (v.typeId() == QMetaType::Double)
            sqlite3_bind_double(stmt, i + 1, v.toDouble());
        else if (v.isNull())
            sqlite3_bind_null(stmt, i + 1);
        else {
            const QByteArray s = v.toString().toUtf8();
            // SQLITE_TRANSIENT makes sqlite3 copy the text, because s is destroyed at the end of
            // this block, before the statement is stepped.
            sqlite3_bind_text(stmt, i + 1, s.constData(), int(s.size()), SQLITE_TRANSIENT);
        }
    }
    return stmt;
}

void run(sqlite3 *db, const char *sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        qFatal("sqlite3: %s", sqlite3_errmsg(db));
}

// Returns the number of rows. Every column of every row is fetched so that the work matches what a
// model reading the result does.
long long stepAll(sqlite3 *db, const QString &sql, const QVariantList &values)
{
    sqlite3_stmt *stmt = prepared(db, sql, values);
    long long count = 0;
    int rc;
    // The column count is fixed once the statement is prepared, so it is read once, outside the
    // loop.
    const int width = sqlite3_column_count(stmt);
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        ++count;
        // Each value as it is stored, as the program reads it: a number
        // turned into text would cost this side a formatting the program
        // does not do.
        for (int c = 0; c < width; ++c) {
            sqlite3_value *v = sqlite3_column_value(stmt, c);
            switch (sqlite3_value_type(v)) {
            // The values are fetched and discarded: the fetch itself is the cost being measured.
            case SQLITE_INTEGER: sqlite3_value_int64(v); break;
            case SQLITE_FLOAT: sqlite3_value_double(v); break;
            case SQLITE_NULL: break;
            // Covers text and blob columns: both the pointer and the byte count are fetched.
            default: sqlite3_value_text(v); sqlite3_value_bytes(v); break;
            }
        }
    }
    // Any step result other than SQLITE_DONE, such as a busy or corrupt file, ends the run.
    if (rc != SQLITE_DONE)
        qFatal("sqlite3: %s", sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    return count;
}

} // namespace

// The file is opened and closed outside the timed work, so only the statement is measured. The row
// count comes from the last run.
double sqliteAloneMs(const QString &path, const QString &sql, int runs, long long *rows,
                     const QVariantList &values)
{
    sqlite3 *db = openFile(path);
    long long count = 0;
    const double ms = medianMs(runs, [&] { count = stepAll(db, sql, values); });
    sqlite3_close(db);
    if (rows)
        *rows = count;
    return ms;
}

// The handle is stored as void* and cast back to sqlite3* wherever it is used. It stays open until
// destruction, so statements on the same object share its cached schema.
SqliteAlone::SqliteAlone(const QString &path) : m_db(openFile(path)) {}

SqliteAlone::~SqliteAlone() { sqlite3_close(static_cast<sqlite3 *>(m_db)); }

// A single run with no median. Callers that want a median repeat it, for example inside medianMs.
double SqliteAlone::runMs(const QString &sql, const QVariantList &values, long long *rows)
{
    QElapsedTimer timer;
    timer.start();
    const long long count = stepAll(static_cast<sqlite3 *>(m_db), sql, values);
    const double ms = timer.nsecsElapsed() / 1e6;
    if (rows)
        *rows = count;
    return ms;
}

double sqliteFillMs(const QString &sourcePath, const QString &targetPath, const QString &sql, const QString &table,
                    const QStringList &columns, int runs, long long *rows, const QVariantList &values)
{
    sqlite3 *source = openFile(sourcePath);
    sqlite3 *target = openFile(targetPath);
    // For table T and columns a and b this gives "INSERT INTO T (a, b) VALUES (?, ?)": one
    // placeholder per column.
    const QString insertSql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(table, columns.join(QStringLiteral(", ")),
                                       QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    const QByteArray empty = QStringLiteral("DELETE FROM %1").arg(table).toUtf8();
    long long count = 0;
    // Both statements are prepared inside the timed work, so each run pays for its preparation,
    // and the count restarts at zero.
    const double ms = medianMs(runs, [&] {
        sqlite3_stmt *read = prepared(source, sql, values);
        // BEGIN comes before the DELETE, so emptying the table and writing every row commit as one
        // transaction.
        run(target, "BEGIN");
        run(target, empty.constData());
        sqlite3_stmt *insert = prepared(target, insertSql);
        count = 0;
        int rc;
        while ((rc = sqlite3_step(read)) == SQLITE_ROW) {
            ++count;
            // Binds the first columns.size() columns of the read, in order, so the statement must
            // return at least that many columns, in the same order as columns.
            for (int c = 0; c < int(columns.size()); ++c)
                sqlite3_bind_value(insert, c + 1, sqlite3_column_value(read, c));
            if (sqlite3_step(insert) != SQLITE_DONE)
                qFatal("sqlite3: %s", sqlite3_errmsg(target));
            // Reset before the next row; the new sqlite3_bind_value calls replace the old values.
            sqlite3_reset(insert);
        }
        if (rc != SQLITE_DONE)
            qFatal("sqlite3: %s", sqlite3_errmsg(source));
        sqlite3_finalize(insert);
        sqlite3_finalize(read);
        run(target, "COMMIT");
    });
    sqlite3_close(target);
    sqlite3_close(source);
    if (rows)
        *rows = count;
    return ms;
}

void printComparison(QTextStream &out, const QString &label, double programMs, double sqliteMs)
{
    // Sub-millisecond figures keep three decimals.
    const int decimals = std::max(programMs, sqliteMs) < 1 ? 3 : 1;
    out << QStringLiteral("%1: program %2 ms, sqlite3 alone %3 ms, ratio %4\n")
               .arg(label)
               .arg(programMs, 0, 'f', decimals)
               .arg(sqliteMs, 0, 'f', decimals)
               .arg(sqliteMs > 0 ? QString::number(programMs / sqliteMs, 'f', 2) : QStringLiteral("-"));
    out.flush();
}

void printShown(QTextStream &out, const QString &label, const ShownTimings &t, double limitMs)
{
    // Decimals are judged on shownMs and sqliteMs but also apply to resultMs. The ratio uses
    // resultMs, the only part the sqlite3 side also produces.
    const int decimals = std::max(t.shownMs, t.sqliteMs) < 1 ? 3 : 1;
    out << QStringLiteral("%1: program %2 ms, sqlite3 alone %3 ms, ratio %4; shown in %5 ms (limit %6 ms)\n")
               .arg(label)
               .arg(t.resultMs, 0, 'f', decimals)
               .arg(t.sqliteMs, 0, 'f', decimals)
               .arg(t.sqliteMs > 0 ? QString::number(t.resultMs / t.sqliteMs, 'f', 2) : QStringLiteral("-"))
               .arg(t.shownMs, 0, 'f', decimals)
               .arg(limitMs);
    out.flush();
}

Organisation::Organisation(const QStringList &arguments, QTextStream &out)
{
    // "--scale N" writes an organisation N times the size.
    const int at = arguments.indexOf(QStringLiteral("--scale"));
    // An index of 0 would be the program name, so only a later "--scale" counts. A missing or
    // non-numeric value converts to 0 and becomes 1.
    m_scale = at > 0 ? std::max(1, arguments.value(at + 1).toInt()) : 1;
    // A first argument that does not start with '-' is taken as the folder. Nothing is generated
    // then, and m_temporary stays null.
    if (arguments.size() > 1 && !arguments.at(1).startsWith(u'-')) {
        m_folder = arguments.at(1);
        // As the program does at start: a folder filled by an older build
        // gets the scripts it has not run.
        if (QString error; !DatabaseSetup::ensure(m_folder, &error))
            qFatal("%s", qPrintable(error));
        return;
    }
    // Owned through m_temporary and deleted in the destructor, so the generated folder lasts as
    // long as this object.
    auto *dir = new QTemporaryDir;
    m_temporary = dir;
    m_folder = dir->path();
    QElapsedTimer timer;
    timer.start();
    QString log;
    QTextStream logStream(&log);
    // A non-zero result ends the run and prints the generator's collected log.
    if (gen::generateOrganisation(m_folder, 1, false, logStream, m_scale) != 0)
        qFatal("%s", qPrintable(log));
    out << QStringLiteral("orvane-gen organisation written in %1 ms\n").arg(timer.elapsed());
    out.flush();
}

Organisation::~Organisation() { delete static_cast<QTemporaryDir *>(m_temporary); }

// Returns an empty string when preparing or executing fails, or when there is no row. Values bind
// positionally, in list order.
QString firstText(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant &v : values)
        q.addBindValue(v);
    return q.exec() && q.next() ? q.value(0).toString() : QString();
}

} // namespace orvane::bench

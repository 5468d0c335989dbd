/*
 * Runs SQL through the sqlite3 C library directly, giving the program's timings a baseline. A
 * Sequence opens one read-write connection in its constructor and closes it in its destructor. row
 * and run each prepare a statement through prepared, step it and finalize it, and medianMs times
 * run. Every sqlite3 failure ends the process through qFatal.
 */
#include "tools/bench_sequence.h"

#include "tools/bench/bench.h"

#include <sqlite3.h>

namespace orvane::bench {

namespace {

// Binds the values to parameters 1, 2 and onward in order: null as NULL, Int and LongLong as
// 64-bit integers, Double as a double, anything else as its UTF-8 string. SQLITE_TRANSIENT makes
// sqlite copy the text, because s is freed at the end of its block. The caller must finalize the
// statement.
sqlite3_stmt *prepared(sqlite3 *db, const QString &sql, const QVariantList &values)
{
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt, nullptr) != SQLITE_OK)
        qFatal("sqlite3: %s\n%s", sqlite3_errmsg(db), text.constData());
    for (int i = 0; i < values.size(); ++i) {
        const QVariant &v = values.at(i);
        if (v.isNull())
            sqlite3_bind_null(stmt, i + 1);
        else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
            sqlite3_bind_int64(stmt, i + 1, v.toLongLong());
        else if (v.typeId() == QMetaType::Double)
            sqlite3_bind_double(stmt, i + 1, v.toDouble());
        else {
            const QByteArray s = v.toString().toUtf8();
            sqlite3_bind_text(stmt, i + 1, s.constData(), int(s.size()), SQLITE_TRANSIENT);
        }
    }
    return stmt;
}

} // namespace

Sequence::Sequence(const QString &path)
{
    // Without SQLITE_OPEN_CREATE, a missing file fails here instead of becoming an empty database.
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        qFatal("sqlite3: cannot open %s", qPrintable(path));
}

Sequence::~Sequence() { sqlite3_close(m_db); }

QVariantList Sequence::row(const QString &sql, const QVariantList &values)
{
    sqlite3_stmt *stmt = prepared(m_db, sql, values);
    QVariantList result;
    // Every column comes back as text and a NULL as a null QVariant, so callers convert numbers
    // themselves.
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, c));
            result.append(text ? QVariant(QString::fromUtf8(text)) : QVariant());
        }
    }
    sqlite3_finalize(stmt);
    return result;
}

void Sequence::run(const Statements &statements)
{
    for (const auto &[sql, values] : statements) {
        sqlite3_stmt *stmt = prepared(m_db, sql, values);
        int rc;
        // Reading every column as text puts the cost of converting values into the timing.
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(stmt); ++c)
                sqlite3_column_text(stmt, c);
        }
        if (rc != SQLITE_DONE)
            qFatal("sqlite3: %s\n%s", sqlite3_errmsg(m_db), qPrintable(sql));
        sqlite3_finalize(stmt);
    }
}

double Sequence::medianMs(int runs, const Statements &statements)
{
    return bench::medianMs(runs, [&] { run(statements); });
}

} // namespace orvane::bench

/*
 * Runs the data layer's statements and returns each failure as a DbError with the caller's
 * purpose. Simple statements go through QSqlQuery. readRows and insertRows step the connection's
 * own sqlite3 handle when the driver exposes one, and fall back to QSqlQuery otherwise. Rows reach
 * the caller through Row, which reads from either source. readKept keeps prepared queries per
 * thread, connection name and statement text, and prepares them anew when the driver changes or a
 * run fails.
 */
#include "data/sql.h"
#include "data/sqlitehandle.h"

#include <QPointer>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <memory>
#include <sqlite3.h>
#include <unordered_map>

namespace orvane {

DbError dbError(const QString &purpose, const QSqlError &error)
{
    // kind is left at Failed, so message() shows this text unless it is empty.
    return DbError{purpose, error.text()};
}

namespace sql {

sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    // A database without a driver yields an invalid variant. Only a handle stored under the type
    // name sqlite3* is unpacked.
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    // constData points at the stored pointer, so one dereference gives the handle.
    return *static_cast<sqlite3 *const *>(handle.constData());
}

int bindValue(sqlite3_stmt *stmt, int index, const QVariant &v)
{
    // A null variant of any type lands in the UnknownType case and binds NULL.
    switch (v.isNull() ? QMetaType::UnknownType : v.typeId()) {
    case QMetaType::UnknownType:
        return sqlite3_bind_null(stmt, index);
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::ULongLong:
        // Bool and every integer type are widened to 64 bits; true binds as 1.
        return sqlite3_bind_int64(stmt, index, v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(stmt, index, v.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = v.toByteArray();
        // A null byte array binds NULL, while an empty non-null one binds a zero-length blob.
        if (bytes.isNull())
            return sqlite3_bind_null(stmt, index);
        // SQLITE_TRANSIENT makes SQLite copy the bytes, since bytes is destroyed on return.
        return sqlite3_bind_blob(stmt, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }
    default: {
        // Any other type binds through its string form, as text.
        const QString text = v.toString();
        if (text.isNull())
            return sqlite3_bind_null(stmt, index);
        // The length is in bytes: a three-character text passes 6.
        return sqlite3_bind_text16(stmt, index, text.utf16(), int(text.size() * sizeof(QChar)), SQLITE_TRANSIENT);
    }
    }
}

Statement prepareBound(sqlite3 *handle, const QString &sql, const QVariantList &values, QString *error)
{
    sqlite3_stmt *raw = nullptr;
    const QByteArray text = sql.toUtf8();
    // Only the first statement in the text is prepared.
    int rc = sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &raw, nullptr);
    // Wrapping at once finalizes a statement that prepared but failed to bind.
    Statement stmt(raw, sqlite3_finalize);
    // Parameters are numbered from 1; binding stops at the first failing code.
    for (int i = 0; rc == SQLITE_OK && i < values.size(); ++i)
        rc = bindValue(raw, i + 1, values.at(i));
    if (rc == SQLITE_OK)
        return stmt;
    // Read before the statement is finalized.
    *error = QString::fromUtf8(sqlite3_errmsg(handle));
    // The caller tests the returned Statement for null before using it.
    return Statement(nullptr, sqlite3_finalize);
}

DbStatus insertRows(const QSqlDatabase &db, const QString &purpose, const QString &sql,
                    const QList<QVariantList> &rows)
{
    sqlite3 *handle = sqliteHandle(db);
    if (!handle) {
        // Without a sqlite3 handle, one QSqlQuery is prepared and run per row; the first failing
        // row ends the loop, leaving earlier rows to the caller's transaction.
        QSqlQuery q(db);
        if (!q.prepare(sql))
            return dbError(purpose, q.lastError());
        for (const QVariantList &row : rows) {
            for (const QVariant &v : row)
                q.addBindValue(v);
            if (!q.exec())
                return dbError(purpose, q.lastError());
        }
        return {};
    }
    QString why;
    // Prepared without values; each row binds its own below.
    const Statement statement = prepareBound(handle, sql, {}, &why);
    if (!statement)
        return DbError{purpose, why};
    sqlite3_stmt *stmt = statement.get();
    const auto failure = [&] { return DbError{purpose, QString::fromUtf8(sqlite3_errmsg(handle))}; };
    for (const QVariantList &row : rows) {
        // sqlite3_reset keeps earlier bindings, so every row is expected to hold all of the
        // statement's values.
        sqlite3_reset(stmt);
        for (int i = 0; i < row.size(); ++i)
            if (bindValue(stmt, i + 1, row.at(i)) != SQLITE_OK)
                return failure();
        // An insert completes in one step, so any result other than SQLITE_DONE, a constraint
        // failure included, ends the run.
        if (sqlite3_step(stmt) != SQLITE_DONE)
            return failure();
    }
    // An empty list of rows prepares the statement and inserts nothing.
    return {};
}

bool Row::isNull(int column) const
{
    // A Row answers from its sqlite3 statement when it has one, otherwise from the query and its
    // UTF-8 copies.
    if (m_stmt)
        return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
    return m_query->isNull(column);
}

QString Row::text(int column) const
{
    if (!m_stmt)
        return m_query->value(column).toString();
    // A NULL column gives a null pointer and so a null QString; the byte count carries the text's
    // length.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    if (!text)
        return QString();
    return QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, column));
}

QUtf8StringView Row::utf8(int column) const
{
    // The view points into readRows' UTF-8 copy of the current row, which is cleared for the next
    // row.
    if (!m_stmt)
        return m_query->isNull(column) ? QUtf8StringView() : QUtf8StringView(m_texts->at(column));
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    if (!text)
        return QUtf8StringView();
    // The view points into SQLite's own buffer for the current step.
    return QUtf8StringView(text, sqlite3_column_bytes(m_stmt, column));
}

double Row::real(int column) const
{
    // A NULL reads as 0.0 here.
    if (m_stmt)
        return sqlite3_column_double(m_stmt, column);
    return m_query->value(column).toDouble();
}

DbStatus readRows(const QSqlDatabase &db, const QString &purpose, const QString &sql, const QVariantList &values,
                  const std::function<void(const Row &)> &row)
{
    sqlite3 *handle = sqliteHandle(db);
    if (!handle) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (DbStatus s = exec(q, purpose, sql, values); !s)
            return s;
        QList<QByteArray> texts;
        // current holds pointers to q and texts, so one Row serves every callback.
        const Row current(&q, &texts);
        while (q.next()) {
            texts.clear();
            // Each column is copied as UTF-8 before the callback so that utf8() can return a view
            // over it.
            for (int c = 0; c < q.record().count(); ++c)
                texts.append(q.value(c).toString().toUtf8());
            row(current);
        }
        return {};
    }
    QString why;
    const Statement stmt = prepareBound(handle, sql, values, &why);
    if (!stmt)
        return DbError{purpose, why};
    const Row current(stmt.get());
    int rc;
    // Only SQLITE_DONE counts as a complete read. An error midway returns a DbError after earlier
    // rows were already passed to row.
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW)
        row(current);
    if (rc != SQLITE_DONE)
        return DbError{purpose, QString::fromUtf8(sqlite3_errmsg(handle))};
    return {};
}

DbStatus exec(QSqlQuery &q, const QString &purpose)
{
    if (q.exec())
        return {};
    return dbError(purpose, q.lastError());
}

DbStatus exec(QSqlQuery &q, const QString &purpose, const QString &sql, const QVariantList &values)
{
    // A statement that does not prepare reports its own error, not the
    // binding mismatch that running it would give.
    if (!q.prepare(sql))
        return dbError(purpose, q.lastError());
    for (const QVariant &v : values)
        q.addBindValue(v);
    return exec(q, purpose);
}

DbStatus exec(const QSqlDatabase &db, const QString &purpose, const QString &sql,
              const QVariantList &values)
{
    QSqlQuery q(db);
    return exec(q, purpose, sql, values);
}

DbResult<QVariant> scalar(const QSqlDatabase &db, const QString &purpose, const QString &sql,
                          const QVariantList &values)
{
    QSqlQuery q(db);
    if (DbStatus s = exec(q, purpose, sql, values); !s)
        return s.error();
    // No row yields an invalid QVariant, which the caller reads as null.
    return q.next() ? q.value(0) : QVariant();
}

DbResult<QStringList> column(const QSqlDatabase &db, const QString &purpose, const QString &sql,
                             const QVariantList &values)
{
    QSqlQuery q(db);
    if (DbStatus s = exec(q, purpose, sql, values); !s)
        return s.error();
    QStringList texts;
    while (q.next())
        texts.append(q.value(0).toString());
    return texts;
}

namespace {

struct KeptStatement {
    QPointer<QSqlDriver> driver;
    std::unique_ptr<QSqlQuery> query;
};

// Per thread, as connections are: statement text -> kept query, per
// connection name. Never destroyed: a thread's statements are dropped with
// its connections.
using KeptStatements = std::unordered_map<QString, std::unordered_map<QString, KeptStatement>>;
KeptStatements &keptStatements()
{
    // Each thread gets its own map on first use.
    thread_local KeptStatements *kept = new KeptStatements;
    return *kept;
}

// The kept query of the statement on the connection, prepared when there is
// none yet or the connection was opened anew since.
QSqlQuery *keptQuery(const QSqlDatabase &db, const QString &sql, bool fresh, QSqlError *error)
{
    // operator[] creates empty entries on first use, so a new statement takes the prepare branch.
    KeptStatement &k = keptStatements()[db.connectionName()][sql];
    // The QPointer turns null once the old driver object is destroyed, so a connection added again
    // under the same name no longer matches and is prepared anew.
    if (fresh || !k.query || k.driver != db.driver()) {
        // The old query is dropped first, so a failed prepare leaves no query kept.
        k.query.reset();
        auto q = std::make_unique<QSqlQuery>(db);
        q->setForwardOnly(true);
        if (!q->prepare(sql)) {
            *error = q->lastError();
            return nullptr;
        }
        // The driver is recorded only after a successful prepare.
        k.driver = db.driver();
        k.query = std::move(q);
    }
    return k.query.get();
}

} // namespace

DbStatus readKept(const QSqlDatabase &db, const QString &purpose, const QString &sql, const QVariantList &values,
                  const std::function<void(QSqlQuery &)> &read)
{
    QSqlError error;
    // A kept statement the connection has since let go of fails; it is
    // prepared anew once before the failure counts.
    for (const bool fresh : {false, true}) {
        // The first pass reuses the kept query and the second forces a fresh prepare. A failed
        // prepare ends the loop with its own error.
        QSqlQuery *q = keptQuery(db, sql, fresh, &error);
        if (!q)
            break;
        for (const QVariant &v : values)
            q->addBindValue(v);
        if (!q->exec()) {
            error = q->lastError();
            // finish releases the failed run before the retry or the cleanup below.
            q->finish();
            continue;
        }
        read(*q);
        // finish resets the statement so the next readKept on this text can run it again.
        q->finish();
        return {};
    }
    // After two failed runs or a failed prepare, the entry is erased so the next call prepares
    // from scratch.
    keptStatements()[db.connectionName()].erase(sql);
    return dbError(purpose, error);
}

DbResult<QVariant> scalarKept(const QSqlDatabase &db, const QString &purpose, const QString &sql,
                              const QVariantList &values)
{
    QVariant value;
    if (DbStatus s = readKept(db, purpose, sql, values, [&](QSqlQuery &q) {
            // Only the first row is read; an empty result leaves value invalid.
            if (q.next())
                value = q.value(0);
        });
        !s)
        return s.error();
    return value;
}

DbResult<QStringList> columnKept(const QSqlDatabase &db, const QString &purpose, const QString &sql,
                                 const QVariantList &values)
{
    QStringList texts;
    if (DbStatus s = readKept(db, purpose, sql, values, [&](QSqlQuery &q) {
            // Every row's first column is added as text, in the statement's order.
            while (q.next())
                texts.append(q.value(0).toString());
        });
        !s)
        return s.error();
    return texts;
}

// Erasing destroys that connection's kept queries; only the calling thread's map is touched.
void dropKeptStatements(const QString &connectionName) { keptStatements().erase(connectionName); }

} // namespace sql
} // namespace orvane

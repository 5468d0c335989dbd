/*
 * Inserts rows into one table through a single native sqlite3 statement taken from the Qt SQLite
 * connection. The constructor builds and prepares the INSERT, each add binds one row, steps it and
 * resets the statement, and the destructor finalises it.
 */
#include "tools/gen/gen_batch.h"

#include <QSqlDriver>
#include <sqlite3.h>

namespace orvane::gen {

BatchInsert::BatchInsert(const QSqlDatabase &db, const QString &table, const QStringList &columns, int)
{
    const QVariant handle = db.driver()->handle();
    // The QSQLITE driver exposes its connection as a QVariant holding a sqlite3 pointer; any other
    // driver, or a closed connection with a null handle, ends the run.
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0 || !(m_db = *static_cast<sqlite3 *const *>(handle.data())))
        qFatal("No sqlite3 connection for %s", qPrintable(table));
    // For table t and columns a, b this gives "INSERT INTO t (a,b) VALUES (?,?)".
    m_sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(table, columns.join(u','), QStringList(columns.size(), QStringLiteral("?")).join(u','));
    const QByteArray sql = m_sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &m_statement, nullptr) != SQLITE_OK)
        qFatal("%s\n%s", sqlite3_errmsg(m_db), sql.constData());
}

BatchInsert::~BatchInsert() { sqlite3_finalize(m_statement); }

void BatchInsert::add(const QVariantList &row)
{
    // Every row should carry one value per column: sqlite3_reset keeps earlier bindings, so a
    // position left unbound reuses the previous row's value.
    for (int i = 0; i < row.size(); ++i) {
        const QVariant &v = row.at(i);
        const int at = i + 1;
        if (v.isNull()) {
            sqlite3_bind_null(m_statement, at);
            continue;
        }
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Bool:
            // Bools are stored as 0 or 1.
            sqlite3_bind_int64(m_statement, at, v.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            sqlite3_bind_double(m_statement, at, v.toDouble());
            break;
        default: {
            const QByteArray text = v.toString().toUtf8();
            // SQLITE_TRANSIENT makes sqlite copy the text, since the QByteArray is destroyed at
            // the end of this block.
            sqlite3_bind_text(m_statement, at, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        }
    }
    // A successful INSERT step reports SQLITE_DONE.
    if (sqlite3_step(m_statement) != SQLITE_DONE)
        qFatal("%s\n%s", sqlite3_errmsg(m_db), qPrintable(m_sql));
    sqlite3_reset(m_statement);
}

} // namespace orvane::gen

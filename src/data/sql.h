#pragma once

#include "data/dberror.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QUtf8StringView>
#include <QVariant>
#include <functional>

class QSqlQuery;
struct sqlite3_stmt;

namespace orvane::sql {

// Statement helpers of the data layer: every value bound, every exec checked,
// a failure returned as a DbError carrying the statement's purpose. Nothing
// here shows a message; the window that asked does (DatabaseWindow::succeeded).

// Prepares the statement, binds the values in order and runs it; the rows
// are then read from q.
DbStatus exec(QSqlQuery &q, const QString &purpose, const QString &sql,
              const QVariantList &values = {});
// Runs an already prepared and bound query.
DbStatus exec(QSqlQuery &q, const QString &purpose);
// A statement whose rows nobody reads (insert, update, delete).
DbStatus exec(const QSqlDatabase &db, const QString &purpose, const QString &sql,
              const QVariantList &values = {});
// The first column of the first row; a null value when there is no row.
DbResult<QVariant> scalar(const QSqlDatabase &db, const QString &purpose, const QString &sql,
                          const QVariantList &values = {});
// The first column of every row, as text.
DbResult<QStringList> column(const QSqlDatabase &db, const QString &purpose, const QString &sql,
                             const QVariantList &values = {});

// Many rows through one insert statement prepared once and run for each
// row, in the caller's transaction (binding thousands of values through
// QSqlQuery costs several times the insert itself). Each row holds the
// statement's values in order; a null QVariant, text or bytes is NULL.
DbStatus insertRows(const QSqlDatabase &db, const QString &purpose, const QString &sql,
                    const QList<QVariantList> &rows);

// One row of readRows, read by column index.
class Row {
public:
    explicit Row(sqlite3_stmt *stmt) : m_stmt(stmt) {}
    // Another driver's row, its texts as UTF-8.
    explicit Row(const QSqlQuery *query, const QList<QByteArray> *texts) : m_query(query), m_texts(texts) {}
    bool isNull(int column) const;
    // A NULL is a null text.
    QString text(int column) const;
    // The text as the database holds it (a NULL: a null view), valid until
    // the next row.
    QUtf8StringView utf8(int column) const;
    double real(int column) const;

private:
    sqlite3_stmt *m_stmt = nullptr;
    const QSqlQuery *m_query = nullptr;
    const QList<QByteArray> *m_texts = nullptr;
};

// Every row of a statement, stepped on the connection's own sqlite3 handle:
// a list of thousands of rows read value by value through QSqlQuery costs
// several times the statement itself.
DbStatus readRows(const QSqlDatabase &db, const QString &purpose, const QString &sql, const QVariantList &values,
                  const std::function<void(const Row &)> &row);

// Reads a window repeats on every choice (the lists refilled for each project
// picked) keep their statement prepared on the connection and run it again
// with the new values instead of preparing it anew. The statement runs
// forward only; read gets the query positioned before the first row and
// reads its rows by index; the statement is reset afterwards. Do not run the
// same statement text again from within read.
DbStatus readKept(const QSqlDatabase &db, const QString &purpose, const QString &sql, const QVariantList &values,
                  const std::function<void(QSqlQuery &)> &read);
// scalar and column over a kept statement.
DbResult<QVariant> scalarKept(const QSqlDatabase &db, const QString &purpose, const QString &sql,
                              const QVariantList &values = {});
DbResult<QStringList> columnKept(const QSqlDatabase &db, const QString &purpose, const QString &sql,
                                 const QVariantList &values = {});
// Drops the statements kept on the connection of that name (before it
// closes); on the connection's own thread.
void dropKeptStatements(const QString &connectionName);

} // namespace orvane::sql

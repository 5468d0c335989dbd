#pragma once

#include "tools/gen/gen.h"

struct sqlite3;
struct sqlite3_stmt;

namespace orvane::gen {

// Adds rows through one prepared statement of the sqlite3 library itself,
// bound and stepped row by row: a million rows through QSqlQuery's bindings
// cost more than the database's own work.
class BatchInsert {
public:
    BatchInsert(const QSqlDatabase &db, const QString &table, const QStringList &columns, int perStatement = 100);
    ~BatchInsert();
    BatchInsert(const BatchInsert &) = delete;
    BatchInsert &operator=(const BatchInsert &) = delete;

    // Values: whole numbers, reals, texts, bools and nulls.
    void add(const QVariantList &row);
    // Rows are written as they are added; kept for the callers that flush.
    void flush() {}

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_statement = nullptr;
    QString m_sql;
};

// Drops a table's indexes for a bulk load and builds them again when it goes
// out of scope: building an index once is far quicker than keeping it up to
// date row by row. The definitions are taken from the schema as it stands.
class DeferredIndexes {
public:
    DeferredIndexes(const QSqlDatabase &db, const QString &table) : m_db(db)
    {
        QStringList names;
        {
            QSqlQuery q = prepare(db, QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' "
                                                     "AND tbl_name = ? AND sql IS NOT NULL"));
            run(q, {table});
            while (q.next()) {
                names.append(q.value(0).toString());
                m_definitions.append(q.value(1).toString());
            }
        }
        for (const QString &name : names)
            exec(db, QStringLiteral("DROP INDEX ") + name);
    }
    ~DeferredIndexes()
    {
        for (const QString &definition : m_definitions)
            exec(m_db, definition);
    }

private:
    QSqlDatabase m_db;
    QStringList m_definitions;
};

} // namespace orvane::gen

#pragma once

#include "tools/gen/gen.h"

namespace orvane::gen {

// Adds rows many at a time: one statement of `perStatement` rows, so that a
// million rows cost thousands of statements rather than a million.
class BatchInsert {
public:
    BatchInsert(const QSqlDatabase &db, const QString &table, const QStringList &columns, int perStatement = 100)
        : m_db(db), m_table(table), m_columns(columns), m_perStatement(perStatement),
          m_full(prepare(db, statement(perStatement)))
    {
    }
    ~BatchInsert() { flush(); }

    void add(const QVariantList &row)
    {
        m_values += row;
        if (++m_rows == m_perStatement) {
            run(m_full, m_values);
            m_values.clear();
            m_rows = 0;
        }
    }
    void flush()
    {
        if (m_rows == 0)
            return;
        QSqlQuery rest = prepare(m_db, statement(m_rows));
        run(rest, m_values);
        m_values.clear();
        m_rows = 0;
    }

private:
    QString statement(int rows) const
    {
        const QString one = QStringLiteral("(") + QStringList(m_columns.size(), QStringLiteral("?")).join(u',') + u')';
        return QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(m_table, m_columns.join(u','))
               + QStringList(rows, one).join(u',');
    }

    QSqlDatabase m_db;
    QString m_table;
    QStringList m_columns;
    int m_perStatement;
    QSqlQuery m_full;
    QVariantList m_values;
    int m_rows = 0;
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

/*
 * Replaces every row of a report-database table in one transaction. The rows come either from an
 * open query or from a list; both feed one shared writer through a callback that fills one row at
 * a time. Any failed step returns its status before the commit.
 */
#include "reports/scratchtable.h"

#include "data/sql.h"
#include "data/transaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <functional>

namespace orvane {

namespace {

// Writes the rows that next() hands out until it returns false.
DbStatus replaceWith(const QSqlDatabase &report, const QString &purpose, const QString &table,
                     const QStringList &columns, const std::function<bool(QVariantList &)> &next)
{
    Transaction tx(report, purpose);
    if (!tx.status())
        return tx.status();
    // Table and column names go into the SQL text as given; only the values are bound.
    if (DbStatus s = sql::exec(report, purpose, QStringLiteral("DELETE FROM %1").arg(table)); !s)
        return s;
    QSqlQuery insert(report);
    const QString sqlText = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(table, columns.join(QStringLiteral(", ")),
                                     QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    if (!insert.prepare(sqlText))
        return dbError(purpose, insert.lastError());
    QVariantList row;
    while (next(row)) {
        // Values bind by position: a row shorter than the column list binds null for the remaining
        // columns, and extra values are ignored.
        for (int c = 0; c < columns.size(); ++c)
            insert.bindValue(c, row.value(c));
        if (DbStatus s = sql::exec(insert, purpose); !s)
            return s;
    }
    return tx.commit();
}

} // namespace

DbStatus replaceRows(const QSqlDatabase &report, const QString &purpose, const QString &table,
                     const QStringList &columns, QSqlQuery &source)
{
    const int width = int(columns.size());
    return replaceWith(report, purpose, table, columns, [&](QVariantList &row) {
        // The query must stand before its first row, and only its first width columns are copied;
        // for example, with three columns a five-column source gives up its first three values.
        if (!source.next())
            return false;
        row.resize(width);
        for (int c = 0; c < width; ++c)
            row[c] = source.value(c);
        return true;
    });
}

DbStatus replaceRows(const QSqlDatabase &report, const QString &purpose, const QString &table,
                     const QStringList &columns, const QList<QVariantList> &rows)
{
    qsizetype i = 0;
    return replaceWith(report, purpose, table, columns, [&](QVariantList &row) {
        if (i >= rows.size())
            return false;
        row = rows.at(i++);
        return true;
    });
}

} // namespace orvane

/*
 * Writes and reads back the chart tables of the report database. Every write goes through
 * replaceRows, which empties the table and inserts the new rows in one transaction, binding each
 * row's values by position. Reads use a forward-only query ordered by rowid, so rows come back in
 * the order they were inserted. readPrjStatMetgraph runs its own query so it can print the
 * organisation figure at single precision. The other readers share readRows, and those returning
 * chart rows pass through chartRows.
 */
#include "metrics/charts/charttables.h"

#include "core/conventions.h"
#include "data/sql.h"
#include "data/transaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <functional>

namespace orvane {

namespace {

// Empties the table and appends the rows, all or nothing.
DbStatus replaceRows(const QSqlDatabase &db, const QString &table, const QString &insert, int count,
                     const std::function<QVariantList(int)> &valuesOf)
{
    // The same purpose text labels every error raised during this write, whichever step fails.
    const QString purpose = QStringLiteral("write the chart table %1").arg(table);
    Transaction tx(db, purpose);
    if (!tx.status())
        return tx.status();
    if (DbStatus s = sql::exec(db, purpose, QStringLiteral("DELETE FROM ") + table); !s)
        return s;
    QSqlQuery q(db);
    // Prepared once and reused for every row; only the bound values change between inserts.
    if (!q.prepare(insert))
        return dbError(purpose, q.lastError());
    for (int i = 0; i < count; ++i) {
        const QVariantList values = valuesOf(i);
        // Values bind by position, so the order of valuesOf's list must match the placeholders of
        // the insert text.
        for (int v = 0; v < values.size(); ++v)
            q.bindValue(v, values.at(v));
        if (DbStatus s = sql::exec(q, purpose); !s)
            return s;
    }
    // Releases the statement's pending results before the transaction commits.
    q.finish();
    return tx.commit();
}

// The first rows of a table in the order written, as text.
DbResult<QList<QStringList>> readRows(const QSqlDatabase &db, const QString &table, const QString &select,
                                      int columns, int limit)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (DbStatus s = sql::exec(q, QStringLiteral("read the chart table %1").arg(table), select); !s)
        return s.error();
    QList<QStringList> rows;
    // A negative limit reads every row, as readGraph's -1 does. The size check comes before
    // next(), so a limit of 5 stops after the fifth row without stepping further.
    while ((limit < 0 || rows.size() < limit) && q.next()) {
        QStringList row;
        for (int c = 0; c < columns; ++c)
            row.append(q.value(c).toString());
        rows.append(row);
    }
    return rows;
}

// Splits each text row into a label and its values: ["Design","4","2"] becomes label "Design" with
// values ["4","2"]. A read error passes through unchanged.
DbResult<QList<ChartRow>> chartRows(const DbResult<QList<QStringList>> &rows)
{
    if (!rows)
        return rows.error();
    QList<ChartRow> out;
    for (const QStringList &r : *rows)
        out.append({r.value(0), r.mid(1)});
    return out;
}

} // namespace

DbStatus writeGraph(const QSqlDatabase &db, const QList<ChartEntry> &entries)
{
    return replaceRows(db, QStringLiteral("graph"),
                       QStringLiteral("INSERT INTO graph (firstfield, secondfield) VALUES (?, ?)"),
                       int(entries.size()),
                       [&](int i) { return QVariantList{entries.at(i).label, entries.at(i).value}; });
}

DbResult<QList<ChartEntry>> readGraph(const QSqlDatabase &db)
{
    const auto rows = readRows(db, QStringLiteral("graph"),
                               QStringLiteral("SELECT firstfield, secondfield FROM graph ORDER BY rowid"), 2, -1);
    if (!rows)
        return rows.error();
    QList<ChartEntry> entries;
    for (const QStringList &r : *rows)
        entries.append({r.at(0), r.at(1)});
    return entries;
}

DbStatus writePrjStatGraph(const QSqlDatabase &db, const QList<StageTotals> &stages)
{
    return replaceRows(db, QStringLiteral("PrjStatGraph"),
                       QStringLiteral("INSERT INTO PrjStatGraph (stage, defined, completed) VALUES (?, ?, ?)"),
                       int(stages.size()), [&](int i) {
                           const StageTotals &s = stages.at(i);
                           return QVariantList{s.stage, s.defined, s.completed};
                       });
}

DbResult<QList<ChartRow>> readPrjStatGraph(const QSqlDatabase &db, int plannedRows)
{
    return chartRows(readRows(db, QStringLiteral("PrjStatGraph"),
                              QStringLiteral("SELECT stage, defined, completed FROM PrjStatGraph ORDER BY rowid"), 3,
                              plannedRows));
}

DbStatus writePrjStatMetgraph(const QSqlDatabase &db, const QList<AttributeProductivity> &rows)
{
    return replaceRows(db, QStringLiteral("PrjStatMetgraph"),
                       QStringLiteral("INSERT INTO PrjStatMetgraph (attribute, productivity, org_productivity) "
                                      "VALUES (?, ?, ?)"),
                       int(rows.size()), [&](int i) {
                           const AttributeProductivity &r = rows.at(i);
                           // The single-precision figure is widened to double for binding.
                           return QVariantList{r.attribute, r.productivity, double(r.organisationProductivity)};
                       });
}

DbResult<QList<ChartRow>> readPrjStatMetgraph(const QSqlDatabase &db, int plannedRows)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (DbStatus s = sql::exec(q, QStringLiteral("read the chart table PrjStatMetgraph"),
                               QStringLiteral("SELECT attribute, productivity, org_productivity FROM PrjStatMetgraph "
                                              "ORDER BY rowid"));
        !s)
        return s.error();
    QList<ChartRow> out;
    // Unlike readRows, a plannedRows of 0 or less yields an empty list rather than every row.
    while (out.size() < plannedRows && q.next()) {
        // The organisation's figure is single precision: at most 7 digits.
        const QVariant org = q.value(2);
        out.append({q.value(0).toString(),
                    {q.value(1).toString(), org.isNull() ? QString() : singleText(org.toFloat())}});
    }
    return out;
}

} // namespace orvane

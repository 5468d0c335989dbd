#include "metrics/charts/charttables.h"

#include "app/core/conventions.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <functional>

namespace orvane {

namespace {

// Empties the table and appends the rows, all or nothing.
bool replaceRows(QSqlDatabase db, const QString &table, const QString &insert, int count,
                 const std::function<QVariantList(int)> &valuesOf, QString *error)
{
    const auto fail = [&](const QSqlError &e) {
        *error = e.text();
        db.rollback();
        return false;
    };
    if (!db.transaction()) {
        *error = db.lastError().text();
        return false;
    }
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("DELETE FROM ") + table))
        return fail(q.lastError());
    if (!q.prepare(insert))
        return fail(q.lastError());
    for (int i = 0; i < count; ++i) {
        const QVariantList values = valuesOf(i);
        for (int v = 0; v < values.size(); ++v)
            q.bindValue(v, values.at(v));
        if (!q.exec())
            return fail(q.lastError());
    }
    q.finish();
    if (!db.commit())
        return fail(db.lastError());
    return true;
}

// The first rows of a table in the order written, as text.
QList<QStringList> readRows(const QSqlDatabase &db, const QString &select, int columns, int limit,
                            QString *error)
{
    QList<QStringList> rows;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(select)) {
        *error = q.lastError().text();
        return rows;
    }
    while ((limit < 0 || rows.size() < limit) && q.next()) {
        QStringList row;
        for (int c = 0; c < columns; ++c)
            row.append(q.value(c).toString());
        rows.append(row);
    }
    return rows;
}

QList<ChartRow> chartRows(const QList<QStringList> &rows)
{
    QList<ChartRow> out;
    for (const QStringList &r : rows)
        out.append({r.value(0), r.mid(1)});
    return out;
}

} // namespace

bool writeGraph(const QSqlDatabase &db, const QList<ChartEntry> &entries, QString *error)
{
    return replaceRows(db, QStringLiteral("graph"),
                       QStringLiteral("INSERT INTO graph (firstfield, secondfield) VALUES (?, ?)"),
                       int(entries.size()),
                       [&](int i) { return QVariantList{entries.at(i).label, entries.at(i).value}; }, error);
}

QList<ChartEntry> readGraph(const QSqlDatabase &db, QString *error)
{
    QList<ChartEntry> entries;
    const auto rows = readRows(db, QStringLiteral("SELECT firstfield, secondfield FROM graph ORDER BY rowid"), 2,
                               -1, error);
    for (const QStringList &r : rows)
        entries.append({r.at(0), r.at(1)});
    return entries;
}

bool writePrjStatGraph(const QSqlDatabase &db, const QList<StageTotals> &stages, QString *error)
{
    return replaceRows(db, QStringLiteral("PrjStatGraph"),
                       QStringLiteral("INSERT INTO PrjStatGraph (stage, defined, completed) VALUES (?, ?, ?)"),
                       int(stages.size()),
                       [&](int i) {
                           const StageTotals &s = stages.at(i);
                           return QVariantList{s.stage, s.defined, s.completed};
                       },
                       error);
}

QList<ChartRow> readPrjStatGraph(const QSqlDatabase &db, int plannedRows, QString *error)
{
    return chartRows(readRows(db, QStringLiteral("SELECT stage, defined, completed FROM PrjStatGraph ORDER BY rowid"),
                              3, plannedRows, error));
}

bool writePrjStatMetgraph(const QSqlDatabase &db, const QList<AttributeProductivity> &rows, QString *error)
{
    return replaceRows(db, QStringLiteral("PrjStatMetgraph"),
                       QStringLiteral("INSERT INTO PrjStatMetgraph (attribute, productivity, org_productivity) "
                                      "VALUES (?, ?, ?)"),
                       int(rows.size()),
                       [&](int i) {
                           const AttributeProductivity &r = rows.at(i);
                           return QVariantList{r.attribute, r.productivity, double(r.organisationProductivity)};
                       },
                       error);
}

QList<ChartRow> readPrjStatMetgraph(const QSqlDatabase &db, int plannedRows, QString *error)
{
    QList<ChartRow> out;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT attribute, productivity, org_productivity FROM PrjStatMetgraph ORDER BY rowid"))) {
        *error = q.lastError().text();
        return out;
    }
    while (out.size() < plannedRows && q.next()) {
        // The organisation's figure is single precision: at most 7 digits.
        const QVariant org = q.value(2);
        out.append({q.value(0).toString(),
                    {q.value(1).toString(), org.isNull() ? QString() : singleText(org.toFloat())}});
    }
    return out;
}

} // namespace orvane

#pragma once

#include "data/dberror.h"
#include "metrics/charts/chartwidget.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace orvane {

// The chart tables of the report database. A chart empties its table and
// writes its rows (one transaction: on failure the table keeps its earlier
// rows), then reads them back in the order written and hands them to the
// chart. Failures come back as typed errors; the window reports them.

// graph: one row per entry of a one-series chart (label, value as text).
DbStatus writeGraph(const QSqlDatabase &db, const QList<ChartEntry> &entries);
DbResult<QList<ChartEntry>> readGraph(const QSqlDatabase &db);

// PrjStatGraph: one row per stage of a project status chart.
struct StageTotals {
    QString stage;
    qint64 defined = 0;
    qint64 completed = 0;
};
DbStatus writePrjStatGraph(const QSqlDatabase &db, const QList<StageTotals> &stages);
// At most plannedRows rows, each a chart row of two values (defined, completed).
DbResult<QList<ChartRow>> readPrjStatGraph(const QSqlDatabase &db, int plannedRows);

// PrjStatMetgraph: one row per attribute of the project productivity chart.
struct AttributeProductivity {
    QString attribute;
    QString productivity;          // rounded, or a single blank
    float organisationProductivity = 0;
};
DbStatus writePrjStatMetgraph(const QSqlDatabase &db, const QList<AttributeProductivity> &rows);
// At most plannedRows rows, each a chart row of two values (project, organisation).
DbResult<QList<ChartRow>> readPrjStatMetgraph(const QSqlDatabase &db, int plannedRows);

} // namespace orvane

#pragma once

#include "metrics/charts/chartwidget.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace orvane {

// The chart tables of the report database. A chart empties its table and
// writes its rows (one transaction), then reads them back in the order
// written and hands them to the chart. On failure the functions return false
// (or nothing) with the database's text in *error; the window reports it.

// graph: one row per entry of a one-series chart (label, value as text).
bool writeGraph(const QSqlDatabase &db, const QList<ChartEntry> &entries, QString *error);
QList<ChartEntry> readGraph(const QSqlDatabase &db, QString *error);

// PrjStatGraph: one row per stage of a project status chart.
struct StageTotals {
    QString stage;
    qint64 defined = 0;
    qint64 completed = 0;
};
bool writePrjStatGraph(const QSqlDatabase &db, const QList<StageTotals> &stages, QString *error);
// At most plannedRows rows, each a chart row of two values (defined, completed).
QList<ChartRow> readPrjStatGraph(const QSqlDatabase &db, int plannedRows, QString *error);

// PrjStatMetgraph: one row per attribute of the project productivity chart.
struct AttributeProductivity {
    QString attribute;
    QString productivity;          // rounded, or a single blank
    float organisationProductivity = 0;
};
bool writePrjStatMetgraph(const QSqlDatabase &db, const QList<AttributeProductivity> &rows, QString *error);
// At most plannedRows rows, each a chart row of two values (project, organisation).
QList<ChartRow> readPrjStatMetgraph(const QSqlDatabase &db, int plannedRows, QString *error);

} // namespace orvane

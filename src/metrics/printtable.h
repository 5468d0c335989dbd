#pragma once

#include "data/dberror.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace orvane {

// One printed line of the print table tbl_prj_status: the cells field1,
// field2, ... left to right, at most ten. A null QString leaves its column
// unset (null); an empty one stores the empty text.
using PrintLine = QStringList;

inline constexpr int kPrintColumns = 10;

// The line kinds of the metric print-outs.
PrintLine printTitle(const QString &title);
// "=================", "===============" and five times "=========".
PrintLine printRule();
// "Sl No" (or "Sl. No") and the column titles, padded with empty texts up to
// the seventh column.
PrintLine printHeader(const QStringList &titles, const QString &serial = QStringLiteral("Sl No"));
// A list row as shown ("Ref. No." first).
PrintLine printData(const QStringList &row);
// A section of the organisational and project print-outs: title, rule,
// header ("Sl No" or serial, then the column titles), rule, the list's rows
// and a closing rule.
QList<PrintLine> printSection(const QString &title, const QStringList &headers, const QList<QStringList> &rows,
                              const QString &serial = QStringLiteral("Sl No"));

// Empties the print table and writes the lines in order, as one transaction;
// on failure the table keeps its earlier rows.
DbStatus fillPrintTable(const QSqlDatabase &db, const QList<PrintLine> &lines);

// The lines of the print table in the order written; unset columns read as
// null QStrings.
DbResult<QList<PrintLine>> readPrintTable(const QSqlDatabase &db);

} // namespace orvane

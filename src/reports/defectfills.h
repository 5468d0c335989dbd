#pragma once

#include "data/dberror.h"

#include <QSqlDatabase>

namespace orvane {

// The defect print-outs over every defect of every project, into the print
// table tbl_prj_status (field1 the caption, field2 the figure). A defect is
// typed by the first catalogue row of its type; one whose type is not in the
// catalogue counts nowhere.

// Nine lines: the organisation's size in function points (the sum of the
// consolidated equivalent function points), the defects found in total and
// per severity (Critical, Major, Minor), and each count per function point
// (divided by 1 when the size is 0 or less).
DbStatus fillDefectMetrics(const QSqlDatabase &main, const QSqlDatabase &report);

// One line per defect source of the type catalogue, in catalogue order, with
// the number of defects whose type has that source (empty when none).
DbStatus fillDefectOrigin(const QSqlDatabase &main, const QSqlDatabase &report);

// One line per defect type that has defects, in catalogue order, with their
// number.
DbStatus fillDefectCategories(const QSqlDatabase &main, const QSqlDatabase &report);

} // namespace orvane

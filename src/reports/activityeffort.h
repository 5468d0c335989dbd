#pragma once

#include "data/dberror.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace orvane {

// Effort on change requests and defects is not recorded as such: it is the
// time that a stage's member booked on the item's module of the item's
// project between the stage's actual start and end (both included),
// whatever phase or task the entry names.
//
// An item whose stage lacks an actual date (or a member) is passed over for
// that stage; the items after it still count. An entry that falls in several
// stages (overlapping items of one module, or two stages of one item) is
// counted once, under the first stage in stage order and, within a stage,
// register order.
enum class ReworkItems { ChangeRequests, Defects };

// Fills rptdrcm (report database) with the entries counted as effort on the
// project's change requests (Analysis, Fixing, Testing) or defects
// (Analysis, Fixing, Review, Testing): one row per entry with the item's id,
// description and type, the stage, the entry's date and hours and the name
// of the employee who booked it (empty when no employee has that id). Rows
// in stage order, then register order, then date. One transaction: a
// failure keeps the table's earlier rows.
DbStatus fillActivityEffort(const QSqlDatabase &main, const QSqlDatabase &report, ReworkItems items,
                            const QString &projectId);

// The statement the fill reads (the project id bound once per stage) and
// the rptdrcm columns its values go to, in order.
QString activityEffortQuery(ReworkItems items);
QStringList activityEffortColumns();

// The organisation's effort on projects and rework, one line per project in
// the project table's order: name, hours of all its entries, hours counted
// on its change requests and on its defects, each by the rule above (null
// where nothing was counted).
QString reworkQuery();

// Fills the print table tbl_prj_status with those lines: field1 the name,
// field2 to field4 the three figures as text (empty where null).
DbStatus fillOrganisationRework(const QSqlDatabase &main, const QSqlDatabase &report);

} // namespace orvane

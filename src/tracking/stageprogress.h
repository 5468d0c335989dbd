#pragma once

#include "data/dberror.h"
#include "tracking/stagemodel.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class QTreeWidget;

namespace orvane {

// One row of a progress table: how many of a project's items have the
// stage, and of those how many are completed (actual end set), under
// progress (scheduled start set, actual end empty) and to be allocated
// (scheduled start empty). The three are not forced to add up.
struct ProgressRow {
    QString caption;
    int defined = 0;
    int completed = 0;
    int underProgress = 0;
    int toBeAllocated = 0;
};

// Completed x 100 / Defined, two decimals with halves to even, without
// trailing zeros; a single blank when nothing is defined.
QString percentCompletedText(const ProgressRow &row);

// The statement behind stageProgress: one row of four counts per stage, the
// project id bound to its one placeholder.
QString stageProgressStatement(const StageItems &items);

// The counts of every stage of the project's items, in stage order, read
// with one statement.
DbResult<QList<ProgressRow>> stageProgress(const QSqlDatabase &db, const StageItems &items,
                                           const QString &projectId);

// The seven headers; the first count is "Defined" for work elements,
// "Reported" for defects, "Raised" for change requests.
QStringList progressHeaders(const QString &definedHeading = QStringLiteral("Defined"));

// Empties the list and adds one row per stage, numbered from 1 (the list's
// header sizes its columns to their contents).
void fillProgressTable(QTreeWidget *list, const QList<ProgressRow> &rows);

// Both steps: counts the project's items and fills the list. On failure the
// list is emptied and the error returned for the window to show.
DbStatus fill_progress_table(QTreeWidget *list, const QSqlDatabase &db, const StageItems &items,
                             const QString &projectId);

} // namespace orvane

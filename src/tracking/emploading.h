#pragma once

#include "data/dberror.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

class QTreeWidget;

namespace orvane {

// One scheduled stage of an employee's loading.
struct LoadingRow {
    QString project;  // project name; empty when the element's project has no row
    QString activity; // "Construction", "Review", "Unit Testing", "Integration"
    QDate start;      // scheduled start
    QDate end;        // scheduled end; invalid when none
};

// The scheduled stages of the work elements whose Construction the employee
// holds (that one column selects the elements for all four stages, whoever
// holds the later ones), each listed when it starts inside the range, starts
// before it and ends inside it, or covers it; a stage without a scheduled
// start is never listed. Per element in stage order; one statement.
DbResult<QList<LoadingRow>> employeeLoading(const QSqlDatabase &db, int empid, const QDate &from, const QDate &to);

// The statement behind employeeLoading, with the placeholders :emp, :f and :t.
QString employeeLoadingStatement();

// Empties the list and fills it with the rows numbered from 1 (the list's
// header sizes its columns to their contents); dates in the
// short date form, a single blank for none.
void fillLoadingList(QTreeWidget *list, const QList<LoadingRow> &rows);

// Both steps, for the loading window and the panels of the allocation windows.
DbStatus emploading_list(const QSqlDatabase &db, int empid, const QDate &from, const QDate &to, QTreeWidget *list);

} // namespace orvane

#pragma once

#include "data/dberror.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace orvane {

// The print-table lines behind the employee reports, each read from the main
// database with one statement. A line holds the cells field1, field2, ... in
// order; a null QString is an empty cell.
using EmployeeLine = QStringList;

// "Defect Injection Rate", one employee: per attribute of the work elements
// the employee constructed with the construction completed From..To, the
// summed size and the hours the employee booked on those elements (any date;
// a time entry counts once per attribute even where two elements share its
// module and component). Attributes without hours are left out.
// Cells: attribute, size, hours (numbers with a blank before a non-negative one).
DbResult<QList<EmployeeLine>> injectionLines(const QSqlDatabase &db, qint64 empid, const QDate &from,
                                             const QDate &to);

// "Defect Injection Rate", all employees, one attribute: per employee in
// table order, the summed size and booked hours of the elements of exactly
// that attribute. Employees without a size above 0 are left out; those
// without hours stay with an empty hours cell.
// Cells: employee name, attribute, size, hours.
DbResult<QList<EmployeeLine>> injectionLinesAll(const QSqlDatabase &db, const QString &attribute,
                                                const QDate &from, const QDate &to);

// "Schedule", one employee: one line per stage the employee finished From..To
// (actual end in the range), work elements first (construction, review, unit
// testing, integration), then change requests (analysis, fixing, testing),
// then defects (analysis, fixing, review, unit testing).
// Cells: stage, project name (its id when the project is gone), item,
// attribute, size or change type, planned start, actual start, planned end,
// actual end, "Yes"/"No" for on time (actual end on or before the planned end).
DbResult<QList<EmployeeLine>> scheduleLines(const QSqlDatabase &db, qint64 empid, const QDate &from,
                                            const QDate &to);

// "Schedule", all employees: three lines per employee, all work-element lines
// ("Construction") first, then defects ("Defect Resolution"), then change
// requests ("Change Resolution"), each in employee table order. Cells: the
// kind, the employee name, then per stage the stages finished From..To and of
// these the ones on time (change requests: three stages and "0", "0").
DbResult<QList<EmployeeLine>> scheduleLinesAll(const QSqlDatabase &db, const QDate &from, const QDate &to);

// The statement behind scheduleLinesAll and its values (benchmarks).
struct EmployeeStatement {
    QString sql;
    QVariantList values;
};
EmployeeStatement scheduleLinesAllStatement(const QDate &from, const QDate &to);

// A number as the injection lines store it: plain decimals with a point and
// a blank before a non-negative number; null stays null.
QString storedNumber(const QVariant &value);

} // namespace orvane

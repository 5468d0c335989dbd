#pragma once

#include "data/dberror.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace orvane {

// A project's costing holds up to ten item rows.
inline constexpr int kCostRows = 10;
// The cost per person-day a project shows until one is saved (a saved 0 too).
inline constexpr double kDefaultCostPerPd = 2500;

// One item row as the cost list shows it.
struct CostRow {
    QString description;
    QString quantity;
    QString unitRate;

    bool isEmpty() const { return description.isEmpty(); }
};

// The row's amount: the number of its quantity times the number of its rate.
double costRowAmount(const CostRow &row);
// Cost of effort plus the amounts of the rows.
double projectCost(double effortCost, const QList<CostRow> &rows);

// Adds an item: it replaces the row that holds the same description exactly,
// otherwise it fills the first free row (empty, or "0" with blanks trimmed).
// A new item with all ten rows described changes nothing and false is
// returned; an item already in the rows is replaced all the same.
bool addCostItem(QList<CostRow> &rows, const CostRow &item);
// Empties every row holding exactly that description.
void removeCostItem(QList<CostRow> &rows, const QString &description);
// Moves the described rows up over the empty ones, keeping their order; the
// list ends with ten rows.
void packCostRows(QList<CostRow> &rows);

// The project's cost columns of project, in the order Save writes them.
QStringList costColumns();

// Empties Report_costing (main database) and adds the one row of the project:
// its saved cost columns, each amount = unit rate x quantity, the cost of
// effort = estimated effort x cost per person-day and the total of them all;
// an empty operand leaves the product or sum empty. One transaction: true
// when the row was written, false (and the table as it was) when the project
// has no row.
DbResult<bool> fillCostReport(QSqlDatabase mainDb, const QString &projectId);

} // namespace orvane

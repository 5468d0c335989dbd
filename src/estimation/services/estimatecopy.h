#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace orvane {

// One table of a technique that an estimate copy duplicates: the source's
// rows are added again under the target's id.
struct CopiedTable {
    QString table;
    QString projectColumn;
    QStringList columns; // copied as they are
};

// The tables copied for a technique value, in copy order; none for a value
// outside the seven.
QList<CopiedTable> copiedTables(const QString &techniqueValue);

// Estimate columns of the project row that a copy takes over (the effort
// itself and the technique are not copied).
QStringList copiedEstimateColumns();
// The project's cost columns; copied where the project table has them.
QStringList copiedCostColumns();

// The three-point average of a copied task row, from the leading numbers of
// the three values, kept to 2 decimals as the task window keeps it.
double copiedTaskAverage(const QVariant &optimistic, const QVariant &mostLikely,
                         const QVariant &pessimistic);

enum class CopyOutcome {
    Copied,
    ProjectMissing, // the source or the target project row does not exist
    TargetHasEstimate, // the target already holds rows of the technique
    Failed, // database error; *error holds its text
};

// Gives the target project the estimate of the source: the estimate and cost
// columns of the project row, the technique's tables, and the target's
// effort-comparison row when it has none. All of it is one transaction:
// on any refusal or failure nothing is written.
CopyOutcome copyEstimate(QSqlDatabase db, const QString &sourceId, const QString &targetId,
                         const QString &techniqueValue, QString *error = nullptr);

} // namespace orvane

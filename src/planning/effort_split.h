#pragma once

#include "data/dberror.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <utility>

namespace orvane {

// The equal split of an estimate over n phases: estimate / n person-days
// each, to 2 decimals (halves to even). No phases, no split.
QList<double> equalSplit(double estimate, int phases);

// The total of the listed person-days: the number at the start of each text,
// summed, held as the single-precision figure the window shows.
float assignedTotal(const QStringList &personDays);

// The total as a percentage of the estimate, to 2 decimals; none when the
// estimate is not above 0.
std::optional<double> assignedPercentage(float total, double estimate);

// A person-days figure as the phase box shows it: at least a point and two
// decimals, no leading zero (12.5 -> "12.50", 0 -> ".00").
QString phaseDaysText(double personDays);

// Replaces the project's stored distribution with the phases and their
// person-days, all or nothing.
DbStatus saveEffortDistribution(QSqlDatabase db, const QString &projectId,
                                const QList<std::pair<QString, double>> &phases);

} // namespace orvane

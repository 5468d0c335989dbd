#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace orvane {

// The component types a LOC estimate offers, in list order.
QStringList locComponentTypes();

// Expected size of a component from its three-point count:
// (minimum + 4 x most likely + maximum) / 6 as a whole number, halves to even.
long long expectedLoc(double minimum, double mostLikely, double maximum);

// A three-point count out of order: the refusal and the box it names
// (objectName); empty when minimum <= most likely <= maximum.
struct LocOrderProblem {
    QString message;
    QString box;
};
LocOrderProblem locOrderProblem(double minimum, double mostLikely, double maximum);

// Sum of the components' expected sizes.
long long totalLoc(const QList<long long> &expectedSizes);

// Effort in person-days: total LOC / LOC per person-day, rounded to 2
// decimals (halves to even). Callers only ask when the productivity is above 0.
double locEffort(long long totalLoc, double locPerDay);

} // namespace orvane

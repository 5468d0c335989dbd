/*
 * Pure arithmetic and fixed lists for the Lines of Code estimate: the component type choices, a
 * count's three-point expected size and order check, the project total and the effort in
 * person-days.
 */
#include "estimation/loc/loc_counting.h"

#include "core/conventions.h"

namespace orvane {

QStringList locComponentTypes()
{
    return {QStringLiteral("Program"), QStringLiteral("Stored Procedure"), QStringLiteral("Report"),
            QStringLiteral("Table Script"), QStringLiteral("Form"), QStringLiteral("DLL")};
}

long long expectedLoc(double minimum, double mostLikely, double maximum)
{
    // Example: 100, 200 and 400 give (100 + 800 + 400) / 6 = 216.67, which becomes 217.
    return toWholeNumber((minimum + 4.0 * mostLikely + maximum) / 6.0);
}

LocOrderProblem locOrderProblem(double minimum, double mostLikely, double maximum)
{
    // Minimum is checked first, so a count that is wrong at both ends names only the MinLines box.
    if (minimum > mostLikely)
        return {QStringLiteral("Minimum LOC can not be more than Most Likely LOC"), QStringLiteral("MinLines")};
    if (mostLikely > maximum)
        return {QStringLiteral("Most Likely LOC can not be more than Maximum LOC"), QStringLiteral("LkLines")};
    return {};
}

long long totalLoc(const QList<long long> &expectedSizes)
{
    long long total = 0;
    for (long long size : expectedSizes)
        total += size;
    return total;
}

double locEffort(long long totalLoc, double locPerDay)
{
    return roundHalfEven(static_cast<double>(totalLoc) / locPerDay, 2);
}

} // namespace orvane

#pragma once

#include <QString>
#include <array>

namespace orvane::mark2 {

// The entity types a transaction references, slots 1 to 10; "" is empty.
constexpr int kEtrSlots = 10;
using EtrSlots = std::array<QString, kEtrSlots>;

// Puts the name into the first empty slot; false when all ten are taken.
bool addEtr(EtrSlots &etrSlots, const QString &name);
// Empties the first slot holding the name, then packs the rest towards slot 1.
bool removeEtr(EtrSlots &etrSlots, const QString &name);
// Filled slots first, in their order; empty ones last.
void packSlots(EtrSlots &etrSlots);
// Number of slots (or stored ETR columns) holding a non-empty text.
int etrCount(const EtrSlots &etrSlots);
bool allEmpty(const EtrSlots &etrSlots);

// Mark II weights: 1.66 per entity reference, 0.58 per input and 0.26 per
// output data element type.
double unadjustedSize(double etrs, double inputDets, double outputDets);
// FPI = TCAF x unadjusted size; not rounded.
double functionPointIndex(double tcaf, double etrs, double inputDets, double outputDets);
// TCAF = 0.65 + 0.005 x the sum of the twenty ratings, rounded to 3 decimals.
double technicalComplexityFactor(double ratingSum);
// Effort as the totals step shows it: FPI x productivity rounded to 3 decimals.
double totalsEffort(double fpi, double productivity);
// Effort as Save project stores it: rounded to 2 decimals.
double savedEffort(double fpi, double productivity);

// Only "PD per FP" means days; any other unit means hours (divided by 8).
bool isDaysUnit(const QString &unitText);
double mk2EquivalentFp(double effort, const QString &unitText, double perDaysPerFp);
// The productivity an empty box gets when a unit is chosen.
QString defaultProductivity(const QString &unitText);

// The summary row the report prints, made from stored data in single
// precision as the report has always shown it.
struct ReportFigures {
    float tcaf = 0;
    float fpi = 0;
    double pd = 0;
};
// hasRatings false: the project has no rating row, TCAF is 0.65.
ReportFigures reportFigures(int etrs, int inputDets, int outputDets, double storedProductivity,
                            bool hasRatings, double ratingSum);

// First failing check of a transaction before it is saved.
enum class TransactionCheck {
    Accepted,
    NoName,
    NoEtrs,
    NoOutputDets,
    NoInputDets,
    TooManyOutputDets,
    TooManyInputDets,
};
TransactionCheck checkTransaction(const QString &name, const EtrSlots &etrSlots, const QString &inputDets,
                                  const QString &outputDets);
QString checkMessage(TransactionCheck check);

} // namespace orvane::mark2

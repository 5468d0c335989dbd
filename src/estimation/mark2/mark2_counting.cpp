/*
 * Window-independent rules of Mark II function point counting: the ten ETR slots of a transaction,
 * the size and effort formulas with their roundings, the unit handling, the report's summary
 * figures and the checks run before a transaction is saved. removeEtr packs the slots after each
 * removal, so filled names stay ahead of empty ones and the first free slot that addEtr finds
 * follows the last name.
 */
#include "estimation/mark2/mark2_counting.h"

#include "core/conventions.h"
#include "estimation/core/estimateframe.h"

namespace orvane::mark2 {

bool addEtr(EtrSlots &etrSlots, const QString &name)
{
    // Duplicates are not checked, so the same name can fill two slots.
    for (QString &slot : etrSlots) {
        if (slot.isEmpty()) {
            slot = name;
            return true;
        }
    }
    return false;
}

bool removeEtr(EtrSlots &etrSlots, const QString &name)
{
    for (QString &slot : etrSlots) {
        // Only the first matching slot is emptied, and packing then closes the gap: removing B
        // from A, B, C leaves A, C followed by eight empty slots.
        if (!slot.isEmpty() && slot == name) {
            slot.clear();
            packSlots(etrSlots);
            return true;
        }
    }
    return false;
}

void packSlots(EtrSlots &etrSlots)
{
    // The new array starts with every slot empty, so every slot after the last copied name ends up
    // empty.
    EtrSlots packed;
    int next = 0;
    for (const QString &slot : etrSlots)
        if (!slot.isEmpty())
            packed[next++] = slot;
    etrSlots = packed;
}

int etrCount(const EtrSlots &etrSlots)
{
    int count = 0;
    for (const QString &slot : etrSlots)
        if (!slot.isEmpty())
            ++count;
    return count;
}

bool allEmpty(const EtrSlots &etrSlots) { return etrCount(etrSlots) == 0; }

double unadjustedSize(double etrs, double inputDets, double outputDets)
{
    // Example: 3 ETRs, 10 input DETs and 20 output DETs give 4.98 + 5.8 + 5.2 = 15.98.
    return 1.66 * etrs + 0.58 * inputDets + 0.26 * outputDets;
}

double functionPointIndex(double tcaf, double etrs, double inputDets, double outputDets)
{
    return tcaf * unadjustedSize(etrs, inputDets, outputDets);
}

// Example: a rating sum of 40 gives 0.65 + 0.2 = 0.85; a sum of 0 gives 0.65.
double technicalComplexityFactor(double ratingSum) { return roundHalfEven(0.65 + 0.005 * ratingSum, 3); }

// Example: an FPI of 13.583 at productivity 0.7 gives 9.5081, shown as 9.508; savedEffort would
// store 9.51.
double totalsEffort(double fpi, double productivity) { return roundHalfEven(fpi * productivity, 3); }

double savedEffort(double fpi, double productivity) { return roundHalfEven(fpi * productivity, 2); }

bool isDaysUnit(const QString &unitText) { return unitText == QLatin1String("PD per FP"); }

double mk2EquivalentFp(double effort, const QString &unitText, double perDaysPerFp)
{
    return equivalentFp(effort, !isDaysUnit(unitText), perDaysPerFp);
}

QString defaultProductivity(const QString &unitText)
{
    return isDaysUnit(unitText) ? QStringLiteral("0.7") : QStringLiteral("10");
}

ReportFigures reportFigures(int etrs, int inputDets, int outputDets, double storedProductivity,
                            bool hasRatings, double ratingSum)
{
    ReportFigures f;
    // Productivity, TCAF, FPI and effort all pass through float, so the report carries
    // single-precision values; pd rounds the text that singleText makes of the float effort, not
    // the double product.
    const float productivity = float(storedProductivity);
    f.tcaf = hasRatings ? float(technicalComplexityFactor(ratingSum)) : 0.65f;
    // The weights are double; the result is kept as a single.
    f.fpi = float(double(f.tcaf) * unadjustedSize(etrs, inputDets, outputDets));
    const float effort = f.fpi * productivity;
    f.pd = roundHalfEven(singleText(effort).toDouble(), 2);
    return f;
}

TransactionCheck checkTransaction(const QString &name, const EtrSlots &etrSlots, const QString &inputDets,
                                  const QString &outputDets)
{
    // The empty checks come first, so the 999 limits apply only to DETs that have been entered; in
    // both groups output is checked before input.
    if (name.isEmpty())
        return TransactionCheck::NoName;
    if (allEmpty(etrSlots))
        return TransactionCheck::NoEtrs;
    if (outputDets.isEmpty())
        return TransactionCheck::NoOutputDets;
    if (inputDets.isEmpty())
        return TransactionCheck::NoInputDets;
    if (leadingNumber(outputDets) > 999)
        return TransactionCheck::TooManyOutputDets;
    if (leadingNumber(inputDets) > 999)
        return TransactionCheck::TooManyInputDets;
    return TransactionCheck::Accepted;
}

QString checkMessage(TransactionCheck check)
{
    switch (check) {
    case TransactionCheck::NoName:
        return QStringLiteral("Please enter Logical Transaction Description");
    case TransactionCheck::NoEtrs:
        return QStringLiteral("No ETRs entered");
    case TransactionCheck::NoOutputDets:
        return QStringLiteral("Please enter Output DET quantity");
    case TransactionCheck::NoInputDets:
        return QStringLiteral("Please enter Input DET quantity");
    case TransactionCheck::TooManyOutputDets:
        return QStringLiteral("Output DET quantity can not be greater than 999");
    case TransactionCheck::TooManyInputDets:
        return QStringLiteral("Input DET quantity can not be greater than 999");
    case TransactionCheck::Accepted:
        break;
    }
    // Accepted, and any value outside the enum, gives an empty message.
    return QString();
}

} // namespace orvane::mark2

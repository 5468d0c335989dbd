/*
 * Computes each figure of a Use Case Points estimate from plain inputs. Actor and use case weights
 * come from counts and each rated factor gets one value; the TCF and EF come from those values,
 * then AUCP and effort are rounded to two decimals. The unit rules and the rating-box check are
 * here as well. Intermediate results pass through shown() so that each one equals what its box
 * displays. The functions keep no state; the only shared object is the compiled number pattern.
 */
#include "estimation/ucp/ucp_counting.h"

#include "core/conventions.h"
#include "estimation/core/estimateframe.h"

#include <QRegularExpression>

namespace orvane::ucp {

// Thirteen entries, as kTechnicalFactors expects, in the same order as the technical rating
// columns of the store.
QList<Factor> defaultTechnicalFactors()
{
    return {{QStringLiteral("Distributed System"), 2},
            {QStringLiteral("Response Adjectives"), 1},
            {QStringLiteral("End User Efficiency"), 1},
            {QStringLiteral("Complex Processing"), 1},
            {QStringLiteral("Reusable Code"), 1},
            {QStringLiteral("Easy to Install"), 0.5},
            {QStringLiteral("Easy To Use"), 0.5},
            {QStringLiteral("Portable"), 2},
            {QStringLiteral("Easy To Change"), 1},
            {QStringLiteral("Concurrent"), 1},
            {QStringLiteral("Security Features"), 1},
            {QStringLiteral("Access for Third Parties"), 1},
            {QStringLiteral("Special Training"), 1}};
}

QList<Factor> defaultEnvironmentalFactors()
{
    return {{QStringLiteral("Familiar With RUP"), 1.5},
            {QStringLiteral("Application Experience"), 0.5},
            {QStringLiteral("Object Oriented Experience"), 1},
            {QStringLiteral("Lead Analyst Capability"), 0.5},
            {QStringLiteral("Motivation"), 1},
            {QStringLiteral("Stable Requirements"), 2},
            {QStringLiteral("Part Time Workers"), -1},
            {QStringLiteral("Difficult Programming Language"), -1}};
}

// Formats the value as its box would and reads the leading number back, so any digits the box
// cannot show are dropped.
double shown(double value) { return leadingNumber(numberText(value)); }

// Example: 2 simple and 1 average actor give 1 x 2 + 2 x 1 = 4.
double unadjustedActorWeight(const UseCaseCounts &counts)
{
    return kActorWeights[0] * counts.actorsSimple + kActorWeights[1] * counts.actorsAverage
           + kActorWeights[2] * counts.actorsComplex;
}

double unadjustedUseCaseWeight(const UseCaseCounts &counts)
{
    return kUseCaseWeights[0] * counts.useCasesSimple + kUseCaseWeights[1] * counts.useCasesAverage
           + kUseCaseWeights[2] * counts.useCasesComplex;
}

double calculatedFactor(double weight, double rating) { return shown(weight * rating); }

namespace {
double sum(const QList<double> &values)
{
    double total = 0.0;
    for (double v : values)
        total += v;
    return total;
}
} // namespace

// Example: calculated values summing to 30 give 0.6 + 0.3 = 0.9; with the default weights (total
// 14) and every rating at 5, the sum is 70 and the TCF is 1.3.
double technicalComplexityFactor(const QList<double> &calculated)
{
    return shown(0.6 + sum(calculated) / 100.0);
}

// Negative weights lower the sum and so raise the EF; example: a sum of 10 gives 1.4 - 0.3 = 1.1.
double environmentalFactor(const QList<double> &calculated)
{
    return shown(1.4 - 0.03 * sum(calculated));
}

float environmentalFactorKept(double ef) { return static_cast<float>(ef); }

QString environmentalFactorText(float ef) { return singleText(ef); }

// Example: UUCP 54, TCF 0.9 and EF 1.1 give 53.46.
double adjustedUseCasePoints(double uucp, double tcf, double ef)
{
    return roundHalfEven(uucp * tcf * ef, 2);
}

double effortRequired(double aucp, double productivity)
{
    return roundHalfEven(aucp * productivity, 2);
}

bool effortInPersonHours(const QString &unitText) { return unitText != kUnitPersonDays; }

QString storedProdType(const QString &unitText)
{
    return effortInPersonHours(unitText) ? QStringLiteral("Person Hours")
                                         : QStringLiteral("Person Days");
}

// Only the exact hours text gives 10; any other text gives 0.7.
double defaultProductivity(const QString &unitText)
{
    return unitText == kUnitPersonHours ? 10.0 : 0.7;
}

double equivalentFunctionPoints(double effort, const QString &unitText, double perDaysPerFp)
{
    return equivalentFp(effort, effortInPersonHours(unitText), perDaysPerFp);
}

// Accepts an optional sign, then digits with an optional point or a leading point, then an
// optional exponent, with spaces allowed around it: "12", " .5 " and "1e2" match, "1,5" does not.
bool isNumberText(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?\\s*$"));
    return number.match(text).hasMatch();
}

// 5.4 reads as 5 and passes; 5.5 rounds to 6 and is too large, while 4.5 rounds to 4.
bool ratingTooLarge(const QString &text) { return toWholeNumber(leadingNumber(text)) >= 6; }

// The number test comes first, so a text that is not a number never reaches the rounding.
RatingCheck checkRating(const QString &text)
{
    if (!isNumberText(text))
        return RatingCheck::NotANumber;
    if (ratingTooLarge(text))
        return RatingCheck::TooLarge;
    return RatingCheck::Accepted;
}

QString ratingTooLargeMessage(const QString &factorId)
{
    if (factorId == QLatin1String("T9") || factorId == QLatin1String("E1"))
        return QStringLiteral("Please enter less than or equal to 5 only");
    return QStringLiteral("Please enter less than  or equal to 5 only");
}

} // namespace orvane::ucp

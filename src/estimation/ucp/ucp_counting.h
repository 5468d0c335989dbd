#pragma once

#include <QList>
#include <QString>

// The arithmetic of a Use Case Points estimate. Every figure is taken as its
// box shows it (at most 15 significant digits), so that what is stored and
// multiplied further is what the user sees.
namespace orvane::ucp {

// Counts of a project's use cases and actors; actors are summed per use case.
struct UseCaseCounts {
    int actorsSimple = 0;
    int actorsAverage = 0;
    int actorsComplex = 0;
    int useCasesSimple = 0;
    int useCasesAverage = 0;
    int useCasesComplex = 0;
};

// A factor's title and weight as tqvzv_ucwts holds them.
struct Factor {
    QString title;
    double weight = 0.0;
};

inline constexpr int kTechnicalFactors = 13;
inline constexpr int kEnvironmentalFactors = 8;

// The titles and weights a factor tab shows until it first reads tqvzv_ucwts.
QList<Factor> defaultTechnicalFactors();
QList<Factor> defaultEnvironmentalFactors();

// A number as its box shows it and reads it back.
double shown(double value);

// Use case and actor complexities as tqvzv_usecase_list stores them, and the
// weight of one of each (simple, average, complex).
inline const QString kUseCaseType = QStringLiteral("Usecase");
inline const QString kComplexities[] = {QStringLiteral("Simple"), QStringLiteral("Average"), QStringLiteral("Complex")};
inline constexpr double kActorWeights[] = {1, 2, 3};
inline constexpr double kUseCaseWeights[] = {5, 10, 15};

// UAW = 1 x simple + 2 x average + 3 x complex actors.
double unadjustedActorWeight(const UseCaseCounts &counts);
// UUCW = 5 x simple + 10 x average + 15 x complex use cases.
double unadjustedUseCaseWeight(const UseCaseCounts &counts);

// One factor's calculated value: weight x rating.
double calculatedFactor(double weight, double rating);
// TCF = 0.6 + (sum of the calculated technical factors) / 100.
double technicalComplexityFactor(const QList<double> &calculated);
// EF = 1.4 - 0.03 x (sum of the calculated environmental factors).
double environmentalFactor(const QList<double> &calculated);
// The EF as the window keeps it (single precision) and shows it.
float environmentalFactorKept(double ef);
QString environmentalFactorText(float ef);

// AUCP = UUCP x TCF x EF, 2 decimals (halves to even).
double adjustedUseCasePoints(double uucp, double tcf, double ef);
// Effort = AUCP x productivity, 2 decimals (halves to even).
double effortRequired(double aucp, double productivity);

// The productivity units of the summary.
inline const QString kUnitPersonHours = QStringLiteral("PH per UCP");
inline const QString kUnitPersonDays = QStringLiteral("PD per UCP");
// Only "PD per UCP" means person-days; any other text, no choice included,
// means person-hours, both for the equivalent FP and for the stored unit.
bool effortInPersonHours(const QString &unitText);
QString storedProdType(const QString &unitText);
// The productivity a unit brings when the box is empty: 10 PH or 0.7 PD.
double defaultProductivity(const QString &unitText);
// Effort in the unit -> equivalent function points (2 decimals).
double equivalentFunctionPoints(double effort, const QString &unitText, double perDaysPerFp);

// A text that reads wholly as a number (an empty text does not).
bool isNumberText(const QString &text);

// The check made when a rating box is left.
enum class RatingCheck { Accepted, NotANumber, TooLarge };
RatingCheck checkRating(const QString &text);
// A rating of 6 or more: as a whole number, halves to even.
bool ratingTooLarge(const QString &text);
// The message for a rating of 6 or more on leaving its box; factorId is
// "T1" ... "T13" or "E1" ... "E8".
QString ratingTooLargeMessage(const QString &factorId);

} // namespace orvane::ucp

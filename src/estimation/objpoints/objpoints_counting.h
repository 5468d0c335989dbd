#pragma once

#include <QString>

namespace orvane::objpoints {

// Object types and complexities as tqvzv_obj stores them.
inline const QString kScreens = QStringLiteral("Screens");
inline const QString kReports = QStringLiteral("Reports");
inline const QString k3GL = QStringLiteral("3GL Components");
inline const QString kComplexities[] = {QStringLiteral("Low"), QStringLiteral("Medium"), QStringLiteral("High")};

// Weight of one object: screens and reports by complexity (Low, Medium,
// High); a 3GL component whatever its complexity.
inline constexpr double kScreenWeights[] = {1, 2, 3};
inline constexpr double kReportWeights[] = {2, 6, 8};
inline constexpr double kComponentWeight = 10;

// The counted objects of a project by type and complexity.
struct ObjectCounts {
    int screenLow = 0;
    int screenMedium = 0;
    int screenHigh = 0;
    int reportLow = 0;
    int reportMedium = 0;
    int reportHigh = 0;
    int compHigh = 0;
};

struct ObjectPoints {
    double screens = 0;
    double reports = 0;
    double components = 0;
    double total = 0;
};

// Weighted counts by the weights above.
ObjectPoints objectPoints(const ObjectCounts &counts);

// Object points left to develop once the reused share is taken off; not rounded.
double newObjectPoints(double totalObjectPoints, double reusePercent);

// Effort in the unit of the productivity (hours or days per new object point).
double objectEffort(double newObjectPoints, double productivity);

// Only "PD per OP" means days; any other unit text, none included, means hours.
bool isDaysUnit(const QString &unitText);

// Equivalent function points of an effort in the unit of unitText, rounded to
// 2 decimals; 0.66 days per function point stands in for 0.
double objEquivalentFp(double effort, const QString &unitText, double perDaysPerFp);

// What leaving the reuse box decides.
enum class ReuseCheck { Accepted, TooLarge, NotANumber };
ReuseCheck checkReuse(const QString &text);

// What leaving the productivity box decides.
enum class ProductivityCheck { Accepted, Zero, NotANumber };
ProductivityCheck checkProductivity(const QString &text);

// Default productivity put into an empty box when a unit is chosen.
QString defaultProductivity(const QString &unitText);

} // namespace orvane::objpoints

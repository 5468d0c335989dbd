#pragma once

#include <QString>

namespace orvane::objpoints {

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

// Weighted counts: screens 1, 2, 3; reports 2, 6, 8; 3GL components 10.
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

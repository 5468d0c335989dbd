#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>

namespace orvane::fp {

// Component types and ratings as stored in tqvzv_component, in the order of
// the summary rows and columns.
enum ComponentType {
    ExternalInput,
    ExternalOutput,
    ExternalQuery,
    InternalLogicalFile,
    ExternalInterfaceFile,
    ComponentTypeCount
};
enum Complexity { Low, Average, High, ComplexityCount };

QStringList componentTypeNames();
QStringList complexityNames();
// Position of a stored text (compared exactly), -1 for any other text.
int componentTypeIndex(const QString &text);
int complexityIndex(const QString &text);

// File types referenced (record element types for files) and data element
// types -> rating, by the IFPUG complexity matrices. A count below 1 rates Low.
Complexity rateComplexity(ComponentType type, double ftrs, double dets);
QString rateComplexityText(const QString &typeText, double ftrs, double dets);

// IFPUG weight of one component of that type and rating.
int weight(ComponentType type, Complexity complexity);

// Counts of a project's components by type and rating.
struct ComponentCounts {
    std::array<std::array<qint32, ComplexityCount>, ComponentTypeCount> n{};
    // Adds one component; texts other than the known ones count nowhere.
    void add(const QString &typeText, const QString &complexityText);
    // The weighted total of one type.
    double weightedTotal(ComponentType type) const;
    double unadjustedFp() const;
};

// The fourteen general system characteristics, in list order.
QStringList gscNames();
// Column of tqvzv_VAF for each characteristic, in the same order.
QStringList gscColumns();
// 0.65 + (sum of the degrees of influence) / 100.
double valueAdjustmentFactor(const std::array<int, 14> &degrees);

double adjustedFp(double unadjusted, double vaf);
// Effort in person-days: adjusted FP times the time per FP, divided by 8 when
// that time is in person-hours.
double effortPersonDays(double adjusted, double timePerFp, bool personHours);
// What an empty time box gets when the unit is chosen.
double defaultTimePerFp(bool personHours);

// Module names are kept to 50 characters; a longer name is cut before it is
// stored or looked up, so the same component is found again.
inline constexpr int kModuleNameLength = 50;
QString storedModuleName(const QString &typed);

} // namespace orvane::fp

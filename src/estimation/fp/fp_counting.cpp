/*
 * Function-point arithmetic with no database or window. Stored component type and rating texts map
 * to the ComponentType and Complexity enums by their position in the name lists. rateComplexity
 * turns a component's two counts into a rating and weight gives that rating's value.
 * ComponentCounts tallies rated components and sums their weights into unadjusted function points.
 * The remaining functions take that total through the value adjustment factor to adjusted points
 * and effort in person-days.
 */
#include "estimation/fp/fp_counting.h"

namespace orvane::fp {

QStringList componentTypeNames()
{
    return {QStringLiteral("External Input"), QStringLiteral("External Output"),
            QStringLiteral("External Query"), QStringLiteral("Internal Logical File"),
            QStringLiteral("External Interface File")};
}

QStringList complexityNames()
{
    return {QStringLiteral("Low"), QStringLiteral("Average"), QStringLiteral("High")};
}

int componentTypeIndex(const QString &text) { return componentTypeNames().indexOf(text); }
int complexityIndex(const QString &text) { return complexityNames().indexOf(text); }

namespace {
// Row of the matrix from the first count and its two upper bounds (exclusive).
int band(double count, double second, double third)
{
    // Both bounds are exclusive upper limits, so a count equal to second already falls into row 1,
    // and one equal to third into row 2.
    if (count < second)
        return 0;
    return count < third ? 1 : 2;
}
} // namespace

Complexity rateComplexity(ComponentType type, double ftrs, double dets)
{
    // Covers a zero or negative count as well as a blank box read as 0, before any band is looked
    // up.
    if (ftrs < 1 || dets < 1)
        return Low;
    // Rows are the first count's band and columns the second's; row 0 with column 2, for example,
    // rates Average.
    static constexpr Complexity matrix[3][3] = {
        {Low, Low, Average}, {Low, Average, High}, {Average, High, High}};
    int row = 0;
    int column = 0;
    switch (type) {
    case ExternalInput:
        // For example, an External Input with 2 FTRs and 10 DETs: band(2, 2, 3) gives row 1 and
        // band(10, 5, 16) gives column 1, so matrix[1][1] rates it Average.
        row = band(ftrs, 2, 3);
        column = band(dets, 5, 16);
        break;
    case ExternalOutput:
    case ExternalQuery:
        row = band(ftrs, 2, 4);
        column = band(dets, 6, 20);
        break;
    case InternalLogicalFile:
    case ExternalInterfaceFile:
        row = band(ftrs, 2, 6);
        column = band(dets, 20, 51);
        break;
    default:
        return Low;
    }
    return matrix[row][column];
}

QString rateComplexityText(const QString &typeText, double ftrs, double dets)
{
    const int type = componentTypeIndex(typeText);
    // An unknown type text rates Low instead of indexing the enum with -1; the rating's position
    // then picks its text, so the result is always one of complexityNames().
    const Complexity c = type < 0 ? Low : rateComplexity(ComponentType(type), ftrs, dets);
    return complexityNames().at(c);
}

int weight(ComponentType type, Complexity complexity)
{
    // Rows follow ComponentType order and columns Low, Average, High. An Average External Input
    // weighs 4 and a High Internal Logical File weighs 15.
    static constexpr int weights[ComponentTypeCount][ComplexityCount] = {
        {3, 4, 6}, {4, 5, 7}, {3, 4, 6}, {7, 10, 15}, {5, 7, 10}};
    return weights[type][complexity];
}

void ComponentCounts::add(const QString &typeText, const QString &complexityText)
{
    const int type = componentTypeIndex(typeText);
    const int complexity = complexityIndex(complexityText);
    // A text matched by neither list is skipped, so it adds nothing to any total.
    if (type >= 0 && complexity >= 0)
        ++n[type][complexity];
}

double ComponentCounts::weightedTotal(ComponentType type) const
{
    double total = 0;
    // For example, two Low and one High External Input give 2 * 3 + 1 * 6 = 12.
    for (int c = 0; c < ComplexityCount; ++c)
        total += double(n[type][c]) * weight(type, Complexity(c));
    return total;
}

double ComponentCounts::unadjustedFp() const
{
    double total = 0;
    for (int t = 0; t < ComponentTypeCount; ++t)
        total += weightedTotal(ComponentType(t));
    return total;
}

QStringList gscNames()
{
    return {QStringLiteral("Data Communications"),
            QStringLiteral("Distributed Data Processing"),
            QStringLiteral("Performance"),
            QStringLiteral("Heavily Used Configuration"),
            QStringLiteral("Transaction Rate"),
            QStringLiteral("Online Data Entry"),
            QStringLiteral("End-User Efficiency"),
            QStringLiteral("Online Update"),
            QStringLiteral("Complex Processing"),
            QStringLiteral("Reusability"),
            QStringLiteral("Installation Ease"),
            QStringLiteral("Operational Ease"),
            QStringLiteral("Multiple Sites"),
            QStringLiteral("Facilitate Change")};
}

QStringList gscColumns()
{
    return {QStringLiteral("fqv_zv_data_comm"),  QStringLiteral("fqv_zv_distri_data_proc"),
            QStringLiteral("fqv_zv_performance"), QStringLiteral("fqv_zv_config"),
            QStringLiteral("fqv_zv_trans_rate"),  QStringLiteral("fqv_zv_old"),
            QStringLiteral("fqv_zv_eue"),         QStringLiteral("fqv_zv_ou"),
            QStringLiteral("fqv_zv_complex_proc"), QStringLiteral("fqv_zv_reuse"),
            QStringLiteral("fqv_zv_inst_ease"),   QStringLiteral("fqv_zv_ops_ease"),
            QStringLiteral("fqv_zv_multi_sites"), QStringLiteral("fqv_zv_facil_chng")};
}

double valueAdjustmentFactor(const std::array<int, 14> &degrees)
{
    int sum = 0;
    for (int d : degrees)
        sum += d;
    // Integer sum over 100.0, so fourteen degrees of 3 give 0.65 + 42 / 100 = 1.07, and all zeros
    // give 0.65.
    return 0.65 + sum / 100.0;
}

double adjustedFp(double unadjusted, double vaf) { return unadjusted * vaf; }

double effortPersonDays(double adjusted, double timePerFp, bool personHours)
{
    const double effort = adjusted * timePerFp;
    // For example, 100 adjusted FP at 10 person-hours each is 1000 hours, or 125 person-days; at
    // 0.7 person-days each it is 70 person-days.
    return personHours ? effort / 8.0 : effort;
}

double defaultTimePerFp(bool personHours) { return personHours ? 10.0 : 0.7; }

// Keeps at most the first kModuleNameLength characters; a shorter name is returned unchanged.
QString storedModuleName(const QString &typed) { return typed.left(kModuleNameLength); }

} // namespace orvane::fp

/*
 * Turns counted objects into weighted object points, takes off the reused share and multiplies by
 * productivity to get effort, and checks the text of the reuse and productivity boxes. Each
 * function is arithmetic on values the window passes in. The chosen unit text decides both the
 * default productivity and how effort converts to equivalent function points.
 */
#include "estimation/objpoints/objpoints_counting.h"

#include "core/conventions.h"
#include "estimation/core/estimateframe.h"
#include "estimation/core/windowsupport.h"

namespace orvane::objpoints {

ObjectPoints objectPoints(const ObjectCounts &c)
{
    ObjectPoints p;
    // For example, 2 low screens, 1 high report and 1 component give screens 2, reports 8 and
    // components 10, so 20 in total.
    p.screens = kScreenWeights[0] * c.screenLow + kScreenWeights[1] * c.screenMedium
                + kScreenWeights[2] * c.screenHigh;
    p.reports = kReportWeights[0] * c.reportLow + kReportWeights[1] * c.reportMedium
                + kReportWeights[2] * c.reportHigh;
    p.components = kComponentWeight * c.compHigh;
    p.total = p.screens + p.reports + p.components;
    return p;
}

double newObjectPoints(double totalObjectPoints, double reusePercent)
{
    // For example, 40 points at 25 percent reuse leave 40 × 75 / 100 = 30, and 100 percent leaves
    // 0.
    return totalObjectPoints * (100.0 - reusePercent) / 100.0;
}

double objectEffort(double newObjectPoints, double productivity)
{
    return newObjectPoints * productivity;
}

bool isDaysUnit(const QString &unitText) { return unitText == QLatin1String("PD per OP"); }

double objEquivalentFp(double effort, const QString &unitText, double perDaysPerFp)
{
    // Passes true as the second argument whenever the unit text is anything other than "PD per
    // OP".
    return equivalentFp(effort, !isDaysUnit(unitText), perDaysPerFp);
}

ReuseCheck checkReuse(const QString &text)
{
    // An empty or blank box counts as 0 and is accepted. The size test runs before the number
    // test, so "150x" is reported as too large, not as no number.
    const QString t = text.trimmed().isEmpty() ? QStringLiteral("0") : text;
    if (leadingNumber(t) >= 100.0)
        return ReuseCheck::TooLarge;
    if (!readsAsNumber(t))
        return ReuseCheck::NotANumber;
    return ReuseCheck::Accepted;
}

ProductivityCheck checkProductivity(const QString &text)
{
    if (leadingNumber(text) <= 0.0)
        return ProductivityCheck::Zero;
    if (!readsAsNumber(text))
        return ProductivityCheck::NotANumber;
    return ProductivityCheck::Accepted;
}

QString defaultProductivity(const QString &unitText)
{
    return isDaysUnit(unitText) ? QStringLiteral("0.7") : QStringLiteral("10");
}

} // namespace orvane::objpoints

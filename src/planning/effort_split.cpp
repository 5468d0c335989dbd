#include "planning/effort_split.h"

#include "app/core/conventions.h"

namespace orvane {

QList<double> equalSplit(double estimate, int phases)
{
    QList<double> split;
    if (phases <= 0)
        return split;
    const double share = roundHalfEven(estimate / phases, 2);
    for (int i = 0; i < phases; ++i)
        split.append(share);
    return split;
}

float assignedTotal(const QStringList &personDays)
{
    double total = 0;
    for (const QString &text : personDays)
        total += leadingNumber(text);
    return static_cast<float>(total);
}

std::optional<double> assignedPercentage(float total, double estimate)
{
    if (!(estimate > 0))
        return std::nullopt;
    return roundHalfEven(static_cast<double>(total) / estimate * 100.0, 2);
}

QString phaseDaysText(double personDays)
{
    QString text = QString::number(roundHalfEven(personDays, 2), 'f', 2);
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text;
}

} // namespace orvane

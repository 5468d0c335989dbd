/*
 * Turns query values and computed figures into list-cell text; quotients are rounded to two
 * decimals, halves to even, and a quotient is left empty when its divisor is zero.
 */
#include "metrics/metriccells.h"

#include "core/conventions.h"

namespace orvane {

QString cellText(const QVariant &value)
{
    if (value.isNull())
        return QString(QLatin1String(""));
    switch (value.typeId()) {
    case QMetaType::Double:
        return numberText(value.toDouble());
    case QMetaType::Float:
        return singleText(value.toFloat());
    default:
        return value.toString();
    }
}

QString roundedText(double value) { return numberText(roundHalfEven(value, 2)); }

QString ratioText(double numerator, double denominator, double scale)
{
    // Example: 5 over 0 gives an empty cell, and 10 over 4 gives 2.5.
    if (denominator == 0.0)
        return QString(QLatin1String(""));
    return roundedText(numerator * scale / denominator);
}

} // namespace orvane

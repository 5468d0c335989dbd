#pragma once

#include <QString>
#include <QVariant>

namespace orvane {

// Cell text of the metric lists: numbers in general form (up to 15
// significant digits, no trailing zeros), null as the empty text, texts as
// they are.
QString cellText(const QVariant &value);
// A figure rounded to two decimals, halves to even.
QString roundedText(double value);
// A quotient rounded to two decimals; empty when the divisor is 0.
QString ratioText(double numerator, double denominator, double scale = 1.0);

} // namespace orvane

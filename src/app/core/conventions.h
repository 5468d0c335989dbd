#pragma once

#include <QDate>
#include <QString>

namespace orvane {

// Rounds to the given number of decimals, halves going to the even neighbour
// (2.125 -> 2.12, 0.375 -> 0.38).
double roundHalfEven(double value, int decimals = 0);
// Conversion to a whole number, halves to even.
long long toWholeNumber(double value);

// The number at the start of a text; an empty or non-numeric text reads as 0.
double leadingNumber(const QString &text);

// A number shown with up to 15 significant digits and no binary noise
// (0.85 rather than 0.8500000000000001).
QString numberText(double value);
// A single-precision number shown with up to 7 significant digits.
QString singleText(float value);

// Dates are stored as ISO text and shown in the system's short date format
// (with a four-digit year).
QString shortDateFormat();
QString shortDateText(const QDate &date);
// Reads a short-date or ISO text back; invalid date when neither fits.
QDate dateFromText(const QString &text);
QString isoDate(const QDate &date);

} // namespace orvane

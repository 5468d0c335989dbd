#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QUtf8StringView>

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

// The short date text of many stored dates, the format read once: a list
// that shows a date on every row. text(stored) is
// shortDateText(dateFromText(stored)); an ISO date is written without going
// through the format again.
class ShortDates {
public:
    ShortDates();
    QString text(const QString &stored) const;
    // The same of UTF-8 text as the database gives it (no text made of an
    // ISO date first), appended to `out`.
    void append(QUtf8StringView stored, QString &out) const;

private:
    template <class Text> bool writeIso(const Text &stored, QString &out) const;

    struct Part {
        char field = 0; // 'd', 'M', 'y' (width as in the format); 0 for literal text
        int width = 0;
        QString literal;
    };
    QList<Part> m_parts;
    bool m_direct = true;
};

} // namespace orvane

/*
 * Number and date helpers: rounding halves to even on the decimal figure shown, reading a leading
 * number from text, printing numbers without binary noise, and converting dates between stored ISO
 * text and the system short format. ShortDates splits the short format once into day, month and
 * year fields and literal text. With these it can format stored "YYYY-MM-DD" texts directly. When
 * the format or the text does not fit, it falls back to dateFromText and shortDateText.
 */
#include "app/core/conventions.h"

#include <QLocale>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace orvane {

double roundHalfEven(double value, int decimals)
{
    // NaN and infinities come back unchanged; both zeros return +0.0.
    if (!std::isfinite(value) || value == 0.0)
        return value == 0.0 ? 0.0 : value;
    // Halves are decided on the value as the system shows it (15 significant
    // digits): 2.675 is stored a hair below the half but shows as 2.675, while
    // 293261.994949 is no half however large it is.
    char text[32];
    std::snprintf(text, sizeof text, "%.14e", std::fabs(value));
    // text: d.dddddddddddddde[+-]x (the point may be the locale's own)
    char digits[15];
    int count = 0;
    const char *e = std::strchr(text, 'e');
    // Only digit characters are copied, so the decimal point is skipped whatever the locale makes
    // it; the 15 digits are the mantissa without the point.
    for (const char *c = text; c < e && count < 15; ++c) {
        if (*c >= '0' && *c <= '9')
            digits[count++] = *c;
    }
    const int exponent = std::atoi(e + 1);
    // Example: 2.675 with 2 decimals prints as 2.67500000000000e+00, so the exponent is 0, keep is
    // 3 and kept is 267. A result of 15 or more means no digit lies past the last kept decimal, so
    // the value is already exact.
    const int keep = exponent + decimals + 1; // digits at or above the last kept decimal
    if (keep >= 15)
        return value;
    long long kept = 0;
    for (int i = 0; i < keep; ++i)
        kept = kept * 10 + (digits[i] - '0');
    bool up = false;
    // A negative keep means the whole value lies below half of the last decimal (0.0004 with 2
    // decimals), so kept stays 0 and the function returns 0.0.
    if (keep >= 0) {
        const int first = digits[keep] - '0';
        bool restZero = true;
        for (int i = keep + 1; i < 15; ++i)
            restZero = restZero && digits[i] == '0';
        // The first dropped digit decides, and an exact 5 followed by zeros is a tie. For 2.675,
        // kept 267 is odd, so it rounds up to 268 and gives 2.68. For 2.125, kept 212 is even and
        // the result stays 2.12.
        if (first > 5 || (first == 5 && !restZero))
            up = true;
        else if (first == 5)
            up = kept % 2 != 0;
    }
    if (up)
        ++kept;
    // Returning 0.0 here gives an unsigned zero even when a negative value rounds to nothing.
    if (kept == 0)
        return 0.0;
    // Through text, so that the result is the double nearest the decimal figure.
    std::snprintf(text, sizeof text, "%llde%d", kept, -decimals);
    // For example, 268 with 2 decimals becomes the text 268e-2, which reads back as 2.68; the sign
    // is added back afterwards.
    const double result = std::strtod(text, nullptr);
    return value < 0 ? -result : result;
}

long long toWholeNumber(double value)
{
    return static_cast<long long>(roundHalfEven(value, 0));
}

double leadingNumber(const QString &text)
{
    // Accepts leading spaces, an optional sign, digits, an optional fraction and an exponent only
    // if the exponent has digits. For example, "  12.5kg" reads 12.5, "1e5x" reads 100000, "3e"
    // reads 3, "-.5" reads -0.5 and "." reads 0.
    int i = 0;
    const int n = text.size();
    while (i < n && text.at(i).isSpace())
        ++i;
    const int start = i;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-'))
        ++i;
    int digits = 0;
    while (i < n && text.at(i).isDigit()) {
        ++i;
        ++digits;
    }
    if (i < n && text.at(i) == u'.') {
        ++i;
        while (i < n && text.at(i).isDigit()) {
            ++i;
            ++digits;
        }
    }
    // With no digit on either side of the point, the text has no number, so "+" or "." alone gives
    // 0.
    if (digits == 0)
        return 0.0;
    int end = i;
    if (i < n && (text.at(i) == u'e' || text.at(i) == u'E')) {
        int j = i + 1;
        if (j < n && (text.at(j) == u'+' || text.at(j) == u'-'))
            ++j;
        int expDigits = 0;
        while (j < n && text.at(j).isDigit()) {
            ++j;
            ++expDigits;
        }
        if (expDigits > 0)
            end = j;
    }
    bool ok = false;
    const double value = text.mid(start, end - start).toDouble(&ok);
    return ok ? value : 0.0;
}

QString numberText(double value)
{
    // Also catches -0.0, which compares equal to 0.0, so a negative zero is never shown as "-0".
    if (value == 0.0)
        return QStringLiteral("0");
    return QString::number(value, 'g', 15);
}

QString singleText(float value)
{
    if (value == 0.0f)
        return QStringLiteral("0");
    return QString::number(static_cast<double>(value), 'g', 7);
}

QString shortDateFormat()
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // Widens a two-digit year, so a format such as "M/d/yy" becomes "M/d/yyyy"; a format that
    // already has yyyy is left unchanged.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

QString shortDateText(const QDate &date)
{
    return date.isValid() ? date.toString(shortDateFormat()) : QString();
}

QDate dateFromText(const QString &text)
{
    const QString t = text.trimmed();
    // ISO is tried before the short format, so stored texts read back whatever the system's format
    // is.
    QDate d = QDate::fromString(t, Qt::ISODate);
    if (d.isValid())
        return d;
    d = QDate::fromString(t, shortDateFormat());
    return d;
}

QString isoDate(const QDate &date)
{
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

namespace {

// The day and month names QDate::toString writes (its own, whatever the
// locale), read once: ddd, dddd by day of the week, MMM, MMMM by month.
const QString &calendarName(char field, int width, int number)
{
    static const auto names = [] {
        std::array<QStringList, 4> t;
        for (int day = 1; day <= 7; ++day) { // 1 January 2024 was a Monday
            t[0].append(QDate(2024, 1, day).toString(u"ddd"));
            t[1].append(QDate(2024, 1, day).toString(u"dddd"));
        }
        for (int month = 1; month <= 12; ++month) {
            t[2].append(QDate(2024, month, 1).toString(u"MMM"));
            t[3].append(QDate(2024, month, 1).toString(u"MMMM"));
        }
        return t;
    }();
    // The table index is 0 for ddd, 1 for dddd, 2 for MMM and 3 for MMMM. number counts from 1,
    // with Monday as day 1 as in QDate::dayOfWeek.
    return names[(field == 'M' ? 2 : 0) + (width == 4 ? 1 : 0)].at(number - 1);
}

void appendNumber(QString &out, int value, int width)
{
    char16_t digits[4];
    int n = 0;
    do {
        digits[n++] = char16_t(u'0' + value % 10);
        value /= 10;
    } while (value > 0 && n < 4);
    // Zero-pads to the field width: day 7 at width 2 gives "07".
    for (int pad = n; pad < width; ++pad)
        out += u'0';
    while (n > 0)
        out += QChar(digits[--n]);
}

} // namespace

ShortDates::ShortDates()
{
    const QString format = shortDateFormat();
    // The format is read in runs of the same character, so "dd.MM.yyyy" becomes the parts d2, ".",
    // M2, ".", y4. The loop stops as soon as m_direct goes false.
    for (qsizetype i = 0; i < format.size() && m_direct;) {
        const QChar c = format.at(i);
        qsizetype run = 1;
        while (i + run < format.size() && format.at(i + run) == c)
            ++run;
        if ((c == u'd' || c == u'M') && run <= 4)
            m_parts.append({char(c.unicode()), int(run), {}});
        else if (c == u'y' && (run == 2 || run == 4))
            m_parts.append({'y', int(run), {}});
        else if (c.isLetter() || c == u'\'')
            m_direct = false; // odd widths and quoted text: Qt formats them
        else if (!m_parts.isEmpty() && m_parts.last().field == 0)
            m_parts.last().literal += format.mid(i, run);
        else
            m_parts.append({0, 0, format.mid(i, run)});
        i += run;
    }
}

QString ShortDates::text(const QString &stored) const
{
    const auto number = [&](qsizetype from, qsizetype count) {
        int n = 0;
        for (qsizetype i = from; i < from + count; ++i) {
            const char16_t c = stored.at(i).unicode();
            if (c < u'0' || c > u'9')
                return -1;
            n = n * 10 + (c - u'0');
        }
        return n;
    };
    // Only the exact shape "YYYY-MM-DD" with all digits takes this path; number returns -1 for any
    // non-digit, which sends the text to the fallback.
    if (m_direct && stored.size() == 10 && stored.at(4) == u'-' && stored.at(7) == u'-') {
        const int year = number(0, 4);
        const int month = number(5, 2);
        const int day = number(8, 2);
        if (year >= 0 && month >= 0 && day >= 0 && QDate::isValid(year, month, day)) {
            QString out;
            out.reserve(24);
            for (const Part &p : m_parts) {
                if (p.field == 'd' && p.width > 2)
                    out += calendarName('d', p.width, QDate(year, month, day).dayOfWeek());
                else if (p.field == 'd')
                    appendNumber(out, day, p.width);
                else if (p.field == 'M' && p.width > 2)
                    out += calendarName('M', p.width, month);
                else if (p.field == 'M')
                    appendNumber(out, month, p.width);
                else if (p.field == 'y')
                    appendNumber(out, p.width == 4 ? year : year % 100, p.width);
                else
                    out += p.literal;
            }
            return out;
        }
    }
    // Invalid dates, other stored shapes, and formats that could not be split all go through Qt's
    // own parsing and formatting; an unreadable text gives an empty string.
    return shortDateText(dateFromText(stored));
}

} // namespace orvane

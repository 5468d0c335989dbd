#include "core/conventions.h"

#include <QLocale>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace orvane {

double roundHalfEven(double value, int decimals)
{
    if (!std::isfinite(value) || value == 0.0)
        return value == 0.0 ? 0.0 : value;
    // A whole number of fewer than 15 digits is already what rounding gives.
    if (decimals >= 0 && std::fabs(value) < 1e15 && value == std::trunc(value))
        return value;
    // Halves are decided on the value as the system shows it (15 significant
    // digits): 2.675 is stored a hair below the half but shows as 2.675, while
    // 293261.994949 is no half however large it is.
    // to_chars writes the digits printf's "%.14e" writes, at a fraction of its cost.
    char text[32];
    *std::to_chars(text, text + sizeof text - 1, std::fabs(value), std::chars_format::scientific, 14).ptr = '\0';
    // text: d.dddddddddddddde[+-]x
    char digits[15];
    int count = 0;
    const char *e = std::strchr(text, 'e');
    for (const char *c = text; c < e && count < 15; ++c) {
        if (*c >= '0' && *c <= '9')
            digits[count++] = *c;
    }
    const int exponent = std::atoi(e + 1);
    const int keep = exponent + decimals + 1; // digits at or above the last kept decimal
    if (keep >= 15)
        return value;
    long long kept = 0;
    for (int i = 0; i < keep; ++i)
        kept = kept * 10 + (digits[i] - '0');
    bool up = false;
    if (keep >= 0) {
        const int first = digits[keep] - '0';
        bool restZero = true;
        for (int i = keep + 1; i < 15; ++i)
            restZero = restZero && digits[i] == '0';
        if (first > 5 || (first == 5 && !restZero))
            up = true;
        else if (first == 5)
            up = kept % 2 != 0;
    }
    if (up)
        ++kept;
    if (kept == 0)
        return 0.0;
    // Through text, so that the result is the double nearest the decimal figure.
    char figure[48];
    char *end = std::to_chars(figure, figure + 24, kept).ptr;
    *end = 'e';
    end = std::to_chars(end + 1, figure + sizeof figure, -decimals).ptr;
    double result = 0.0;
    std::from_chars(figure, end, result);
    return value < 0 ? -result : result;
}

long long toWholeNumber(double value)
{
    return static_cast<long long>(roundHalfEven(value, 0));
}

double leadingNumber(const QString &text)
{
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
    // Read in place: charts parse every value of thousands of cells, and a
    // copy of each number's text would cost more than reading it.
    QVarLengthArray<char, 64> ascii;
    for (int k = start; k < end; ++k) {
        const char16_t c = text.at(k).unicode();
        if (c > 0x7f)
            return 0.0; // a digit of another script is no number here
        if (!(k == start && c == u'+'))
            ascii.append(char(c));
    }
    double value = 0.0;
    const auto [last, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    return error == std::errc() && last == ascii.data() + ascii.size() ? value : 0.0;
}

QString numberText(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");
    // Whole numbers (counts, sizes) print as 'g' prints them, without its cost.
    if (std::fabs(value) < 1e15 && value == std::trunc(value))
        return QString::number(static_cast<long long>(value));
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
    // Asked for every date a report or list prints: kept until the default
    // locale changes.
    thread_local QLocale locale;
    thread_local QString format;
    const QLocale current;
    if (format.isEmpty() || current != locale) {
        locale = current;
        format = current.dateFormat(QLocale::ShortFormat);
        if (!format.contains(QLatin1String("yyyy")))
            format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    }
    return format;
}

QString shortDateText(const QDate &date)
{
    return date.isValid() ? date.toString(shortDateFormat()) : QString();
}

QDate dateFromText(const QString &text)
{
    const QString t = text.trimmed();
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
const std::array<QStringList, 4> &calendarNames()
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
    return names;
}

const QStringList &calendarNames(char field, int width)
{
    return calendarNames()[(field == 'M' ? 2 : 0) + (width == 4 ? 1 : 0)];
}

const QString &calendarName(char field, int width, int number) { return calendarNames(field, width).at(number - 1); }

// A list's date is written into a buffer and made a text once: appending to
// a text part by part costs more than the rest of the list's row.
struct DateBuffer {
    static constexpr int kRoom = 128;
    char16_t units[kRoom];
    int size = 0;

    void number(int value, int width)
    {
        const int digits = value >= 1000 ? 4 : value >= 100 ? 3 : value >= 10 ? 2 : 1;
        for (int pad = digits; pad < width; ++pad)
            units[size++] = u'0';
        for (int i = digits - 1; i >= 0; --i, value /= 10)
            units[size + i] = char16_t(u'0' + value % 10);
        size += digits;
    }
    void text(const QString &t)
    {
        std::memcpy(units + size, t.utf16(), size_t(t.size()) * sizeof(char16_t));
        size += int(t.size());
    }
};

} // namespace

ShortDates::ShortDates()
{
    const QString format = shortDateFormat();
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
    // The longest date the parts can make must fit the buffer.
    qsizetype longest = 0;
    for (const Part &p : m_parts) {
        if (p.field == 0) {
            longest += p.literal.size();
        } else if (p.field != 'y' && p.width > 2) {
            qsizetype name = 0;
            for (const QString &n : calendarNames(p.field, p.width))
                name = std::max(name, n.size());
            longest += name;
        } else {
            longest += 4;
        }
    }
    if (longest > DateBuffer::kRoom)
        m_direct = false;
}

namespace {
char16_t unit(const QString &text, qsizetype i) { return text.at(i).unicode(); }
// A byte of a multi-byte character is no digit and no '-'.
char16_t unit(QUtf8StringView text, qsizetype i) { return char16_t(uchar(text.data()[i])); }
} // namespace

template <class Text> bool ShortDates::writeIso(const Text &stored, QString &out) const
{
    if (!m_direct || stored.size() != 10 || unit(stored, 4) != u'-' || unit(stored, 7) != u'-')
        return false;
    const auto number = [&](qsizetype from, qsizetype count) {
        int n = 0;
        for (qsizetype i = from; i < from + count; ++i) {
            const char16_t c = unit(stored, i);
            if (c < u'0' || c > u'9')
                return -1;
            n = n * 10 + (c - u'0');
        }
        return n;
    };
    const int year = number(0, 4);
    const int month = number(5, 2);
    const int day = number(8, 2);
    if (year < 0 || month < 0 || day < 0 || !QDate::isValid(year, month, day))
        return false;
    DateBuffer buffer;
    for (const Part &p : m_parts) {
        if (p.field == 'd' && p.width > 2)
            buffer.text(calendarName('d', p.width, QDate(year, month, day).dayOfWeek()));
        else if (p.field == 'd')
            buffer.number(day, p.width);
        else if (p.field == 'M' && p.width > 2)
            buffer.text(calendarName('M', p.width, month));
        else if (p.field == 'M')
            buffer.number(month, p.width);
        else if (p.field == 'y')
            buffer.number(p.width == 4 ? year : year % 100, p.width);
        else
            buffer.text(p.literal);
    }
    out.append(reinterpret_cast<const QChar *>(buffer.units), buffer.size);
    return true;
}

QString ShortDates::text(const QString &stored) const
{
    QString out;
    if (writeIso(stored, out))
        return out;
    return shortDateText(dateFromText(stored));
}

void ShortDates::append(QUtf8StringView stored, QString &out) const
{
    if (!writeIso(stored, out))
        out += text(QString::fromUtf8(stored.data(), stored.size()));
}

} // namespace orvane

#include "app/core/conventions.h"

#include <QLocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace orvane {

double roundHalfEven(double value, int decimals)
{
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
    std::snprintf(text, sizeof text, "%llde%d", kept, -decimals);
    const double result = std::strtod(text, nullptr);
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
    bool ok = false;
    const double value = text.mid(start, end - start).toDouble(&ok);
    return ok ? value : 0.0;
}

QString numberText(double value)
{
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

} // namespace orvane

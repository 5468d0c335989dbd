#include "app/core/conventions.h"

#include <QLocale>
#include <cmath>

namespace orvane {

double roundHalfEven(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    const double floorPart = std::floor(scaled);
    const double diff = scaled - floorPart;
    // Values such as 2.675 are stored a hair below the half; compare with a
    // tolerance relative to the magnitude so that decimal halves count as halves.
    const double tolerance = 1e-9 * std::max(1.0, std::fabs(scaled));
    double result;
    if (std::fabs(diff - 0.5) <= tolerance)
        result = std::fmod(floorPart, 2.0) == 0.0 ? floorPart : floorPart + 1.0;
    else
        result = std::round(scaled);
    result /= scale;
    return result == 0.0 ? 0.0 : result;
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

/*
 * Shifts and stretches date spans past weekends and holidays. The calendar counts how often each
 * valid date was given. The extend functions grow the end in place while their loop re-reads it,
 * so the days they add are scanned too.
 */
#include "planning/workingdays.h"

namespace orvane {

HolidayCalendar::HolidayCalendar(const QList<QDate> &dates)
{
    for (const QDate &d : dates)
        if (d.isValid())
            ++m_counts[d];
}

void shift_off_weekend(QDate &day)
{
    if (day.dayOfWeek() == Qt::Saturday)
        day = day.addDays(2);
    else if (day.dayOfWeek() == Qt::Sunday)
        day = day.addDays(1);
}

void extend_for_weekends(const QDate &start, QDate &end)
{
    if (!start.isValid() || !end.isValid())
        return;
    // The start is copied first: callers may pass one date as both.
    for (QDate d = start; d <= end; d = d.addDays(1))
        if (d.dayOfWeek() >= Qt::Saturday)
            end = end.addDays(1);
}

void extend_for_holidays(const HolidayCalendar &calendar, const QDate &start, QDate &end)
{
    if (calendar.isEmpty() || !start.isValid() || !end.isValid())
        return;
    // Example: a span from Monday to Tuesday, with Tuesday stored twice, ends on Thursday.
    for (QDate d = start; d <= end; d = d.addDays(1))
        end = end.addDays(calendar.count(d));
}

} // namespace orvane

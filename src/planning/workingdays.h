#pragma once

#include <QDate>
#include <QHash>
#include <QList>

namespace orvane {

// The organisation's non-working dates, as read from tqvzv_holidays. A date
// stored twice counts twice.
class HolidayCalendar {
public:
    HolidayCalendar() = default;
    explicit HolidayCalendar(const QList<QDate> &dates);

    // How many calendar rows hold this day.
    int count(const QDate &day) const { return m_counts.value(day, 0); }
    bool isEmpty() const { return m_counts.isEmpty(); }

private:
    QHash<QDate, int> m_counts;
};

// A Saturday moves to the Monday, a Sunday to the Monday; other days stay.
// Holidays are not looked at.
void shift_off_weekend(QDate &day);

// Adds a day to the end for every Saturday and Sunday from the start to the
// end as it grows. A span whose end lies before its start is left alone.
void extend_for_weekends(const QDate &start, QDate &end);

// Adds a day to the end for every calendar row equal to a day from the start
// to the end as it grows. The days added are not tested for weekends. Called
// with one date as both start and end it moves a start off holidays.
void extend_for_holidays(const HolidayCalendar &calendar, const QDate &start, QDate &end);

} // namespace orvane

#pragma once

#include <QList>
#include <QString>
#include <QTime>
#include <QVariant>
#include <optional>

namespace orvane {

// One time entry of the day as the time sheet's list holds it. The project
// id travels with the row, so a save never has to find it again by name.
struct TimeEntry {
    QVariant projectId; // as stored; null for a stored row without one
    QString projectName;
    QString module;
    QString component;
    QString phase;
    QString task;
    QString from; // "HH:mm"
    QString to;
};

// Minutes since midnight of an "HH:mm" text; seconds never count.
int minutesOf(const QString &hhmm);
// Hours between two times, to 2 decimals: 09:00 to 17:30 gives 8.5.
double entryDuration(const QString &from, const QString &to);
// Hours as the Duration column shows them (8, 1.5, 0.17).
QString durationText(double hours);
// The day's total: durations added as single-precision numbers.
float dayTotal(const QList<TimeEntry> &entries);
QString timeText(const QTime &time);

// Rows in From Time order; equal times keep their order.
void sortByFromTime(QList<TimeEntry> &entries);

// The adjacent pairs (1-based row numbers) whose first row ends after the
// second begins; rows must be sorted by From Time.
QList<std::pair<int, int>> overlappingRows(const QList<TimeEntry> &entries);
// One line per pair, in order, for a single message.
QString overlapMessage(const QList<std::pair<int, int>> &pairs);

// A day on or before the lock date is frozen; without a lock date none is.
bool isFrozen(const QDate &day, const std::optional<QDate> &lockDate);

// The add checks after the lock, in their order: the first blank choice,
// then the times. Names the control to focus with the message.
struct EntryProblem {
    QString message;
    QString focus;
};
std::optional<EntryProblem> entryProblem(const TimeEntry &entry);

inline const QString kFrozenMessage =
    QStringLiteral("Selected date is before frozen date. Select another date");

} // namespace orvane

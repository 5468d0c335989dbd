#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace orvane {

// A refused input: the message, its caption, and the control (by object
// name) that gets the focus; no focus change when that is empty.
struct InputProblem {
    QString message;
    QString caption;
    QString focus;
    bool operator==(const InputProblem &) const = default;
};

// The employee tab's boxes as the save reads them.
struct EmployeeEntry {
    QString id, name, userid, password, group, designation, location, status;
};
// The first required field left empty, in the order the save tests them.
// The password is asked for only when a new employee is added: the box
// never shows a stored password, and a change does not write one.
std::optional<InputProblem> missingEmployeeField(const EmployeeEntry &entry, bool adding);

struct ProjectEntry {
    QString id, name, type, leader, technique, manager, groupLeader;
};
std::optional<InputProblem> missingProjectField(const ProjectEntry &entry);

// The planned dates: the start not after the end, the end not before today.
std::optional<InputProblem> projectDateProblem(const QDate &start, const QDate &end,
                                               const QDate &today);

// "Estimated Hours": blank reads as 0; otherwise the leading number rounded to
// a whole number, which must fit a 16-bit integer.
struct EstimatedHours {
    bool ok = true;
    int value = 0;
};
EstimatedHours estimatedHours(const QString &text);
inline constexpr int kMaxEstimatedHours = 32767;

// Input limits checked when a box is left.
struct BoxLimit {
    QString box;
    int limit = 0;
    QString message;
    QString caption;
};
const QList<BoxLimit> &employeeBoxLimits();
const QList<BoxLimit> &projectBoxLimits();
// The limit a box's text goes beyond, if any.
std::optional<BoxLimit> exceededLimit(const QList<BoxLimit> &limits, const QString &box,
                                      const QString &text);

// Lock tab: locking moves the date forward, unlocking moves it back; only
// past days are set. `stored` is invalid when no date is stored yet.
enum class LockOption { None, Lock, Unlock };
std::optional<InputProblem> lockDateProblem(LockOption option, const QDate &picked,
                                            const QDate &stored, const QDate &today);

// A new password and its confirmation, compared trimmed and in capitals.
std::optional<InputProblem> newPasswordProblem(const QString &newPassword,
                                               const QString &confirm,
                                               const QString &newBox, const QString &confirmBox);

} // namespace orvane

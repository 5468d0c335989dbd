#pragma once

#include "data/dberror.h"
#include "data/listentry.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class QComboBox;

namespace orvane {

// The employee id of the user whose user id matches, without regard to
// case; no value when no employee has it.
DbResult<std::optional<int>> userEmployeeId(const QSqlDatabase &db, const QString &userid);

inline const QString kUserNotFound = QStringLiteral("User Id not found - contact Administrator");
inline const QString kWrongProjectIds =
    QStringLiteral("Allocation table contains wrong Project ids. Please contact Administrator");

// The projects an employee is allocated to: the distinct project ids of the
// employee's allocation rows (only those not ended when currentOnly) with
// their names, and how many of those ids have no project row.
struct UserProjects {
    ListEntries projects;
    int wrongIds = 0;
};
DbResult<UserProjects> userProjects(const QSqlDatabase &db, const QVariant &empid, bool currentOnly);

// The window steps: the current user's employee id (the message when there
// is none), and the project box filled with the user's projects, each with
// its id (the message once for each wrong id). Signals of the box are blocked while it fills;
// its first entry ends up selected.
DbResult<std::optional<int>> findCurrentUser(const QSqlDatabase &db);
DbStatus fill_user_projects(QComboBox *box, const QSqlDatabase &db, const std::optional<int> &empid,
                            bool currentOnly);

// Empties a box and fills it without running its pick handler; the first
// entry is selected when there is one.
void refillBox(QComboBox *box, const QStringList &entries);
// Whether the box lists exactly these entries, in this order: a box refilled
// on every choice keeps a list it already holds.
bool boxLists(const QComboBox *box, const QStringList &entries);

} // namespace orvane

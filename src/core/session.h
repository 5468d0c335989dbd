#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

namespace orvane {

// The current user's fields, set by the sign-in window and read by every
// window for the rest of the run.
struct CurrentUser {
    QString username; // employee name (emptable.ename)
    QString status;
    qint32 empid = 0; // emptable.empid, which grows past 16 bits
    QString userid;
    QString empgroup;
};

CurrentUser &currentUser();

// "AGS" while the administration window is open, empty otherwise.
QString &adminMode();

inline const QString kAdminModeOpen = QStringLiteral("AGS");

// Shows the sign-in window again (after a password change). The start-up
// road installs the handler; without one nothing happens.
void showSignIn();
void setSignInHandler(std::function<void()> handler);

} // namespace orvane

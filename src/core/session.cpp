/*
 * Keeps the signed-in user, the admin mode and the sign-in handler as process-wide function-local
 * statics. showSignIn does nothing while no handler is set.
 */
#include "core/session.h"

namespace orvane {

CurrentUser &currentUser()
{
    static CurrentUser user;
    return user;
}

QString &adminMode()
{
    static QString mode;
    return mode;
}

namespace {
std::function<void()> &signInSlot()
{
    static std::function<void()> handler;
    return handler;
}
} // namespace

void showSignIn()
{
    if (signInSlot())
        signInSlot()();
}

void setSignInHandler(std::function<void()> handler) { signInSlot() = std::move(handler); }

} // namespace orvane

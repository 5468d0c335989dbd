/*
 * Process-wide current user and admin mode, each a static created on first use.
 */
#include "app/core/session.h"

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

} // namespace orvane

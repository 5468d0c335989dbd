/*
 * Binds the names "holidays" and "Schedule" to factories that build a new window of each kind.
 */
#include "planning/schedulewindows.h"

#include "app/framework/windows.h"
#include "planning/holidays.h"
#include "planning/schedule.h"

namespace orvane {

void registerScheduleWindows()
{
    Windows::registerWindow(QStringLiteral("holidays"), [] { return new holidays; });
    Windows::registerWindow(QStringLiteral("Schedule"), [] { return new Schedule; });
}

} // namespace orvane

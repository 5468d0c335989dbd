#include "app/shared/timesheetmodule.h"

#include "data/timeconnectionclass.h"

#include <memory>

namespace orvane {

namespace {
std::unique_ptr<Timeconnectionclass> &moduleSlot()
{
    static std::unique_ptr<Timeconnectionclass> connection;
    return connection;
}
} // namespace

Timeconnectionclass &module_connection()
{
    auto &slot = moduleSlot();
    if (!slot)
        slot = std::make_unique<Timeconnectionclass>();
    return *slot;
}

void releaseModuleConnection() { moduleSlot().reset(); }

} // namespace orvane

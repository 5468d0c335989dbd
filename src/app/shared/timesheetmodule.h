#pragma once

namespace orvane {

class Timeconnectionclass;

// The list-filling module's own main-database connection, created on first
// use and closed; fillers open it on demand and some release it afterwards.
Timeconnectionclass &module_connection();
void releaseModuleConnection();

} // namespace orvane

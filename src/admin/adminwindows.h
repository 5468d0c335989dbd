#pragma once

namespace orvane {
// Registers the administration and master-data windows.
void registerAdminWindows();
} // namespace orvane

#pragma once

namespace orvane {
// Registers the work-breakdown, stage-allocation and employee-loading windows.
void registerTrackingWindows();
} // namespace orvane

#pragma once

namespace orvane {
// Registers the estimate dialog with the window framework.
void registerEstimationWindows();
} // namespace orvane

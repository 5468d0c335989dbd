#pragma once

namespace orvane {
// Registers the metric windows of the View menu with the window framework.
void registerMetricWindows();
} // namespace orvane

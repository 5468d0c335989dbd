#pragma once

namespace orvane {
// Registers the reports-and-graphs window and the estimation reports window.
void registerReportsFormWindows();
} // namespace orvane

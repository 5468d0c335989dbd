#pragma once

namespace orvane {
// Registers the report windows with the window framework.
void registerReportWindows();
} // namespace orvane

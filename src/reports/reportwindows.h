#pragma once

namespace orvane {
// Registers the report windows of the Reports menu.
void registerReportCatalogueWindows();
} // namespace orvane

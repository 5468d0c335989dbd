#pragma once

namespace orvane {

// The type catalogues, the defect and change-request registers and their
// resolution windows, and My Projects.
void registerDefectWindows();

} // namespace orvane

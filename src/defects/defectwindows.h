#pragma once

namespace orvane {

// The type catalogues and the defect and change-request registers.
void registerDefectWindows();

} // namespace orvane

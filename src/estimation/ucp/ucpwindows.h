#pragma once

namespace orvane {
// Registers the Use Case Points window with the estimate dispatcher and the
// factor weights window (Tools menu) with the window framework.
void registerUseCasePointsWindows();
} // namespace orvane

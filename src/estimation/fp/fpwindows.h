#pragma once

namespace orvane {
// Makes the Function Points window available to the estimate dispatcher.
void registerFunctionPointsWindow();
} // namespace orvane

#pragma once

namespace orvane {
// Registers the estimate copy window.
void registerEstimateServices();
} // namespace orvane

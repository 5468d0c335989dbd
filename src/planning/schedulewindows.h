#pragma once

namespace orvane {

// Registers the holiday calendar and the schedule window.
void registerScheduleWindows();

} // namespace orvane

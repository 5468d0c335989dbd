#pragma once

class QWidget;

namespace orvane {

// The estimate consolidation (consolidateEstimates) as a window runs it:
// Timesheet_Report::estimationdata and the planning and metric windows that
// read the consolidated estimates. A progress dialog offers Cancel, which
// stops it and changes nothing. A failure is reported once; false on a failure
// or a cancel, and the caller then shows no figures from the estimates (the
// stored ones may be out of date).
bool runEstimateConsolidation(QWidget *parent = nullptr);

} // namespace orvane

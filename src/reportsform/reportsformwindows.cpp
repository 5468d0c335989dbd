/*
 * Registers two window factories, one creating Timesheet_Report and one creating
 * frm_estimation_reps, each under its window key.
 */
#include "reportsform/reportsformwindows.h"

#include "app/framework/windows.h"
#include "reportsform/frm_estimation_reps.h"
#include "reportsform/timesheet_report.h"

namespace orvane {

void registerReportsFormWindows()
{
    Windows::registerWindow(kTimesheetReportWindow, [] { return new Timesheet_Report; });
    Windows::registerWindow(kEstimationRepsWindow, [] { return new frm_estimation_reps; });
}

} // namespace orvane

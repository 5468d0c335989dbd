/*
 * Registers a factory for each of the two report window classes under the name Windows::show uses
 * to create it.
 */
#include "reportview/reportview.h"

#include "app/framework/windows.h"
#include "reportview/frm_est_reps.h"
#include "reportview/frm_sql_reports.h"

namespace orvane {
void registerReportWindows()
{
    Windows::registerWindow(QStringLiteral("frm_est_reps"), [] { return new frm_est_reps; });
    Windows::registerWindow(kMetricPrintViewer, [] { return new frm_sql_reports; });
}
} // namespace orvane

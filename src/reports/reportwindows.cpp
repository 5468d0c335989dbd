/*
 * Makes the seven report windows of the Reports menu available by name: each name is registered
 * with a factory that builds a new window of the class of the same name each time it is called.
 */
#include "reports/reportwindows.h"

#include "app/framework/windows.h"
#include "reports/frm_cm_reps.h"
#include "reports/frm_def_reports.h"
#include "reports/frm_dr_reps.h"
#include "reports/frm_eff_rpts.h"
#include "reports/frm_emp_reps.h"
#include "reports/frm_productivity.h"
#include "reports/frm_wbs_reps.h"

namespace orvane {
void registerReportCatalogueWindows()
{
    Windows::registerWindow(QStringLiteral("frm_wbs_reps"), [] { return new frm_wbs_reps; });
    Windows::registerWindow(QStringLiteral("frm_dr_reps"), [] { return new frm_dr_reps; });
    Windows::registerWindow(QStringLiteral("frm_cm_reps"), [] { return new frm_cm_reps; });
    Windows::registerWindow(QStringLiteral("frm_eff_rpts"), [] { return new frm_eff_rpts; });
    Windows::registerWindow(QStringLiteral("frm_productivity"), [] { return new frm_productivity; });
    Windows::registerWindow(QStringLiteral("frm_def_reports"), [] { return new frm_def_reports; });
    Windows::registerWindow(QStringLiteral("frm_emp_reps"), [] { return new frm_emp_reps; });
}
} // namespace orvane

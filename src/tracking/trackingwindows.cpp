#include "tracking/trackingwindows.h"

#include "app/framework/windows.h"
#include "tracking/frm_emp_load.h"
#include "tracking/frm_wbs_allocation.h"
#include "tracking/frm_wbs_summary.h"

namespace orvane {

// Makes three tracking windows openable by name; each registration pairs a window name with a
// factory that builds a new window every time it is called.
void registerTrackingWindows()
{
    Windows::registerWindow(QStringLiteral("frm_wbs_summary"), [] { return new frm_wbs_summary; });
    Windows::registerWindow(QStringLiteral("frm_wbs_allocation"), [] { return new frm_wbs_allocation; });
    Windows::registerWindow(QStringLiteral("frm_emp_load"), [] { return new frm_emp_load; });
}

} // namespace orvane

#include "tracking/trackingwindows.h"

#include "app/core/windows.h"
#include "tracking/frm_wbs_summary.h"

namespace orvane {

void registerTrackingWindows()
{
    Windows::registerWindow(QStringLiteral("frm_wbs_summary"), [] { return new frm_wbs_summary; });
}

} // namespace orvane


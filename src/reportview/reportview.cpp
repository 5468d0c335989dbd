#include "reportview/reportview.h"

#include "app/core/windows.h"
#include "reportview/frm_est_reps.h"

namespace orvane {
void registerReportWindows()
{
    Windows::registerWindow(QStringLiteral("frm_est_reps"), [] { return new frm_est_reps; });
}
} // namespace orvane

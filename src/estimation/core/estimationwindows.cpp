/*
 * Registers the project selection dialog under "Frm_estimationdialog", so the framework creates a
 * new one on request.
 */
#include "estimation/core/estimationwindows.h"

#include "app/framework/windows.h"
#include "estimation/core/frm_estimationdialog.h"

namespace orvane {

void registerEstimationWindows()
{
    Windows::registerWindow(QStringLiteral("Frm_estimationdialog"),
                            [] { return new Frm_estimationdialog; });
}

} // namespace orvane

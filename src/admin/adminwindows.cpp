#include "admin/adminwindows.h"

#include "admin/mainform.h"
#include "app/core/windows.h"

namespace orvane {

void registerAdminWindows()
{
    Windows::registerWindow(QStringLiteral("MainForm"), [] { return new MainForm; });
}

} // namespace orvane

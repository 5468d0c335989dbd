#include "admin/adminwindows.h"

namespace orvane {

void registerAdminWindows()
{
}

} // namespace orvane

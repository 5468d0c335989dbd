#include "reportview/reportview.h"

namespace orvane {
void registerReportWindows() {}
} // namespace orvane

#include "reportsform/timesheet_report.h"

namespace orvane {

// The effort-spent reports of the "Effort Reports" choices.
void Timesheet_Report::effortReports(const QString &company)
{
    Q_UNUSED(company);
}

} // namespace orvane

#pragma once

#include "reportview/reportservice.h"

#include <optional>

namespace orvane {

// The estimation report of a report key (a technique, "Test Points
// Estimation" or "Estimation Summary"): its template, table locations,
// parameters and sub-report. No value for a key not in the table.
std::optional<ReportRequest> estimationReportRequest(const QString &reportKey, const QString &project,
                                                     const QString &company);

} // namespace orvane

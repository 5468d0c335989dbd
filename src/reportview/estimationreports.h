#pragma once

#include "reportview/reportservice.h"

#include <optional>

namespace orvane {

// The estimation report of a report key (a technique, "Test Points
// Estimation" or "Estimation Summary"): its template, table locations,
// parameters and sub-report. No value for a key not in the table.
std::optional<ReportRequest> estimationReportRequest(const QString &reportKey, const QString &project,
                                                     const QString &company);

// The caller caption in the main window's caption "Orvane Delivery Studio -
// [caption]": the text from character 27 on, without its last character.
QString callerCaption(const QString &frameCaption);

} // namespace orvane

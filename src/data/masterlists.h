#pragma once

#include "data/dberror.h"
#include "data/listentry.h"

#include <QSqlDatabase>

namespace orvane {

// The lists the main connection's fillers show, each as a typed result.

// Every task of the task master that is neither null nor empty, once per row.
DbResult<ListEntries> taskNames(const QSqlDatabase &db);
// Each phase of the project type "SDP" once, leaving out null and empty ones.
DbResult<ListEntries> sdpPhaseNames(const QSqlDatabase &db);
// Every project id.
DbResult<ListEntries> projectIds(const QSqlDatabase &db);

} // namespace orvane

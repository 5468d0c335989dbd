/*
 * Runs the estimate consolidation behind a progress dialog, once both the report database and the
 * main database have been opened. A failure that is not a cancel is shown once.
 */
#include "estimation/services/runconsolidation.h"

#include "app/framework/messages.h"
#include "app/shared/timeconnectionclass.h"
#include "app/shared/workprogress.h"
#include "estimation/services/estimationdata.h"

namespace orvane {

bool runEstimateConsolidation(QWidget *parent)
{
    // The handles give the usual open failures their messages.
    AccessClass report;
    // Each handle only proves that its database opens. consolidateEstimates works from the
    // database paths, not from these connections.
    report.Conopen();
    if (!report.isOpen())
        return false;
    Timeconnectionclass main;
    main.Conopen();
    if (!main.isOpen())
        return false;
    WorkProgress progress(QStringLiteral("Consolidating the estimates..."), parent);
    const DbStatus result = consolidateEstimates(Timeconnectionclass::mainDatabasePath(),
                                                 AccessClass::reportDatabasePath(), progress.callback());
    // A cancel returns false with no message.
    if (!result && !result.error().wasCancelled())
        Messages::failure(result.error().purpose + QStringLiteral(": ") + result.error().text);
    return result.ok();
}

} // namespace orvane

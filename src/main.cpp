/*
 * Starts the program. It prepares the SQLite library, then creates the Qt application and gives it
 * its name, version and icon. Next it registers each module's windows with the window framework.
 * Finally it hands over to the start-up sequence and runs the event loop until the application
 * quits.
 */
#include "admin/adminwindows.h"
#include "app/framework/programicon.h"
#include "defects/defectwindows.h"
#include "app/startup.h"
#include "data/sqlitefile.h"
#include "estimation/cocomo/frm_cocomo1.h"
#include "estimation/core/estimationwindows.h"
#include "estimation/fp/fpwindows.h"
#include "estimation/loc/loc.h"
#include "estimation/mark2/mkiifpa.h"
#include "estimation/objpoints/frm_obj_points.h"
#include "estimation/services/servicewindows.h"
#include "estimation/taskbased/frm_task_based_estimation.h"
#include "estimation/ucp/ucpwindows.h"
#include "metrics/metricwindows.h"
#include "planning/frm_cost_estimation.h"
#include "planning/frm_eff_dist.h"
#include "planning/frm_isbsg.h"
#include "planning/frm_tstpts.h"
#include "planning/schedulewindows.h"
#include "reports/reportwindows.h"
#include "reportsform/reportsformwindows.h"
#include "reportview/reportview.h"
#include "tracking/frm_timesheet.h"
#include "tracking/trackingwindows.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Runs first, ahead of the application object and every window registration.
    orvane::configureSqliteLibrary();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    // The application-wide icon is used by any window that sets none of its own.
    QApplication::setWindowIcon(orvane::programIcon());

    // Every window the menus and toolbar can show; an entry whose window is
    // not registered stays disabled.
    orvane::registerAdminWindows();
    // All registration ends before the start-up below runs, so the menus and toolbar it brings up
    // find every window already registered.
    orvane::registerReportWindows();
    orvane::registerEstimationWindows();
    orvane::registerFunctionPointsWindow();
    orvane::registerUseCasePointsWindows();
    orvane::registerObjectPoints();
    orvane::registerMarkII();
    orvane::registerTaskBasedWindow();
    orvane::registerLocWindow();
    orvane::registerCocomoWindow();
    orvane::registerEstimateServices();
    orvane::registerIsbsgWindow();
    orvane::registerEffortDistributionWindow();
    orvane::registerReportsFormWindows();
    orvane::registerTimeSheetWindow();
    orvane::registerDefectWindows();
    orvane::registerTrackingWindows();
    orvane::registerMetricWindows();
    orvane::registerTestPointsWindow();
    orvane::registerCostWindows();
    orvane::registerScheduleWindows();
    orvane::registerReportCatalogueWindows();

    // The start-up object lives on main's stack for the whole event loop, so whatever it holds
    // stays alive until exec returns.
    orvane::StartUp startUp;
    startUp.start();
    // Returns the code passed to quit or exit once the last event is handled.
    return app.exec();
}

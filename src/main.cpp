#include "admin/adminwindows.h"
#include "app/startup.h"
#include "estimation/services/servicewindows.h"
#include "reportsform/reportsformwindows.h"
#include "estimation/taskbased/frm_task_based_estimation.h"
#include "estimation/ucp/ucpwindows.h"
#include "estimation/core/estimationwindows.h"
#include "estimation/fp/fpwindows.h"
#include "estimation/cocomo/frm_cocomo1.h"
#include "estimation/loc/loc.h"
#include "estimation/mark2/mkiifpa.h"
#include "estimation/objpoints/frm_obj_points.h"
#include "reportview/reportview.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));

    orvane::registerReportWindows();
    orvane::registerAdminWindows();
    orvane::registerReportsFormWindows();
    orvane::registerTaskBasedWindow();
    orvane::registerUseCasePointsWindows();
    orvane::registerEstimationWindows();
    orvane::registerFunctionPointsWindow();
    orvane::registerLocWindow();
    orvane::registerCocomoWindow();
    orvane::registerObjectPoints();
    orvane::registerMarkII();
    orvane::registerEstimateServices();

    orvane::StartUp startUp;
    startUp.start();
    return app.exec();
}

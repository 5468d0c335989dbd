#include "admin/adminwindows.h"
#include "app/startup.h"
#include "estimation/core/estimationwindows.h"
#include "estimation/fp/fpwindows.h"
#include "reportview/reportview.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));

    orvane::registerReportWindows();
    orvane::registerAdminWindows();
    orvane::registerEstimationWindows();
    orvane::registerFunctionPointsWindow();

    orvane::StartUp startUp;
    startUp.start();
    return app.exec();
}

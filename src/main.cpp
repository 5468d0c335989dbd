#include "admin/adminwindows.h"
#include "app/startup.h"
#include "estimation/services/servicewindows.h"
#include "reportsform/reportsformwindows.h"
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
    orvane::registerEstimateServices();

    orvane::StartUp startUp;
    startUp.start();
    return app.exec();
}

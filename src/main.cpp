#include "admin/adminwindows.h"
#include "app/startup.h"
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
    orvane::registerObjectPoints();
    orvane::registerMarkII();

    orvane::StartUp startUp;
    startUp.start();
    return app.exec();
}

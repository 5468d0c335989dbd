/*
 * Helpers for tests of estimate windows and the estimation report viewer. They set the current
 * project as the estimate dialog would and open estimates through open_estimate. They also put a
 * ViewerStub in place of the report viewer and read back the request it received.
 * dropEstimateWindows deletes every top-level ChildWindow first, then clears the window registry
 * and the current project.
 */
#include "estimatefixture.h"

#include "app/framework/windows.h"
#include "app/shared/timeconnectionclass.h"
#include "data/sql.h"
#include "estimation/core/estimateframe.h"
#include "reportview/frm_est_reps.h"

#include <QApplication>

namespace orvane::test {

void makeCurrentProject(const QString &name, const QString &id)
{
    QString projectId = id;
    // Only a null id triggers the lookup by name; an empty but non-null id is kept as given.
    if (projectId.isNull()) {
        Timeconnectionclass connection;
        connection.Conopen();
        projectId = sql::scalar(connection.cn(), QStringLiteral("find the test's project"),
                                QStringLiteral("select fqv_zv_project_id from project where fqv_zv_project_name = ?"),
                                {name})
                        .value()
                        .toString();
    }
    currentProject().current_project_id = projectId;
    currentProject().current_project_name = name;
}

ChildWindow *openEstimate(const QString &name, const QString &id)
{
    makeCurrentProject(name, id);
    return open_estimate();
}

void EstimateWindows::closeAll()
{
    for (const auto &w : std::as_const(m_opened))
        if (w)
            w->close();
    m_opened.clear();
}

void registerViewerStub()
{
    // The load count is reset before registering, so each test counts only its own loads.
    ViewerStub::loads = 0;
    Windows::registerWindow(kEstimationReportViewer, [] { return new ViewerStub; });
}

EstimationReportRequest viewerRequest()
{
    auto *viewer = Windows::find<frm_est_reps>(kEstimationReportViewer);
    return viewer ? viewer->request() : EstimationReportRequest();
}

void closeViewer()
{
    if (auto *viewer = Windows::find(kEstimationReportViewer))
        viewer->close();
}

void dropEstimateWindows()
{
    // Collected as QPointers first, so a window already deleted along with an earlier one is null
    // when its turn comes.
    QList<QPointer<ChildWindow>> open;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *child = qobject_cast<ChildWindow *>(w))
            open.append(child);
    for (const QPointer<ChildWindow> &w : open)
        delete w.data();
    Windows::reset();
    currentProject() = CurrentProject{};
}

} // namespace orvane::test

#pragma once

#include "app/framework/childwindow.h"
#include "reportview/frm_est_reps.h"

#include <QList>
#include <QPointer>
#include <QString>

namespace orvane::test {

// Makes the project the current one, as the estimate dialog's OK does: its
// name, and the id of the project of that name (the test's names are unique)
// when none is given.
void makeCurrentProject(const QString &name, const QString &id = QString());
// Opens a project's estimate through open_estimate, as the estimate dialog
// does; null when no window opens.
ChildWindow *openEstimate(const QString &name, const QString &id = QString());

// Technique windows are not single-instance: a test keeps the ones it
// opened and closes them after it.
class EstimateWindows {
public:
    // A window of another class, or none, ends the run.
    template <class W> W *open(const QString &name, const QString &id = QString())
    {
        auto *w = qobject_cast<W *>(openEstimate(name, id));
        if (!w)
            qFatal("no estimate window for %s", qPrintable(name));
        m_opened.append(w);
        return w;
    }
    void closeAll();

private:
    QList<QPointer<ChildWindow>> m_opened;
};

// The estimation report viewer without its report: counts its loads and keeps
// the request it was given.
class ViewerStub : public frm_est_reps {
public:
    static inline int loads = 0;

protected:
    void load() override { ++loads; }
};

// A ViewerStub registered as the estimation report viewer (its count back at
// 0), and closing it again when a test showed it.
void registerViewerStub();
// The request of the viewer shown; empty when none is.
EstimationReportRequest viewerRequest();
void closeViewer();

// Deletes every child window still open, forgets the registered windows and
// the current project.
void dropEstimateWindows();

} // namespace orvane::test

#pragma once

#include "app/framework/childwindow.h"

#include <QString>
#include <memory>

namespace Ui {
class frm_est_reps;
}

namespace orvane {

class AccessClass;
class ReportViewer;
class Timeconnectionclass;

inline const QString kEstimationReportViewer = QStringLiteral("frm_est_reps");

// A window that asks for an estimation report and names its project itself
// (test points, the estimation reports window); technique windows are known
// from the frame's caption instead.
class EstimationReportCaller {
public:
    // The project whose report is wanted (its id for test points, its name
    // for the estimation reports window, where empty means the summary).
    virtual QString reportProject() const = 0;

protected:
    ~EstimationReportCaller() = default;
};

// "Estimation Reports": shows the estimation report of the window that was
// active when it opened (found from the main window's caption).
class frm_est_reps : public ChildWindow {
    Q_OBJECT
public:
    explicit frm_est_reps(QWidget *parent = nullptr);
    ~frm_est_reps() override;

    ReportViewer *viewer() const;

    // Print Report and Generate: shows the report of the window asking now.
    // An open viewer shows the new report in place (it stays one window).
    static frm_est_reps *showFor(const EstimationReportCaller *caller = nullptr);

protected:
    void load() override;
    void unload() override;

private:
    void showRequestedReport();

    // The window asking, while showFor() runs.
    static const EstimationReportCaller *s_caller;

    std::unique_ptr<Ui::frm_est_reps> ui;
    std::unique_ptr<Timeconnectionclass> m_cn;
    std::unique_ptr<AccessClass> m_acn;
};

} // namespace orvane

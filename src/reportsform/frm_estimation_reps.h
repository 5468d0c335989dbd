#pragma once

#include "app/core/childwindow.h"

#include <memory>

namespace Ui {
class frm_estimation_reps;
}

namespace orvane {

class Timeconnectionclass;

// "Estimation Reports": the summary of all estimates or the estimate report
// of one project, shown by the estimation report viewer.
class frm_estimation_reps : public ChildWindow {
    Q_OBJECT
    // Read by the viewer while this window is the active child.
    Q_PROPERTY(QString prjname MEMBER prjname)
public:
    explicit frm_estimation_reps(QWidget *parent = nullptr);
    ~frm_estimation_reps() override;

    // The project whose report is wanted; empty for the summary.
    QString prjname;

protected:
    void load() override;
    void unload() override;

private:
    void typeofreport_Click();
    void cmd_generate_Click();

    std::unique_ptr<Ui::frm_estimation_reps> ui;
    std::unique_ptr<Timeconnectionclass> m_cn;
};

inline const QString kEstimationRepsWindow = QStringLiteral("frm_estimation_reps");
inline const QString kEstimationReportViewer = QStringLiteral("frm_est_reps");

} // namespace orvane

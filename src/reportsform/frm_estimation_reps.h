#pragma once

#include "app/shared/databasewindow.h"
#include "reportview/frm_est_reps.h"

#include <QVariant>
#include <memory>

namespace Ui {
class frm_estimation_reps;
}

namespace orvane {


// "Estimation Reports": the summary of all estimates or the estimate report
// of one project, shown by the estimation report viewer.
class frm_estimation_reps : public DatabaseWindow {
    Q_OBJECT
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
    // The summary while prjname is blank, else the report of the project
    // chosen with it (nothing when it is gone).
    EstimationReportRequest reportRequest() const;

    std::unique_ptr<Ui::frm_estimation_reps> ui;
    QVariant m_projectId; // of the project named in prjname
};

inline const QString kEstimationRepsWindow = QStringLiteral("frm_estimation_reps");

} // namespace orvane

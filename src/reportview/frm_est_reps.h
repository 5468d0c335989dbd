#pragma once

#include "app/shared/databasewindow.h"

#include <QString>
#include <memory>

namespace Ui {
class frm_est_reps;
}

namespace orvane {

class ReportViewer;

inline const QString kEstimationReportViewer = QStringLiteral("frm_est_reps");

// Report keys beside the seven technique names.
inline const QString kTestPointsReport = QStringLiteral("Test Points Estimation");
inline const QString kEstimationSummaryReport = QStringLiteral("Estimation Summary");

// What a window asks the estimation report viewer to show: the report key (a
// technique's name, kTestPointsReport or kEstimationSummaryReport) and the
// project parameter (the project's id; for test points the project's name,
// which that report is made with). A key without a template shows nothing.
struct EstimationReportRequest {
    QString reportKey;
    QString project;
};

// "Estimation Reports": shows the estimation report that the window which
// opened it asked for.
class frm_est_reps : public DatabaseWindow {
    Q_OBJECT
public:
    explicit frm_est_reps(QWidget *parent = nullptr);
    ~frm_est_reps() override;

    ReportViewer *viewer() const;
    // The report it was last asked for.
    const EstimationReportRequest &request() const { return m_request; }

    // Print Report and Generate: shows the requested report. An open viewer
    // shows the new report in place (it stays one window).
    static frm_est_reps *showFor(const EstimationReportRequest &request);

protected:
    void load() override;
    void unload() override;

private:
    void showRequestedReport();

    EstimationReportRequest m_request;
    std::unique_ptr<Ui::frm_est_reps> ui;
};

} // namespace orvane

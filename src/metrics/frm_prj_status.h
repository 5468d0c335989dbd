#pragma once

#include "metrics/metricwindow.h"
#include "metrics/projectstatus.h"

#include <memory>

namespace Ui {
class frm_prj_status;
}

namespace orvane {

class MetricList;

// "Project Status Summary": one project's people and effort, and the stage
// progress of its WBS elements, defects and change requests; prints the four
// lists as they stand.
class frm_prj_status : public ProjectMetricWindow {
    Q_OBJECT
public:
    explicit frm_prj_status(QWidget *parent = nullptr);
    ~frm_prj_status() override;

    // Each empties its list and fills it for prjid.
    void status_wbs_progress();
    void status_defect_progress();
    void status_change_progress();
    void status_overall();
    // The print-out's lines: the four lists as they stand on screen.
    QList<PrintLine> status_print_rows() const;

protected:
    void load() override;
    void fillProject() override;
    void clearProject() override;

private:
    void cmdPrep_Click();
    void fillProgress(MetricList *list, StageReader read);

    // The status statements, prepared on the first pick.
    ProjectStatusReader &reader();

    std::unique_ptr<Ui::frm_prj_status> ui;
    std::unique_ptr<ProjectStatusReader> m_reader;
    QString m_empid;
    MetricList *m_overall;
    MetricList *m_wbs;
    MetricList *m_defects;
    MetricList *m_changes;
};

inline const QString kProjectStatusLayout = QStringLiteral("\\rpt_prj_status.rpt");

} // namespace orvane

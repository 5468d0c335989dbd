#pragma once

#include "metrics/metricwindow.h"
#include "metrics/projectmetrics.h"

#include <memory>

namespace Ui {
class frm_prj_metrics;
}

namespace orvane {

class MetricList;

// "Project Metrics": one project's productivity per attribute beside the
// organisation's, its defects, its effort against the estimate overall and
// per phase, and its change requests, one tab each, recomputed whenever a
// tab or a project is chosen. The effort tab stores the phases' actual
// effort into the project's effort distribution.
class frm_prj_metrics : public ProjectMetricWindow {
    Q_OBJECT
public:
    explicit frm_prj_metrics(QWidget *parent = nullptr);
    ~frm_prj_metrics() override;

    // Each empties its lists and fills them for prjid.
    void prj_productivity();
    // Runs the estimate consolidation first; fills the categories and
    // origins too.
    void prj_defect_metrics();
    void prj_defect_categories();
    void prj_defect_origins();
    // Runs the estimate consolidation first and stores the phases' actual
    // effort.
    void prj_effort_metrics();
    void prj_change_metrics();
    // Recomputes the four tabs and returns the print-out's eight sections.
    QList<PrintLine> prj_print_rows();

protected:
    void load() override;
    void fillProject() override;
    void clearProject() override;

private:
    void SSTab1_Click();
    void cmd_rpt_Click();
    void fillDefectLists(const DefectCounts &counts);
    DbResult<ProjectEstimate> readEstimate();
    // The estimates are consolidated before a tab reads them, unless
    // neither file has changed since this window's last consolidation (the
    // consolidation would write the same rows again). False after a failure
    // (reported once): the stored estimates may be out of date.
    bool consolidate();
    // Both files' change counts, as this window's connections see them.
    QString fileState();

    std::unique_ptr<Ui::frm_prj_metrics> ui;
    QString m_empid;
    // The organisation's productivity, read once per opening of the window.
    std::optional<QList<org::AttributeEffort>> m_organisation;
    QString m_consolidatedState; // both files as the last consolidation left them
    MetricList *m_productivity;
    MetricList *m_defects;
    MetricList *m_defcats;
    MetricList *m_defCause;
    MetricList *m_effort;
    MetricList *m_phases;
    MetricList *m_changes;
    MetricList *m_chmcats;
};

inline const QString kProjectMetricsLayout = QStringLiteral("\\rpt_prj_metrics.rpt");

} // namespace orvane

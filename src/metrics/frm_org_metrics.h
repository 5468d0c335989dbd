#pragma once

#include "metrics/metricwindow.h"

#include <memory>

namespace Ui {
class frm_org_metrics;
}

namespace orvane {

class MetricList;

// "Organizational Metrics": productivity per attribute, defects, effort
// variance per project and per phase, changes and schedule variance over all
// projects, one tab each, recomputed whenever a tab is chosen. Consolidates
// the estimates when it opens; prints the lists of the first four tabs.
class frm_org_metrics : public MetricWindow {
    Q_OBJECT
public:
    explicit frm_org_metrics(QWidget *parent = nullptr);
    ~frm_org_metrics() override;

    // Each empties its lists and refills them.
    void org_productivity();
    void org_defect_metrics(); // ends with the categories and origins
    void org_defect_categories();
    void org_defect_origins();
    void org_effort_metrics();
    void org_change_metrics();
    void org_schedule_metrics();
    // Recomputes the lists of the first four tabs and returns the print-out's
    // eight sections.
    QList<PrintLine> org_print_rows();

protected:
    void load() override;

private:
    void fillTab(int index);
    void cmd_rpt_Click();
    // Shows the lists' failure once and empties them.
    template <class T> bool read(const DbResult<T> &result, std::initializer_list<MetricList *> lists);
    // Whether the consolidation at load succeeded; otherwise clears the lists
    // whose figures come from the estimates (they would be out of date).
    bool estimatesCurrent(std::initializer_list<MetricList *> lists);

    std::unique_ptr<Ui::frm_org_metrics> ui;
    MetricList *m_productivity;
    MetricList *m_defects;
    MetricList *m_defcats;
    MetricList *m_defCause;
    MetricList *m_effort;
    MetricList *m_phases;
    MetricList *m_changes;
    MetricList *m_chmcats;
    MetricList *m_sched;
    bool m_estimatesCurrent = false;
};

inline const QString kOrgMetricsLayout = QStringLiteral("\\rpt_org_metrics.rpt");

} // namespace orvane

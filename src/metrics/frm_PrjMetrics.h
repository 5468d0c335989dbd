#pragma once

#include "metrics/metricwindow.h"
#include "metrics/projectmetrics.h"

#include <memory>

namespace Ui {
class frm_PrjMetrics;
}

namespace orvane {

class ChartWidget;
class MetricList;

// "Project Metrics - Graphs": the metrics of one project as charts. The
// productivity tab draws on a project choice; the other tabs draw the chart
// of the option chosen in their option list. Changing the tab hides the
// chart and brings the project list back to its first project. The effort
// charts store the phases' actual effort, as the project metrics do.
class frm_PrjMetrics : public ProjectMetricWindow {
    Q_OBJECT
public:
    explicit frm_PrjMetrics(QWidget *parent = nullptr);
    ~frm_PrjMetrics() override;

    // Each refills its chart table and draws the chart, or shows its message
    // and hides the chart.
    void prj_chart_productivity();
    void prj_chart_defect_metrics();
    void prj_chart_defect_origins();
    void prj_chart_defect_categories();
    void prj_chart_phases();
    void prj_chart_changes();
    void prj_chart_change_categories();

    ChartWidget *chart() const { return m_chart; }

protected:
    void load() override;
    void fillProject() override;
    void clearProject() override;

private:
    void SSTab1_Click();
    void cmbDefMetrics_Click();
    void cmbEffMetrics_Click();
    void cmbChmMetrics_Click();
    // The project's name as the picker shows it, trimmed (and in capitals).
    QString name() const;
    // Writes graph, reads it back and draws it, or reports a failure.
    void drawGraph(ChartType type, const QString &title, const QList<ChartEntry> &entries);
    void placeChart();

    std::unique_ptr<Ui::frm_PrjMetrics> ui;
    MetricList *m_phases;
    ChartWidget *m_chart;
};

// Messages of the charts with nothing to draw.
inline const QString kNoOriginsCaption = QStringLiteral("Defects By Origin");
inline const QString kNoCategoriesCaption = QStringLiteral("Defects-Categorywise");
inline const QString kNoChangeCategories = QStringLiteral("Categories not Available");
inline const QString kNoChangeCategoriesCaption = QStringLiteral("Change-Categorywise");

} // namespace orvane

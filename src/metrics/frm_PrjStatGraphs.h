#pragma once

#include "metrics/metricwindow.h"
#include "metrics/projectstatus.h"

#include <memory>

namespace Ui {
class frm_PrjStatGraphs;
}

namespace orvane {

class ChartWidget;
class MetricList;

// "Project Status - Visuals": one project's overall summary and three bar
// charts of its stages, defined beside completed, for WBS elements, defects
// and change requests. Choosing a project fills the current tab; changing
// the tab hides the chart until a project is chosen again.
class frm_PrjStatGraphs : public ProjectMetricWindow {
    Q_OBJECT
public:
    explicit frm_PrjStatGraphs(QWidget *parent = nullptr);
    ~frm_PrjStatGraphs() override;

    void status_overall();
    // Each counts the stages, writes PrjStatGraph and draws the chart.
    void status_wbs_chart();
    void status_defect_chart();
    void status_change_chart();

    ChartWidget *chart() const { return m_chart; }

protected:
    void load() override;
    void fillProject() override;
    void clearProject() override;

private:
    void SSTab1_Click();
    void drawStageChart(StageReader read);

    // The status statements, prepared on the first pick.
    ProjectStatusReader &reader();

    std::unique_ptr<Ui::frm_PrjStatGraphs> ui;
    std::unique_ptr<ProjectStatusReader> m_reader;
    MetricList *m_overall;
    ChartWidget *m_chart;
};

} // namespace orvane

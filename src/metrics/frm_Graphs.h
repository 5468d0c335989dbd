#pragma once

#include "metrics/charts/chartwidget.h"
#include "metrics/metricwindow.h"

#include <memory>

namespace Ui {
class frm_Graphs;
}

namespace orvane {

class MetricList;

// "Graphs": the organisation's metrics as charts, one at a time. A tab
// offers its options; "Generate" computes the chosen one, writes its points
// to the chart table graph, reads them back and draws them.
class frm_Graphs : public MetricWindow {
    Q_OBJECT
public:
    explicit frm_Graphs(QWidget *parent = nullptr);
    ~frm_Graphs() override;

    void graph_productivity();
    void graph_defect_metrics();
    void graph_defect_categories();
    void graph_defect_origins();
    void graph_effort_variance();
    void graph_phase_variance();
    void graph_phase_spent();
    void graph_change_metrics();
    void graph_change_categories();
    void graph_schedule();

    ChartWidget *chart() const { return m_chart; }

protected:
    void load() override;

private:
    void SSTab1_Click();
    void cmdGraph_Click();
    // Writes the points to graph, reads them back and draws them.
    bool drawFromGraph(ChartType type, const QString &title, const QList<ChartEntry> &entries);
    // Fills the hidden phase list; its rows, or none when reading failed.
    std::optional<QList<QStringList>> fillPhases();

    std::unique_ptr<Ui::frm_Graphs> ui;
    ChartWidget *m_chart;
    MetricList *m_phases;
};

} // namespace orvane

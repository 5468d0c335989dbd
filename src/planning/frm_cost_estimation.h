#pragma once

#include "app/shared/databasewindow.h"

#include <QList>
#include <QString>
#include <memory>

namespace Ui {
class frm_cost_estimation;
}

namespace orvane {

struct CostRow;

// "Project Cost Estimation": a project's cost is its estimated effort times a
// cost per person-day plus up to ten cost items, each a quantity times the
// unit rate the catalogue had when the item was added.
class frm_cost_estimation : public DatabaseWindow {
    Q_OBJECT
public:
    explicit frm_cost_estimation(QWidget *parent = nullptr);
    ~frm_cost_estimation() override;

    // The id of the project whose costing is shown; empty when none is loaded.
    QString projectId() const { return m_projectId; }

protected:
    void load() override;
    void unload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void selectProject();
    void clearFigures();
    void load_project_costing();
    void recompute_effort_cost();
    void redraw_cost_items(const QList<CostRow> &rows);
    QList<CostRow> listRows() const;
    void pickCostItem();
    void addItem();
    void deleteItem();
    void save();
    void print();
    void exitReport();

    std::unique_ptr<Ui::frm_cost_estimation> ui;
    QString m_projectId;
};

inline const QString kCostEstimationWindow = QStringLiteral("frm_cost_estimation");

// Registers the cost estimation and cost-item windows with the main window's menus.
void registerCostWindows();

} // namespace orvane

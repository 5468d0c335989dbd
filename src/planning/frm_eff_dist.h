#pragma once

#include "app/shared/databasewindow.h"

#include <QString>
#include <memory>

class QTreeWidgetItem;

namespace Ui {
class frm_eff_dist;
}

namespace orvane {


// A project's plan of person-days per phase: the phases of its type, each
// with its share of the estimate. Without a stored plan the estimate is split
// equally; the user changes any phase and saves the plan as a whole.
class frm_eff_dist : public DatabaseWindow {
    Q_OBJECT
public:
    explicit frm_eff_dist(QWidget *parent = nullptr);
    ~frm_eff_dist() override;

    QString projectId() const { return m_projectId; }

protected:
    void load() override;
    void unload() override;

private:
    void fillProjects(int empid);
    void pickProject();
    void loadDistribution();
    void choosePhase(QTreeWidgetItem *item);
    void changePhase();
    void saveDistribution();
    void showTotals();

    std::unique_ptr<Ui::frm_eff_dist> ui;
    bool m_haveProject = false;
    QString m_projectId;
    QString m_projectType;
    // The list row that was double-clicked; -1 when none is being changed.
    int m_chosenRow = -1;
};

void registerEffortDistributionWindow();

} // namespace orvane

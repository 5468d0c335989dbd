#pragma once

#include "admin/admintab.h"

#include <QVariant>
#include <memory>

class QTreeWidget;
class QTreeWidgetItem;

namespace Ui {
class AllocationTab;
}

namespace orvane {

// The Project Allocation tab of the administration window: employees
// allocated to a project and de-allocated from it.
class AllocationTab : public AdminTab {
    Q_OBJECT
public:
    explicit AllocationTab(QWidget *parent = nullptr);
    ~AllocationTab() override;

    void enter() override;
    // Lists the employees allocated to the chosen project.
    void projectChange();

private:
    void addEmployee();
    void addEveryEmployee();
    void deallocate();
    void saveAllocation();
    bool isAllocatedListed(const QVariant &empid) const;

    std::unique_ptr<Ui::AllocationTab> ui;
    int m_employeeClicked = -1;
    int m_allocatedClicked = -1;
};

} // namespace orvane

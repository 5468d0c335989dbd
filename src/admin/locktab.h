#pragma once

#include "admin/admintab.h"

#include <memory>

namespace Ui {
class LockTab;
}

namespace orvane {

// The Lock tab of the administration window: the date up to which
// timesheets are locked.
class LockTab : public AdminTab {
    Q_OBJECT
public:
    explicit LockTab(QWidget *parent = nullptr);
    ~LockTab() override;

    void enter() override;
    // The captions of the chosen option and the stored lock date.
    void showdetails();

private:
    void setLockDate();

    std::unique_ptr<Ui::LockTab> ui;
};

} // namespace orvane

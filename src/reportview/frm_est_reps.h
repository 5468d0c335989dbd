#pragma once

#include "app/core/childwindow.h"

#include <memory>

namespace Ui {
class frm_est_reps;
}

namespace orvane {

class AccessClass;
class ReportViewer;
class Timeconnectionclass;

// "Estimation Reports": shows the estimation report of the window that was
// active when it opened (found from the main window's caption).
class frm_est_reps : public ChildWindow {
    Q_OBJECT
public:
    explicit frm_est_reps(QWidget *parent = nullptr);
    ~frm_est_reps() override;

    ReportViewer *viewer() const;

protected:
    void load() override;
    void unload() override;

private:
    std::unique_ptr<Ui::frm_est_reps> ui;
    std::unique_ptr<Timeconnectionclass> m_cn;
    std::unique_ptr<AccessClass> m_acn;
};

} // namespace orvane

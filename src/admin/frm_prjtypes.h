/*
 * Declares the project type window: a ChildWindow that owns its form and connection, with load and
 * unload hooks. It also has an event filter through which the name box's focus-out length check
 * runs.
 */
#pragma once

#include "app/core/childwindow.h"

#include <memory>

namespace Ui {
class frm_prjtypes;
}

namespace orvane {

class Timeconnectionclass;

// Maintains the project types of tqvzv_task_master.
class frm_prjtypes : public ChildWindow {
    Q_OBJECT
public:
    explicit frm_prjtypes(QWidget *parent = nullptr);
    ~frm_prjtypes() override;

    void save();
    void deleteSelected();

protected:
    void load() override;
    void unload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void relist();

    std::unique_ptr<Ui::frm_prjtypes> ui;
    std::unique_ptr<Timeconnectionclass> m_connection;
};

} // namespace orvane

#pragma once

#include "app/core/childwindow.h"

#include <memory>

namespace Ui {
class frm_tasks;
}

namespace orvane {

class Timeconnectionclass;

// Maintains the tasks of each phase of a project type.
class frm_tasks : public ChildWindow {
    Q_OBJECT
public:
    explicit frm_tasks(QWidget *parent = nullptr);
    ~frm_tasks() override;

    void save();
    void deleteSelected();

protected:
    void load() override;
    void unload() override;

private:
    void fillPhases();
    void relist();

    std::unique_ptr<Ui::frm_tasks> ui;
    std::unique_ptr<Timeconnectionclass> m_connection;
};

} // namespace orvane

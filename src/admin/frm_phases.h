/*
 * Declares the phase window: a ChildWindow that owns its generated form and its own connection
 * object. load and unload are the hooks for that connection, and relist refreshes the list.
 */
#pragma once

#include "app/core/childwindow.h"

#include <memory>

namespace Ui {
class frm_phases;
}

namespace orvane {

class Timeconnectionclass;

// Maintains the development phases of each project type.
class frm_phases : public ChildWindow {
    Q_OBJECT
public:
    explicit frm_phases(QWidget *parent = nullptr);
    ~frm_phases() override;

    void save();
    void deleteSelected();

protected:
    void load() override;
    void unload() override;

private:
    void relist();

    std::unique_ptr<Ui::frm_phases> ui;
    std::unique_ptr<Timeconnectionclass> m_connection;
};

} // namespace orvane

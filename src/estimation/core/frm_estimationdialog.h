#pragma once

#include "app/framework/childwindow.h"

#include <memory>

namespace Ui {
class Frm_estimationdialog;
}

namespace orvane {

class Timeconnectionclass;

// "Open / Copy a Project": picks the project whose estimate is opened, or
// leads to the copy of an estimate.
class Frm_estimationdialog : public ChildWindow {
    Q_OBJECT
public:
    explicit Frm_estimationdialog(QWidget *parent = nullptr);
    ~Frm_estimationdialog() override;

    void cmdok_Click();
    void cmdcancel_Click();

protected:
    void load() override;
    void unload() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::unique_ptr<Ui::Frm_estimationdialog> ui;
    std::unique_ptr<Timeconnectionclass> m_connection;
};

} // namespace orvane

#pragma once

#include "app/shared/databasewindow.h"

#include <memory>

namespace Ui {
class Frm_estimationdialog;
}

namespace orvane {


// "Open / Copy a Project": picks the project whose estimate is opened, or
// leads to the copy of an estimate.
class Frm_estimationdialog : public DatabaseWindow {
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
};

} // namespace orvane

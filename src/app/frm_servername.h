#pragma once

#include "app/shared/databasewindow.h"
#include <QDialog>
#include <memory>

namespace Ui {
class Frm_servername;
}

namespace orvane {


// Asks for the server name and writes servername.cfg; then the sign-in follows.
class Frm_servername : public QDialog, protected WindowConnections {
    Q_OBJECT
public:
    explicit Frm_servername(QWidget *parent = nullptr);
    ~Frm_servername() override;

    void ok();
    void cancel();
    Timeconnectionclass &connection() { return mainConnection(); }

signals:
    void showLogin();

private:
    std::unique_ptr<Ui::Frm_servername> ui;
};

} // namespace orvane

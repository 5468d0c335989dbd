#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class Frm_servername;
}

namespace orvane {

class Timeconnectionclass;

// Asks for the server name and writes servername.cfg; then the sign-in follows.
class Frm_servername : public QDialog {
    Q_OBJECT
public:
    explicit Frm_servername(QWidget *parent = nullptr);
    ~Frm_servername() override;

    void ok();
    void cancel();
    Timeconnectionclass &connection() { return *m_connection; }

signals:
    void showLogin();

private:
    std::unique_ptr<Ui::Frm_servername> ui;
    std::unique_ptr<Timeconnectionclass> m_connection;
};

} // namespace orvane

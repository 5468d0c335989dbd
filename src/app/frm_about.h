#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class Frm_About;
}

namespace orvane {

class Timeconnectionclass;

class Frm_About : public QDialog {
    Q_OBJECT
public:
    explicit Frm_About(QWidget *parent = nullptr);
    ~Frm_About() override;
    void load();

private:
    std::unique_ptr<Ui::Frm_About> ui;
    std::unique_ptr<Timeconnectionclass> m_connection;
};

} // namespace orvane

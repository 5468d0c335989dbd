#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class Frm_FirstAdmin;
}

namespace orvane {

// First start of a main database without an administrator: asks for the
// administrator's password twice, creates the administrator, then the
// sign-in follows. Cancel ends the program.
class Frm_FirstAdmin : public QDialog {
    Q_OBJECT
public:
    explicit Frm_FirstAdmin(QWidget *parent = nullptr);
    ~Frm_FirstAdmin() override;

    void ok();
    void cancel();

signals:
    void created();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    std::unique_ptr<Ui::Frm_FirstAdmin> ui;
    bool m_done = false;
};

} // namespace orvane

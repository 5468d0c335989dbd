#pragma once

#include "app/shared/databasewindow.h"
#include <QDialog>
#include <memory>

namespace Ui {
class LoginForm;
}

namespace orvane {


// The sign-in window: sets the current user from the signed-in employee.
class LoginForm : public QDialog, protected WindowConnections {
    Q_OBJECT
public:
    explicit LoginForm(QWidget *parent = nullptr);
    ~LoginForm() override;

    void load();
    // Activation: a computer name typed as user id is replaced by its user id.
    void activate();
    void login();
    void cancel();
    // Escape: dismissing the sign-in is Cancel.
    void reject() override;

signals:
    void signedIn();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void refuse(const QString &text, bool beep);

    std::unique_ptr<Ui::LoginForm> ui;
    bool m_done = false;
};

} // namespace orvane

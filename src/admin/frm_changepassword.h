#pragma once

#include "app/shared/databasewindow.h"
#include <QDialog>
#include <memory>

namespace Ui {
class Frm_ChangePassword;
}

namespace orvane {


// Changes a user's password after the old one has been given.
class Frm_ChangePassword : public QDialog, protected WindowConnections {
    Q_OBJECT
public:
    Frm_ChangePassword(const QString &userId, QWidget *parent = nullptr);
    ~Frm_ChangePassword() override;

    void load();
    void change();

signals:
    void passwordChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    std::unique_ptr<Ui::Frm_ChangePassword> ui;
    QString m_userId;
};

} // namespace orvane

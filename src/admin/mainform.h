#pragma once

#include "admin/admin_store.h"
#include "app/shared/databasewindow.h"

#include <QDate>
#include <memory>

class QComboBox;

namespace Ui {
class MainForm;
}

namespace orvane {

class Frm_ChangePassword;
class Frm_ForgotPW;

// The administration window: timesheet lock, employees, projects and the
// allocation of employees to projects, one tab widget each (admin/*tab.h).
class MainForm : public DatabaseWindow {
    Q_OBJECT
public:
    explicit MainForm(QWidget *parent = nullptr);
    ~MainForm() override;

    // The employee last clicked in the employee list.
    qint32 empid = 0;
    QString empname;
    QString userid;
    QString group;
    QString desg;
    QString Loc;
    QString status;
    QString cname;
    // Kept for readers of the window's members; never set.
    QString pass;
    QDate totaldate;

    // Lock tab: the captions of the chosen option and the stored lock date.
    void showdetails();

    QComboBox *cmbstatus() const;
    bool employeeAddMode() const;
    bool projectAddMode() const;
    // The password windows opened last from the employee tab.
    Frm_ChangePassword *changePasswordWindow() const;
    Frm_ForgotPW *forgotPasswordWindow() const;

protected:
    void load() override;
    void unload() override;

private:
    void tabChanged(int index);
    void employeeClicked(const admin::EmployeeRecord &e);

    std::unique_ptr<Ui::MainForm> ui;
};

} // namespace orvane

#pragma once

#include "admin/admin_store.h"
#include "admin/admintab.h"

#include <QPointer>
#include <memory>

class QComboBox;
class QTreeWidgetItem;

namespace Ui {
class EmployeesTab;
}

namespace orvane {

class Frm_ChangePassword;
class Frm_ForgotPW;

// The Employee tab of the administration window: the employee list, adding
// and changing employees and the two password windows.
class EmployeesTab : public AdminTab {
    Q_OBJECT
public:
    explicit EmployeesTab(QWidget *parent = nullptr);
    ~EmployeesTab() override;

    void enter() override;
    // Closes the password windows opened from the tab.
    void closePasswordWindows();

    QComboBox *cmbstatus() const;
    bool addMode() const { return m_addMode; }
    Frm_ChangePassword *changePasswordWindow() const { return m_changePassword; }
    Frm_ForgotPW *forgotPasswordWindow() const { return m_forgotPassword; }

signals:
    // The employee clicked in the list, as the list shows it.
    void employeeClicked(const admin::EmployeeRecord &employee);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool skipLengthCheck(QWidget *box, const QString &text) const override;

private:
    void fillList();
    void fillEmployeeIds();
    void employeeIdChosen(const QString &text);
    void clicked(QTreeWidgetItem *item);
    void saveEmployee();
    void openChangePassword();
    void openForgotPassword();

    std::unique_ptr<Ui::EmployeesTab> ui;
    bool m_addMode = false;
    // The employee last clicked in the list.
    admin::EmployeeRecord m_clicked;
    QPointer<Frm_ChangePassword> m_changePassword;
    QPointer<Frm_ForgotPW> m_forgotPassword;
};

} // namespace orvane

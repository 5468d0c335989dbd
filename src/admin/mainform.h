#pragma once

#include "app/framework/childwindow.h"

#include <QDate>
#include <QPointer>
#include <memory>

class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace Ui {
class MainForm;
}

namespace orvane {

class Timeconnectionclass;
class Frm_ChangePassword;
class Frm_ForgotPW;

// The administration window: timesheet lock, employees, projects and the
// allocation of employees to projects, one tab each.
class MainForm : public ChildWindow {
    Q_OBJECT
public:
    explicit MainForm(QWidget *parent = nullptr);
    ~MainForm() override;

    // The employee last clicked in the employee list.
    qint16 empid = 0;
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
    bool employeeAddMode() const { return m_addMode; }
    bool projectAddMode() const { return m_projectAddMode; }
    // The password windows opened last from the employee tab.
    Frm_ChangePassword *changePasswordWindow() const;
    Frm_ForgotPW *forgotPasswordWindow() const;

protected:
    void load() override;
    void unload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tabChanged(int index);
    bool checkLength(QWidget *box);
    // Every save asks again: the signed-in user may have changed since the
    // window opened.
    bool administratorSaving();
    // Columns as wide as their contents and headings, after a fill.
    static void fitColumns(QTreeWidget *list);

    // Employee tab
    void enterEmployeeTab();
    void fillEmployeeIds();
    void employeeIdChosen(const QString &text);
    void employeeClicked(QTreeWidgetItem *item);
    void saveEmployee();
    bool employeeIdExists(const QString &id);
    bool userIdExists(const QString &userId);
    void openChangePassword();
    void openForgotPassword();

    // Projects tab
    void enterProjectsTab();
    void fillProjectIds();
    void fillTypesAndLeaders();
    void fillPeople(QComboBox *box, const QString &sql);
    void projectIdChosen(const QString &text);
    void projectClicked(QTreeWidgetItem *item);
    void selectPerson(QComboBox *box, const QVariant &name);
    void colourByStatus(QComboBox *box, const QString &name);
    void saveProject();
    bool projectIdTaken(const QString &id);
    bool projectNameTaken(const QString &name, const QString &id);
    bool writeProject(const QString &id, int estimate);

    // Project allocation tab
    void enterAllocationTab();
    void projectChange();
    void addEmployee();
    void addEveryEmployee();
    void deallocate();
    void saveAllocation();
    QString projectIdByName(const QString &name, bool *found = nullptr);
    bool isAllocatedListed(const QString &name) const;

    // Lock tab
    void enterLockTab();
    void setLockDate();
    QVariant storedLockDate();

    std::unique_ptr<Ui::MainForm> ui;
    std::unique_ptr<Timeconnectionclass> m_connection;
    bool m_addMode = false;
    bool m_projectAddMode = false;
    // The project whose data the Projects tab shows; saving it again is an
    // edit, saving under another existing id is refused.
    QString m_shownProjectId;
    // The estimate box as shown for that project: unchanged, the save keeps
    // the stored estimate (the box shows it rounded).
    QString m_shownEstimate;
    int m_employeeClicked = -1;
    int m_allocatedClicked = -1;
    bool m_checkingLength = false;
    bool m_unloading = false;
    QPointer<Frm_ChangePassword> m_changePassword;
    QPointer<Frm_ForgotPW> m_forgotPassword;
};

} // namespace orvane

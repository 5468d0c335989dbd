/*
 * Runs the administration window, whose tabs share one main connection. load hides the
 * size-measure tab, opens the connection, and gives it to the lock, employee, project and
 * allocation tabs. It then enters the employee tab and only afterwards starts following tab
 * changes. unload marks every tab as closing, takes the connection back from each, and clears the
 * admin mode before closing the password windows and the connections. The window keeps copies of
 * the last clicked employee's fields for other readers.
 */
#include "admin/mainform.h"
#include "ui_mainform.h"

#include "admin/allocationtab.h"
#include "admin/employeestab.h"
#include "admin/frm_changepassword.h"
#include "admin/frm_forgotpw.h"
#include "admin/locktab.h"
#include "admin/projectstab.h"
#include "core/session.h"
#include "app/shared/timeconnectionclass.h"

#include <QGuiApplication>

namespace orvane {

namespace {
// Positions of tabs in SSTab1; changing the tab order in the form changes what these select.
constexpr int kEmployeeTab = 1;
constexpr int kSizeMeasureTab = 4;
} // namespace

MainForm::MainForm(QWidget *parent) : DatabaseWindow(parent), ui(std::make_unique<Ui::MainForm>())
{
    ui->setupUi(this);
    connect(ui->tabEmployee, &EmployeesTab::employeeClicked, this, &MainForm::employeeClicked);
}

MainForm::~MainForm() = default;

// These accessors pass through to the employee, project and lock tabs, so callers need not know
// the tab layout.
QComboBox *MainForm::cmbstatus() const { return ui->tabEmployee->cmbstatus(); }
bool MainForm::employeeAddMode() const { return ui->tabEmployee->addMode(); }
bool MainForm::projectAddMode() const { return ui->tabProjects->addMode(); }
Frm_ChangePassword *MainForm::changePasswordWindow() const { return ui->tabEmployee->changePasswordWindow(); }
Frm_ForgotPW *MainForm::forgotPasswordWindow() const { return ui->tabEmployee->forgotPasswordWindow(); }
void MainForm::showdetails() { ui->tabLock->showdetails(); }

void MainForm::load()
{
    // The size-measure tab stays in the widget but is never shown.
    ui->SSTab1->setTabVisible(kSizeMeasureTab, false);
    if (!mainConnection().isOpen())
        mainConnection().Conopen();
    // All four tabs get the same connection handle.
    for (AdminTab *tab : std::initializer_list<AdminTab *>{ui->tabLock, ui->tabEmployee, ui->tabProjects,
                                                           ui->tabAllocation})
        tab->setDatabase(mainConnection().cn());
    // tabChanged is called directly here, and connected only afterwards, so the employee tab's
    // enter runs once on load.
    ui->SSTab1->setCurrentIndex(kEmployeeTab);
    tabChanged(kEmployeeTab);
    connect(ui->SSTab1, &QTabWidget::currentChanged, this, &MainForm::tabChanged);
}

void MainForm::unload()
{
    for (AdminTab *tab : std::initializer_list<AdminTab *>{ui->tabLock, ui->tabEmployee, ui->tabProjects,
                                                           ui->tabAllocation}) {
        // Each tab is marked closing before its database is replaced with an empty QSqlDatabase.
        tab->setClosing();
        tab->setDatabase(QSqlDatabase());
    }
    adminMode().clear();
    ui->tabEmployee->closePasswordWindows();
    // The connections are closed last, after no tab holds them.
    closeConnections();
}

void MainForm::tabChanged(int index)
{
    // Only tabs derived from AdminTab take part in enter.
    if (auto *tab = qobject_cast<AdminTab *>(ui->SSTab1->widget(index)))
        tab->enter();
    // Override cursors stack, so all of them are restored in case a tab left one or more set.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    // The allocation tab is refreshed on every tab change, whichever tab is now shown.
    ui->tabAllocation->projectChange();
}

void MainForm::employeeClicked(const admin::EmployeeRecord &e)
{
    // toInt gives 0 for an id that is not a whole number.
    empid = e.id.toInt();
    empname = e.name;
    userid = e.userid;
    group = e.group;
    desg = e.designation;
    Loc = e.location;
    status = e.status;
    cname = e.computer;
}

} // namespace orvane

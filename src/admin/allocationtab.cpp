/*
 * Lets an administrator build a project's list of allocated employees, then save those allocations
 * or end them. enter fills the project box and the list of active employees. Choosing a project
 * calls projectChange, which loads the allocated list from the store. A click on either list
 * records the row's index in m_employeeClicked or m_allocatedClicked; the add and de-allocate
 * buttons read that index, and every refill resets it to -1. Entries added on screen exist only in
 * the list until saveAllocation sends every listed id to admin::allocate, after which the list is
 * reloaded.
 */
#include "admin/allocationtab.h"
#include "ui_allocationtab.h"

#include "admin/admin_store.h"
#include "core/conventions.h"
#include "core/session.h"
#include "app/framework/messages.h"
#include "app/shared/idlists.h"

namespace orvane {

namespace {
// An employee's row: the name shown, the id kept beside it.
QTreeWidgetItem *employeeItem(const QVariant &empid, const QString &name)
{
    // Column 0 holds the name and its UserRole data holds the employee id, which employeeOf and
    // copyOf read back.
    auto *item = new QTreeWidgetItem;
    item->setText(0, name);
    item->setData(0, Qt::UserRole, empid);
    return item;
}

// Builds a new item rather than moving the old one, so an employee added to the allocated list
// stays in the source list.
QTreeWidgetItem *copyOf(const QTreeWidgetItem *item)
{
    return employeeItem(item->data(0, Qt::UserRole), item->text(0));
}

QVariant employeeOf(const QTreeWidgetItem *item) { return item->data(0, Qt::UserRole); }

// True only for the index of an existing top-level row; -1, the value set after any refill, always
// fails.
bool validPosition(int position, const QTreeWidget *list)
{
    return position >= 0 && position < list->topLevelItemCount();
}
} // namespace

AllocationTab::AllocationTab(QWidget *parent) : AdminTab(parent), ui(std::make_unique<Ui::AllocationTab>())
{
    ui->setupUi(this);
    // textActivated fires only on a user's choice, so clearing or setting the box in code does not
    // reload the allocated list.
    connect(ui->CmbPjNm, &QComboBox::textActivated, this, &AllocationTab::projectChange);
    // The clicked row's index is kept, not the item, so it is valid only while rows before it stay
    // in place; refills and removals reset it to -1.
    connect(ui->LvEmpNam, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        m_employeeClicked = ui->LvEmpNam->indexOfTopLevelItem(item);
    });
    connect(ui->LvAlcEmp, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        m_allocatedClicked = ui->LvAlcEmp->indexOfTopLevelItem(item);
    });
    connect(ui->CmdSelSg, &QPushButton::clicked, this, &AllocationTab::addEmployee);
    connect(ui->CmdSelAl, &QPushButton::clicked, this, &AllocationTab::addEveryEmployee);
    connect(ui->CmdRmvSg, &QPushButton::clicked, this, &AllocationTab::deallocate);
    connect(ui->CmdAlcSav, &QPushButton::clicked, this, &AllocationTab::saveAllocation);
}

AllocationTab::~AllocationTab() = default;

void AllocationTab::enter()
{
    ui->CmbPjNm->clear();
    const DbResult<ListEntries> projects = admin::projectNames(db());
    // A failed read is reported by succeeded, and the fill goes on regardless.
    succeeded(projects);
    addEntries(ui->CmbPjNm, *projects);
    // No project is chosen after a fill, so the allocated list stays empty until the user picks
    // one.
    ui->CmbPjNm->setCurrentIndex(-1);
    ui->CmbPjNm->clearEditText();
    ui->LvEmpNam->clear();
    ui->LvAlcEmp->clear();
    // Both lists were just cleared, so the stored click indices are reset to match.
    m_employeeClicked = -1;
    m_allocatedClicked = -1;
    const DbResult<ListEntries> employees = admin::activeEmployees(db());
    succeeded(employees);
    for (const ListEntry &e : *employees)
        ui->LvEmpNam->addTopLevelItem(employeeItem(e.id, e.name.trimmed()));
}

void AllocationTab::projectChange()
{
    // projectChange is public and may run before setDatabase; without a connection it does
    // nothing.
    if (!hasDatabase())
        return;
    ui->LvAlcEmp->clear();
    m_allocatedClicked = -1;
    // The allocated list is replaced whole by what the store holds for the chosen project, so
    // entries added but not saved are dropped.
    const DbResult<ListEntries> employees = admin::allocatedEmployees(db(), chosenId(ui->CmbPjNm));
    succeeded(employees);
    for (const ListEntry &e : *employees)
        ui->LvAlcEmp->addTopLevelItem(employeeItem(e.id, e.name));
}

// Compares ids, not names, so two employees with the same name are told apart.
bool AllocationTab::isAllocatedListed(const QVariant &empid) const
{
    for (int i = 0; i < ui->LvAlcEmp->topLevelItemCount(); ++i) {
        if (employeeOf(ui->LvAlcEmp->topLevelItem(i)) == empid)
            return true;
    }
    return false;
}

void AllocationTab::addEmployee()
{
    // The check is on the box's trimmed text, not on a chosen index.
    if (ui->CmbPjNm->currentText().trimmed().isEmpty()) {
        Messages::info(QStringLiteral("Select a Project Name first!"), kAppTitle);
        return;
    }
    if (!validPosition(m_employeeClicked, ui->LvEmpNam)) {
        Messages::info(QStringLiteral("Please Select an Employee Name to Add"),
                       QStringLiteral("Select an Employee Name"));
        ui->LvEmpNam->setFocus();
        return;
    }
    const QTreeWidgetItem *chosen = ui->LvEmpNam->topLevelItem(m_employeeClicked);
    const QString name = chosen->text(0);
    // An empty allocated list takes the employee with no duplicate check and no store query.
    if (ui->LvAlcEmp->topLevelItemCount() == 0) {
        ui->LvAlcEmp->addTopLevelItem(copyOf(chosen));
        return;
    }
    // An employee already listed is never added a second time, whatever the store answers; if the
    // query fails, succeeded reports it and nothing more happens.
    if (isAllocatedListed(employeeOf(chosen))) {
        // Said only when the employee also has an ended allocation here.
        const DbResult<bool> ended = admin::hasEndedAllocation(db(), employeeOf(chosen), chosenId(ui->CmbPjNm));
        if (succeeded(ended) && *ended) {
            Messages::info(QStringLiteral("Employee ") + name + QStringLiteral(" already Added to this Project List"),
                           kAppTitle, MsgIcon::None);
            ui->LvEmpNam->setFocus();
        }
        return;
    }
    ui->LvAlcEmp->addTopLevelItem(copyOf(chosen));
}

// Replaces the allocated list with a copy of every employee in the left list, dropping entries
// loaded from the store; it needs no project to be chosen.
void AllocationTab::addEveryEmployee()
{
    ui->LvAlcEmp->clear();
    m_allocatedClicked = -1;
    for (int i = 0; i < ui->LvEmpNam->topLevelItemCount(); ++i)
        ui->LvAlcEmp->addTopLevelItem(copyOf(ui->LvEmpNam->topLevelItem(i)));
}

void AllocationTab::deallocate()
{
    // Nothing happens unless administratorSaving agrees, before any message or prompt.
    if (!administratorSaving())
        return;
    if (ui->LvAlcEmp->topLevelItemCount() == 0) {
        Messages::info(QStringLiteral("No Operation to perform now"), QStringLiteral("Empty List"));
        return;
    }
    if (!validPosition(m_allocatedClicked, ui->LvAlcEmp)) {
        Messages::info(QStringLiteral("Select an Employee Name from the List ")
                           + QStringLiteral("to De-allocate  from the Project"),
                       QStringLiteral("Employee Name"));
        ui->LvAlcEmp->setFocus();
        return;
    }
    if (Messages::ask(QStringLiteral("Do you want to De-allocate him from the Project?"),
                      QStringLiteral("Employee Name"), MsgButtons::OkCancel)
        != MsgAnswer::Ok) {
        ui->LvAlcEmp->setFocus();
        return;
    }
    // The id is read before the row is removed, and the row goes only after the store call
    // succeeds, so a failure leaves the list as it was.
    const QVariant empid = employeeOf(ui->LvAlcEmp->topLevelItem(m_allocatedClicked));
    // Only an allocation in force ends; an entry added but never saved has none.
    if (!succeeded(admin::endAllocation(db(), empid, chosenId(ui->CmbPjNm), isoDate(QDate::currentDate()))))
        return;
    // takeTopLevelItem hands ownership of the item back to the caller, so it is deleted here.
    delete ui->LvAlcEmp->takeTopLevelItem(m_allocatedClicked);
    m_allocatedClicked = -1;
}

void AllocationTab::saveAllocation()
{
    if (!administratorSaving())
        return;
    // Only an empty box is refused here; any other text goes on to the project id lookup.
    const QString projectName = ui->CmbPjNm->currentText();
    if (projectName.isEmpty()) {
        Messages::info(QStringLiteral("Please Select a Project from the List"),
                       QStringLiteral("Select Project Name"));
        ui->CmbPjNm->setFocus();
        return;
    }
    if (ui->LvAlcEmp->topLevelItemCount() == 0) {
        Messages::info(QStringLiteral("No Employees for allocation for this Project \n"
                                      "Add Employees to 'Allocated to Project List'"),
                       QStringLiteral("Select Project Name"));
        ui->LvEmpNam->setFocus();
        return;
    }
    const QVariant chosen = chosenId(ui->CmbPjNm);
    // With no valid chosen id, the lookup is skipped and treated as not found, so typed text that
    // matches no entry gets the unknown-project message.
    const DbResult<std::optional<QString>> projectId =
        chosen.isValid() ? admin::projectIdOf(db(), chosen) : DbResult<std::optional<QString>>(std::nullopt);
    if (!succeeded(projectId))
        return;
    if (!projectId->has_value()) {
        Messages::info(QStringLiteral("There is no Project named ") + projectName
                           + QStringLiteral(" ,please select a Project from the List"),
                       QStringLiteral("Select Project Name"));
        ui->CmbPjNm->setFocus();
        return;
    }
    // The allocating user is the signed-in employee.
    const QVariant allocatedBy(currentUser().empid);
    // Every listed id is sent, those loaded from the store as well as those added since.
    QVariantList empids;
    for (int i = 0; i < ui->LvAlcEmp->topLevelItemCount(); ++i)
        empids << employeeOf(ui->LvAlcEmp->topLevelItem(i));
    if (!succeeded(admin::allocate(db(), **projectId, empids, allocatedBy, isoDate(QDate::currentDate()))))
        return;
    Messages::info(QStringLiteral("Employee(s) Allocated to Project ") + projectName
                       + QStringLiteral("\nEmployee(s) ") + QStringLiteral("Successfully Allocated to Project ")
                       + projectName,
                   kAppTitle, MsgIcon::None);
    // Reloads the allocated list from the store so it shows what was saved.
    projectChange();
}

} // namespace orvane

#include "admin/allocationtab.h"
#include "ui_allocationtab.h"

#include "admin/admin_store.h"
#include "core/conventions.h"
#include "core/session.h"
#include "app/framework/messages.h"

namespace orvane {

namespace {
QTreeWidgetItem *nameItem(const QString &name)
{
    auto *item = new QTreeWidgetItem;
    item->setText(0, name);
    return item;
}

bool validPosition(int position, const QTreeWidget *list)
{
    return position >= 0 && position < list->topLevelItemCount();
}
} // namespace

AllocationTab::AllocationTab(QWidget *parent) : AdminTab(parent), ui(std::make_unique<Ui::AllocationTab>())
{
    ui->setupUi(this);
    connect(ui->CmbPjNm, &QComboBox::textActivated, this, &AllocationTab::projectChange);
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
    const DbResult<QStringList> projects = admin::projectNames(db());
    succeeded(projects);
    ui->CmbPjNm->addItems(*projects);
    ui->CmbPjNm->setCurrentIndex(-1);
    ui->CmbPjNm->clearEditText();
    ui->LvEmpNam->clear();
    ui->LvAlcEmp->clear();
    m_employeeClicked = -1;
    m_allocatedClicked = -1;
    const DbResult<QStringList> names = admin::activeEmployeeNames(db());
    succeeded(names);
    for (const QString &name : *names)
        ui->LvEmpNam->addTopLevelItem(nameItem(name.trimmed()));
}

void AllocationTab::projectChange()
{
    if (!hasDatabase())
        return;
    ui->LvAlcEmp->clear();
    m_allocatedClicked = -1;
    const DbResult<std::optional<QString>> id = admin::projectIdByName(db(), ui->CmbPjNm->currentText());
    if (!succeeded(id))
        return;
    const DbResult<QStringList> names = admin::allocatedNames(db(), id->value_or(QString()));
    succeeded(names);
    for (const QString &name : *names)
        ui->LvAlcEmp->addTopLevelItem(nameItem(name));
}

bool AllocationTab::isAllocatedListed(const QString &name) const
{
    for (int i = 0; i < ui->LvAlcEmp->topLevelItemCount(); ++i) {
        if (ui->LvAlcEmp->topLevelItem(i)->text(0) == name)
            return true;
    }
    return false;
}

void AllocationTab::addEmployee()
{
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
    const QString name = ui->LvEmpNam->topLevelItem(m_employeeClicked)->text(0);
    if (ui->LvAlcEmp->topLevelItemCount() == 0) {
        ui->LvAlcEmp->addTopLevelItem(nameItem(name));
        return;
    }
    if (isAllocatedListed(name)) {
        // Said only when the employee also has an ended allocation here.
        const DbResult<bool> ended = admin::hasEndedAllocation(db(), name, ui->CmbPjNm->currentText().trimmed());
        if (succeeded(ended) && *ended) {
            Messages::info(QStringLiteral("Employee ") + name + QStringLiteral(" already Added to this Project List"),
                           kAppTitle, MsgIcon::None);
            ui->LvEmpNam->setFocus();
        }
        return;
    }
    ui->LvAlcEmp->addTopLevelItem(nameItem(name));
}

void AllocationTab::addEveryEmployee()
{
    ui->LvAlcEmp->clear();
    m_allocatedClicked = -1;
    for (int i = 0; i < ui->LvEmpNam->topLevelItemCount(); ++i)
        ui->LvAlcEmp->addTopLevelItem(nameItem(ui->LvEmpNam->topLevelItem(i)->text(0)));
}

void AllocationTab::deallocate()
{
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
    const QString name = ui->LvAlcEmp->topLevelItem(m_allocatedClicked)->text(0);
    // Only an allocation in force ends; an entry added but never saved has none.
    if (!succeeded(admin::endAllocation(db(), name, ui->CmbPjNm->currentText().trimmed(),
                                        isoDate(QDate::currentDate()))))
        return;
    delete ui->LvAlcEmp->takeTopLevelItem(m_allocatedClicked);
    m_allocatedClicked = -1;
}

void AllocationTab::saveAllocation()
{
    if (!administratorSaving())
        return;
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
    const DbResult<std::optional<QString>> projectId = admin::projectIdByName(db(), projectName);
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
    const DbResult<QVariant> signedIn = admin::employeeIdByName(db(), currentUser().username);
    if (!succeeded(signedIn))
        return;
    const QVariant allocatedBy = signedIn->isNull() ? QVariant(currentUser().empid) : *signedIn;
    QStringList names;
    for (int i = 0; i < ui->LvAlcEmp->topLevelItemCount(); ++i)
        names << ui->LvAlcEmp->topLevelItem(i)->text(0);
    if (!succeeded(admin::allocate(db(), **projectId, names, allocatedBy, isoDate(QDate::currentDate()))))
        return;
    Messages::info(QStringLiteral("Employee(s) Allocated to Project ") + projectName
                       + QStringLiteral("\nEmployee(s) ") + QStringLiteral("Successfully Allocated to Project ")
                       + projectName,
                   kAppTitle, MsgIcon::None);
    projectChange();
}

} // namespace orvane

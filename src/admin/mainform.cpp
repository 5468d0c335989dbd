#include "admin/mainform.h"
#include "ui_mainform.h"

#include "admin/adminrules.h"
#include "admin/frm_changepassword.h"
#include "admin/frm_forgotpw.h"
#include "app/core/conventions.h"
#include "app/framework/messages.h"
#include "app/core/session.h"
#include "app/shared/keyfilters.h"
#include "app/shared/timeconnectionclass.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTimer>

namespace orvane {

namespace {
constexpr int kLockTab = 0;
constexpr int kEmployeeTab = 1;
constexpr int kProjectsTab = 2;
constexpr int kAllocationTab = 3;
constexpr int kSizeMeasureTab = 4;

void setColumnWidths(QTreeWidget *list, std::initializer_list<int> twips)
{
    // Widths were laid out in twips (1440 to the inch, 15 to a pixel at 96 dpi).
    int column = 0;
    for (int w : twips)
        list->setColumnWidth(column++, w / 15);
}
} // namespace

MainForm::MainForm(QWidget *parent) : ChildWindow(parent), ui(std::make_unique<Ui::MainForm>())
{
    ui->setupUi(this);

    // Boxes whose length is checked when they are left.
    for (const auto *limits : {&employeeBoxLimits(), &projectBoxLimits()}) {
        for (const BoxLimit &l : *limits) {
            if (QWidget *box = findChild<QWidget *>(l.box))
                box->installEventFilter(this);
        }
    }
    ui->txtempid->lineEdit()->installEventFilter(this);
    ui->txtprjid->installEventFilter(this);
    ui->txtest->installEventFilter(this);
    installNumericKeys(ui->txtest);
    for (QDateEdit *picker : {ui->DTPicker3, ui->DTPicker6, ui->DTPicker7})
        picker->setDisplayFormat(shortDateFormat());

    connect(ui->cmdempsave, &QPushButton::clicked, this, &MainForm::saveEmployee);
    connect(ui->cmdchangepw, &QPushButton::clicked, this, &MainForm::openChangePassword);
    connect(ui->cmdforgotpw, &QPushButton::clicked, this, &MainForm::openForgotPassword);
    connect(ui->txtempid, &QComboBox::textActivated, this, &MainForm::employeeIdChosen);
    connect(ui->lstemp, &QTreeWidget::itemClicked, this, &MainForm::employeeClicked);

    connect(ui->txtprjid, &QComboBox::textActivated, this, &MainForm::projectIdChosen);
    connect(ui->lstprj, &QTreeWidget::itemClicked, this, &MainForm::projectClicked);
    for (QComboBox *box : {ui->cmbprjin, ui->cmb_PM, ui->cmb_GL}) {
        connect(box, &QComboBox::textActivated, this,
                [this, box](const QString &name) { colourByStatus(box, name); });
    }
    connect(ui->cmdprjsave, &QPushButton::clicked, this, &MainForm::saveProject);

    connect(ui->CmbPjNm, &QComboBox::textActivated, this, &MainForm::projectChange);
    connect(ui->LvEmpNam, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        m_employeeClicked = ui->LvEmpNam->indexOfTopLevelItem(item);
    });
    connect(ui->LvAlcEmp, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        m_allocatedClicked = ui->LvAlcEmp->indexOfTopLevelItem(item);
    });
    connect(ui->CmdSelSg, &QPushButton::clicked, this, &MainForm::addEmployee);
    connect(ui->CmdSelAl, &QPushButton::clicked, this, &MainForm::addEveryEmployee);
    connect(ui->CmdRmvSg, &QPushButton::clicked, this, &MainForm::deallocate);
    connect(ui->CmdAlcSav, &QPushButton::clicked, this, &MainForm::saveAllocation);

    connect(ui->Option5, &QRadioButton::clicked, this, &MainForm::showdetails);
    connect(ui->Option6, &QRadioButton::clicked, this, &MainForm::showdetails);
    connect(ui->cmdok1, &QPushButton::clicked, this, &MainForm::setLockDate);
}

MainForm::~MainForm() = default;

QComboBox *MainForm::cmbstatus() const { return ui->cmbstatus; }
Frm_ChangePassword *MainForm::changePasswordWindow() const { return m_changePassword; }
Frm_ForgotPW *MainForm::forgotPasswordWindow() const { return m_forgotPassword; }

void MainForm::load()
{
    ui->SSTab1->setTabVisible(kSizeMeasureTab, false);
    m_connection = std::make_unique<Timeconnectionclass>();
    if (!m_connection->isOpen())
        m_connection->Conopen();
    setColumnWidths(ui->lstemp, {800, 1100, 1400, 1800, 2100, 1200, 900, 2000});
    setColumnWidths(ui->lstprj, {1050, 1300, 1250, 1900, 1150, 1150, 1525});
    // Setting passwords of other employees is for administrators only.
    ui->cmdforgotpw->setEnabled(currentUser().empgroup == QLatin1String("Administrator"));
    ui->SSTab1->setCurrentIndex(kEmployeeTab);
    tabChanged(kEmployeeTab);
    connect(ui->SSTab1, &QTabWidget::currentChanged, this, &MainForm::tabChanged);
}

void MainForm::unload()
{
    m_unloading = true;
    adminMode().clear();
    if (m_changePassword)
        m_changePassword->close();
    if (m_forgotPassword)
        m_forgotPassword->close();
    m_connection.reset();
}

void MainForm::tabChanged(int index)
{
    switch (index) {
    case kLockTab:
        enterLockTab();
        break;
    case kEmployeeTab:
        enterEmployeeTab();
        break;
    case kProjectsTab:
        enterProjectsTab();
        break;
    case kAllocationTab:
        enterAllocationTab();
        break;
    default:
        break;
    }
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    projectChange();
}

bool MainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && !m_unloading && !m_checkingLength) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Leaving for another window or a list's popup is not leaving the box.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            checkLength(qobject_cast<QWidget *>(watched));
    } else if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (watched == ui->txtest) {
            QTimer::singleShot(0, ui->txtest, &QLineEdit::selectAll);
        } else if (watched == ui->txtprjid && reason != Qt::PopupFocusReason
                   && reason != Qt::ActiveWindowFocusReason && !m_checkingLength) {
            // The user picks again from a fresh list or types a new id.
            fillProjectIds();
            ui->txtprjid->setCurrentIndex(-1);
            ui->txtprjid->clearEditText();
        }
    } else if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
               && watched == ui->txtempid->lineEdit()) {
        // The id is chosen from the list; in add mode only a number can be typed.
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return false;
        if (!m_addMode)
            return true;
        const QString text = key->text();
        if (key->key() != Qt::Key_Backspace && !text.isEmpty()
            && decimal_keys(text.at(0).unicode()) == 0)
            return true;
    }
    return ChildWindow::eventFilter(watched, event);
}

void MainForm::fitColumns(QTreeWidget *list)
{
    for (int c = 0; c < list->columnCount(); ++c)
        list->resizeColumnToContents(c);
}

bool MainForm::administratorSaving()
{
    if (currentUser().empgroup == QLatin1String("Administrator"))
        return true;
    Messages::info(kOnlyAdministratorsSave);
    return false;
}

bool MainForm::checkLength(QWidget *box)
{
    if (!box)
        return true;
    QString text;
    if (auto *edit = qobject_cast<QLineEdit *>(box))
        text = edit->text();
    else if (auto *combo = qobject_cast<QComboBox *>(box))
        text = combo->currentText();
    else
        return true;
    // The id list's first entry is a choice, not a typed id.
    if (box == ui->txtempid && text == QLatin1String("Add New"))
        return true;
    auto limit = exceededLimit(employeeBoxLimits(), box->objectName(), text);
    if (!limit)
        limit = exceededLimit(projectBoxLimits(), box->objectName(), text);
    if (!limit)
        return true;
    m_checkingLength = true;
    Messages::info(limit->message, limit->caption);
    // The box clears its selection as the focus leaves; focus and select it
    // again once the focus change is over.
    QTimer::singleShot(0, box, [this, box] {
        box->setFocus(Qt::OtherFocusReason);
        if (auto *edit = qobject_cast<QLineEdit *>(box))
            edit->selectAll();
        else if (auto *combo = qobject_cast<QComboBox *>(box); combo && combo->lineEdit())
            combo->lineEdit()->selectAll();
        m_checkingLength = false;
    });
    return false;
}

} // namespace orvane

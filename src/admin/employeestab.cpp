/*
 * Shows the employee list beside an edit form, and adds or updates employees through admin store
 * calls. The id box works in two modes. Choosing its "Add New" entry turns m_addMode on, proposes
 * the id from admin::nextEmployeeId and opens the user id and password boxes. Choosing a stored id
 * or clicking a list row turns add mode off and fills the form. saveEmployee validates the form,
 * adds or updates according to m_addMode, then refills both the list and the ids. The two password
 * windows are held in QPointer fields, so a window that has been deleted reads as null.
 */
#include "admin/employeestab.h"
#include "ui_employeestab.h"

#include "admin/frm_changepassword.h"
#include "admin/frm_forgotpw.h"
#include "core/passwords.h"
#include "core/session.h"
#include "app/framework/messages.h"
#include "app/shared/keyfilters.h"
#include "app/shared/timesheetmodule.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace orvane {

namespace {
// The id box's first entry; skipLengthCheck and employeeIdChosen compare against this exact text.
const QString kAddNew = QStringLiteral("Add New");
}

EmployeesTab::EmployeesTab(QWidget *parent) : AdminTab(parent), ui(std::make_unique<Ui::EmployeesTab>())
{
    ui->setupUi(this);
    checkLengthOf(employeeBoxLimits());
    // The tab filters the id box's line edit, so every key typed there passes through eventFilter
    // below.
    ui->txtempid->lineEdit()->installEventFilter(this);
    acceptNumbers(ui->txtempid, NumberKind::Decimal);
    // Widths were laid out in twips (1440 to the inch, 15 to a pixel at 96 dpi).
    int column = 0;
    // For example, 1400 twips give 1400 / 15 = 93 pixels, because integer division drops the
    // remainder.
    for (int twips : {800, 1100, 1400, 1800, 2100, 1200, 900, 2000})
        ui->lstemp->setColumnWidth(column++, twips / 15);
    connect(ui->cmdempsave, &QPushButton::clicked, this, &EmployeesTab::saveEmployee);
    connect(ui->cmdchangepw, &QPushButton::clicked, this, &EmployeesTab::openChangePassword);
    connect(ui->cmdforgotpw, &QPushButton::clicked, this, &EmployeesTab::openForgotPassword);
    // textActivated fires only on a user's choice; setEditText in code never calls
    // employeeIdChosen.
    connect(ui->txtempid, &QComboBox::textActivated, this, &EmployeesTab::employeeIdChosen);
    connect(ui->lstemp, &QTreeWidget::itemClicked, this, &EmployeesTab::clicked);
}

EmployeesTab::~EmployeesTab() = default;

QComboBox *EmployeesTab::cmbstatus() const { return ui->cmbstatus; }

void EmployeesTab::enter()
{
    // Setting passwords of other employees is for administrators only.
    ui->cmdforgotpw->setEnabled(currentUser().empgroup == QLatin1String("Administrator"));
    // The list, the combo lists and the ids are refilled on every entry, so changes saved
    // elsewhere show up.
    fillList();
    employee_combo_lists(ui->cmbgroup, ui->cmbdesg, ui->cmbloc, ui->cmbstatus);
    // No status is chosen until an id is picked or add mode sets one.
    ui->cmbstatus->setCurrentIndex(-1);
    fillEmployeeIds();
}

// A QPointer is null once its window has been deleted, so only windows still open are closed.
void EmployeesTab::closePasswordWindows()
{
    if (m_changePassword)
        m_changePassword->close();
    if (m_forgotPassword)
        m_forgotPassword->close();
}

void EmployeesTab::fillList()
{
    ui->lstemp->clear();
    employees_listview(ui->lstemp);
    fitColumns(ui->lstemp);
}

bool EmployeesTab::skipLengthCheck(QWidget *box, const QString &text) const
{
    // The id list's first entry is a choice, not a typed id.
    return box == ui->txtempid && text == kAddNew;
}

bool EmployeesTab::eventFilter(QObject *watched, QEvent *event)
{
    // Only key events aimed at the id box's line edit are filtered here; all other events go on to
    // the base class's length check.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        && watched == ui->txtempid->lineEdit()) {
        // The id is chosen from the list; in add mode only a number can be typed.
        auto *key = static_cast<QKeyEvent *>(event);
        // Tab and Backtab pass through, so focus can still leave the box.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return false;
        // Outside add mode every other key is swallowed, so an id can only be chosen from the
        // list.
        if (!m_addMode)
            return true;
        const QString text = key->text();
        // A key with text is refused when decimal_keys maps its first character to 0; Backspace
        // and keys without text, such as arrows, pass.
        if (key->key() != Qt::Key_Backspace && !text.isEmpty() && decimal_keys(text.at(0).unicode()) == 0)
            return true;
    }
    return AdminTab::eventFilter(watched, event);
}

// "Add New" goes in first and the stored ids follow it, so index 1 is always the first stored id;
// the box is then left blank.
void EmployeesTab::fillEmployeeIds()
{
    ui->txtempid->clear();
    ui->txtempid->addItem(kAddNew);
    const DbResult<QStringList> ids = admin::employeeIds(db());
    succeeded(ids);
    ui->txtempid->addItems(*ids);
    ui->txtempid->setCurrentIndex(-1);
    ui->txtempid->clearEditText();
}

void EmployeesTab::employeeIdChosen(const QString &text)
{
    if (text == kAddNew) {
        m_addMode = true;
        // When the lookup fails, the id proposed is 1.
        const DbResult<int> next = admin::nextEmployeeId(db());
        succeeded(next);
        // The number replaces "Add New" before the box gives up the focus, so
        // leaving it never checks the list entry's text.
        ui->txtempid->setEditText(QString::number(next.ok() ? *next : 1));
        // Only a new employee gets a user id and a password. The id box is locked so the proposed
        // number stays; clicking a row, a finished save, or a refused save that points at it opens
        // the box again.
        ui->txtempuid->setEnabled(true);
        ui->txtpass->setEnabled(true);
        ui->txtempid->setEnabled(false);
        for (QLineEdit *box : {ui->txtempname, ui->txtempuid, ui->txtpass, ui->txtcname})
            box->clear();
        for (QComboBox *box : {ui->cmbgroup, ui->cmbdesg, ui->cmbloc}) {
            box->setCurrentIndex(-1);
            box->clearEditText();
        }
        // A new employee starts with status A if the list holds that entry; otherwise findText
        // gives -1 and no status is chosen.
        ui->cmbstatus->setCurrentIndex(ui->cmbstatus->findText(QStringLiteral("A")));
        return;
    }
    // An id that matches no employee leaves the form as it was, but still clears the password and
    // leaves add mode.
    const DbResult<std::optional<admin::EmployeeRecord>> found = admin::employee(db(), text.trimmed());
    if (!succeeded(found))
        return;
    if (const std::optional<admin::EmployeeRecord> &e = *found) {
        ui->txtempid->setEditText(e->id);
        ui->txtempname->setText(e->name);
        ui->txtempuid->setText(e->userid);
        ui->cmbgroup->setEditText(e->group);
        ui->cmbdesg->setEditText(e->designation);
        ui->cmbloc->setEditText(e->location);
        ui->cmbstatus->setCurrentIndex(ui->cmbstatus->findText(e->status));
        ui->txtcname->setText(e->computer);
    }
    // The password box only ever takes a new employee's password.
    ui->txtpass->clear();
    ui->txtempuid->setEnabled(false);
    ui->txtpass->setEnabled(false);
    m_addMode = false;
}

// Takes the row's eight columns, in the record's field order, as the clicked employee; the list's
// column order must therefore match that order.
void EmployeesTab::clicked(QTreeWidgetItem *item)
{
    if (!item || ui->lstemp->topLevelItemCount() == 0)
        return;
    m_addMode = false;
    m_clicked = {item->text(0), item->text(1), item->text(2), item->text(3),
                 item->text(4), item->text(5), item->text(6), item->text(7)};
    // The signal carries the row exactly as the list shows it, with no store lookup.
    emit employeeClicked(m_clicked);
    // A row with an empty first column still updates m_clicked and is sent out, but it leaves the
    // form untouched.
    if (!item->text(0).isEmpty()) {
        ui->txtempid->setEditText(m_clicked.id);
        ui->txtempname->setText(m_clicked.name);
        ui->txtempuid->setText(m_clicked.userid);
        ui->cmbgroup->setEditText(m_clicked.group);
        ui->cmbdesg->setEditText(m_clicked.designation);
        ui->cmbloc->setEditText(m_clicked.location);
        ui->cmbstatus->setCurrentIndex(ui->cmbstatus->findText(m_clicked.status));
        ui->txtcname->setText(m_clicked.computer);
    }
    ui->txtempid->setEnabled(true);
    ui->txtempuid->setEnabled(false);
    ui->txtpass->setEnabled(false);
    ui->txtpass->clear();
}

void EmployeesTab::saveEmployee()
{
    if (!administratorSaving())
        return;
    const EmployeeEntry entry{ui->txtempid->currentText(), ui->txtempname->text(),
                              ui->txtempuid->text(),       ui->txtpass->text(),
                              ui->cmbgroup->currentText(), ui->cmbdesg->currentText(),
                              ui->cmbloc->currentText(),   ui->cmbstatus->currentText()};
    // missingEmployeeField is given m_addMode, so it can require different fields when adding than
    // when updating.
    if (const auto problem = missingEmployeeField(entry, m_addMode)) {
        Messages::info(problem->message, problem->caption);
        if (!problem->focus.isEmpty()) {
            // The problem names its box by object name, and findChild looks that name up among
            // this tab's children.
            QWidget *box = findChild<QWidget *>(problem->focus);
            // Back on the tab in add mode the id box is empty and disabled:
            // open it again so that "Add New" can be chosen.
            if (box == ui->txtempid)
                box->setEnabled(true);
            box->setFocus();
        }
        return;
    }

    if (m_addMode) {
        // The id typed in the box is only checked for clashes; addEmployee is then passed an empty
        // id.
        const DbResult<bool> idTaken = admin::employeeIdExists(db(), entry.id);
        if (!succeeded(idTaken))
            return;
        if (*idTaken) {
            Messages::info(QStringLiteral("Employee ID already exists ,please enter other Employee ID"));
            ui->txtempid->setFocus();
            ui->txtempid->clearEditText();
            return;
        }
        // Sign-in, password changes and allocation find employees by user id.
        const DbResult<bool> userTaken = admin::userIdExists(db(), entry.userid.trimmed());
        if (!succeeded(userTaken))
            return;
        if (*userTaken) {
            Messages::info(QStringLiteral("User ID already exists ,please enter other User ID"),
                           QStringLiteral("User ID"));
            ui->txtempuid->setFocus();
            ui->txtempuid->selectAll();
            return;
        }
        // The wait cursor is restored straight after the store call, before any failure message.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const QString computer = ui->txtcname->text().trimmed();
        // The texts are trimmed and the password is hashed before the store sees them; an empty
        // computer name is stored as "Default".
        const DbStatus added = admin::addEmployee(
            db(),
            {QString(), entry.name.trimmed(), entry.userid.trimmed(), entry.group.trimmed(),
             entry.designation.trimmed(), entry.location.trimmed(), entry.status.trimmed(),
             computer.isEmpty() ? QStringLiteral("Default") : computer},
            hashPassword(entry.password.trimmed()));
        QGuiApplication::restoreOverrideCursor();
        if (!succeeded(added))
            return;
        ui->txtpass->clear();
    } else {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // Updating passes an empty user id and, apart from the id, untrimmed texts.
        const DbStatus saved = admin::updateEmployee(
            db(), {entry.id.trimmed(), entry.name, QString(), entry.group, entry.designation, entry.location,
                   entry.status, ui->txtcname->text()});
        QGuiApplication::restoreOverrideCursor();
        if (!succeeded(saved))
            return;
    }

    // After either kind of save, the form shows the first stored id's employee, if there is one,
    // rather than the employee just saved.
    fillList();
    fillEmployeeIds();
    if (ui->txtempid->count() > 1) {
        ui->txtempid->setCurrentIndex(1);
        employeeIdChosen(ui->txtempid->itemText(1));
    }
    // Add mode ends, the id box opens for the next choice, and the name, user id and password
    // boxes are emptied.
    m_addMode = false;
    ui->txtempid->setEnabled(true);
    for (QLineEdit *box : {ui->txtempname, ui->txtempuid, ui->txtpass})
        box->clear();
}

// A row must have been clicked first, because the user id comes from m_clicked and not from the
// form.
void EmployeesTab::openChangePassword()
{
    if (m_clicked.userid.isEmpty()) {
        Messages::info(QStringLiteral("Select an Employee from the list first"));
        ui->lstemp->setFocus();
        return;
    }
    // Only one such window is open at a time; the old one is closed first, and WA_DeleteOnClose
    // then deletes it.
    if (m_changePassword)
        m_changePassword->close();
    m_changePassword = new Frm_ChangePassword(m_clicked.userid, this);
    m_changePassword->load();
    m_changePassword->show();
}

void EmployeesTab::openForgotPassword()
{
    if (currentUser().empgroup != QLatin1String("Administrator")) {
        Messages::info(kOnlyAdministrators);
        return;
    }
    // toInt gives 0 for empty or non-numeric text, so 0 means no usable row was clicked.
    const qint32 empid = m_clicked.id.toInt();
    if (empid == 0) {
        Messages::info(QStringLiteral("Select an Employee from the list first"));
        ui->lstemp->setFocus();
        return;
    }
    if (m_forgotPassword)
        m_forgotPassword->close();
    m_forgotPassword = new Frm_ForgotPW(m_clicked.name, empid, this);
    m_forgotPassword->load();
    m_forgotPassword->show();
}

} // namespace orvane

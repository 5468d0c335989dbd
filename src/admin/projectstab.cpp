/*
 * Runs the Projects tab of the administration window: a list of projects beside a form for adding
 * one or changing the one shown. The id combo starts with an "Add New" entry that empties the form
 * for a new project. Choosing a stored id or clicking a list row loads that project and remembers
 * its id and estimate text. saveProject uses these remembered values to decide whether the
 * estimate was edited and whether the id is new. The project name and start date are locked while
 * an existing project is shown. A save runs the checks for administrator, missing fields, dates,
 * estimate, id and name in turn, writes the record, then resets the form and reloads the list and
 * ids. Leader, manager and group-leader boxes are coloured by the chosen person's status.
 */
#include "admin/projectstab.h"
#include "ui_projectstab.h"

#include "admin/admin_store.h"
#include "core/conventions.h"
#include "app/framework/messages.h"
#include "app/shared/keyfilters.h"
#include "app/shared/timesheetmodule.h"
#include "app/shared/windowhelpers.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QTimer>

namespace orvane {

namespace {
// Always the first entry of the id combo, so index 0 means a new project.
const QString kAddNew = QStringLiteral("Add New");

// Removes the choice from a combo and, for an editable combo, its typed text as well.
void clearCombo(QComboBox *box)
{
    box->setCurrentIndex(-1);
    if (box->isEditable())
        box->clearEditText();
}
} // namespace

ProjectsTab::ProjectsTab(QWidget *parent) : AdminTab(parent), ui(std::make_unique<Ui::ProjectsTab>())
{
    ui->setupUi(this);
    // The length limits for the project boxes are passed to checkLengthOf.
    checkLengthOf(projectBoxLimits());
    ui->txtprjid->installEventFilter(this);
    ui->txtest->installEventFilter(this);
    // The estimate box is passed to installNumericKeys.
    installNumericKeys(ui->txtest);
    for (QDateEdit *picker : {ui->DTPicker6, ui->DTPicker7})
        picker->setDisplayFormat(shortDateFormat());
    // Widths were laid out in twips (1440 to the inch, 15 to a pixel at 96 dpi).
    int column = 0;
    // Integer division by 15: 1050 twips gives 70 pixels, and 1525 gives 101.
    for (int twips : {1050, 1300, 1250, 1900, 1150, 1150, 1525})
        ui->lstprj->setColumnWidth(column++, twips / 15);
    // textActivated fires only on a user's choice, so the code's own setEditText calls do not
    // reload a project.
    connect(ui->txtprjid, &QComboBox::textActivated, this, &ProjectsTab::projectIdChosen);
    connect(ui->lstprj, &QTreeWidget::itemClicked, this, &ProjectsTab::clicked);
    for (QComboBox *box : {ui->cmbprjin, ui->cmb_PM, ui->cmb_GL}) {
        // Each person box is coloured as soon as a person is picked.
        connect(box, &QComboBox::textActivated, this,
                [this, box](const QString &name) { colourByStatus(box, name); });
    }
    connect(ui->cmdprjsave, &QPushButton::clicked, this, &ProjectsTab::saveProject);
}

ProjectsTab::~ProjectsTab() = default;

bool ProjectsTab::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (watched == ui->txtest) {
            // selectAll is deferred to the event loop so that it runs after the line edit has
            // handled its own focus-in.
            QTimer::singleShot(0, ui->txtest, &QLineEdit::selectAll);
        } else if (watched == ui->txtprjid && reason != Qt::PopupFocusReason
                   && reason != Qt::ActiveWindowFocusReason && !checkingLength()) {
            // The user picks again from a fresh list or types a new id.
            fillProjectIds();
            ui->txtprjid->setCurrentIndex(-1);
            ui->txtprjid->clearEditText();
        }
    }
    return AdminTab::eventFilter(watched, event);
}

void ProjectsTab::enter()
{
    ui->DTPicker6->setDate(QDate::currentDate());
    ui->DTPicker7->setDate(QDate::currentDate());
    // The list and the choice boxes are refilled on each entry, so other tabs' changes show here.
    fillList();
    fillTypesAndLeaders();
    fillPeople(ui->cmb_PM, admin::projectManagers(db()));
    fillPeople(ui->cmb_GL, admin::groupLeaders(db()));
    if (ui->cmbprjtype->count() > 0)
        ui->cmbprjtype->setCurrentIndex(0);
    fillProjectIds();
    // Index 0 is "Add New". The call below puts the form in add mode as if the user had chosen it.
    ui->txtprjid->setCurrentIndex(0);
    projectIdChosen(kAddNew);
}

void ProjectsTab::fillList()
{
    ui->lstprj->clear();
    projects_listview(ui->lstprj);
    fitColumns(ui->lstprj);
}

void ProjectsTab::fillPeople(QComboBox *box, const DbResult<QStringList> &names)
{
    // Names are trimmed before being added, and the box is left with no choice.
    box->clear();
    succeeded(names);
    for (const QString &name : *names)
        box->addItem(name.trimmed());
    box->setCurrentIndex(-1);
}

void ProjectsTab::fillTypesAndLeaders()
{
    ui->cmbprjtype->clear();
    const DbResult<QStringList> types = admin::projectTypes(db());
    succeeded(types);
    ui->cmbprjtype->addItems(*types);
    // The types are listed, but none is chosen.
    clearCombo(ui->cmbprjtype);
    fillPeople(ui->cmbprjin, admin::projectLeaders(db()));
}

void ProjectsTab::fillProjectIds()
{
    ui->txtprjid->clear();
    // The id list is rebuilt from scratch, with "Add New" first.
    ui->txtprjid->addItem(kAddNew);
    const DbResult<QStringList> ids = admin::projectIds(db());
    succeeded(ids);
    ui->txtprjid->addItems(*ids);
}

void ProjectsTab::projectIdChosen(const QString &text)
{
    // Add mode clears the remembered id and estimate, so saveProject treats any id typed next as
    // new and checks its estimate.
    if (text == kAddNew) {
        ui->txtprjid->clearEditText();
        m_addMode = true;
        m_shownProjectId.clear();
        m_shownEstimate.clear();
        ui->txtprjname->clear();
        ui->txtest->clear();
        fillTypesAndLeaders();
        // A new project may choose its start date and name.
        ui->DTPicker6->setEnabled(true);
        ui->DTPicker6->setDate(QDate::currentDate());
        ui->DTPicker7->setDate(QDate::currentDate());
        ui->txtprjname->setEnabled(true);
        return;
    }
    const DbResult<std::optional<admin::ProjectRecord>> found = admin::project(db(), text.trimmed());
    // An id that is unknown or fails to load leaves the form as it was.
    if (!succeeded(found) || !found->has_value())
        return;
    const admin::ProjectRecord &p = **found;
    ui->txtprjid->setEditText(p.id);
    m_shownProjectId = p.id;
    ui->txtprjname->setText(p.name);
    ui->cmbprjtype->setEditText(p.type);
    // findText gives -1 for a technique not in the list, which leaves the box with no choice.
    ui->cmb_tech->setCurrentIndex(ui->cmb_tech->findText(p.technique));
    selectStored(ui->cmbprjin, p.leader);
    selectStored(ui->cmb_PM, p.manager);
    selectStored(ui->cmb_GL, p.groupLeader);
    ui->DTPicker6->setDate(dateFromText(p.start));
    ui->DTPicker7->setDate(dateFromText(p.end));
    // A null estimate shows as "0"; any other value goes through numberText.
    ui->txtest->setText(p.estimate.isNull() ? QStringLiteral("0") : numberText(p.estimate.toDouble()));
    // Remembered so saveProject can tell whether the user changed the estimate.
    m_shownEstimate = ui->txtest->text();
    m_addMode = false;
    // An existing project's start date and name cannot be edited.
    ui->DTPicker6->setEnabled(false);
    ui->txtprjname->setEnabled(false);
}

void ProjectsTab::selectPerson(QComboBox *box, const QString &name)
{
    box->setCurrentIndex(box->findText(name.trimmed()));
    colourByStatus(box, name);
}

void ProjectsTab::selectStored(QComboBox *box, const QString &name)
{
    // A person never stored leaves the box as it is.
    if (!name.isNull())
        selectPerson(box, name);
}

void ProjectsTab::colourByStatus(QComboBox *box, const QString &name)
{
    // A failed lookup or a null status leaves the box's colours unchanged.
    const DbResult<QString> status = admin::employeeStatus(db(), name);
    if (!succeeded(status) || status->isNull())
        return;
    // Status "D" colours the box red and any other status colours it white.
    const QColor colour = *status == QLatin1String("D") ? QColor(255, 0, 0) : QColor(255, 255, 255);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    box->setPalette(palette);
}

void ProjectsTab::clicked(QTreeWidgetItem *item)
{
    // The list columns used here are 0 for the id, 1 name, 2 type, 3 leader and 6 estimate.
    if (!item || ui->lstprj->topLevelItemCount() == 0)
        return;
    const QString id = item->text(0);
    ui->txtprjid->setEditText(id);
    ui->txtprjname->setText(item->text(1));
    ui->cmbprjtype->setEditText(item->text(2));
    m_shownProjectId = id;
    const DbResult<std::optional<admin::ProjectRecord>> found = admin::project(db(), id);
    // Technique, manager, group leader and dates come from the database. When the lookup fails,
    // those boxes keep their old values.
    if (succeeded(found) && found->has_value()) {
        const admin::ProjectRecord &p = **found;
        ui->cmb_tech->setCurrentIndex(ui->cmb_tech->findText(p.technique));
        selectStored(ui->cmb_GL, p.groupLeader);
        selectStored(ui->cmb_PM, p.manager);
        ui->DTPicker6->setDate(dateFromText(p.start));
        ui->DTPicker7->setDate(dateFromText(p.end));
    }
    selectPerson(ui->cmbprjin, item->text(3));
    ui->txtest->setText(item->text(6));
    // The estimate text from the list becomes the remembered text, so saving it unchanged keeps
    // the stored figure.
    m_shownEstimate = ui->txtest->text();
}

void ProjectsTab::saveProject()
{
    if (!administratorSaving())
        return;
    const ProjectEntry entry{ui->txtprjid->currentText(), ui->txtprjname->text(),
                             ui->cmbprjtype->currentText(), ui->cmbprjin->currentText(),
                             ui->cmb_tech->currentText(), ui->cmb_PM->currentText(),
                             ui->cmb_GL->currentText()};
    if (const auto problem = missingProjectField(entry)) {
        Messages::info(problem->message, problem->caption);
        // The problem names the widget that gets the focus.
        findChild<QWidget *>(problem->focus)->setFocus();
        return;
    }
    if (const auto problem = projectDateProblem(ui->DTPicker6->date(), ui->DTPicker7->date(),
                                                QDate::currentDate())) {
        Messages::info(problem->message, problem->caption);
        auto *picker = findChild<QDateEdit *>(problem->focus);
        // The picker is enabled so the date can be corrected. The start picker is not focused in
        // add mode.
        picker->setEnabled(true);
        if (picker != ui->DTPicker6 || !m_addMode)
            picker->setFocus();
        return;
    }
    // A figure left as shown is the stored one (the consolidation writes
    // decimals) and is kept; one typed or pasted is checked again.
    const bool estimateAsShown = entry.id.trimmed().compare(m_shownProjectId, Qt::CaseInsensitive) == 0
                                 && ui->txtest->text() == m_shownEstimate;
    // An edited estimate must be a whole number no larger than kLargestWhole.
    if (!estimateAsShown
        && !checkFigures({{ui->txtest, QStringLiteral("Estimated Hours"), NumberKind::Whole, kLargestWhole}},
                         QStringLiteral("Estimated Hours")))
        return;
    const EstimatedHours hours = estimatedHours(ui->txtest->text());
    // A false ok means the hours exceed kMaxEstimatedHours.
    if (!hours.ok) {
        Messages::info(QStringLiteral("Estimated Hours cannot be more than %1").arg(kMaxEstimatedHours),
                       QStringLiteral("Estimated Hours"));
        ui->txtest->setFocus();
        return;
    }
    const QString id = entry.id.trimmed();
    // The comparison ignores case: typing "p01" while "P01" is shown still counts as the shown
    // project.
    const bool shown = id.compare(m_shownProjectId, Qt::CaseInsensitive) == 0;
    // A project is changed only when it is the one shown; another existing id
    // would have its data overwritten.
    if (!shown) {
        const DbResult<bool> taken = admin::projectIdTaken(db(), id);
        if (!succeeded(taken))
            return;
        if (*taken) {
            Messages::info(QStringLiteral("Project ID already exists ,please enter other Project ID"));
            ui->txtprjid->setFocus();
            return;
        }
    }
    // Other windows find projects by name.
    const DbResult<bool> nameTaken = admin::projectNameTaken(db(), entry.name.trimmed(), id);
    if (!succeeded(nameTaken))
        return;
    if (*nameTaken) {
        Messages::info(QStringLiteral("Project Name already exists ,please enter other Project Name"));
        if (ui->txtprjname->isEnabled())
            ui->txtprjname->setFocus();
        return;
    }

    // The text fields are trimmed, except the type and technique, which are stored as shown.
    admin::ProjectRecord p;
    p.id = id;
    p.name = ui->txtprjname->text().trimmed();
    p.type = ui->cmbprjtype->currentText();
    p.leader = ui->cmbprjin->currentText().trimmed();
    p.start = isoDate(ui->DTPicker6->date());
    p.end = isoDate(ui->DTPicker7->date());
    p.groupLeader = ui->cmb_GL->currentText().trimmed();
    p.manager = ui->cmb_PM->currentText().trimmed();
    p.technique = ui->cmb_tech->currentText();
    // An estimate box the user left as shown keeps the stored figure.
    const bool keepEstimate = shown && ui->txtest->text() == m_shownEstimate;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The remembered-estimate check is passed on so the stored figure can be kept instead of
    // hours.value.
    const DbStatus written = admin::writeProject(db(), p, hours.value, keepEstimate);
    QGuiApplication::restoreOverrideCursor();
    if (!succeeded(written))
        return;

    // After a successful write, the list and ids are reloaded and the form emptied, so the next
    // save starts with no project shown.
    fillList();
    fillProjectIds();
    clearCombo(ui->txtprjid);
    m_shownProjectId.clear();
    m_shownEstimate.clear();
    ui->txtprjname->clear();
    ui->txtest->clear();
    for (QComboBox *box : {ui->cmbprjtype, ui->cmb_tech, ui->cmbprjin, ui->cmb_PM, ui->cmb_GL})
        clearCombo(box);
}

} // namespace orvane

/*
 * The defect register window, built on the shared RegisterWindow. The constructor hands the base
 * the project box, list, module box, component list and save and delete buttons, along with the
 * nine list headings. This class then fills and reads the defect-specific boxes. load fills the
 * component types and phases, a project choice refills the phases before relisting, and picking a
 * phase refills its tasks. A selected row is read into the boxes, and a save sends them back
 * through saveDefect with the project id.
 */
#include "defects/frm_def_summary.h"
#include "ui_frm_def_summary.h"

#include "app/shared/windowhelpers.h"
#include "tracking/boxrules.h"
#include "tracking/userprojects.h"
#include "tracking/workelements.h"

namespace orvane {

frm_def_summary::frm_def_summary(QWidget *parent)
    : RegisterWindow(parent, defectStages()), ui(std::make_unique<Ui::frm_def_summary>())
{
    ui->setupUi(this);
    setUpRegister({ui->cmb_projname, ui->summarylist, ui->cmb_mod_name, ui->wbslist, ui->cmd_save_def, ui->cmd_delete},
                  {QStringLiteral("Ref. No."), QStringLiteral("Module"), QStringLiteral("Component"),
                   QStringLiteral("Component Type"), QStringLiteral("Defect Description"),
                   QStringLiteral("Reported By"), QStringLiteral("Reported on"), QStringLiteral("Phase"),
                   QStringLiteral("Task")});
    installTrimmedSelection(ui->txt_comp_name);
    ui->dt_repdt->setDate(QDate::currentDate());
    // QComboBox::activated fires only on a user's choice, so a phase set from code does not refill
    // the tasks by itself.
    connect(ui->cmb_phase, &QComboBox::activated, this, &frm_def_summary::fillTasks);
}

frm_def_summary::~frm_def_summary() = default;

void frm_def_summary::load()
{
    RegisterWindow::load();
    const DbResult<QStringList> types = componentTypes(mainDb());
    if (!succeeded(types))
        return;
    QStringList sorted = *types;
    // The types are sorted without regard to case, so "bug" and "Bug" sit together.
    sorted.sort(Qt::CaseInsensitive);
    refillBox(ui->cmb_comp_type, sorted);
    // The phases depend on m_projectType, so they are filled here and again on each project
    // choice.
    fillPhases();
}

void frm_def_summary::projectChosen()
{
    // The phase and task boxes are refilled for the new project before its defects are listed.
    fillPhases();
    relist();
}

void frm_def_summary::clearItemBoxes()
{
    ui->txt_comp_name->clear();
    ui->txt_bug_desc->clear();
    ui->txt_reportedby->clear();
}

void frm_def_summary::fillPhases()
{
    const DbResult<QStringList> phases = phasesOfType(mainDb(), m_projectType);
    if (!succeeded(phases))
        return;
    refillBox(ui->cmb_phase, *phases);
    // The tasks belong to whichever phase is now current, so every phase refill must be followed
    // by a task refill. With no phases, the tasks are read for an empty phase name.
    fillTasks();
}

void frm_def_summary::fillTasks()
{
    const DbResult<QStringList> tasks = tasksOfPhase(mainDb(), ui->cmb_phase->currentText());
    // On a failed read the task box keeps its former entries.
    if (succeeded(tasks))
        refillBox(ui->cmb_task, *tasks);
}

DbResult<QList<RegisterItem>> frm_def_summary::listItems() { return projectDefects(mainDb(), m_projectId); }

bool frm_def_summary::loadItem(qint64 id)
{
    const DbResult<std::optional<DefectFields>> read = readDefect(mainDb(), id);
    // Both a failed read and a missing row return false; the base decides what follows.
    if (!succeeded(read) || !read.value())
        return false;
    const DefectFields &d = *read.value();
    ui->cmb_mod_name->setEditText(d.module);
    ui->txt_comp_name->setText(d.component);
    // A type, phase or task the lists no longer offer is shown as stored,
    // so that a save writes it back unchanged.
    chooseOrAdd(ui->cmb_comp_type, d.componentType);
    // A null description or an invalid stored date leaves whatever the box already holds.
    if (!d.description.isNull())
        ui->txt_bug_desc->setText(d.description);
    if (d.reportedOn.isValid())
        ui->dt_repdt->setDate(d.reportedOn);
    {
        // Signals from the phase box are blocked while the stored phase is chosen. The tasks are
        // then refilled for that phase before the stored task is picked; in the other order the
        // refill would wipe out the task just chosen.
        const QSignalBlocker block(ui->cmb_phase);
        chooseOrAdd(ui->cmb_phase, d.phase);
    }
    fillTasks();
    chooseOrAdd(ui->cmb_task, d.task);
    ui->txt_reportedby->setText(d.reportedBy);
    return true;
}

DbStatus frm_def_summary::deleteItem(qint64 id) { return deleteDefect(mainDb(), id); }

bool frm_def_summary::checkItemBoxes()
{
    // The && chain stops at the first blank box, in the order shown, so a save raises only one
    // message.
    return requireText(ui->txt_comp_name, QStringLiteral("Component Name is blank"), kAppTitle)
        && requireText(ui->txt_bug_desc, QStringLiteral("Defect Description is blank"), kAppTitle)
        && requireText(ui->txt_reportedby, QStringLiteral("Reported By is blank"), kAppTitle)
        && requireText(ui->cmb_comp_type, QStringLiteral("Component Type is blank"), kAppTitle);
}

DbResult<ItemSave> frm_def_summary::saveItem(qint64 key)
{
    // The braced values follow the order of the defect's fields: module, component, phase, task,
    // type, description, reporter, date.
    return saveDefect(mainDb(), key, m_projectId,
                      {ui->cmb_mod_name->currentText(), ui->txt_comp_name->text(), ui->cmb_phase->currentText(),
                       ui->cmb_task->currentText(), ui->cmb_comp_type->currentText(), ui->txt_bug_desc->text(),
                       ui->txt_reportedby->text(), ui->dt_repdt->date()});
}

QString frm_def_summary::itemGoneMessage() const
{
    return QStringLiteral("The defect being changed no longer exists");
}

} // namespace orvane

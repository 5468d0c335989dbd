/*
 * Defines and edits the work elements of a project the user was allocated to, and shows the
 * element list and a per-stage progress table. Choosing a project refills the modules and
 * m_project, then the phases, the element list and the progress; choosing a phase refills the
 * tasks, and the filter box narrows the list through summaryStageCondition. A double-click reads
 * the row's stored definition back into the boxes. Saving checks the boxes, writes through
 * saveWorkElement and refreshes both views, and delete asks before removing the current row's
 * element. Each row is matched to the database through keyOfRow, built from the project id and the
 * row's texts.
 */
#include "tracking/frm_wbs_summary.h"
#include "app/shared/idlists.h"
#include "ui_frm_wbs_summary.h"

#include "app/framework/messages.h"
#include "app/shared/windowhelpers.h"
#include "tracking/boxrules.h"
#include "tracking/stagemodel.h"
#include "tracking/stageprogress.h"
#include "tracking/textrowsmodel.h"
#include "tracking/userprojects.h"
#include "tracking/workelements.h"

#include <QHeaderView>
#include <QStyle>

namespace orvane {

namespace {
// Compared with the untrimmed text's length, so spaces count.
constexpr int kModuleLimit = 50;
constexpr int kAttributeLimit = 15;
// Estimated size and effort: at most 6 characters each.
constexpr int kFigureChars = 6;

// Sorted as the user reads them, without regard to case.
QStringList sortedNames(QStringList names)
{
    names.sort(Qt::CaseInsensitive);
    return names;
}

void selectText(QComboBox *box, const QString &text)
{
    const int i = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // No match leaves the box on whatever it showed before.
    if (i >= 0)
        box->setCurrentIndex(i);
}
} // namespace

frm_wbs_summary::frm_wbs_summary(QWidget *parent)
    : DatabaseWindow(parent), ui(std::make_unique<Ui::frm_wbs_summary>())
{
    ui->setupUi(this);
    ui->cmd_save_def->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    // Parented to the window, which owns and deletes it.
    m_elements = new TextRowsModel(workElementHeaders(), this);
    ui->wbslist->setModel(m_elements);
    ui->wbslist->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->summarylist->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->summarylist->header()->setStretchLastSection(false);
    // Four stage rows and the header, no scrolling.
    ui->summarylist->setFixedHeight(ui->summarylist->header()->sizeHint().height()
                                    + 4 * (ui->summarylist->fontMetrics().height() + 6) + 4);

    for (QLineEdit *box : {ui->txt_size, ui->txt_effort})
        installSinglePointKeys(box);
    for (QLineEdit *box : {ui->txt_size, ui->txt_effort, ui->txt_comp_name})
        installTrimmedSelection(box);

    connect(ui->cmb_projname, &QComboBox::currentIndexChanged, this, &frm_wbs_summary::pickProject);
    connect(ui->cmb_phase, &QComboBox::currentIndexChanged, this, &frm_wbs_summary::fillTasks);
    connect(ui->cmb_filter, &QComboBox::currentIndexChanged, this, &frm_wbs_summary::fillElementList);
    connect(ui->wbslist, &QTreeView::clicked, this, [this] {
        // Delete is enabled only with rows present and a valid current index.
        ui->cmd_delete->setEnabled(m_elements->rowCount() > 0 && ui->wbslist->currentIndex().isValid());
    });
    connect(ui->wbslist, &QTreeView::doubleClicked, this, &frm_wbs_summary::editElement);
    connect(ui->cmd_save_def, &QPushButton::clicked, this, &frm_wbs_summary::saveElement);
    connect(ui->cmd_delete, &QPushButton::clicked, this, &frm_wbs_summary::deleteElement);
}

frm_wbs_summary::~frm_wbs_summary() = default;

void frm_wbs_summary::load()
{
    openConnections();
    const QSqlDatabase db = mainDb();
    const DbResult<std::optional<int>> empid = findCurrentUser(db);
    if (!succeeded(empid))
        return;
    m_empid = empid.value();
    ui->cmd_delete->setEnabled(false);

    // Every project the user was ever allocated to, ended allocations included.
    succeeded(fill_user_projects(ui->cmb_projname, db, m_empid, false));
    // With no projects, m_project stays as it was and only attributes, types and phases below are
    // filled.
    if (ui->cmb_projname->count() > 0)
        pickProject();

    const DbResult<QStringList> attributes = attributeNames(db);
    if (succeeded(attributes))
        refillBox(ui->cmb_attr, sortedNames(attributes.value()));
    const DbResult<QStringList> types = componentTypes(db);
    if (succeeded(types))
        refillBox(ui->cmb_comp_type, sortedNames(types.value()));
    // Runs again even after pickProject, with the phases of m_project.type.
    fillPhases();
}

void frm_wbs_summary::unload() { closeConnections(); }

void frm_wbs_summary::pickProject()
{
    const QSqlDatabase db = mainDb();
    // Also sets m_project; on failure the phases, element list and progress are not refreshed.
    if (!succeeded(fill_project_module_list(db, chosenId(ui->cmb_projname), ui->cmb_mod_name, &m_project)))
        return;
    fillPhases();
    fillElementList();
    fillProgress();
}

void frm_wbs_summary::fillPhases()
{
    const DbResult<QStringList> phases = phasesOfType(mainDb(), m_project.type);
    if (!succeeded(phases))
        return;
    refillBox(ui->cmb_phase, phases.value());
    // Tasks follow whichever phase the refilled box now shows.
    fillTasks();
}

void frm_wbs_summary::fillTasks()
{
    const DbResult<QStringList> tasks = tasksOfPhase(mainDb(), ui->cmb_phase->currentText());
    if (succeeded(tasks))
        refillBox(ui->cmb_task, tasks.value());
}

void frm_wbs_summary::fillElementList()
{
    // With nothing chosen the filter falls back to its first entry.
    if (ui->cmb_filter->currentIndex() < 0)
        ui->cmb_filter->setCurrentIndex(0);
    const DbResult<QList<QStringList>> rows = workElementRows(
        mainDb(), m_project.id, summaryStageCondition(ui->cmb_filter->currentText()));
    m_elements->setRows(rows.value());
    succeeded(rows);
}

void frm_wbs_summary::fillProgress()
{
    succeeded(fill_progress_table(ui->summarylist, mainDb(), workElements(), m_project.id));
}

void frm_wbs_summary::editElement()
{
    const QModelIndex current = ui->wbslist->currentIndex();
    if (m_elements->rowCount() == 0 || !current.isValid())
        return;
    const QStringList row = m_elements->rowTexts(current.row());
    // The definition is read afresh from the database; when the read fails or finds nothing, the
    // boxes are left unchanged.
    const DbResult<std::optional<WorkElementDefinition>> found =
        readWorkElement(mainDb(), keyOfRow(m_project.id, row));
    if (!succeeded(found) || !found.value())
        return;
    const WorkElementDefinition &d = *found.value();
    const WorkElementKey key = keyOfRow(m_project.id, row);
    ui->cmb_mod_name->setEditText(key.module);
    ui->txt_comp_name->setText(key.component);
    selectText(ui->cmb_comp_type, d.type);
    ui->cmb_attr->setEditText(d.attribute);
    // Phase is chosen before task because cmb_phase's index change runs fillTasks, so the task is
    // then searched in the new phase's tasks.
    selectText(ui->cmb_phase, key.phase);
    selectText(ui->cmb_task, key.task);
    ui->txt_effort->setText(d.effort);
    ui->txt_size->setText(d.estimatedSize);
    ui->chk_rev->setChecked(d.review);
    ui->chk_ut->setChecked(d.unitTesting);
    ui->chk_int->setChecked(d.integration);
}

// focus must not be null; every caller passes a box of this window.
bool frm_wbs_summary::refuse(const QString &message, QWidget *focus)
{
    Messages::info(message, kAppTitle);
    focus->setFocus();
    return false;
}

void frm_wbs_summary::saveElement()
{
    const QString module = ui->cmb_mod_name->currentText();
    const QString attribute = ui->cmb_attr->currentText();
    // Checks run in order and only the first failure is shown.
    if (module.trimmed().isEmpty())
        return void(refuse(QStringLiteral("Module Name is blank"), ui->cmb_mod_name));
    // Length is of the untrimmed text: 48 letters and 3 trailing spaces make 51 and are refused.
    if (module.size() > kModuleLimit)
        return void(refuse(QStringLiteral("Module Name can not have more than 50 characters"), ui->cmb_mod_name));
    if (ui->txt_comp_name->text().trimmed().isEmpty())
        return void(refuse(QStringLiteral("Component Name is blank"), ui->txt_comp_name));
    if (ui->txt_size->text().trimmed().isEmpty())
        return void(refuse(QStringLiteral("Estimated Size is blank"), ui->txt_size));
    if (ui->txt_effort->text().trimmed().isEmpty())
        return void(refuse(QStringLiteral("Estimated Effort is blank"), ui->txt_effort));
    if (attribute.trimmed().isEmpty())
        return void(refuse(QStringLiteral("Component Atribute is blank"), ui->cmb_attr));
    if (attribute.size() > kAttributeLimit)
        return void(refuse(QStringLiteral("Component Atribute can not be more than 15 Characters"), ui->cmb_attr));
    // What got into the boxes otherwise than by typing (a paste, a stored figure).
    if (!checkFigures({{ui->txt_size, QStringLiteral("Estimated Size"), NumberKind::OnePoint, largestOfLength(kFigureChars)},
                       {ui->txt_effort, QStringLiteral("Estimated Effort"), NumberKind::OnePoint, largestOfLength(kFigureChars)}},
                      kAppTitle))
        return;

    const WorkElementKey key{m_project.id, module, ui->txt_comp_name->text(), ui->cmb_phase->currentText(),
                             ui->cmb_task->currentText()};
    WorkElementDefinition d;
    d.type = ui->cmb_comp_type->currentText();
    d.attribute = attribute;
    d.estimatedSize = ui->txt_size->text();
    d.effort = ui->txt_effort->text();
    d.review = ui->chk_rev->isChecked();
    d.unitTesting = ui->chk_ut->isChecked();
    d.integration = ui->chk_int->isChecked();
    if (!succeeded(saveWorkElement(mainDb(), key, d)))
        return;
    // Size, effort and the checkboxes are cleared; module, component, type, attribute, phase and
    // task stay for the next element.
    fillElementList();
    fillProgress();
    ui->txt_size->clear();
    ui->txt_effort->clear();
    for (QCheckBox *box : {ui->chk_rev, ui->chk_ut, ui->chk_int})
        box->setChecked(false);
}

void frm_wbs_summary::deleteElement()
{
    // Disabled first, so every path below leaves it off until another click.
    ui->cmd_delete->setEnabled(false);
    const QModelIndex current = ui->wbslist->currentIndex();
    // The list may have been refilled since the row was clicked.
    if (!current.isValid() || current.row() >= m_elements->rowCount())
        return;
    if (Messages::ask(QStringLiteral("Are You sure to delete the selected Item?"), kAppTitle, MsgButtons::YesNo,
                      MsgIcon::None)
        != MsgAnswer::Yes)
        return;
    // The key comes from the texts of the current row at the time of deletion.
    if (!succeeded(deleteWorkElement(mainDb(), keyOfRow(m_project.id, m_elements->rowTexts(current.row())))))
        return;
    fillElementList();
    fillProgress();
}

} // namespace orvane

/*
 * Runs the shared flow of the defect and change-request registers. setUpRegister wires the
 * controls and the list model. load finds the current user and fills that user's projects.
 * chooseProject reads the chosen project and its modules, then hands over to projectChosen. m_key
 * links pick to save: a double-click that loads an item remembers its key, so the next save
 * changes that item instead of adding one. A save or delete resets m_key and relists.
 */
#include "defects/registerwindow.h"

#include "app/shared/idlists.h"
#include "app/framework/messages.h"
#include "defects/registerlistmodel.h"
#include "tracking/projectmodules.h"
#include "tracking/stageprogress.h"
#include "tracking/userprojects.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTreeView>
#include <QTreeWidget>

namespace orvane {

namespace {
// Shows the message, then moves the focus to the box at fault so the user can correct it.
void refuse(const QString &message, QWidget *focus)
{
    Messages::info(message, kAppTitle);
    focus->setFocus();
}
} // namespace

RegisterWindow::RegisterWindow(QWidget *parent, const StageItems &stages)
    : DatabaseWindow(parent), m_stages(stages)
{
}

void RegisterWindow::setUpRegister(const Controls &controls, const QStringList &listHeaders)
{
    m_controls = controls;
    m_model = new RegisterListModel(listHeaders, this);
    controls.list->setModel(m_model);
    controls.list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    controls.summary->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    controls.summary->header()->setStretchLastSection(false);
    controls.save->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    connect(controls.project, &QComboBox::activated, this, &RegisterWindow::chooseProject);
    connect(controls.list, &QTreeView::doubleClicked, this, &RegisterWindow::pick);
    // The remove button is enabled only by a single click on a row. load and removeSelected
    // disable it again.
    connect(controls.list, &QTreeView::clicked, this, [this] {
        if (m_model->rowCount() > 0 && selectedRow() >= 0)
            m_controls.remove->setEnabled(true);
    });
    connect(controls.save, &QPushButton::clicked, this, &RegisterWindow::save);
    connect(controls.remove, &QPushButton::clicked, this, &RegisterWindow::removeSelected);
}

void RegisterWindow::load()
{
    openConnections();
    const DbResult<std::optional<int>> empid = findCurrentUser(mainDb());
    m_controls.remove->setEnabled(false);
    // A failed lookup, or a user with no employee id, stops the load with the project box left
    // unfilled.
    if (!succeeded(empid) || !empid.value())
        return;
    if (!succeeded(fill_user_projects(m_controls.project, mainDb(), *empid, true)))
        return;
    // With no projects in the box, nothing is chosen and the list stays empty.
    if (m_controls.project->count() > 0)
        chooseProject();
}

void RegisterWindow::unload() { closeConnections(); }

void RegisterWindow::chooseProject()
{
    const DbResult<std::optional<ProjectKey>> project = projectById(mainDb(), chosenId(m_controls.project));
    if (!succeeded(project))
        return;
    if (project.value()) {
        m_projectId = project.value()->id;
        m_projectType = project.value()->type;
    } else {
        Messages::info(kProjectNotFound, kAppTitle);
    }
    // The item picked in the previous project is no longer the one to save.
    m_key = 0;
    clearItemBoxes();
    const DbResult<QStringList> modules = registerModules(mainDb(), m_projectId);
    if (!succeeded(modules))
        return;
    if (!boxLists(m_controls.module, *modules)) {
        m_controls.module->clear();
        m_controls.module->addItems(*modules);
    }
    // No module is preselected, and the typed text is cleared for the next item.
    m_controls.module->setCurrentIndex(-1);
    m_controls.module->setEditText(QString());
    projectChosen();
}

void RegisterWindow::relist()
{
    const DbResult<QList<RegisterItem>> items = listItems();
    // A failed list read shows an empty list. The progress table is still refilled.
    m_model->setItems(succeeded(items) ? *items : QList<RegisterItem>());
    succeeded(fill_progress_table(m_controls.summary, mainDb(), m_stages, m_projectId));
}

bool RegisterWindow::noProject()
{
    // Both the box text and a loaded project id are required; text of spaces alone counts as
    // blank.
    if (!m_controls.project->currentText().trimmed().isEmpty() && !m_projectId.isEmpty())
        return false;
    Messages::info(QStringLiteral("Project Name is blank"), kAppTitle);
    m_controls.project->setFocus();
    return true;
}

int RegisterWindow::selectedRow() const
{
    const QModelIndex current = m_controls.list->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void RegisterWindow::pick()
{
    const int row = selectedRow();
    if (m_model->rowCount() == 0 || row < 0)
        return;
    const qint64 id = m_model->idAt(row);
    // The key is remembered only when loadItem found the item. When it is gone, the previous key
    // stays.
    if (loadItem(id))
        m_key = id;
}

void RegisterWindow::save()
{
    // Checks run in order: project, then module not blank, then at most 50 characters, then the
    // window's own boxes. A 51-character module is refused before any derived check runs.
    if (noProject())
        return;
    const QString module = m_controls.module->currentText();
    if (module.trimmed().isEmpty())
        return refuse(QStringLiteral("Module Name is blank"), m_controls.module);
    if (module.size() > 50)
        return refuse(QStringLiteral("Module Name can not have more than 50 characters"), m_controls.module);
    if (!checkItemBoxes())
        return;
    const DbResult<ItemSave> result = saveItem(m_key);
    if (!succeeded(result))
        return;
    // After a save, the next save adds a new item unless another one is picked.
    m_key = 0;
    relist();
    // Deleted meanwhile by another window: the boxes stay for a new item.
    if (*result == ItemSave::Gone)
        return Messages::info(itemGoneMessage(), kAppTitle);
    clearItemBoxes();
}

void RegisterWindow::removeSelected()
{
    m_controls.remove->setEnabled(false);
    const int row = selectedRow();
    if (m_model->rowCount() == 0 || row < 0)
        return;
    // Only a Yes answer goes on to the delete.
    if (Messages::ask(QStringLiteral("Are You sure to delete the selected Item?"), kAppTitle, MsgButtons::YesNo,
                      MsgIcon::Question)
        != MsgAnswer::Yes)
        return;
    if (!succeeded(deleteItem(m_model->idAt(row))))
        return;
    // The deleted row may be the picked item, so its key is dropped.
    m_key = 0;
    relist();
}

void chooseOrAdd(QComboBox *box, const QString &text)
{
    // The match is exact and case-sensitive. With "Core" in the box, the text "core" is added as a
    // new entry.
    int i = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0) {
        box->addItem(text);
        i = box->count() - 1;
    }
    box->setCurrentIndex(i);
}

} // namespace orvane

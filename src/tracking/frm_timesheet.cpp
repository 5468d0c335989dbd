/*
 * Keeps the current user's time entries for the selected day in m_entries, edits them only in
 * memory and writes them through saveDay. Changing the date leaves modify mode and rereads the
 * day; choosing a project refills the module, phase and component boxes, and choosing a phase
 * refills the tasks. addOrModify and deleteRow reread the lock date first and refuse a frozen day.
 * A double-click loads a row into the boxes and sets m_modifyRow, so the next add replaces that
 * row instead of appending. saveDay refuses while any rows overlap and rereads the lock when the
 * store reports the day frozen.
 */
#include "tracking/frm_timesheet.h"
#include "app/shared/idlists.h"
#include "ui_frm_timesheet.h"

#include "core/conventions.h"
#include "app/framework/messages.h"
#include "core/session.h"
#include "app/framework/windows.h"
#include "tracking/projectmodules.h"
#include "tracking/timesheetstore.h"
#include "tracking/userprojects.h"
#include "tracking/workelements.h"

#include <QStyle>

namespace orvane {

namespace {

void info(const QString &text) { Messages::info(text, kAppTitle); }

// Chooses the entry equal to the text (case counts); false when none is.
bool choose(QComboBox *box, const QString &text)
{
    const int i = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0)
        return false;
    // Choosing from code fires none of the box's handlers, so editRow calls pickProject and
    // pickPhase itself, in the order the boxes depend on each other.
    const QSignalBlocker block(box);
    box->setCurrentIndex(i);
    return true;
}

QStringList sortedNames(QStringList names)
{
    // Stable, so names differing only in case keep their given order: "beta", "Alpha", "alpha"
    // becomes "Alpha", "alpha", "beta".
    std::stable_sort(names.begin(), names.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

} // namespace

frm_timesheet::frm_timesheet(QWidget *parent) : DatabaseWindow(parent), ui(std::make_unique<Ui::frm_timesheet>())
{
    ui->setupUi(this);
    ui->cmdsavetime->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    ui->dt_fromtime->setTime(QTime(0, 0));
    ui->dt_totime->setTime(QTime(0, 0));
    connect(ui->dt_seldt, &QDateEdit::dateChanged, this, [this] {
        leaveModifyMode();
        ui->cmd_delete->setEnabled(false);
        fillDay();
    });
    connect(ui->cmbprojectname, &QComboBox::activated, this, &frm_timesheet::pickProject);
    connect(ui->cmbactivitytm, &QComboBox::activated, this, &frm_timesheet::pickPhase);
    connect(ui->cmdsavetime, &QPushButton::clicked, this, &frm_timesheet::addOrModify);
    connect(ui->cmd_delete, &QPushButton::clicked, this, &frm_timesheet::deleteRow);
    connect(ui->cmd_savets, &QPushButton::clicked, this, &frm_timesheet::saveDay);
    connect(ui->Lsw_Timesheet, &QTreeWidget::itemClicked, this, &frm_timesheet::rowClicked);
    connect(ui->Lsw_Timesheet, &QTreeWidget::itemDoubleClicked, this, &frm_timesheet::editRow);
}

frm_timesheet::~frm_timesheet() = default;

void frm_timesheet::load()
{
    openConnections();
    refreshLock();
    {
        // Blocked so setting today does not run the dateChanged handler before m_empid and the
        // projects are set; fillDay runs once at the end instead.
        const QSignalBlocker block(ui->dt_seldt);
        ui->dt_seldt->setDate(QDate::currentDate());
    }
    m_empid = currentUser().empid;
    fillProjects();
    fillDay();
}

void frm_timesheet::unload() { closeConnections(); }

bool frm_timesheet::refreshLock()
{
    const DbResult<std::optional<QDate>> lock = timesheetLockDate(mainDb());
    if (!succeeded(lock))
        return false;
    m_lockDate = *lock;
    // An empty label means no lock date is set.
    ui->lblfrozen->setText(m_lockDate ? shortDateText(*m_lockDate) : QString());
    return true;
}

bool frm_timesheet::frozen() const { return isFrozen(ui->dt_seldt->date(), m_lockDate); }

void frm_timesheet::fillProjects()
{
    const DbResult<UserProjects> projects = userProjects(mainDb(), m_empid, true);
    if (!succeeded(projects))
        return;
    // One message per wrong id, so three wrong ids show the message three times.
    for (int i = 0; i < projects->wrongIds; ++i)
        info(kWrongProjectIds);
    ListEntries sorted = projects->projects;
    sortByName(sorted);
    refillBox(ui->cmbprojectname, sorted);
    // Refilling triggers no activated signal, so the first project's dependent boxes are filled
    // here.
    if (ui->cmbprojectname->count() > 0)
        pickProject();
}

void frm_timesheet::pickProject()
{
    const DbResult<std::optional<ProjectKey>> project = projectById(mainDb(), chosenId(ui->cmbprojectname));
    if (!succeeded(project))
        return;
    // When no project matches, m_projectId and m_projectType keep the previous project's values
    // and the boxes below are filled from those.
    if (project.value()) {
        m_projectId = project.value()->id;
        m_projectType = project.value()->type;
    } else {
        info(kProjectNotFound);
    }
    const DbResult<QStringList> modules = workElementModules(mainDb(), m_projectId);
    if (!succeeded(modules))
        return;
    refillBox(ui->cmb_module, *modules);
    const DbResult<QStringList> phases = phasesOfType(mainDb(), m_projectType);
    if (!succeeded(phases))
        return;
    refillBox(ui->cmbactivitytm, sortedNames(*phases));
    // Must follow the phase refill so the tasks belong to the phase the box now shows.
    pickPhase();
    const DbResult<QStringList> components = workElementComponents(mainDb(), m_projectId);
    if (!succeeded(components))
        return;
    refillBox(ui->cmb_component, *components);
}

void frm_timesheet::pickPhase()
{
    const DbResult<QStringList> tasks = tasksOfPhase(mainDb(), ui->cmbactivitytm->currentText());
    if (succeeded(tasks))
        refillBox(ui->cmb_task, sortedNames(*tasks));
}

void frm_timesheet::fillDay()
{
    const DbResult<QList<TimeEntry>> day = timesheetDay(mainDb(), m_empid, ui->dt_seldt->date());
    // A failed read empties the list rather than leaving the previous day's rows.
    m_entries = succeeded(day) ? *day : QList<TimeEntry>();
    sortByFromTime(m_entries);
    showEntries();
}

void frm_timesheet::showEntries()
{
    QTreeWidget *list = ui->Lsw_Timesheet;
    list->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(m_entries.size());
    for (int i = 0; i < m_entries.size(); ++i) {
        const TimeEntry &e = m_entries.at(i);
        // Column 0 numbers rows from 1; column 8 is the duration, right-aligned below.
        auto *item = new QTreeWidgetItem({QString::number(i + 1), e.projectName, e.module, e.component, e.phase,
                                          e.task, e.from, e.to, durationText(entryDuration(e.from, e.to))});
        item->setTextAlignment(8, Qt::AlignRight | Qt::AlignVCenter);
        items.append(item);
    }
    list->addTopLevelItems(items);
    for (int c = 0; c < list->columnCount(); ++c)
        list->resizeColumnToContents(c);
    ui->lbltotaltime->setText(singleText(dayTotal(m_entries)));
}

bool frm_timesheet::checkOverlap()
{
    // Every overlapping pair in one message, however many there are.
    const auto pairs = overlappingRows(m_entries);
    if (!pairs.isEmpty())
        info(overlapMessage(pairs));
    // True when any pair overlaps; saveDay uses this to refuse saving.
    return !pairs.isEmpty();
}

void frm_timesheet::addOrModify()
{
    // The administrator may have moved the lock since the window opened.
    if (!refreshLock())
        return;
    if (frozen()) {
        info(kFrozenMessage);
        return;
    }
    const TimeEntry entry{m_projectId,
                          ui->cmbprojectname->currentText(),
                          ui->cmb_module->currentText(),
                          ui->cmb_component->currentText(),
                          ui->cmbactivitytm->currentText(),
                          ui->cmb_task->currentText(),
                          timeText(ui->dt_fromtime->time()),
                          timeText(ui->dt_totime->time())};
    // The problem names a message and the object name of the widget to focus; when no child has
    // that name, only the message shows.
    if (const auto problem = entryProblem(entry)) {
        info(problem->message);
        if (QWidget *box = findChild<QWidget *>(problem->focus))
            box->setFocus();
        return;
    }
    // Modify writes into the row that was double-clicked, whatever is
    // selected now.
    if (modifyMode() && m_modifyRow < m_entries.size())
        m_entries[m_modifyRow] = entry;
    else
        m_entries.append(entry);
    // Re-sorted so an edited start time moves the row; m_modifyRow would then point at the wrong
    // row, so modify mode ends here.
    sortByFromTime(m_entries);
    leaveModifyMode();
    showEntries();
    // Overlaps are only reported here; the entry stays in the list until corrected.
    checkOverlap();
}

void frm_timesheet::deleteRow()
{
    if (!refreshLock())
        return;
    if (frozen()) {
        info(kFrozenMessage);
        return;
    }
    // Rows match m_entries by index because showEntries builds them in that order; no current item
    // gives -1.
    const int row = ui->Lsw_Timesheet->indexOfTopLevelItem(ui->Lsw_Timesheet->currentItem());
    if (m_entries.isEmpty() || row < 0)
        return;
    const MsgAnswer answer = Messages::ask(QStringLiteral("Are You sure to delete the selected Item?"), kAppTitle,
                                           MsgButtons::YesNo, MsgIcon::None);
    // Done whatever the answer, so no row index loaded before the dialog can point at a shifted
    // row afterwards.
    ui->cmd_delete->setEnabled(false);
    leaveModifyMode();
    if (answer != MsgAnswer::Yes)
        return;
    m_entries.removeAt(row);
    showEntries();
}

void frm_timesheet::saveDay()
{
    if (checkOverlap())
        return;
    const DbResult<DaySave> saved = saveTimesheetDay(mainDb(), m_empid, ui->dt_seldt->date(), m_entries);
    if (!succeeded(saved))
        return;
    // The store refused the day; rereading the lock shows the new date in the label.
    if (*saved == DaySave::Frozen) {
        refreshLock();
        info(kFrozenMessage);
    }
}

void frm_timesheet::rowClicked()
{
    QTreeWidgetItem *item = ui->Lsw_Timesheet->currentItem();
    // Column 1 is the project name; rows without one never enable delete.
    if (!m_entries.isEmpty() && item && !item->text(1).trimmed().isEmpty())
        ui->cmd_delete->setEnabled(true);
}

void frm_timesheet::editRow()
{
    const int row = ui->Lsw_Timesheet->indexOfTopLevelItem(ui->Lsw_Timesheet->currentItem());
    if (m_entries.isEmpty() || row < 0 || m_entries.at(row).projectName.trimmed().isEmpty())
        return;
    const TimeEntry e = m_entries.at(row);
    // A value the refilled lists no longer hold is named, and the row stays
    // as it is rather than taking whatever the list shows in its place.
    auto missing = [](const QString &what, const QString &value) {
        info(QStringLiteral("%1 \"%2\" is no longer in the list; the row is left unchanged").arg(what, value));
    };
    // The order matters: pickProject refills module, component and phase lists before they are
    // matched, and pickPhase refills tasks before the task is matched.
    if (!choose(ui->cmbprojectname, e.projectName))
        return missing(QStringLiteral("Project Name"), e.projectName);
    pickProject();
    if (!choose(ui->cmb_module, e.module))
        return missing(QStringLiteral("Module Name"), e.module);
    if (!choose(ui->cmb_component, e.component))
        return missing(QStringLiteral("Component Name"), e.component);
    if (!choose(ui->cmbactivitytm, e.phase))
        return missing(QStringLiteral("Phase Name"), e.phase);
    pickPhase();
    if (!choose(ui->cmb_task, e.task))
        return missing(QStringLiteral("Task Name"), e.task);
    ui->dt_fromtime->setTime(QTime::fromString(e.from, QStringLiteral("HH:mm")));
    ui->dt_totime->setTime(QTime::fromString(e.to, QStringLiteral("HH:mm")));
    // Modify mode is set only when every value matched; an early return leaves m_modifyRow as it
    // was.
    m_modifyRow = row;
}

void registerTimeSheetWindow()
{
    // Creates a new window each time the name is opened through Windows.
    Windows::registerWindow(QStringLiteral("frm_timesheet"), [] { return new frm_timesheet; });
}

} // namespace orvane

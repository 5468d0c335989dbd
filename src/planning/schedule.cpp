/*
 * Plans a project's phases and builds its detailed schedule. Choosing a project loads its estimate
 * and any stored schedule into m_projectId and m_efforts. computePlan turns the efforts, the team
 * counts, the start date and the holidays into m_plan and its list. Phase edits and re-scheduling
 * write the efforts back, and saving stores the figures of the plan shown. The second tab builds
 * m_detail from the stored task list and m_plan, and export writes m_detail to an .xlsx file in a
 * folder chosen from the mounted volumes. The order matters: the detail uses the last plan, and
 * export needs a detail built since the last clear.
 */
#include "planning/schedule.h"
#include "ui_schedule.h"

#include "core/conventions.h"
#include "app/framework/messages.h"
#include "app/shared/windowhelpers.h"
#include "core/programfolder.h"
#include "app/shared/idlists.h"
#include "app/shared/keyfilters.h"
#include "app/shared/timeconnectionclass.h"
#include "app/shared/windowhelpers.h"
#include "planning/scheduleexport.h"
#include "data/projectlookup.h"
#include "planning/schedulestore.h"

#include <QDir>
#include <QFileSystemModel>
#include <QFocusEvent>
#include <QStorageInfo>
#include <QStyle>
#include <QTimer>

namespace orvane {

namespace {

const QString kBoxEmpty = QStringLiteral("Effort in Person Days box is empty!!");
const QString kNegative = QStringLiteral("Effort in Person Days can not be negative!!");
const QString kReScheduleWarning = QStringLiteral(
    "Warning! - This will remove the existing schedule and makes schedule afresh - Do you wish to continue?");

QString wrongTaskCount(qsizetype count)
{
    return QStringLiteral("The schedule task list holds %1 tasks; it must hold %2. "
                          "The detailed schedule cannot be built.")
        .arg(count)
        .arg(kScheduleTasks);
}

void sizeColumns(QTreeWidget *list)
{
    for (int c = 0; c < list->columnCount(); ++c)
        list->resizeColumnToContents(c);
}

// Volumes a user can export to: not the kernel's own file systems.
bool isUserVolume(const QStorageInfo &volume)
{
    // A root equal to one of these paths or below it is left out. "/run/media/usb" is left out,
    // but "/runner" is kept, since the prefix test needs the slash.
    const QString root = volume.rootPath();
    for (const char *system : {"/proc", "/sys", "/dev", "/run"})
        if (root == QLatin1String(system) || root.startsWith(QLatin1String(system) + u'/'))
            return false;
    // Volumes Qt reports as invalid are left out too.
    return volume.isValid();
}

} // namespace

Schedule::Schedule(QWidget *parent)
    : DatabaseWindow(parent), ui(std::make_unique<Ui::ScheduleForm>())
{
    ui->setupUi(this);
    ui->dt_prj_stdt->setDisplayFormat(shortDateFormat());
    ui->dt_prj_stdt->setDate(QDate::currentDate());
    ui->cmd_sch_edt->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    installNumericKeys(ui->txt_analysts);
    installNumericKeys(ui->txt_pgmrs);
    // On these widgets, gaining focus selects a line edit's text, and losing focus replans, except
    // for the phase-effort box.
    for (QWidget *w : {static_cast<QWidget *>(ui->txt_analysts), static_cast<QWidget *>(ui->txt_pgmrs),
                       static_cast<QWidget *>(ui->dt_prj_stdt), static_cast<QWidget *>(ui->txt_ph_pd)})
        w->installEventFilter(this);

    connect(ui->cmb_proj_name, &QComboBox::currentIndexChanged, this, &Schedule::pickProject);
    connect(ui->lvw_sched, &QTreeWidget::itemDoubleClicked, this, &Schedule::choosePhase);
    connect(ui->cmd_sch_edt, &QPushButton::clicked, this, &Schedule::changePhase);
    connect(ui->cmd_resch, &QPushButton::clicked, this, &Schedule::reSchedule);
    connect(ui->cmd_save_sch, &QPushButton::clicked, this, &Schedule::saveSchedule);
    // Every click on a tab rebuilds the detailed schedule, the shown tab's too.
    connect(ui->Schedule, &QTabWidget::currentChanged, this, &Schedule::showDetailedSchedule);
    // currentChanged is not emitted for a click on the tab already shown, so this handler covers
    // that case.
    connect(ui->Schedule, &QTabWidget::tabBarClicked, this, [this](int tab) {
        if (tab == ui->Schedule->currentIndex())
            showDetailedSchedule(tab);
    });

    // Only directories are listed, without "." and "..", and every column but the name is hidden.
    m_folders = new QFileSystemModel(this);
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    ui->Dir1->setModel(m_folders);
    for (int c = 1; c < m_folders->columnCount(); ++c)
        ui->Dir1->hideColumn(c);
    // The folder picked here is where exportSchedule writes.
    connect(ui->Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    m_folder = m_folders->filePath(current);
            });
    connect(ui->Drive1, &QComboBox::currentIndexChanged, this, &Schedule::changeDrive);
    connect(ui->cmd_exp_sch, &QPushButton::clicked, this, &Schedule::showExportChoice);
    connect(ui->cmd_exp_go, &QPushButton::clicked, this, &Schedule::exportSchedule);
    // The export controls stay hidden until the export button shows them.
    hideExportChoice();
}

Schedule::~Schedule() = default;

void Schedule::load()
{
    if (!mainConnection().isOpen())
        mainConnection().Conopen();
    const DbResult<ListEntries> projects = projectNames(mainConnection().cn());
    succeeded(projects);
    // Projects whose name is null are not offered.
    ListEntries named;
    for (const ListEntry &project : *projects)
        if (!project.name.isNull())
            named.append(project);
    {
        // The blocker stops the clear, the fill and the reset to -1 from calling pickProject. Once
        // it is released, moving from -1 to 0 emits the signal and loads the first project once.
        const QSignalBlocker block(ui->cmb_proj_name);
        ui->cmb_proj_name->clear();
        addEntries(ui->cmb_proj_name, named);
        ui->cmb_proj_name->setCurrentIndex(-1);
    }
    ui->Schedule->setCurrentIndex(0);
    // With no project listed, computePlan runs directly and, if no project id is held, only clears
    // the plan.
    if (ui->cmb_proj_name->count() > 0)
        ui->cmb_proj_name->setCurrentIndex(0);
    else
        computePlan();
}

void Schedule::unload() { mainConnection().close(); }

bool Schedule::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // After the focus change, or the click would place the cursor again.
        if (auto *box = qobject_cast<QLineEdit *>(watched))
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
    } else if (event->type() == QEvent::FocusOut && watched != ui->txt_ph_pd) {
        // The date picker's own calendar taking the focus is not leaving it.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            computePlan();
    }
    // Nothing is swallowed here; every event goes on to the base filter.
    return ChildWindow::eventFilter(watched, event);
}

void Schedule::pickProject()
{
    // A phase chosen for another project is not carried over.
    ui->txt_phase->clear();
    ui->txt_ph_pd->clear();
    const DbResult<ScheduledProject> project = scheduledProject(mainConnection().cn(), chosenId(ui->cmb_proj_name));
    if (!succeeded(project))
        return;
    // An id that is not found clears the project, and computePlan then empties the plan.
    if (!project->found) {
        m_projectId.clear();
        computePlan();
        return;
    }
    m_projectId = project->id;
    const double estimate = project->estimate.toDouble();
    // A null or negative estimate shows as "0"; for example, -3 gives "0".
    ui->txt_pd->setText(!project->estimate.isNull() && estimate >= 0 ? numberText(estimate)
                                                                     : QStringLiteral("0"));

    const DbResult<StoredSchedule> stored = readSchedule(mainConnection().cn(), m_projectId);
    if (!succeeded(stored))
        return;
    // A project with no stored schedule gets the default split of the shown estimate, and that
    // split is saved at once.
    if (!stored->found) {
        // The counts and the start date keep what the window shows.
        applyDefaultSplit();
        return;
    }
    // Only the stored fields that are present replace what the window shows.
    if (stored->analysts)
        ui->txt_analysts->setText(numberText(*stored->analysts));
    if (stored->programmers)
        ui->txt_pgmrs->setText(numberText(*stored->programmers));
    // Phases with no stored effort keep the value already in m_efforts.
    for (int p = 0; p < PhaseCount; ++p)
        if (stored->efforts[p])
            m_efforts[p] = *stored->efforts[p];
    // An invalid stored start date falls back to today.
    ui->dt_prj_stdt->setDate(stored->start.isValid() ? stored->start : QDate::currentDate());
    computePlan();
}

void Schedule::applyDefaultSplit()
{
    // The efforts are saved before the plan is computed, so the list shows what was just written.
    m_efforts = defaultSplit(leadingNumber(ui->txt_pd->text()));
    saveEfforts();
    computePlan();
}

bool Schedule::saveEfforts()
{
    // Without a project nothing is written, and the result is false.
    if (m_projectId.isEmpty())
        return false;
    const DbStatus saved = orvane::saveEfforts(mainConnection().cn(), m_projectId, m_efforts);
    return succeeded(saved);
}

void Schedule::computePlan()
{
    ui->lvw_sched->clear();
    // An empty id resets the plan, so the detailed schedule built from it is empty as well.
    if (m_projectId.isEmpty()) {
        // No project: nothing to plan, nothing written.
        m_plan = PhasePlan{};
        ui->txt_tot_sch_pd->clear();
        return;
    }
    // If the holidays cannot be read, the list stays empty but m_plan keeps its previous value.
    const DbResult<QList<QDate>> holidays = readHolidays(mainConnection().cn());
    if (!succeeded(holidays))
        return;
    // The counts are the numbers the box texts start with.
    m_plan = orvane::computePlan(m_efforts, leadingNumber(ui->txt_analysts->text()),
                                 leadingNumber(ui->txt_pgmrs->text()), ui->dt_prj_stdt->date(),
                                 HolidayCalendar(*holidays));
    QList<QTreeWidgetItem *> items;
    for (const PlannedPhase &phase : m_plan)
        items.append(new QTreeWidgetItem({QString::number(items.size() + 1), phase.name,
                                          numberText(phase.personDays), QString::number(phase.duration),
                                          shortDateText(phase.start), shortDateText(phase.end)}));
    ui->lvw_sched->addTopLevelItems(items);
    sizeColumns(ui->lvw_sched);
    // The total is the sum of the efforts, written with QString::number, not numberText.
    ui->txt_tot_sch_pd->setText(QString::number(totalPersonDays(m_efforts)));
}

void Schedule::choosePhase()
{
    QTreeWidgetItem *item = ui->lvw_sched->currentItem();
    if (!item)
        return;
    // Column 1 is the phase name and column 2 its person-days text.
    ui->txt_phase->setText(item->text(1));
    ui->txt_ph_pd->setText(item->text(2));
}

void Schedule::changePhase()
{
    // With no phase chosen, the button does nothing and shows no message.
    const QString phase = ui->txt_phase->text().trimmed();
    if (phase.isEmpty())
        return;
    if (!requireText(ui->txt_ph_pd, kBoxEmpty, kAppTitle))
        return;
    const double personDays = leadingNumber(ui->txt_ph_pd->text());
    if (personDays < 0) {
        Messages::info(kNegative, kAppTitle);
        ui->txt_ph_pd->setFocus();
        return;
    }
    // The figure is the number the box's text starts with; never past its five characters.
    if (!(personDays <= largestOfLength(5))) {
        Messages::info(QStringLiteral("Effort in Person Days must be a number from 0 to 99999"), kAppTitle);
        ui->txt_ph_pd->setFocus();
        return;
    }
    // phaseOf gives a negative result for a name that is no phase. No effort then changes, but the
    // save, the replan and the clearing of the boxes still run.
    const int p = phaseOf(phase);
    // This copy lets a failed save put the efforts back.
    const PhaseEfforts before = m_efforts;
    if (p >= 0)
        m_efforts[p] = personDays;
    // With no project the new effort is not saved, but the plan is still computed.
    if (!m_projectId.isEmpty() && !saveEfforts()) {
        // The window keeps showing what is stored.
        m_efforts = before;
        return;
    }
    computePlan();
    ui->txt_phase->clear();
    ui->txt_ph_pd->clear();
}

void Schedule::reSchedule()
{
    // Cancelling keeps the current efforts and plan.
    if (Messages::ask(kReScheduleWarning, kAppTitle, MsgButtons::OkCancel, MsgIcon::Warning) != MsgAnswer::Ok)
        return;
    applyDefaultSplit();
}

void Schedule::saveSchedule()
{
    if (m_projectId.isEmpty())
        return;
    // Both counts must be whole numbers no larger than largestOfLength(4).
    if (!checkFigures({{ui->txt_analysts, QStringLiteral("Analysts"), NumberKind::Whole, largestOfLength(4)},
                       {ui->txt_pgmrs, QStringLiteral("Programmers"), NumberKind::Whole, largestOfLength(4)}},
                      kAppTitle))
        return;
    // What is saved is what the window shows: the plan of these counts and date.
    computePlan();
    // The total is read back from the box that computePlan just filled, and any decimals are
    // dropped.
    ScheduleFigures figures;
    figures.start = ui->dt_prj_stdt->date();
    figures.efforts = m_efforts;
    figures.analysts = leadingNumber(ui->txt_analysts->text());
    figures.programmers = leadingNumber(ui->txt_pgmrs->text());
    figures.total = static_cast<long long>(leadingNumber(ui->txt_tot_sch_pd->text()));
    succeeded(orvane::saveSchedule(mainConnection().cn(), m_projectId, figures));
}

void Schedule::showDetailedSchedule(int tab)
{
    // The project name goes into the box that the export file name is taken from.
    if (tab == 1)
        ui->txt_prjname->setText(ui->cmb_proj_name->currentText());
    // The detail is cleared first, so any early return leaves export refusing on its task-count
    // check.
    m_detail.clear();
    ui->lvw_det_sch->clear();
    if (m_projectId.isEmpty())
        return;
    const DbResult<QList<ScheduleTask>> tasks = readScheduleTasks(mainConnection().cn());
    if (!succeeded(tasks))
        return;
    // The stored task list must hold exactly kScheduleTasks tasks; otherwise nothing is built.
    if (tasks->size() != kScheduleTasks) {
        Messages::info(wrongTaskCount(tasks->size()), kAppTitle);
        return;
    }
    const DbResult<QList<QDate>> holidays = readHolidays(mainConnection().cn());
    if (!succeeded(holidays))
        return;
    // The counts are passed as the boxes' texts, and the phases come from the last computePlan.
    m_detail = buildDetailedSchedule(*tasks, m_plan, ui->txt_analysts->text(), ui->txt_pgmrs->text(),
                                     HolidayCalendar(*holidays));
    QList<QTreeWidgetItem *> items;
    for (const DetailedTask &task : m_detail)
        items.append(new QTreeWidgetItem({QString::number(items.size() + 1), task.activity,
                                          QString::number(task.duration), shortDateText(task.start),
                                          shortDateText(task.end), task.predecessor, task.resources}));
    ui->lvw_det_sch->addTopLevelItems(items);
    sizeColumns(ui->lvw_det_sch);
}

void Schedule::fillDrives()
{
    // The blocker stops changeDrive from running on each added entry; showExportChoice calls it
    // once afterwards.
    const QSignalBlocker block(ui->Drive1);
    ui->Drive1->clear();
    const QString home = QDir::homePath();
    const QString homeVolume = QStorageInfo(home).rootPath();
    int chosen = -1;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (!isUserVolume(volume))
            continue;
        const QString root = volume.rootPath();
        // Root "/media/x" with the display name "USB" shows as "/media/x  (USB)"; the entry's data
        // is the root alone.
        const QString label = volume.displayName() == root ? root : root + QStringLiteral("  (")
                                                                        + volume.displayName() + u')';
        ui->Drive1->addItem(label, root);
        if (root == homeVolume)
            chosen = ui->Drive1->count() - 1;
    }
    // The volume holding the home folder is preferred, then the first volume, then none.
    ui->Drive1->setCurrentIndex(chosen >= 0 ? chosen : (ui->Drive1->count() > 0 ? 0 : -1));
}

void Schedule::showExportChoice()
{
    // Volumes are listed only the first time export is shown; later calls reuse that list.
    if (ui->Drive1->count() == 0) {
        fillDrives();
        changeDrive();
        // Start in the user's own folder when it lies on the chosen volume.
        const QString home = QDir::homePath();
        // This is a prefix test, so with the root "/" every home folder matches.
        if (home.startsWith(ui->Drive1->currentData().toString()))
            ui->Dir1->setCurrentIndex(m_folders->index(home));
    }
    ui->Drive1->show();
    ui->Dir1->show();
    ui->cmd_exp_go->show();
    ui->cmd_exp_sch->hide();
}

void Schedule::hideExportChoice()
{
    ui->Drive1->hide();
    ui->Dir1->hide();
    ui->cmd_exp_go->hide();
    ui->cmd_exp_sch->show();
}

void Schedule::changeDrive()
{
    const QString root = ui->Drive1->currentData().toString();
    const QStorageInfo volume(root);
    if (root.isEmpty() || !volume.isValid() || !volume.isReady() || !QDir(root).exists()) {
        Messages::info(QStringLiteral("Wrong Drive Selected"), kAppTitle);
        // A combo with no current entry is set to its first one, with no second call here.
        if (ui->Drive1->currentIndex() < 0 && ui->Drive1->count() > 0) {
            const QSignalBlocker block(ui->Drive1);
            ui->Drive1->setCurrentIndex(0);
        }
        ui->cmd_exp_go->setEnabled(false);
        return;
    }
    // The folder tree is rooted at the volume, and m_folder is reset to the root, so exporting
    // without picking a folder writes to the volume's root.
    const QModelIndex top = m_folders->setRootPath(root);
    ui->Dir1->setRootIndex(top);
    m_folder = root;
    ui->cmd_exp_go->setEnabled(true);
}

void Schedule::exportSchedule()
{
    const QString folder = m_folder.trimmed();
    // The trimmed path must name an existing directory.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        Messages::info(QStringLiteral("Invalid Drive Selected"), kAppTitle);
        return;
    }
    // m_detail holds a full schedule only when the detail tab has been built since the last clear.
    if (m_detail.size() != kScheduleTasks) {
        Messages::info(wrongTaskCount(m_detail.size()), kAppTitle);
        return;
    }
    QList<QStringList> headRows;
    QString error;
    // The template file in the program folder gives the head rows; on failure, error holds the
    // message shown.
    if (!readExportTemplate(ProgramFolder::file(kExportTemplate), &headRows, &error)) {
        Messages::failure(error);
        return;
    }
    // The file name is the project name from the detail tab, passed through safeFileName, with
    // ".xlsx" added.
    const QString target = QDir(folder).filePath(safeFileName(ui->txt_prjname->text().trimmed())
                                                 + QStringLiteral(".xlsx"));
    if (!writeScheduleWorkbook(target, headRows, m_detail, &error)) {
        Messages::failure(error);
        return;
    }
    Messages::info(QStringLiteral("Excel file is created at - ") + QDir::toNativeSeparators(target), kAppTitle);
    // The export controls are hidden only after a successful write; after a failure they stay
    // shown for another try.
    hideExportChoice();
}

} // namespace orvane

/*
 * The task-based estimate window of the current project. On load it reads the project's leaders
 * and figures, decides whether the user may write, and fills the phases, modules and phase
 * summary. Saving a task averages its three figures. It then writes the task row, the report row
 * and the project's totals in one transaction and reloads the summary, which also sets the cached
 * total. The second tab lists every stored task, and a double-click loads one back into the entry
 * tab. The per-days figure turns the total into equivalent function points, which are saved when
 * the box loses focus or through Save Project.
 */
#include "estimation/taskbased/frm_task_based_estimation.h"
#include "ui_frm_task_based_estimation.h"

#include "core/conventions.h"
#include "app/framework/messages.h"
#include "core/session.h"
#include "app/shared/keyfilters.h"
#include "app/shared/timeconnectionclass.h"
#include "data/transaction.h"
#include "estimation/core/estimateframe.h"
#include "estimation/core/windowsupport.h"
#include "estimation/taskbased/taskestimate.h"
#include "estimation/taskbased/taskbased_store.h"
#include "app/shared/windowhelpers.h"

#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QShortcut>
#include <QTimer>

namespace orvane {

using namespace taskbased;

namespace {
// The largest module name the key filter lets grow; see eventFilter.
constexpr int kModuleLimit = 50;

// Keys that type a character; navigation keys still work in the lists.
bool typesCharacter(QEvent *event)
{
    const QString text = static_cast<QKeyEvent *>(event)->text();
    // Tab, Return, newline and Escape count as non-typing, so they can still move focus, trigger
    // Save or close.
    return !text.isEmpty() && text != u'\t' && text != u'\r' && text != u'\n' && text != u'\x1b';
}

void fitColumns(QTreeWidget *list)
{
    for (int c = 0; c < list->columnCount(); ++c)
        list->resizeColumnToContents(c);
}

} // namespace

Frm_Task_Based_Estimation::Frm_Task_Based_Estimation(QWidget *parent)
    : DatabaseWindow(parent), ui(std::make_unique<Ui::Frm_Task_Based_Estimation>())
{
    ui->setupUi(this);
    // The module filter sits on the combo's line edit, because the typing happens there and not on
    // the combo itself.
    ui->cmb_phase->installEventFilter(this);
    ui->cmb_task_name->installEventFilter(this);
    ui->cmb_module->lineEdit()->installEventFilter(this);
    // The number boxes get decimal-only keys plus this window's filter, which selects all on focus
    // and handles leaving the per-days box.
    for (QLineEdit *box : {ui->txt_optimistic, ui->txt_mostlikely, ui->txt_pessimistic, ui->TxtPdFp}) {
        box->installEventFilter(this);
        installDecimalKeys(box);
    }

    // Any change of phase reloads the task list for that phase.
    connect(ui->cmb_phase, &QComboBox::currentIndexChanged, this, &Frm_Task_Based_Estimation::fillTasks);
    connect(ui->cmd_task_save, &QPushButton::clicked, this, &Frm_Task_Based_Estimation::saveTask);
    connect(ui->cmd_delete, &QPushButton::clicked, this, &Frm_Task_Based_Estimation::deleteTask);
    connect(ui->cmd_svprj, &QPushButton::clicked, this, &Frm_Task_Based_Estimation::saveProject);
    connect(ui->cmd_rep, &QPushButton::clicked, this, [this] { printEstimateReport(ui->cmd_rep, technique::TaskBased, Project_Id); });
    connect(ui->Cmd_Cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->Lvw_taskbased, &QTreeWidget::itemDoubleClicked, this,
            &Frm_Task_Based_Estimation::editListedTask);
    // Save is the default button of the entry tab: Enter saves the entry.
    for (const QKeySequence key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto *shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] {
            if (ui->TaskTab->currentIndex() == 0 && ui->cmd_task_save->isEnabled())
                ui->cmd_task_save->click();
        });
    }
    // Opening the list tab always reloads the list from the database. Returning to the entry tab
    // makes Save the default button again.
    connect(ui->TaskTab, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 1)
            fillTaskList();
        else
            ui->cmd_task_save->setDefault(true);
    });
}

Frm_Task_Based_Estimation::~Frm_Task_Based_Estimation() = default;

void Frm_Task_Based_Estimation::load()
{
    if (!mainConnection().isOpen())
        mainConnection().Conopen();
    const CurrentProject &current = currentProject();
    // The project is copied once, on load. A later change of the current project reaches this
    // window only when it loads again.
    nameproject1 = current.current_project_name;
    Project_Id = current.current_project_id;

    ProjectLeaders leaders;
    QVariant perDaysFp;
    QVariant equiFp;
    const DbResult<std::optional<ProjectInfo>> info = projectInfo(mainConnection().cn(), Project_Id);
    // If the read fails or the project is missing, the leaders stay empty and both figures stay
    // null, so the defaults below apply.
    if (succeeded(info) && info->has_value()) {
        const ProjectInfo &p = **info;
        leaders = {p.incharge, p.pm, p.gl};
        perDaysFp = p.perDaysFp;
        equiFp = p.equivalentFp;
    }
    // The window's own test, stricter than the rule of every technique
    // window: only this project's person in charge or an administrator writes.
    m_canWrite = isAdministratorOrInCharge(leaders);
    // Without write permission both save buttons are disabled and the per-days box is read-only.
    ui->cmd_task_save->setEnabled(m_canWrite);
    ui->cmd_svprj->setEnabled(m_canWrite);
    ui->TxtPdFp->setReadOnly(!m_canWrite);

    ui->TaskTab->setCurrentIndex(0);
    ui->txt_prjname->setText(nameproject1);
    mainConnection().Phasenames(ui->cmb_phase, QString());
    // When the index actually changes, selecting the first phase fills the tasks through the
    // index-change connection.
    if (ui->cmb_phase->count() > 0)
        ui->cmb_phase->setCurrentIndex(0);
    // Leaving the task list relabels Save as Update, so each load resets the caption.
    ui->cmd_task_save->setText(QStringLiteral("Save"));
    fillModules();
    // A stored null shows the default of 0.66 person-days per function point, and a null
    // equivalent shows 0.
    ui->TxtPdFp->setText(perDaysFp.isNull() ? QStringLiteral("0.66") : numberText(perDaysFp.toDouble()));
    ui->TxtEqFps->setText(equiFp.isNull() ? QStringLiteral("0") : numberText(equiFp.toDouble()));
    loadSummary();
}

void Frm_Task_Based_Estimation::unload() { mainConnection().close(); }

bool Frm_Task_Based_Estimation::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange) {
        if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
            connect(sub, &QMdiSubWindow::windowStateChanged, this,
                    [this](Qt::WindowStates before, Qt::WindowStates now) {
                        // Unlike the load-dependent copy window, this check has no isLoaded test.
                        // Every move from inactive to active resets the entry.
                        if ((now & Qt::WindowActive) && !(before & Qt::WindowActive))
                            activated();
                    });
    } else if (event->type() == QEvent::WindowActivate && isWindow()) {
        activated();
    }
    return ChildWindow::event(event);
}

void Frm_Task_Based_Estimation::activated()
{
    ui->TaskTab->setCurrentIndex(0);
    // Each activation resets the three figures to 0 and shows the entry tab.
    for (QLineEdit *box : {ui->txt_optimistic, ui->txt_mostlikely, ui->txt_pessimistic})
        box->setText(QStringLiteral("0"));
}

bool Frm_Task_Based_Estimation::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Typing is blocked in these lists until canpress is set. Navigation keys still pass because
    // they type no character.
    if ((watched == ui->cmb_phase || watched == ui->cmb_task_name) && type == QEvent::KeyPress
        && !canpress && typesCharacter(event))
        return true; // phase and task come from their lists only
    if (watched == ui->cmb_task_name && type == QEvent::FocusIn && isUserFocusChange(event))
        fillTasks();
    // Leaving the task list clears canpress and relabels Save as Update. The same saveTask runs
    // either way, updating a stored row or inserting a new one.
    if (watched == ui->cmb_task_name && type == QEvent::FocusOut && isUserFocusChange(event)) {
        canpress = false;
        ui->cmd_task_save->setText(QStringLiteral("U&pdate"));
    }
    if (watched == ui->cmb_module->lineEdit() && type == QEvent::KeyPress && typesCharacter(event)) {
        QLineEdit *edit = ui->cmb_module->lineEdit();
        // The check reads the text before the key lands. A 50-character name therefore still takes
        // a 51st character, and the next typed key shows the message and trims it back to 50.
        if (edit->text().trimmed().size() > kModuleLimit) {
            Messages::info(QStringLiteral("max 50 characters only!"), kAppTitle, MsgIcon::None);
            edit->setText(edit->text().left(kModuleLimit));
            edit->setCursorPosition(0);
            return true;
        }
    }
    if (type == QEvent::FocusIn
        && (watched == ui->txt_optimistic || watched == ui->txt_mostlikely || watched == ui->txt_pessimistic))
        QTimer::singleShot(0, static_cast<QLineEdit *>(watched), &QLineEdit::selectAll);
    // Leaving the per-days box recomputes the equivalent points and, with write permission, stores
    // them.
    if (watched == ui->TxtPdFp && type == QEvent::FocusOut && isUserFocusChange(event))
        perDaysLeft();
    return ChildWindow::eventFilter(watched, event);
}

void Frm_Task_Based_Estimation::fillTasks()
{
    // Tasks of the phase name under every project type, sorted.
    const DbResult<QStringList> found = phaseTasks(mainConnection().cn(), ui->cmb_phase->currentText());
    if (!succeeded(found))
        return;
    const QStringList &tasks = *found;
    ui->cmb_task_name->clear();
    ui->cmb_task_name->addItems(tasks);
    // An empty phase leaves no task selected.
    ui->cmb_task_name->setCurrentIndex(tasks.isEmpty() ? -1 : 0);
}

void Frm_Task_Based_Estimation::fillModules()
{
    // These are only the modules already used in this project's task rows, so a new module appears
    // after its first save.
    const DbResult<QStringList> names = modules(mainConnection().cn(), Project_Id);
    if (!succeeded(names))
        return;
    ui->cmb_module->clear();
    ui->cmb_module->addItems(*names);
    if (ui->cmb_module->count() > 0)
        ui->cmb_module->setCurrentIndex(0);
}

bool Frm_Task_Based_Estimation::loadSummary()
{
    const DbResult<QList<TaskRow>> rows = taskRows(mainConnection().cn(), Project_Id);
    // On failure the previous total and summary list stay as they were.
    if (!succeeded(rows))
        return false;
    const PhaseSummary summary = summarise(*rows);
    // The total is kept as a float. totalEffort reads it back through the same text shown in
    // txt_totpd, so the stored figures match the display.
    m_total = summary.total;
    ui->txt_totpd->setText(singleText(m_total));
    ui->lvw_tsk_summary->clear();
    int number = 0;
    // Phase rows are numbered from 1 in the order summarise returns them.
    for (const PhaseEntry &entry : summary.phases)
        new QTreeWidgetItem(ui->lvw_tsk_summary, {QString::number(++number), entry.phase,
                                                  QString::number(entry.tasks), numberText(entry.sum)});
    fitColumns(ui->lvw_tsk_summary);
    return true;
}

// The total as shown (single precision, seven significant digits).
double Frm_Task_Based_Estimation::totalEffort() const { return leadingNumber(singleText(m_total)); }

double Frm_Task_Based_Estimation::perDays() const
{
    // The box's leading number passes through perDaysForDivision before it is used as a divisor.
    return perDaysForDivision(leadingNumber(ui->TxtPdFp->text()));
}

bool Frm_Task_Based_Estimation::fqvzv_Summ_Disp()
{
    const QSqlDatabase db = mainConnection().cn();
    const DbResult<QList<TaskRow>> rows = taskRows(db, Project_Id);
    // The report row is rebuilt from the stored task rows, so the caller must write the task
    // first. If the read fails, the save is skipped.
    return succeeded(rows) && succeeded(saveReportRow(db, Project_Id, reportSums(*rows)));
}

void Frm_Task_Based_Estimation::saveTask()
{
    // Delete is disabled on every save attempt, even without write permission, until a listed row
    // is opened again.
    ui->cmd_delete->setEnabled(false);
    if (!m_canWrite)
        return;
    const QString module = ui->cmb_module->currentText();
    const QString task = ui->cmb_task_name->currentText();
    const QString phase = ui->cmb_phase->currentText();
    const EntryProblem problem = checkEntry(module, task, phase, ui->txt_optimistic->text(),
                                            ui->txt_mostlikely->text(), ui->txt_pessimistic->text());
    if (!problem.ok()) {
        // Only the first problem is shown. Focus then moves to the child widget whose object name
        // checkEntry returned, if one exists.
        Messages::info(problem.message, problem.caption.isEmpty() ? kAppTitle : problem.caption);
        if (auto *control = findChild<QWidget *>(problem.control))
            control->setFocus();
        return;
    }
    // Each figure must be a number with at most one decimal and no larger than kLargestFigure.
    if (!checkFigures({{ui->txt_optimistic, QStringLiteral("Optimistic PD"), NumberKind::OnePoint, kLargestFigure},
                       {ui->txt_mostlikely, QStringLiteral("Most Likely PD"), NumberKind::OnePoint, kLargestFigure},
                       {ui->txt_pessimistic, QStringLiteral("Pessimistic PD"), NumberKind::OnePoint, kLargestFigure}},
                      kAppTitle))
        return;
    const double optimistic = leadingNumber(ui->txt_optimistic->text());
    const double mostLikely = leadingNumber(ui->txt_mostlikely->text());
    const double pessimistic = leadingNumber(ui->txt_pessimistic->text());
    const double average = threePointAverage(optimistic, mostLikely, pessimistic);

    // The task row, the report row and the project's totals change together.
    const QSqlDatabase db = mainConnection().cn();
    // The steps run in order and the first failure stops the chain. The task row is written before
    // the report row is rebuilt, and loadSummary refreshes m_total before totalEffort feeds the
    // project's figures. The commit is reached only when every step has succeeded.
    auto write = [&]() -> bool {
        Transaction transaction(db, QStringLiteral("save the task"));
        return succeeded(transaction.status())
               && succeeded(taskbased::saveTask(db, Project_Id,
                                                {module.toUpper(), phase, task, optimistic, mostLikely, pessimistic,
                                                 average}))
               && fqvzv_Summ_Disp() && loadSummary()
               && succeeded(saveProjectFigures(db, Project_Id, totalEffort(), perDays(),
                                               equivalentFp(totalEffort(), false, perDays())))
               && succeeded(transaction.commit());
    };
    // After a failure the summary is reloaded, so the displayed total follows what is stored.
    if (!write()) {
        loadSummary();
        return;
    }

    for (QLineEdit *box : {ui->txt_optimistic, ui->txt_mostlikely, ui->txt_pessimistic})
        box->setText(QStringLiteral("0"));
    // Keeps a task selected if the list lost its selection.
    if (ui->cmb_task_name->count() > 0 && ui->cmb_task_name->currentIndex() < 0)
        ui->cmb_task_name->setCurrentIndex(0);
    // The modules are refreshed so that a newly used module joins the list.
    fillModules();
    ui->TxtEqFps->setText(numberText(equivalentFp(totalEffort(), false, perDays())));
}

void Frm_Task_Based_Estimation::deleteTask()
{
    if (!m_canWrite)
        return;
    const QString module = ui->cmb_module->currentText();
    const QString phase = ui->cmb_phase->currentText();
    const QString task = ui->cmb_task_name->currentText();
    const QString question = QStringLiteral("Delete :") + module + QStringLiteral(" - ") + QStringLiteral(" - ")
                             + phase + QStringLiteral(" - ") + task + u'?';
    if (Messages::ask(question, kAppTitle, MsgButtons::YesNo, MsgIcon::None) != MsgAnswer::Yes)
        return;
    // Only the task row is removed here. The report row and the project's estimate are rewritten
    // on the next successful save.
    succeeded(taskbased::deleteTask(mainConnection().cn(), Project_Id, module, phase, task));
    loadSummary();
    ui->cmd_delete->setEnabled(false);
    for (QLineEdit *box : {ui->txt_optimistic, ui->txt_mostlikely, ui->txt_pessimistic})
        box->clear();
}

void Frm_Task_Based_Estimation::perDaysLeft()
{
    // A per-days value of 0 or below is replaced by 0.66 before it is used.
    if (leadingNumber(ui->TxtPdFp->text()) <= 0.0)
        ui->TxtPdFp->setText(QStringLiteral("0.66"));
    const double equi = equivalentFp(totalEffort(), false, perDays());
    ui->TxtEqFps->setText(numberText(equi));
    if (!m_canWrite)
        return;
    // With no estimate given, only the equivalent points and the per-days columns change. The
    // stored estimate stays as it is.
    succeeded(saveProjectFigures(mainConnection().cn(), Project_Id, std::nullopt, perDays(), equi));
}

void Frm_Task_Based_Estimation::saveProject()
{
    if (!m_canWrite)
        return;
    if (!checkFigures({{ui->TxtPdFp, QStringLiteral("Person Days per Function Point"), NumberKind::OnePoint, kLargestFigure}},
                      kAppTitle))
        return;
    // Saves the total, per-days and equivalent points as they are currently displayed. The report
    // button is enabled only after this succeeds.
    if (!succeeded(saveProjectFigures(mainConnection().cn(), Project_Id, leadingNumber(ui->txt_totpd->text()), perDays(),
                                      leadingNumber(ui->TxtEqFps->text()))))
        return;
    ui->cmd_rep->setEnabled(true);
}

void Frm_Task_Based_Estimation::fillTaskList()
{
    // The list is cleared first, so a failed read leaves it empty.
    ui->Lvw_taskbased->clear();
    const DbResult<QList<Task>> rows = tasks(mainConnection().cn(), Project_Id);
    if (!succeeded(rows))
        return;
    int number = 0;
    // The column order is number, module, name, phase, the three figures and the average.
    // editListedTask reads columns 1 to 6 by these positions.
    for (const Task &t : *rows)
        new QTreeWidgetItem(ui->Lvw_taskbased,
                            {QString::number(++number), t.module, t.name, t.phase, numberText(t.optimistic),
                             numberText(t.mostLikely), numberText(t.pessimistic), numberText(t.average)});
    fitColumns(ui->Lvw_taskbased);
}

void Frm_Task_Based_Estimation::editListedTask()
{
    QTreeWidgetItem *item = ui->Lvw_taskbased->currentItem();
    if (!item)
        return;
    // Delete is enabled only for a user who may write.
    ui->cmd_delete->setEnabled(m_canWrite);
    ui->cmb_module->setEditText(item->text(1));
    // The lists take the listed row's phase and task even when the master
    // data no longer holds them.
    auto pick = [](QComboBox *combo, const QString &text) {
        int index = combo->findText(text);
        // A text missing from the list is appended and then selected.
        if (index < 0) {
            combo->addItem(text);
            index = combo->count() - 1;
        }
        combo->setCurrentIndex(index);
    };
    // The phase is set first, because changing it refills the task list through fillTasks. Setting
    // the task afterwards keeps the fill from replacing it.
    pick(ui->cmb_phase, item->text(3));
    pick(ui->cmb_task_name, item->text(2));
    ui->txt_optimistic->setText(item->text(4));
    ui->txt_mostlikely->setText(item->text(5));
    ui->txt_pessimistic->setText(item->text(6));
    // Returns to the entry tab so the loaded row can be edited and saved.
    ui->TaskTab->setCurrentIndex(0);
}

void registerTaskBasedWindow()
{
    // Registers the window's factory together with the object names of its save, save-project and
    // delete buttons.
    registerTechniqueWindow(technique::TaskBased,
                            {[] { return new Frm_Task_Based_Estimation; },
                             {QStringLiteral("cmd_task_save"), QStringLiteral("cmd_svprj"),
                              QStringLiteral("cmd_delete")}});
}

} // namespace orvane

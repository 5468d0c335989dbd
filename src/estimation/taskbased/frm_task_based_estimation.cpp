#include "estimation/taskbased/frm_task_based_estimation.h"
#include "ui_frm_task_based_estimation.h"

#include "app/core/conventions.h"
#include "app/framework/messages.h"
#include "app/core/session.h"
#include "app/shared/keyfilters.h"
#include "app/shared/timeconnectionclass.h"
#include "data/transaction.h"
#include "estimation/core/estimateframe.h"
#include "estimation/core/windowsupport.h"
#include "estimation/taskbased/taskestimate.h"

#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QShortcut>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

namespace orvane {

using namespace taskbased;

namespace {
constexpr int kModuleLimit = 50;

// Keys that type a character; navigation keys still work in the lists.
bool typesCharacter(QEvent *event)
{
    const QString text = static_cast<QKeyEvent *>(event)->text();
    return !text.isEmpty() && text != u'\t' && text != u'\r' && text != u'\n' && text != u'\x1b';
}

void fitColumns(QTreeWidget *list)
{
    for (int c = 0; c < list->columnCount(); ++c)
        list->resizeColumnToContents(c);
}

QList<TaskRow> taskRows(const QSqlDatabase &db, const QString &projectId, QString *error)
{
    QList<TaskRow> rows;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("select fqv_zv_phase_name, fqv_zv_average from tqvzv_task_values "
                             "where fqv_zv_project_id = ? order by rowid"));
    q.addBindValue(projectId);
    if (!q.exec()) {
        *error = q.lastError().text();
        return rows;
    }
    while (q.next())
        rows.append({q.value(0).toString(), q.value(1).toDouble()});
    return rows;
}
} // namespace

Frm_Task_Based_Estimation::Frm_Task_Based_Estimation(QWidget *parent)
    : ChildWindow(parent), ui(std::make_unique<Ui::Frm_Task_Based_Estimation>()),
      m_connection(std::make_unique<Timeconnectionclass>())
{
    ui->setupUi(this);
    ui->cmb_phase->installEventFilter(this);
    ui->cmb_task_name->installEventFilter(this);
    ui->cmb_module->lineEdit()->installEventFilter(this);
    for (QLineEdit *box : {ui->txt_optimistic, ui->txt_mostlikely, ui->txt_pessimistic, ui->TxtPdFp}) {
        box->installEventFilter(this);
        installDecimalKeys(box);
    }

    connect(ui->cmb_phase, &QComboBox::currentIndexChanged, this, &Frm_Task_Based_Estimation::fillTasks);
    connect(ui->cmd_task_save, &QPushButton::clicked, this, &Frm_Task_Based_Estimation::saveTask);
    connect(ui->cmd_delete, &QPushButton::clicked, this, &Frm_Task_Based_Estimation::deleteTask);
    connect(ui->cmd_svprj, &QPushButton::clicked, this, &Frm_Task_Based_Estimation::saveProject);
    connect(ui->cmd_rep, &QPushButton::clicked, this, [this] { printEstimateReport(ui->cmd_rep); });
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
    connect(ui->TaskTab, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 1)
            fillTaskList();
        else
            ui->cmd_task_save->setDefault(true);
    });
}

Frm_Task_Based_Estimation::~Frm_Task_Based_Estimation() = default;

bool Frm_Task_Based_Estimation::failed(const QString &error)
{
    Messages::failure(error);
    return false;
}

void Frm_Task_Based_Estimation::load()
{
    if (!m_connection->isOpen())
        m_connection->Conopen();
    const CurrentProject &current = currentProject();
    nameproject1 = current.current_project_name;
    Project_Id = current.current_project_id;

    ProjectLeaders leaders;
    QVariant perDaysFp;
    QVariant equiFp;
    QSqlQuery q(m_connection->cn());
    q.prepare(QStringLiteral("select fqv_zv_project_incharge, fqv_hv_pm, fqv_hv_gl, fqv_zv_perdays_fp, "
                             "fqv_zv_equi_fp from project where fqv_zv_project_id = ?"));
    q.addBindValue(Project_Id);
    if (runQuery(q) && q.next()) {
        leaders = {q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
        perDaysFp = q.value(3);
        equiFp = q.value(4);
    }
    // The rule of every technique window: without it no control writes.
    m_canWrite = hasEditRights(technique::TaskBased, leaders);
    ui->cmd_task_save->setEnabled(m_canWrite);
    ui->cmd_svprj->setEnabled(m_canWrite);
    ui->TxtPdFp->setReadOnly(!m_canWrite);

    ui->TaskTab->setCurrentIndex(0);
    ui->txt_prjname->setText(nameproject1);
    m_connection->Phasenames(ui->cmb_phase, QString());
    if (ui->cmb_phase->count() > 0)
        ui->cmb_phase->setCurrentIndex(0);
    ui->cmd_task_save->setText(QStringLiteral("Save"));
    fillModules();
    ui->TxtPdFp->setText(perDaysFp.isNull() ? QStringLiteral("0.66") : numberText(perDaysFp.toDouble()));
    ui->TxtEqFps->setText(equiFp.isNull() ? QStringLiteral("0") : numberText(equiFp.toDouble()));
    loadSummary();
}

void Frm_Task_Based_Estimation::unload() { m_connection->close(); }

bool Frm_Task_Based_Estimation::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange) {
        if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
            connect(sub, &QMdiSubWindow::windowStateChanged, this,
                    [this](Qt::WindowStates before, Qt::WindowStates now) {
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
    for (QLineEdit *box : {ui->txt_optimistic, ui->txt_mostlikely, ui->txt_pessimistic})
        box->setText(QStringLiteral("0"));
}

bool Frm_Task_Based_Estimation::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((watched == ui->cmb_phase || watched == ui->cmb_task_name) && type == QEvent::KeyPress
        && !canpress && typesCharacter(event))
        return true; // phase and task come from their lists only
    if (watched == ui->cmb_task_name && type == QEvent::FocusIn && isUserFocusChange(event))
        fillTasks();
    if (watched == ui->cmb_task_name && type == QEvent::FocusOut && isUserFocusChange(event)) {
        canpress = false;
        ui->cmd_task_save->setText(QStringLiteral("U&pdate"));
    }
    if (watched == ui->cmb_module->lineEdit() && type == QEvent::KeyPress && typesCharacter(event)) {
        QLineEdit *edit = ui->cmb_module->lineEdit();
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
    if (watched == ui->TxtPdFp && type == QEvent::FocusOut && isUserFocusChange(event))
        perDaysLeft();
    return ChildWindow::eventFilter(watched, event);
}

void Frm_Task_Based_Estimation::fillTasks()
{
    // Tasks of the phase name under every project type, sorted.
    QSqlQuery q(m_connection->cn());
    q.prepare(QStringLiteral("select fqv_zv_task from tqvzv_task_master where fqv_zv_phase = ? "
                             "and fqv_zv_task is not null order by fqv_zv_task"));
    q.addBindValue(ui->cmb_phase->currentText());
    if (!runQuery(q))
        return;
    QStringList tasks;
    while (q.next())
        tasks.append(q.value(0).toString());
    ui->cmb_task_name->clear();
    ui->cmb_task_name->addItems(tasks);
    ui->cmb_task_name->setCurrentIndex(tasks.isEmpty() ? -1 : 0);
}

void Frm_Task_Based_Estimation::fillModules()
{
    QSqlQuery q(m_connection->cn());
    q.prepare(QStringLiteral("select distinct fqv_zv_task_module from tqvzv_task_values "
                             "where fqv_zv_project_id = ? and fqv_zv_task_module is not null "
                             "order by fqv_zv_task_module"));
    q.addBindValue(Project_Id);
    if (!runQuery(q))
        return;
    ui->cmb_module->clear();
    while (q.next())
        ui->cmb_module->addItem(q.value(0).toString());
    if (ui->cmb_module->count() > 0)
        ui->cmb_module->setCurrentIndex(0);
}

bool Frm_Task_Based_Estimation::loadSummary()
{
    QString error;
    const PhaseSummary summary = summarise(taskRows(m_connection->cn(), Project_Id, &error));
    if (!error.isEmpty())
        return failed(error);
    m_total = summary.total;
    ui->txt_totpd->setText(singleText(m_total));
    ui->lvw_tsk_summary->clear();
    int number = 0;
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
    return perDaysForDivision(leadingNumber(ui->TxtPdFp->text()));
}

bool Frm_Task_Based_Estimation::fqvzv_Summ_Disp()
{
    QSqlDatabase db = m_connection->cn();
    QString error;
    const QList<double> sums = reportSums(taskRows(db, Project_Id, &error));
    if (!error.isEmpty())
        return failed(error);
    QSqlQuery find(db);
    find.prepare(QStringLiteral("select rowid from Report_TaskEstimator where Project_Id = ? "
                                "order by rowid limit 1"));
    find.addBindValue(Project_Id);
    if (!runQuery(find))
        return false;
    const bool exists = find.next();
    const QVariant rowid = exists ? find.value(0) : QVariant();

    QStringList columns;
    for (const ReportColumn &c : reportColumns())
        columns.append(c.column);
    QSqlQuery write(db);
    if (exists)
        write.prepare(QStringLiteral("update Report_TaskEstimator set Project_Id = ?, ")
                      + columns.join(QStringLiteral(" = ?, ")) + QStringLiteral(" = ? where rowid = ?"));
    else
        write.prepare(QStringLiteral("insert into Report_TaskEstimator (Project_Id, ")
                      + columns.join(QStringLiteral(", ")) + QStringLiteral(") values (?")
                      + QStringLiteral(", ?").repeated(columns.size()) + QStringLiteral(")"));
    write.addBindValue(Project_Id);
    for (double sum : sums)
        write.addBindValue(sum);
    if (exists)
        write.addBindValue(rowid);
    if (!runQuery(write))
        return false;
    return true;
}

void Frm_Task_Based_Estimation::saveTask()
{
    ui->cmd_delete->setEnabled(false);
    if (!m_canWrite)
        return;
    const QString module = ui->cmb_module->currentText();
    const QString task = ui->cmb_task_name->currentText();
    const QString phase = ui->cmb_phase->currentText();
    const EntryProblem problem = checkEntry(module, task, phase, ui->txt_optimistic->text(),
                                            ui->txt_mostlikely->text(), ui->txt_pessimistic->text());
    if (!problem.ok()) {
        Messages::info(problem.message, problem.caption.isEmpty() ? kAppTitle : problem.caption);
        if (auto *control = findChild<QWidget *>(problem.control))
            control->setFocus();
        return;
    }
    const double optimistic = leadingNumber(ui->txt_optimistic->text());
    const double mostLikely = leadingNumber(ui->txt_mostlikely->text());
    const double pessimistic = leadingNumber(ui->txt_pessimistic->text());
    const double average = threePointAverage(optimistic, mostLikely, pessimistic);

    // The task row, the report row and the project's totals change together.
    QSqlDatabase db = m_connection->cn();
    Transaction transaction(db);
    if (!transaction.status()) {
        Messages::failure(transaction.status().error().text);
        return;
    }
    auto write = [&]() -> bool {
        // A task is keyed by phase and task; the module moves with the save.
        QSqlQuery update(db);
        update.prepare(QStringLiteral(
            "update tqvzv_task_values set fqv_zv_task_module = ?, fqv_zv_optimistic = ?, "
            "fqv_zv_mostlikely = ?, fqv_zv_pessimistic = ?, fqv_zv_average = ? "
            "where fqv_zv_project_id = ? and fqv_zv_task_name = ? collate binary "
            "and fqv_zv_phase_name = ? collate binary"));
        for (const QVariant &v : {QVariant(module.toUpper()), QVariant(optimistic), QVariant(mostLikely),
                                  QVariant(pessimistic), QVariant(average), QVariant(Project_Id),
                                  QVariant(task), QVariant(phase)})
            update.addBindValue(v);
        if (!runQuery(update))
            return false;
        if (update.numRowsAffected() == 0) {
            QSqlQuery insert(db);
            insert.prepare(QStringLiteral(
                "insert into tqvzv_task_values (fqv_zv_project_id, fqv_zv_task_module, fqv_zv_phase_name, "
                "fqv_zv_task_name, fqv_zv_optimistic, fqv_zv_mostlikely, fqv_zv_pessimistic, fqv_zv_average) "
                "values (?, ?, ?, ?, ?, ?, ?, ?)"));
            for (const QVariant &v : {QVariant(Project_Id), QVariant(module.toUpper()), QVariant(phase),
                                      QVariant(task), QVariant(optimistic), QVariant(mostLikely),
                                      QVariant(pessimistic), QVariant(average)})
                insert.addBindValue(v);
            if (!runQuery(insert))
                return false;
        }
        if (!fqvzv_Summ_Disp() || !loadSummary())
            return false;
        QSqlQuery project(db);
        project.prepare(QStringLiteral("update project set fqv_zv_estime = ?, fqv_zv_perdays_fp = ?, "
                                       "fqv_zv_equi_fp = ? where fqv_zv_project_id = ?"));
        project.addBindValue(totalEffort());
        project.addBindValue(perDays());
        project.addBindValue(equivalentFp(totalEffort(), false, perDays()));
        project.addBindValue(Project_Id);
        if (!runQuery(project))
            return false;
        if (const DbStatus committed = transaction.commit(); !committed)
            return failed(committed.error().text);
        return true;
    };
    if (!write()) {
        transaction.rollback();
        loadSummary();
        return;
    }

    for (QLineEdit *box : {ui->txt_optimistic, ui->txt_mostlikely, ui->txt_pessimistic})
        box->setText(QStringLiteral("0"));
    if (ui->cmb_task_name->count() > 0 && ui->cmb_task_name->currentIndex() < 0)
        ui->cmb_task_name->setCurrentIndex(0);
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
    QSqlQuery q(m_connection->cn());
    q.prepare(QStringLiteral(
        "delete from tqvzv_task_values where rowid = (select rowid from tqvzv_task_values "
        "where fqv_zv_project_id = ? and fqv_zv_task_module = ? and fqv_zv_phase_name = ? "
        "and fqv_zv_task_name = ? order by rowid limit 1)"));
    for (const QString &v : {Project_Id, module, phase, task})
        q.addBindValue(v);
    runQuery(q);
    loadSummary();
    ui->cmd_delete->setEnabled(false);
    for (QLineEdit *box : {ui->txt_optimistic, ui->txt_mostlikely, ui->txt_pessimistic})
        box->clear();
}

void Frm_Task_Based_Estimation::perDaysLeft()
{
    if (leadingNumber(ui->TxtPdFp->text()) <= 0.0)
        ui->TxtPdFp->setText(QStringLiteral("0.66"));
    const double equi = equivalentFp(totalEffort(), false, perDays());
    ui->TxtEqFps->setText(numberText(equi));
    if (!m_canWrite)
        return;
    QSqlQuery q(m_connection->cn());
    q.prepare(QStringLiteral("update project set fqv_zv_equi_fp = ?, fqv_zv_perdays_fp = ? "
                             "where fqv_zv_project_id = ?"));
    q.addBindValue(equi);
    q.addBindValue(perDays());
    q.addBindValue(Project_Id);
    runQuery(q);
}

void Frm_Task_Based_Estimation::saveProject()
{
    if (!m_canWrite)
        return;
    QSqlQuery q(m_connection->cn());
    q.prepare(QStringLiteral("update project set fqv_zv_equi_fp = ?, fqv_zv_perdays_fp = ?, "
                             "fqv_zv_estime = ? where fqv_zv_project_id = ?"));
    q.addBindValue(leadingNumber(ui->TxtEqFps->text()));
    q.addBindValue(perDays());
    q.addBindValue(leadingNumber(ui->txt_totpd->text()));
    q.addBindValue(Project_Id);
    if (!runQuery(q))
        return;
    ui->cmd_rep->setEnabled(true);
}

void Frm_Task_Based_Estimation::fillTaskList()
{
    ui->Lvw_taskbased->clear();
    QSqlQuery q(m_connection->cn());
    q.prepare(QStringLiteral("select fqv_zv_task_module, fqv_zv_task_name, fqv_zv_phase_name, "
                             "fqv_zv_optimistic, fqv_zv_mostlikely, fqv_zv_pessimistic, fqv_zv_average "
                             "from tqvzv_task_values where fqv_zv_project_id = ? order by rowid"));
    q.addBindValue(Project_Id);
    if (!runQuery(q))
        return;
    int number = 0;
    while (q.next())
        new QTreeWidgetItem(ui->Lvw_taskbased,
                            {QString::number(++number), q.value(0).toString(), q.value(1).toString(),
                             q.value(2).toString(), numberText(q.value(3).toDouble()),
                             numberText(q.value(4).toDouble()), numberText(q.value(5).toDouble()),
                             numberText(q.value(6).toDouble())});
    fitColumns(ui->Lvw_taskbased);
}

void Frm_Task_Based_Estimation::editListedTask()
{
    QTreeWidgetItem *item = ui->Lvw_taskbased->currentItem();
    if (!item)
        return;
    ui->cmd_delete->setEnabled(m_canWrite);
    ui->cmb_module->setEditText(item->text(1));
    // The lists take the listed row's phase and task even when the master
    // data no longer holds them.
    auto pick = [](QComboBox *combo, const QString &text) {
        int index = combo->findText(text);
        if (index < 0) {
            combo->addItem(text);
            index = combo->count() - 1;
        }
        combo->setCurrentIndex(index);
    };
    pick(ui->cmb_phase, item->text(3));
    pick(ui->cmb_task_name, item->text(2));
    ui->txt_optimistic->setText(item->text(4));
    ui->txt_mostlikely->setText(item->text(5));
    ui->txt_pessimistic->setText(item->text(6));
    ui->TaskTab->setCurrentIndex(0);
}

void registerTaskBasedWindow()
{
    registerTechniqueWindow(technique::TaskBased,
                            {[] { return new Frm_Task_Based_Estimation; },
                             {QStringLiteral("cmd_task_save"), QStringLiteral("cmd_svprj"),
                              QStringLiteral("cmd_delete")}});
}

} // namespace orvane

/*
 * Qt Test suite that drives the task-based estimation window through its widgets and checks both
 * the figures it shows and the rows it writes to the program database. One TestProgram is built in
 * initTestCase and kept for the whole run. QtTest calls init before every test, which signs in a
 * Project Leader. Most tests open a fresh project with openNewProject, type tasks through
 * enterTask, read lists with rowsOf, query single values with scalar and close the window at the
 * end. The expected task averages all follow (o + 4m + p) / 6, rounded to two places.
 */
#include "app/framework/windows.h"
#include "estimation/core/estimateframe.h"
#include "estimation/taskbased/frm_task_based_estimation.h"
#include "estimatefixture.h"
#include "testsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

using namespace orvane;
using namespace orvane::test;

namespace {
// Selects item in the named combo by its exact text; findText gives -1 when it is absent, and
// qFatal then stops the whole run rather than letting a test go on with the wrong selection.
void pick(QWidget *w, const char *combo, const QString &item)
{
    auto *c = child<QComboBox>(w, combo);
    const int i = c->findText(item);
    if (i < 0)
        qFatal("%s not in %s", qPrintable(item), combo);
    c->setCurrentIndex(i);
}

// Fills the entry tab and clicks Save as a user would. Module is typed as edit text because that
// combo is editable. Phase must be picked before task because picking a phase refills the task
// list.
void enterTask(QWidget *w, const QString &module, const QString &phase, const QString &task,
               const QString &o, const QString &m, const QString &p)
{
    child<QComboBox>(w, "cmb_module")->setEditText(module);
    pick(w, "cmb_phase", phase);
    pick(w, "cmb_task_name", task);
    child<QLineEdit>(w, "txt_optimistic")->setText(o);
    child<QLineEdit>(w, "txt_mostlikely")->setText(m);
    child<QLineEdit>(w, "txt_pessimistic")->setText(p);
    QTest::mouseClick(child<QPushButton>(w, "cmd_task_save"), Qt::LeftButton);
}

// Flattens each top-level row into its cells joined by '|', for example "1|Design|2|5.17". Child
// items are ignored, and an empty list gives an empty QStringList.
QStringList rowsOf(QTreeWidget *list)
{
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c)
            cells.append(list->topLevelItem(i)->text(c));
        rows.append(cells.join(u'|'));
    }
    return rows;
}
} // namespace

// Tests share one database, so project ids must not repeat between tests.
class TestTaskBasedEstimation : public QObject {
    Q_OBJECT
    // One program folder for the whole run: the dispatcher keeps its
    // connection for the life of the program.
    std::unique_ptr<TestProgram> program;
    // Counter behind the TB1, TB2, ... ids; it only grows, so every project opened during the run
    // gets a new id.
    int projects = 0;

    // A new task-based project led by incharge; opened through the dispatcher.
    QWidget *openNewProject(const QString &incharge = QStringLiteral("Asha Rao"), QString *id = nullptr)
    {
        // The pre-increment means the first project is TB1.
        const QString pid = QStringLiteral("TB%1").arg(++projects);
        program->addProject(pid, QStringLiteral("Project ") + pid, technique::TaskBased, incharge);
        if (id)
            *id = pid;
        QWidget *w = openEstimate(QStringLiteral("Project ") + pid, pid);
        // A missing window aborts the run, since every later call would dereference it.
        if (!w)
            qFatal("no task window");
        activate(w);
        return w;
    }
    // Runs sql on the main database with id bound to its single placeholder and returns the first
    // value.
    QVariant scalar(const QString &sql, const QString &id) { return program->scalarMain(sql, {id}); }

private slots:
    // Runs once, before any test; the window registrations are in place before the first
    // openEstimate.
    void initTestCase()
    {
        program = std::make_unique<TestProgram>();
        registerTaskBasedWindow();
        registerViewerStub();
    }
    // rights signs in again with each data row's group, overriding this default.
    void init() { signIn(QStringLiteral("Asha Rao"), QStringLiteral("asha"), 2, QStringLiteral("Project Leader")); }
    // The window registry is reset before the program is released, the reverse of the setup order.
    void cleanupTestCase()
    {
        Windows::reset();
        program.reset();
    }

    void estimateSaveAndPrint()
    {
        MessageRecorder rec;
        QString id;
        QWidget *w = openNewProject(QStringLiteral("Asha Rao"), &id);
        QCOMPARE(w->windowTitle(), QStringLiteral("Project ") + id);
        QCOMPARE(text(w, "txt_prjname"), QStringLiteral("Project ") + id);
        QVERIFY(child<QPushButton>(w, "cmd_task_save")->isEnabled());
        QVERIFY(child<QPushButton>(w, "cmd_svprj")->isEnabled());
        // Report stays disabled until the project has been saved with cmd_svprj.
        QVERIFY(!child<QPushButton>(w, "cmd_rep")->isEnabled());
        // A new project starts at 0.66 person-days per function point and zero totals.
        QCOMPARE(text(w, "TxtPdFp"), QStringLiteral("0.66"));
        QCOMPARE(text(w, "TxtEqFps"), QStringLiteral("0"));
        QCOMPARE(text(w, "txt_totpd"), QStringLiteral("0"));
        QCOMPARE(child<QTreeWidget>(w, "lvw_tsk_summary")->topLevelItemCount(), 0);
        QCOMPARE(child<QComboBox>(w, "cmb_phase")->currentText(), QStringLiteral("Project Initiation"));
        // The task list of a phase is sorted.
        pick(w, "cmb_phase", QStringLiteral("Design"));
        QCOMPARE(child<QComboBox>(w, "cmb_task_name")->currentText(), QStringLiteral("Prepare Detailed Design"));

        // Averages: (1 + 8 + 4) / 6 = 2.17, (2 + 12 + 4) / 6 = 3 and (2.5 + 12 + 9) / 6 = 3.92.
        enterTask(w, "billing", "Design", "Prepare High Level Design", "1", "2", "4");
        enterTask(w, "billing", "Design", "Prepare Detailed Design", "2", "3", "4");
        enterTask(w, "Reports", "Construction", "Code Modules", "2.5", "3", "9");
        QVERIFY2(rec.messages.isEmpty(), qPrintable(rec.texts().join('|')));

        // Summary columns are row number, phase, task count and phase sum: Design 2.17 + 3 = 5.17,
        // Construction 3.92.
        QCOMPARE(rowsOf(child<QTreeWidget>(w, "lvw_tsk_summary")),
                 (QStringList{"1|Design|2|5.17", "2|Construction|1|3.92"}));
        // The total is 5.17 + 3.92 = 9.09, and the equivalent is 9.09 / 0.66 = 13.77.
        QCOMPARE(text(w, "txt_totpd"), QStringLiteral("9.09"));
        QCOMPARE(text(w, "TxtEqFps"), QStringLiteral("13.77"));
        // After each save the figures reset to 0 while the module stays, shown upper-cased.
        QCOMPARE(text(w, "txt_optimistic"), QStringLiteral("0"));
        QCOMPARE(child<QComboBox>(w, "cmb_module")->currentText(), QStringLiteral("BILLING"));
        QCOMPARE(scalar("select fqv_zv_estime from project where fqv_zv_project_id = ?", id).toDouble(), 9.09);
        QCOMPARE(scalar("select fqv_zv_perdays_fp from project where fqv_zv_project_id = ?", id).toDouble(), 0.66);
        QCOMPARE(scalar("select fqv_zv_equi_fp from project where fqv_zv_project_id = ?", id).toDouble(), 13.77);
        // Tasks update one report row per project rather than adding a row each.
        QCOMPARE(scalar("select count(*) from Report_TaskEstimator where Project_Id = ?", id).toInt(), 1);
        // The phases with no tasks sum to 0.0.
        QCOMPARE(scalar("select EDesg || '/' || EConst || '/' || (EPI + ERA + ESRS + EPP + ETP + EUT + EInteg + EIT "
                        "+ ETraining + EReview + est + EPC + EDoc + EUAccep + EPD) from Report_TaskEstimator "
                        "where Project_Id = ?", id).toString(),
                 QStringLiteral("5.17/3.92/0.0"));

        child<QTabWidget>(w, "TaskTab")->setCurrentIndex(1);
        QCOMPARE(rowsOf(child<QTreeWidget>(w, "Lvw_taskbased")),
                 (QStringList{"1|BILLING|Prepare High Level Design|Design|1|2|4|2.17",
                              "2|BILLING|Prepare Detailed Design|Design|2|3|4|3",
                              "3|REPORTS|Code Modules|Construction|2.5|3|9|3.92"}));

        // Leaving the task list turns the save into an update; it still saves.
        leave(child<QComboBox>(w, "cmb_task_name"));
        // The ampersand marks the mnemonic letter of the button text.
        QCOMPARE(child<QPushButton>(w, "cmd_task_save")->text(), QStringLiteral("U&pdate"));

        // Saving the project enables Report; clicking it opens frm_est_reps visibly and disables
        // the button again.
        click(w, "cmd_svprj");
        QVERIFY(child<QPushButton>(w, "cmd_rep")->isEnabled());
        click(w, "cmd_rep");
        QVERIFY(!child<QPushButton>(w, "cmd_rep")->isEnabled());
        QVERIFY(Windows::find(QStringLiteral("frm_est_reps")));
        QVERIFY(Windows::find(QStringLiteral("frm_est_reps"))->isVisible());
        w->close();
    }

    void samePhaseAndTaskMovesModule()
    {
        MessageRecorder rec;
        QString id;
        QWidget *w = openNewProject(QStringLiteral("Asha Rao"), &id);
        enterTask(w, "ABC", "Design", "Prepare High Level Design", "1", "2", "4");
        // Same phase and task as the first entry, so the stored row is replaced rather than added.
        enterTask(w, "xyz", "Design", "Prepare High Level Design", "2", "3", "4");
        QVERIFY(rec.messages.isEmpty());
        QCOMPARE(scalar("select count(*) from tqvzv_task_values where fqv_zv_project_id = ?", id).toInt(), 1);
        // The row takes the new module upper-cased and the new average (2 + 12 + 4) / 6 = 3.
        QCOMPARE(scalar("select fqv_zv_task_module || '/' || fqv_zv_average from tqvzv_task_values "
                        "where fqv_zv_project_id = ?", id).toString(),
                 QStringLiteral("XYZ/3.0"));
        QCOMPARE(rowsOf(child<QTreeWidget>(w, "lvw_tsk_summary")), QStringList{"1|Design|1|3"});
        QCOMPARE(text(w, "txt_totpd"), QStringLiteral("3"));
        w->close();
    }

    // When the project's total cannot be written, the task and the phase
    // sums written before it go too, the summary shows what is stored and
    // the failure is reported once.
    void failedSaveRollsBack()
    {
        MessageRecorder rec;
        QString id;
        QWidget *w = openNewProject(QStringLiteral("Asha Rao"), &id);
        enterTask(w, "ABC", "Design", "Prepare High Level Design", "1", "2", "4");
        // The trigger makes only the update of the project total fail, after the task row and
        // phase sums have been written.
        program->execMain("create trigger refuse_total before update of fqv_zv_estime on project "
                          "begin select raise(abort, 'database or disk is full'); end");
        // Average (5 + 24 + 7) / 6 = 6; had it stayed, EDesg would read 2.17 + 6 = 8.17.
        enterTask(w, "ABC", "Design", "Prepare Detailed Design", "5", "6", "7");
        // Dropped at once so the shared database does not refuse totals in later tests.
        program->execMain("drop trigger refuse_total");
        QCOMPARE(rec.messages.size(), 1);
        QVERIFY2(rec.lastText().contains("database or disk is full"), qPrintable(rec.lastText()));
        // Only the first task survives, and the summary is rebuilt from what is stored.
        QCOMPARE(scalar("select count(*) from tqvzv_task_values where fqv_zv_project_id = ?", id).toInt(), 1);
        QCOMPARE(scalar("select EDesg from Report_TaskEstimator where Project_Id = ?", id).toDouble(), 2.17);
        QCOMPARE(rowsOf(child<QTreeWidget>(w, "lvw_tsk_summary")), QStringList{"1|Design|1|2.17"});
        w->close();
    }

    void entryRefusedWithMessage()
    {
        MessageRecorder rec;
        QString id;
        QWidget *w = openNewProject(QStringLiteral("Asha Rao"), &id);
        // A zero optimistic value is refused before anything is written to either table.
        enterTask(w, "Billing", "Design", "Prepare High Level Design", "0", "2", "4");
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("Optimistic PD can not be Blank or Zero!!")});
        QCOMPARE(rec.messages.first().caption, QStringLiteral("Information"));
        QCOMPARE(scalar("select count(*) from tqvzv_task_values where fqv_zv_project_id = ?", id).toInt(), 0);
        QCOMPARE(scalar("select count(*) from Report_TaskEstimator where Project_Id = ?", id).toInt(), 0);
        w->close();
    }

    void listsRefuseTypingAndModuleIsCut()
    {
        MessageRecorder rec;
        QWidget *w = openNewProject();
        auto *phase = child<QComboBox>(w, "cmb_phase");
        const int before = phase->currentIndex();
        // Typing into the phase list does not change its selection.
        QTest::keyClicks(phase, QStringLiteral("Uni"));
        QCOMPARE(phase->currentIndex(), before);
        QLineEdit *module = child<QComboBox>(w, "cmb_module")->lineEdit();
        // Two keys past the limit still give exactly one message.
        QTest::keyClicks(module, QString(52, u'm'));
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("max 50 characters only!")});
        QCOMPARE(rec.messages.first().icon, MsgIcon::None);
        // The text stops at 50 characters and the cursor goes back to the start.
        QCOMPARE(module->text().size(), 50);
        QCOMPARE(module->cursorPosition(), 0);
        w->close();
    }

    void doubleClickThenDelete()
    {
        MessageRecorder rec;
        QString id;
        QWidget *w = openNewProject(QStringLiteral("Asha Rao"), &id);
        enterTask(w, "Billing", "Design", "Prepare High Level Design", "1", "2", "4");
        enterTask(w, "Billing", "Construction", "Code Modules", "2", "3", "4");
        auto *tabs = child<QTabWidget>(w, "TaskTab");
        tabs->setCurrentIndex(1);
        auto *list = child<QTreeWidget>(w, "Lvw_taskbased");
        QTreeWidgetItem *first = list->topLevelItem(0);
        // Waits for the tab to show and lay out, so the item has a non-empty rect to click on.
        QTRY_VERIFY(list->isVisible() && !list->visualItemRect(first).isEmpty());
        const QPoint at = list->visualItemRect(first).center();
        // A single click selects the row first; the double-click then loads it into the entry tab
        // and switches back to it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(child<QPushButton>(w, "cmd_delete")->isEnabled());
        QCOMPARE(child<QComboBox>(w, "cmb_module")->currentText(), QStringLiteral("BILLING"));
        QCOMPARE(child<QComboBox>(w, "cmb_phase")->currentText(), QStringLiteral("Design"));
        QCOMPARE(child<QComboBox>(w, "cmb_task_name")->currentText(), QStringLiteral("Prepare High Level Design"));
        QCOMPARE(text(w, "txt_pessimistic"), QStringLiteral("4"));

        // Only the first prompt gets the recorded No; after it the row count is still 2, and the
        // second click deletes the row.
        rec.answers = {MsgAnswer::No};
        click(w, "cmd_delete");
        QCOMPARE(scalar("select count(*) from tqvzv_task_values where fqv_zv_project_id = ?", id).toInt(), 2);
        click(w, "cmd_delete");
        // Both prompts carry the same text, since the same row is still loaded.
        QCOMPARE(rec.texts(), (QStringList{"Delete :BILLING -  - Design - Prepare High Level Design?",
                                           "Delete :BILLING -  - Design - Prepare High Level Design?"}));
        QCOMPARE(rec.messages.first().buttons, MsgButtons::YesNo);
        QCOMPARE(rec.messages.first().icon, MsgIcon::None);
        QCOMPARE(scalar("select count(*) from tqvzv_task_values where fqv_zv_project_id = ?", id).toInt(), 1);
        // Only the Construction task is left: (2 + 12 + 4) / 6 = 3.
        QCOMPARE(rowsOf(child<QTreeWidget>(w, "lvw_tsk_summary")), QStringList{"1|Construction|1|3"});
        QCOMPARE(text(w, "txt_totpd"), QStringLiteral("3"));
        // After the delete the entry is cleared and Delete is disabled until another row is
        // loaded.
        QVERIFY(!child<QPushButton>(w, "cmd_delete")->isEnabled());
        QVERIFY(text(w, "txt_optimistic").isEmpty());
        // The report row waits for the next task save.
        QCOMPARE(scalar("select EDesg from Report_TaskEstimator where Project_Id = ?", id).toDouble(), 2.17);
        w->close();
    }

    void perDaysPerFunctionPoint()
    {
        MessageRecorder rec;
        QString id;
        QWidget *w = openNewProject(QStringLiteral("Asha Rao"), &id);
        enterTask(w, "Billing", "Design", "Prepare High Level Design", "2", "3", "4");
        auto *box = child<QLineEdit>(w, "TxtPdFp");
        // Zero is not accepted and the box goes back to 0.66.
        box->setText(QStringLiteral("0"));
        leave(box);
        QCOMPARE(box->text(), QStringLiteral("0.66"));
        // The equivalent is the total divided by person-days per point: 3 / 0.66 = 4.55, then 3 /
        // 1.5 = 2.
        QCOMPARE(text(w, "TxtEqFps"), QStringLiteral("4.55"));
        box->setText(QStringLiteral("1.5"));
        leave(box);
        QCOMPARE(text(w, "TxtEqFps"), QStringLiteral("2"));
        // Leaving the box writes both figures to the project row.
        QCOMPARE(scalar("select fqv_zv_perdays_fp || '/' || fqv_zv_equi_fp from project where fqv_zv_project_id = ?", id)
                     .toString(),
                 QStringLiteral("1.5/2.0"));
        w->close();
        // Opened again, the window shows the stored figures.
        QWidget *again = openEstimate(QStringLiteral("Project ") + id, id);
        QCOMPARE(text(again, "TxtPdFp"), QStringLiteral("1.5"));
        QCOMPARE(text(again, "TxtEqFps"), QStringLiteral("2"));
        QCOMPARE(text(again, "txt_totpd"), QStringLiteral("3"));
        QVERIFY(rec.messages.isEmpty());
        again->close();
    }

    void activationResetsEntry()
    {
        QWidget *w = openNewProject();
        child<QTabWidget>(w, "TaskTab")->setCurrentIndex(1);
        child<QLineEdit>(w, "txt_optimistic")->setText(QStringLiteral("7"));
        // A direct activation event resets the window: first tab shown and entry values set to 0.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(w, &activate);
        QCOMPARE(child<QTabWidget>(w, "TaskTab")->currentIndex(), 0);
        QCOMPARE(text(w, "txt_optimistic"), QStringLiteral("0"));
        w->close();

        // Inside the main window: each time its frame becomes the active child.
        QMdiArea area;
        area.show();
        // Registering the area makes openNewProject place the window in a sub-window of it.
        Windows::setMdiArea(&area);
        QWidget *inFrame = openNewProject();
        auto *other = area.addSubWindow(new QWidget);
        other->show();
        child<QLineEdit>(inFrame, "txt_mostlikely")->setText(QStringLiteral("5"));
        area.setActiveSubWindow(other);
        // Losing activation leaves the entry alone; only becoming the active sub-window again
        // resets it.
        QCOMPARE(text(inFrame, "txt_mostlikely"), QStringLiteral("5"));
        area.setActiveSubWindow(qobject_cast<QMdiSubWindow *>(inFrame->parentWidget()));
        QCOMPARE(text(inFrame, "txt_mostlikely"), QStringLiteral("0"));
        // Unregistered before the stack-allocated area is destroyed at the end of the function.
        Windows::setMdiArea(nullptr);
        area.closeAllSubWindows();
    }

    void enterSavesTheEntry()
    {
        MessageRecorder rec;
        QString id;
        QWidget *w = openNewProject(QStringLiteral("Asha Rao"), &id);
        child<QComboBox>(w, "cmb_module")->setEditText(QStringLiteral("Billing"));
        // The task is left at whatever the Review list offers first.
        pick(w, "cmb_phase", QStringLiteral("Review"));
        auto *pessimistic = child<QLineEdit>(w, "txt_pessimistic");
        child<QLineEdit>(w, "txt_optimistic")->setText(QStringLiteral("1"));
        child<QLineEdit>(w, "txt_mostlikely")->setText(QStringLiteral("1"));
        pessimistic->setText(QStringLiteral("1"));
        pessimistic->setFocus();
        // Return in the pessimistic box saves the entry just as the Save button does.
        QTest::keyClick(pessimistic, Qt::Key_Return);
        QVERIFY(rec.messages.isEmpty());
        QCOMPARE(scalar("select count(*) from tqvzv_task_values where fqv_zv_project_id = ?", id).toInt(), 1);
        w->close();
    }

    // Rights come from being in charge of this project, matched by name or user id in any letter
    // case, or from being an Administrator.
    void rights_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("incharge");
        QTest::addColumn<QString>("pm");
        QTest::addColumn<bool>("rights");
        QTest::newRow("in charge by name") << "Project Leader" << "Asha Rao" << "" << true;
        QTest::newRow("in charge by user id, other case") << "Team Member" << "ASHA" << "" << true;
        // Naming the user as manager is not enough when someone else is in charge.
        QTest::newRow("manager by name") << "Project Manager" << "Ravi Das" << "asha rao" << false;
        QTest::newRow("manager by user id") << "Project Manager" << "Ravi Das" << "ASHA" << false;
        // Here the in-charge field is the user id, which is what grants the rights.
        QTest::newRow("in charge and manager") << "Project Manager" << "asha" << "asha" << true;
        QTest::newRow("administrator") << "Administrator" << "Ravi Das" << "" << true;
        // Being in charge of another project grants nothing here.
        QTest::newRow("in charge of another project only") << "Project Leader" << "Ravi Das" << "" << false;
    }
    void rights()
    {
        QFETCH(QString, group);
        QFETCH(QString, incharge);
        QFETCH(QString, pm);
        QFETCH(bool, rights);
        MessageRecorder rec;
        signIn(QStringLiteral("Asha Rao"), QStringLiteral("asha"), 2, group);
        // Asha leads some other project; that gives no rights here.
        program->addProject(QStringLiteral("OTHER%1").arg(projects), QStringLiteral("Other"), technique::TaskBased,
                            QStringLiteral("Asha Rao"));
        // The id is built and the counter advanced exactly as openNewProject does, so the
        // numbering stays shared.
        const QString pid = QStringLiteral("TB%1").arg(projects + 1);
        program->addProject(pid, QStringLiteral("Stored ") + pid, technique::TaskBased, incharge);
        ++projects;
        // Stored figures that differ from the defaults, so a write is visible: 0.5 per point and
        // an equivalent of 7.
        program->execMain(QStringLiteral("update project set fqv_hv_pm = ?, fqv_zv_perdays_fp = 0.5, "
                                         "fqv_zv_equi_fp = 7 where fqv_zv_project_id = ?"), {pm, pid});
        // One stored task with average 2, so the list and the delete have a row to act on.
        program->execMain(QStringLiteral(
            "insert into tqvzv_task_values (fqv_zv_project_id, fqv_zv_task_module, fqv_zv_phase_name, "
            "fqv_zv_task_name, fqv_zv_optimistic, fqv_zv_mostlikely, fqv_zv_pessimistic, fqv_zv_average) "
            "values (?, 'CORE', 'Design', 'Detailed Design', 1, 2, 3, 2)"), {pid});
        QWidget *w = openEstimate(QStringLiteral("Stored ") + pid, pid);
        QVERIFY(w);
        activate(w);
        QCOMPARE(child<QPushButton>(w, "cmd_task_save")->isEnabled(), rights);
        QCOMPARE(child<QPushButton>(w, "cmd_svprj")->isEnabled(), rights);

        // A listed task double-clicked offers Delete only with the rights.
        auto *tabs = child<QTabWidget>(w, "TaskTab");
        tabs->setCurrentIndex(1);
        auto *list = child<QTreeWidget>(w, "Lvw_taskbased");
        QCOMPARE(list->topLevelItemCount(), 1);
        list->setCurrentItem(list->topLevelItem(0));
        // Emitting the signal loads the row without needing the list on screen.
        emit list->itemDoubleClicked(list->topLevelItem(0), 0);
        auto *del = child<QPushButton>(w, "cmd_delete");
        QCOMPARE(del->isEnabled(), rights);

        // Leaving the person-days box writes the project only with the rights.
        auto *perDays = child<QLineEdit>(w, "TxtPdFp");
        perDays->setText(QStringLiteral("0.25"));
        leave(perDays);
        QCOMPARE(scalar("select fqv_zv_perdays_fp from project where fqv_zv_project_id = ?", pid).toDouble(),
                 rights ? 0.25 : 0.5);
        // Without the rights neither a click on Save nor Save Project nor
        // Delete changes the stored rows, whatever enabled the buttons.
        auto *save = child<QPushButton>(w, "cmd_task_save");
        auto *saveProject = child<QPushButton>(w, "cmd_svprj");
        // Forcing the buttons on checks that each handler checks the rights itself.
        for (QPushButton *button : {save, saveProject, del})
            button->setEnabled(true);
        child<QLineEdit>(w, "txt_optimistic")->setText(QStringLiteral("4"));
        child<QLineEdit>(w, "txt_mostlikely")->setText(QStringLiteral("4"));
        child<QLineEdit>(w, "txt_pessimistic")->setText(QStringLiteral("4"));
        save->click();
        // With the rights the save is expected to leave an average of (4 + 16 + 4) / 6 = 4;
        // without them the stored 2 stays.
        QCOMPARE(scalar("select fqv_zv_average from tqvzv_task_values where fqv_zv_project_id = ?", pid).toDouble(),
                 rights ? 4.0 : 2.0);
        child<QLineEdit>(w, "txt_totpd")->setText(QStringLiteral("9"));
        saveProject->click();
        // A refused project save leaves the stored total at 0.
        QCOMPARE(scalar("select fqv_zv_estime from project where fqv_zv_project_id = ?", pid).toDouble(),
                 rights ? 9.0 : 0.0);
        // Reloads the row and re-enables Delete, since the earlier save may have cleared the
        // entry.
        emit list->itemDoubleClicked(list->topLevelItem(0), 0);
        del->setEnabled(true);
        rec.answers = {MsgAnswer::Yes};
        del->click();
        QCOMPARE(scalar("select count(*) from tqvzv_task_values where fqv_zv_project_id = ?", pid).toInt(),
                 rights ? 0 : 1);
        w->close();
    }
};

// Creates the QApplication that the widgets need and runs every private slot as a test.
QTEST_MAIN(TestTaskBasedEstimation)
#include "tst_task_based_estimation.moc"

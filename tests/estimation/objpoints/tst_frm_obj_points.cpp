/*
 * Drives the object-points estimate window through its widgets, as a user would, and checks what
 * its boxes show and what is written to the project, tqvzv_obj and Report_ObjectPoints tables.
 * Each test starts from init(), which signs in an administrator, empties those three tables and
 * adds project P1 named Billing System. Each test ends in cleanup(), which closes every window
 * opened through the fixture. The helpers add objects through the entry boxes and the Cmd_OSave
 * button, and leave boxes by moving the focus so that their focus-out checks run. The five example
 * objects give 22 object points, the figure most of the numeric checks start from.
 */
#include "app/framework/windows.h"
#include "estimation/core/estimateframe.h"
#include "estimation/objpoints/frm_obj_points.h"
#include "estimatefixture.h"
#include "testsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

using namespace orvane;
using namespace orvane::test;

namespace {

// Selects the item by its text and then emits activated itself, because setCurrentIndex alone only
// emits currentIndexChanged, and slots tied to activated, the signal a user's pick raises, would
// not run. When the text is absent, findText gives -1, so the box is cleared and activated(-1) is
// emitted.
void choose(QComboBox *box, const QString &item)
{
    box->setCurrentIndex(box->findText(item));
    emit box->activated(box->currentIndex());
}
} // namespace

class TestFrmObjPoints : public QObject {
    Q_OBJECT

    std::unique_ptr<TestProgram> program;
    // Keeps track of the windows each test opens so that cleanup() can close all of them.
    EstimateWindows opened;

    // Opens the window for the named project, whose default name is the project init() creates as
    // P1, and activates it before returning so that focus changes and key clicks reach its boxes.
    Frm_Obj_Points *open(const QString &projectName = QStringLiteral("Billing System"))
    {
        auto *w = opened.open<Frm_Obj_Points>(projectName);
        activate(w);
        return w;
    }

    // Fills module, name, type and complexity the way a user would, then presses the object save
    // button; a refusal shows up only as a recorded message, not as a return value.
    void addObject(QWidget *w, const QString &module, const QString &name, const QString &type,
                   const QString &complexity)
    {
        child<QComboBox>(w, "cmb_module")->setEditText(module);
        child<QLineEdit>(w, "Txt_Obj_Name")->setText(name);
        choose(child<QComboBox>(w, "Cbo_Obj_Type"), type);
        choose(child<QComboBox>(w, "Cbo_Complexity"), complexity);
        QTest::mouseClick(child<QPushButton>(w, "Cmd_OSave"), Qt::LeftButton);
    }

    // Types into a box and moves the focus on, as a user leaving the box.
    void enterAndLeave(QWidget *w, const char *box, const QString &value)
    {
        auto *edit = child<QLineEdit>(w, box);
        edit->setFocus();
        edit->selectAll();
        // An empty value clears the box, because typing nothing would leave the selected old text
        // in place.
        if (value.isEmpty())
            edit->clear();
        else
            QTest::keyClicks(edit, value);
        // Moving the focus to the name box is what makes the edited box lose focus and run its
        // check; processEvents lets the resulting events and recalculation finish before the
        // caller reads any box.
        child<QLineEdit>(w, "Txt_Obj_Name")->setFocus();
        QCoreApplication::processEvents();
    }

    void addExampleObjects(QWidget *w)
    {
        // The five objects give Txt_Low 2, Txt_Med 1, one high report and one component, which the
        // window shows as 4 screen points, 8 report points and 10 component points, 22 in all.
        addObject(w, "Billing", "Invoice entry", "Screens", "Low");
        addObject(w, "Billing", "Customer entry", "Screens", "Low");
        addObject(w, "Billing", "Invoice search", "Screens", "Medium");
        addObject(w, "Reports", "Monthly sales", "Reports", "High");
        addObject(w, "Core", "Tax engine", "3GL Components", "High");
    }

private slots:
    void initTestCase() { program = std::make_unique<TestProgram>(); }
    void cleanupTestCase() { program.reset(); }

    void init()
    {
        // Every test starts signed in as an administrator, with empty project, object and report
        // tables and a single project P1; its user ravi is the one editRights treats as the person
        // in charge.
        signIn("Asha Rao", "asha", 1, "Administrator");
        registerObjectPoints();
        program->execMain("delete from project");
        program->execMain("delete from tqvzv_obj");
        program->execMain("delete from Report_ObjectPoints");
        program->addProject("P1", "Billing System", "Object Points", "ravi");
    }
    void cleanup()
    {
        opened.closeAll();
        // Flushes deferred deletions so that any window the close scheduled for deletion is
        // destroyed before Windows::reset runs and the next test opens new windows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Windows::reset();
    }

    // A fresh project shows zero counts, 0.66 person-days per FP and the hours unit, and has no
    // modules yet. Saving with zero productivity is refused and leaves the unit column null.
    void firstOpeningShowsZeroAndRefusesSave()
    {
        MessageRecorder messages;
        auto *w = open();
        QCOMPARE(w->windowTitle(), QStringLiteral("Billing System"));
        QCOMPARE(w->projectId(), QStringLiteral("P1"));
        for (const char *box : {"Txt_Low", "Txt_Med1", "Txt_High2", "Txt_Tot_Obj_Pts", "Txt_NOP_Developed"})
            QCOMPARE(text(w, box), QStringLiteral("0"));
        QCOMPARE(text(w, "txt_productivity"), QStringLiteral("0"));
        QCOMPARE(text(w, "TxtPdFp"), QStringLiteral("0.66"));
        QCOMPARE(child<QComboBox>(w, "cmb_productivity")->currentText(), QStringLiteral("PH per OP"));
        QCOMPARE(child<QLabel>(w, "lbl_eff_2")->text(), QStringLiteral("Effort in PH"));
        QCOMPARE(child<QComboBox>(w, "cmb_module")->count(), 0);
        QVERIFY(!child<QPushButton>(w, "cmd_rep")->isEnabled());
        // Opening the window alone has already written the project's single report row.
        QCOMPARE(program->scalarMain("select count(*) from Report_ObjectPoints where projectid = 'P1'").toInt(), 1);

        QTest::mouseClick(child<QPushButton>(w, "Save_Project"), Qt::LeftButton);
        QCOMPARE(messages.texts(), QStringList{"Productivity can not be zero!!"});
        QVERIFY(!child<QPushButton>(w, "cmd_rep")->isEnabled());
        QVERIFY(program->scalarMain("select fqv_zv_prod_type from project").isNull());
    }

    void estimateSaveAndPrint()
    {
        MessageRecorder messages;
        registerViewerStub();
        auto *w = open();
        addExampleObjects(w);
        // The joined message texts go into the failure output, so an unexpected refusal during the
        // adds is visible.
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join('|')));
        QCOMPARE(text(w, "Txt_Low"), QStringLiteral("2"));
        QCOMPARE(text(w, "Txt_Med"), QStringLiteral("1"));
        QCOMPARE(text(w, "Txt_High1"), QStringLiteral("1"));
        QCOMPARE(text(w, "Txt_High2"), QStringLiteral("1"));
        QCOMPARE(text(w, "Txt_Obj1"), QStringLiteral("4"));
        QCOMPARE(text(w, "Txt_Obj2"), QStringLiteral("8"));
        QCOMPARE(text(w, "Txt_Obj3"), QStringLiteral("10"));
        QCOMPARE(text(w, "Txt_Tot_Obj_Pts"), QStringLiteral("22"));

        // With 10% reuse, 22 × 0.9 = 19.8 new object points, and the reuse is written at once to
        // all five object rows.
        enterAndLeave(w, "Txt_Perc_SwReuse", "10");
        QCOMPARE(text(w, "Txt_NOP_Developed"), QStringLiteral("19.8"));
        QCOMPARE(program->scalarMain("select count(*) from tqvzv_obj where fqv_zv_reuse = 10").toInt(), 5);

        // Productivity 10 PH per OP gives an effort of 19.8 × 10 = 198 hours; the expected 37.5
        // equivalent FP equals 198 / (0.66 × 8). The productivity reaches the report row's Product
        // column before any save.
        enterAndLeave(w, "txt_productivity", "10");
        QCOMPARE(text(w, "Txt_Est_Eff_Pm"), QStringLiteral("198"));
        QCOMPARE(text(w, "TxtEqFps"), QStringLiteral("37.5"));
        QCOMPARE(program->scalarMain("select Product from Report_ObjectPoints").toDouble(), 10.0);
        QVERIFY(messages.messages.isEmpty());

        QTest::mouseClick(child<QPushButton>(w, "Save_Project"), Qt::LeftButton);
        QVERIFY(messages.messages.isEmpty());
        QSqlQuery r(program->mainDb());
        QVERIFY(r.exec("select ScreenLow, ScreenMedium, ReportHigh, CompHigh, ScreenObjectPoints, "
                       "ReportObjectPoints, CompObjectPoints, TotalObjectPoints, reuse, NewObjectPoints, "
                       "Product, EffortPerMonth from Report_ObjectPoints where projectid = 'P1'"));
        QVERIFY(r.next());
        // The values follow the order of the columns in the select and trace back to the figures
        // above: counts, points 4, 8, 10 and 22, reuse 10, 19.8 new points, productivity 10 and
        // effort 198.
        const QList<double> expected{2, 1, 1, 1, 4, 8, 10, 22, 10, 19.8, 10, 198};
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(qFuzzyCompare(r.value(i).toDouble() + 1, expected[i] + 1), qPrintable(QString::number(i)));
        // Only one report row may exist for P1 after the save.
        QVERIFY(!r.next());
        QSqlQuery p(program->mainDb());
        QVERIFY(p.exec("select fqv_zv_perdays_fp, fqv_zv_equi_fp, fqv_zv_prod_type from project"));
        QVERIFY(p.next());
        QCOMPARE(p.value(0).toDouble(), 0.66);
        QCOMPARE(p.value(1).toDouble(), 37.5);
        QCOMPARE(p.value(2).toString(), QStringLiteral("Person Hours"));

        // Printing is enabled only after a successful save. Its own click disables it and loads
        // the stub viewer once, with the Object Points report key and this project's id.
        auto *print = child<QPushButton>(w, "cmd_rep");
        QVERIFY(print->isEnabled());
        QTest::mouseClick(print, Qt::LeftButton);
        QVERIFY(!print->isEnabled());
        QCOMPARE(ViewerStub::loads, 1);
        QCOMPARE(viewerRequest().reportKey, QStringLiteral("Object Points"));
        QCOMPARE(viewerRequest().project, w->projectId());
        // Closes the viewer window, if one was opened, so that it does not outlive the test.
        if (auto *viewer = Windows::find("frm_est_reps"))
            viewer->close();
    }

    // Adding an object writes the row and the project's reuse on every row:
    // when the second write fails, the new row goes too.
    void failedObjectSaveRollsBack()
    {
        MessageRecorder messages;
        auto *w = open();
        // The trigger lets the insert of the new row through and aborts only updates of existing
        // rows. The scope guard drops it even when a check below ends the test early, so later
        // tests see a normal table.
        program->execMain("create trigger refuse_reuse before update on tqvzv_obj "
                          "begin select raise(abort, 'database or disk is full'); end");
        const auto dropTrigger = qScopeGuard([this] { program->execMain("drop trigger refuse_reuse"); });
        addObject(w, "Billing", "Invoice entry", "Screens", "Low");
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY2(messages.lastText().contains("database or disk is full"), qPrintable(messages.lastText()));
        // No row is left, so the insert was undone together with the failed update.
        QCOMPARE(program->scalarMain("select count(*) from tqvzv_obj").toInt(), 0);
    }

    void personDaysUnit()
    {
        MessageRecorder messages;
        auto *w = open();
        addExampleObjects(w);
        enterAndLeave(w, "Txt_Perc_SwReuse", "10");
        enterAndLeave(w, "txt_productivity", "10");
        QCOMPARE(text(w, "Txt_Est_Eff_Pm"), QStringLiteral("198"));

        // A new unit relabels the effort and converts it as days, unchanged.
        choose(child<QComboBox>(w, "cmb_productivity"), "PD per OP");
        QCOMPARE(child<QLabel>(w, "lbl_eff_2")->text(), QStringLiteral("Effort in PD"));
        QCOMPARE(text(w, "Txt_Est_Eff_Pm"), QStringLiteral("198"));
        // Only the equivalent changes: 198 read as days gives 198 / 0.66 = 300.
        QCOMPARE(text(w, "TxtEqFps"), QStringLiteral("300"));
        QCOMPARE(text(w, "txt_productivity"), QStringLiteral("10"));

        // 19.8 × 0.7 = 13.86 days and 13.86 / 0.66 = 21 equivalent FP; the save then stores the
        // unit as Person Days and the effort as 13.86.
        enterAndLeave(w, "txt_productivity", "0.7");
        QCOMPARE(text(w, "Txt_Est_Eff_Pm"), QStringLiteral("13.86"));
        QCOMPARE(text(w, "TxtEqFps"), QStringLiteral("21"));
        QTest::mouseClick(child<QPushButton>(w, "Save_Project"), Qt::LeftButton);
        QCOMPARE(program->scalarMain("select fqv_zv_prod_type from project").toString(),
                 QStringLiteral("Person Days"));
        QCOMPARE(program->scalarMain("select EffortPerMonth from Report_ObjectPoints").toDouble(), 13.86);

        // Reopened, the window shows what was stored.
        w->close();
        auto *again = open();
        QCOMPARE(child<QComboBox>(again, "cmb_productivity")->currentText(), QStringLiteral("PD per OP"));
        QCOMPARE(text(again, "txt_productivity"), QStringLiteral("0.7"));
        QCOMPARE(text(again, "Txt_Perc_SwReuse"), QStringLiteral("10"));
        QCOMPARE(text(again, "Txt_Est_Eff_Pm"), QStringLiteral("13.86"));
        QCOMPARE(text(again, "TxtEqFps"), QStringLiteral("21"));
        // The module box comes back holding the stored module name in capitals.
        QCOMPARE(child<QComboBox>(again, "cmb_module")->currentText(), QStringLiteral("BILLING"));
        QVERIFY(messages.messages.isEmpty());
    }

    // An empty productivity box takes the chosen unit's default when the unit changes: 0.7 for
    // days, 10 for hours.
    void emptyProductivityGetsTheUnitsDefault()
    {
        auto *w = open();
        child<QLineEdit>(w, "txt_productivity")->clear();
        choose(child<QComboBox>(w, "cmb_productivity"), "PD per OP");
        QCOMPARE(text(w, "txt_productivity"), QStringLiteral("0.7"));
        child<QLineEdit>(w, "txt_productivity")->clear();
        choose(child<QComboBox>(w, "cmb_productivity"), "PH per OP");
        QCOMPARE(text(w, "txt_productivity"), QStringLiteral("10"));
    }

    void productivityKeys()
    {
        MessageRecorder messages;
        auto *w = open();
        auto *box = child<QLineEdit>(w, "txt_productivity");
        box->clear();
        box->setFocus();
        // The box drops the second decimal point, the letter and the minus sign, so "1.2.3a-"
        // becomes "1.23"; backspace still edits normally.
        QTest::keyClicks(box, "1.2.3a-");
        QCOMPARE(box->text(), QStringLiteral("1.23"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("1.2"));
    }

    // Module names are stored and listed in capitals. A name that matches an existing object of
    // the same type, ignoring case and surrounding spaces, is refused and the name box is cleared;
    // the same name under another type is accepted.
    void duplicatesAndCapitals()
    {
        MessageRecorder messages;
        auto *w = open();
        addObject(w, "Billing", "INVOICE ENTRY", "Screens", "Low");
        QCOMPARE(program->scalarMain("select fqv_zv_obj_module from tqvzv_obj").toString(), QStringLiteral("BILLING"));
        QCOMPARE(child<QComboBox>(w, "cmb_module")->itemText(0), QStringLiteral("BILLING"));

        addObject(w, "billing", " Invoice entry ", "Screens", "High");
        QCOMPARE(messages.texts(), QStringList{"Object Name Already exists"});
        QVERIFY(text(w, "Txt_Obj_Name").isEmpty());
        QCOMPARE(program->scalarMain("select count(*) from tqvzv_obj").toInt(), 1);

        messages.clear();
        addObject(w, "billing", "Invoice entry", "Reports", "Medium");
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(program->scalarMain("select count(*) from tqvzv_obj").toInt(), 2);
        // A medium report weighs 6, so the report points become 6.
        QCOMPARE(text(w, "Txt_Obj2"), QStringLiteral("6"));
    }

    void entryChecks_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("caption");
        // The captions of the two blank checks are in capitals, unlike that of the length check;
        // 51 characters exceeds the 50-character limit on the module.
        QTest::newRow("module blank") << "  " << "Login" << "Please Enter the module name" << "INFORMATION";
        QTest::newRow("name blank") << "Core" << " " << "Please Enter the object name" << "INFORMATION";
        QTest::newRow("module too long") << QString(51, 'm') << "Login" << "max 50 characters only!"
                                         << "Information";
    }
    void entryChecks()
    {
        QFETCH(QString, module);
        QFETCH(QString, name);
        auto *w = open();
        MessageRecorder messages;
        addObject(w, module, name, "Screens", "Low");
        QCOMPARE(messages.messages.size(), 1);
        QTEST(messages.messages[0].text, "message");
        QTEST(messages.messages[0].caption, "caption");
        QCOMPARE(program->scalarMain("select count(*) from tqvzv_obj").toInt(), 0);
    }

    // The length check also runs on a keystroke, not only on save: a key typed into a module that
    // is already 51 characters long shows the message with the application title and no icon.
    void moduleLengthWhileTyping()
    {
        MessageRecorder messages;
        auto *w = open();
        auto *module = child<QComboBox>(w, "cmb_module");
        module->setEditText(QString(51, 'm'));
        QTest::keyClick(module->lineEdit(), Qt::Key_X);
        QCOMPARE(messages.texts(), QStringList{"max 50 characters only!"});
        QCOMPARE(messages.messages[0].caption, kAppTitle);
        QCOMPARE(messages.messages[0].icon, MsgIcon::None);
    }

    // Stored rows count by type and complexity in any case; a component
    // below High and an unknown type count nowhere.
    void summaryCountsStoredRows()
    {
        MessageRecorder messages;
        program->execMain("insert into tqvzv_obj (fqv_zv_Prj_id, fqv_zv_obj_module, fqv_zv_obj_Name, fqv_zv_obj_type, "
                          "fqv_zv_complexity) values ('P1', 'CORE', 'a', 'screens', 'LOW'), "
                          "('P1', 'CORE', 'b', 'Screens', 'Low'), ('P1', 'CORE', 'c', 'REPORTS', 'high'), "
                          "('P1', 'CORE', 'd', '3GL Components', 'Low'), ('P1', 'CORE', 'e', '3gl components', 'HIGH'), "
                          "('P1', 'CORE', 'f', 'Menus', 'Low')");
        // Of the stored rows, a and b are low screens, c is a high report and e is a component; d,
        // a low component, and f, a Menus row, count nowhere. The total is therefore 2 + 8 + 10 =
        // 20.
        auto *w = open();
        const QList<std::pair<const char *, const char *>> shown = {
            {"Txt_Low", "2"},  {"Txt_Med", "0"},   {"Txt_High", "0"},  {"Txt_Low1", "0"},
            {"Txt_Med1", "0"}, {"Txt_High1", "1"}, {"Txt_High2", "1"}, {"Txt_Tot_Obj_Pts", "20"}};
        for (const auto &[box, value] : shown)
            QCOMPARE(text(w, box), QString::fromLatin1(value));
        QVERIFY(messages.messages.isEmpty());
    }

    // Choosing 3GL Components narrows the complexity box to the single item High, and choosing
    // another type restores all three items.
    void componentsAreAlwaysHigh()
    {
        auto *w = open();
        choose(child<QComboBox>(w, "Cbo_Obj_Type"), "3GL Components");
        auto *complexity = child<QComboBox>(w, "Cbo_Complexity");
        QCOMPARE(complexity->count(), 1);
        QCOMPARE(complexity->currentText(), QStringLiteral("High"));
        choose(child<QComboBox>(w, "Cbo_Obj_Type"), "Reports");
        QCOMPARE(complexity->count(), 3);
    }

    void listLoadAndDelete()
    {
        MessageRecorder messages;
        auto *w = open();
        // Ten medium screens fill the list on the second tab.
        for (int i = 1; i <= 10; ++i)
            addObject(w, "Core", QStringLiteral("Screen %1").arg(i), "Screens", "Medium");
        auto *tabs = child<QTabWidget>(w, "ObjTab");
        tabs->setCurrentIndex(1);
        auto *list = child<QTreeWidget>(w, "Lvw_Screens");
        QCOMPARE(list->topLevelItemCount(), 10);
        QCOMPARE(list->topLevelItem(1)->text(2), QStringLiteral("Screen 2"));
        // Numbers sort as text.
        emit list->header()->sectionClicked(0);
        // Sorted as text, the first column runs 1, 10, 2 and so on, so the second row holds 10.
        QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("10"));

        QTreeWidgetItem *row = list->findItems("Screen 3", Qt::MatchExactly, 2).value(0);
        list->setCurrentItem(row);
        // Double-clicking a row switches back to the entry tab, loads the object into the boxes
        // and enables delete.
        emit list->itemDoubleClicked(row, 0);
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(text(w, "Txt_Obj_Name"), QStringLiteral("Screen 3"));
        QCOMPARE(child<QComboBox>(w, "Cbo_Complexity")->currentText(), QStringLiteral("Medium"));
        auto *del = child<QPushButton>(w, "cmd_delete");
        QVERIFY(del->isEnabled());

        // Saving the loaded object unchanged finds it already there.
        QTest::mouseClick(child<QPushButton>(w, "Cmd_OSave"), Qt::LeftButton);
        QCOMPARE(messages.lastText(), QStringLiteral("Object Name Already exists"));
        QVERIFY(!del->isEnabled());

        tabs->setCurrentIndex(1);
        row = list->findItems("Screen 3", Qt::MatchExactly, 2).value(0);
        emit list->itemDoubleClicked(row, 0);
        messages.clear();
        // Answering No keeps all ten rows, but the form is still cleared and delete is disabled.
        messages.answers = {MsgAnswer::No};
        QTest::mouseClick(del, Qt::LeftButton);
        QCOMPARE(messages.texts(), QStringList{"Delete :CORE - Screens - Screen 3?"});
        QCOMPARE(program->scalarMain("select count(*) from tqvzv_obj").toInt(), 10);
        QVERIFY(text(w, "Txt_Obj_Name").isEmpty());
        QVERIFY(!del->isEnabled());

        tabs->setCurrentIndex(1);
        row = list->findItems("Screen 3", Qt::MatchExactly, 2).value(0);
        emit list->itemDoubleClicked(row, 0);
        // The second delete removes the row, and the medium screen count falls to 9 both in the
        // window and in the report row.
        QTest::mouseClick(del, Qt::LeftButton);
        QCOMPARE(program->scalarMain("select count(*) from tqvzv_obj").toInt(), 9);
        QCOMPARE(text(w, "Txt_Med"), QStringLiteral("9"));
        QCOMPARE(program->scalarMain("select ScreenMedium from Report_ObjectPoints").toInt(), 9);
    }

    void reuseRefusals()
    {
        MessageRecorder messages;
        auto *w = open();
        addExampleObjects(w);
        // 25% reuse leaves 22 × 0.75 = 16.5 new points.
        enterAndLeave(w, "Txt_Perc_SwReuse", "25");
        QCOMPARE(text(w, "Txt_NOP_Developed"), QStringLiteral("16.5"));

        // 100 is refused, the focus stays in the reuse box and the stored reuse stays at 25.
        enterAndLeave(w, "Txt_Perc_SwReuse", "100");
        QCOMPARE(messages.texts(), QStringList{"Reuse value should be less than 100%"});
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(w, "Txt_Perc_SwReuse"));
        QCOMPARE(program->scalarMain("select max(fqv_zv_reuse) from tqvzv_obj").toDouble(), 25.0);

        messages.clear();
        // Leaving the box empty shows and stores 0, so the new points return to the full 22.
        enterAndLeave(w, "Txt_Perc_SwReuse", "");
        QCOMPARE(text(w, "Txt_Perc_SwReuse"), QStringLiteral("0"));
        QCOMPARE(program->scalarMain("select max(fqv_zv_reuse) from tqvzv_obj").toDouble(), 0.0);
        QCOMPARE(text(w, "Txt_NOP_Developed"), QStringLiteral("22"));

        child<QLineEdit>(w, "Txt_Perc_SwReuse")->setText("1.2.3");
        enterAndLeave(w, "Txt_Perc_SwReuse", "1.2.3");
        // A value with two decimal points is refused as not an integer, and nothing is stored.
        QCOMPARE(messages.texts(), QStringList{"Please Enter Integers"});
        QCOMPARE(program->scalarMain("select max(fqv_zv_reuse) from tqvzv_obj").toDouble(), 0.0);

        messages.clear();
        enterAndLeave(w, "txt_productivity", "10");
        // Save checks the reuse again: 100 set without leaving the box is still refused, and
        // printing stays disabled.
        child<QLineEdit>(w, "Txt_Perc_SwReuse")->setText("100");
        QTest::mouseClick(child<QPushButton>(w, "Save_Project"), Qt::LeftButton);
        QCOMPARE(messages.lastText(), QStringLiteral("Reuse value should be less than 100%"));
        QVERIFY(!child<QPushButton>(w, "cmd_rep")->isEnabled());
    }

    void productivityAndPerDaysRefusals()
    {
        MessageRecorder messages;
        auto *w = open();
        // Leaving an empty productivity box is refused as zero, and the focus stays there.
        enterAndLeave(w, "txt_productivity", "");
        QCOMPARE(messages.texts(), QStringList{"Productivity can not be zero!!"});
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(w, "txt_productivity"));

        messages.clear();
        // A valid productivity is set first so that its own check adds no second message when the
        // focus leaves it for TxtPdFp.
        child<QLineEdit>(w, "txt_productivity")->setText("5");
        enterAndLeave(w, "TxtPdFp", "0");
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].text, QStringLiteral("Persondays per Function Point cannot be Blank or Zero..."));
        QCOMPARE(messages.messages[0].caption, QStringLiteral("Persondays per FP"));
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(w, "TxtPdFp"));
    }

    // With no objects the effort is zero and the equivalent shows 0. With per-days blank, the save
    // stores 1 as the equivalent and 0.66 as per-days.
    void saveWithoutEffortStoresFallbacks()
    {
        MessageRecorder messages;
        auto *w = open();
        enterAndLeave(w, "txt_productivity", "10");
        QCOMPARE(text(w, "TxtEqFps"), QStringLiteral("0"));
        child<QLineEdit>(w, "TxtPdFp")->clear();
        QTest::mouseClick(child<QPushButton>(w, "Save_Project"), Qt::LeftButton);
        QCOMPARE(program->scalarMain("select fqv_zv_equi_fp from project").toDouble(), 1.0);
        QCOMPARE(program->scalarMain("select fqv_zv_perdays_fp from project").toDouble(), 0.66);
    }

    void savedEquivalentShownUntilTouched()
    {
        MessageRecorder messages;
        // The project starts with a stored equivalent and per-days value that differ from the
        // defaults.
        program->execMain("update project set fqv_zv_equi_fp = 12.5, fqv_zv_perdays_fp = 0.5");
        auto *w = open();
        QCOMPARE(text(w, "TxtPdFp"), QStringLiteral("0.5"));
        // The load's unit selection recomputes it from the (zero) effort.
        QCOMPARE(text(w, "TxtEqFps"), QStringLiteral("0"));
        addObject(w, "Core", "Login", "Screens", "High");
        // After an object is added, the box shows the stored 12.5 rather than a figure computed
        // from the new object.
        QCOMPARE(text(w, "TxtEqFps"), QStringLiteral("12.5"));
    }

    void editRights_data()
    {
        // Administrators and the project's person in charge may edit, whatever the case and
        // surrounding spaces of the user id; anyone else sees the window enabled but its editing
        // controls disabled.
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("userid");
        QTest::addColumn<bool>("mayEdit");
        QTest::newRow("administrator") << "Administrator" << "asha" << true;
        QTest::newRow("person in charge") << "Project Leader" << " RAVI " << true;
        QTest::newRow("somebody else") << "Project Leader" << "mina" << false;
    }
    void editRights()
    {
        QFETCH(QString, group);
        QFETCH(QString, userid);
        QFETCH(bool, mayEdit);
        // Both columns are set to users absent from the test data, so that only the group and the
        // user from init() decide the rights.
        program->execMain("update project set fqv_hv_pm = 'ole', fqv_hv_gl = 'kim'");
        signIn("Some One", userid, 7, group);
        auto *w = open();
        QVERIFY(w->isEnabled());
        for (const char *name : {"Cmd_OSave", "Save_Project"})
            QCOMPARE(child<QPushButton>(w, name)->isEnabled(), mayEdit);
        for (const char *name : {"Txt_Perc_SwReuse", "txt_productivity"})
            QCOMPARE(child<QLineEdit>(w, name)->isEnabled(), mayEdit);

        // The row is inserted after the window opened; the test relies on the list being filled
        // with it once its tab is shown.
        program->execMain("insert into tqvzv_obj (fqv_zv_Prj_id, fqv_zv_obj_module, fqv_zv_obj_Name, "
                          "fqv_zv_obj_type, fqv_zv_complexity) values ('P1', 'CORE', 'Login', 'Screens', 'Low')");
        child<QTabWidget>(w, "ObjTab")->setCurrentIndex(1);
        auto *list = child<QTreeWidget>(w, "Lvw_Screens");
        emit list->itemDoubleClicked(list->topLevelItem(0), 0);
        // Delete follows the same rights once an object is loaded.
        QCOMPARE(child<QPushButton>(w, "cmd_delete")->isEnabled(), mayEdit);
    }
};

// Runs with a full application, since the tests need widgets, focus and events.
QTEST_MAIN(TestFrmObjPoints)
#include "tst_frm_obj_points.moc"

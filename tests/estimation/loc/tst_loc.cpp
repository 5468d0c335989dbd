/*
 * Tests the lines-of-code estimate window against the main database. One program folder serves the
 * whole run. Before each test the component and project tables are emptied, an administrator is
 * signed in and two LOC projects are added; after each test every opened window and the viewer
 * stub are closed. Tests type into the window's boxes, click its buttons or send it mouse and
 * focus events, then compare box texts, list rows and stored column values. The checked figures
 * follow one chain: three line estimates give an expected size, sizes add up to a total, the rate
 * turns the total into person-days, and person-days per function point give equivalent function
 * points.
 */
#include "app/framework/windows.h"
#include "estimation/core/estimateframe.h"
#include "estimation/loc/loc.h"
#include "estimatefixture.h"
#include "testsupport.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <memory>

using namespace orvane;
using namespace orvane::test;

class TestLoc : public QObject {
    Q_OBJECT

    std::unique_ptr<TestProgram> program;
    // Tracks the windows each test opens so that cleanup can close them all.
    EstimateWindows opened;

    // Takes the project id first but passes the name first to EstimateWindows::open.
    Loc *open(const QString &id, const QString &name) { return opened.open<Loc>(name, id); }
    // Module and component names are edited through combo boxes, so their edit text is set; any
    // other name is looked up as a line edit.
    static void setText(QWidget *w, const char *name, const QString &text)
    {
        if (auto *box = w->findChild<QComboBox *>(QLatin1String(name)))
            box->setEditText(text);
        else
            child<QLineEdit>(w, name)->setText(text);
    }
    // Fills the five entry fields and presses CmdSave, leaving the component type as whatever the
    // window currently shows.
    static void store(QWidget *w, const QString &module, const QString &component,
                      const QString &minimum, const QString &likely, const QString &maximum)
    {
        setText(w, "Modname", module);
        setText(w, "CmpName", component);
        setText(w, "MinLines", minimum);
        setText(w, "LkLines", likely);
        setText(w, "MaxLines", maximum);
        click(w, "CmdSave");
    }
    static QTreeWidget *list(QWidget *w) { return child<QTreeWidget>(w, "Loc_list"); }
    // Clicks at the centre of the row's visual rectangle in the viewport, so the list's real
    // selection handling runs.
    static void clickRow(QWidget *w, int row)
    {
        QTreeWidget *l = list(w);
        const QRect rect = l->visualItemRect(l->topLevelItem(row));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // Counts the stored component rows for one project, passing the id as a bound parameter.
    int rowCount(const QString &project)
    {
        return program->scalarMain("select count(*) from tqvzv_loc where projid = ?", {project}).toInt();
    }

private slots:
    void initTestCase()
    {
        // The program and its database last across all tests; init resets the tables before each
        // one.
        program = std::make_unique<TestProgram>();
        registerLocWindow();
        registerViewerStub();
    }
    void init()
    {
        // Signing in again here undoes the Team Member sign-in that writeControlsNeedEditRights
        // leaves behind.
        signIn("Asha Rao", "asha", 2, "Administrator");
        program->execMain("delete from tqvzv_loc");
        program->execMain("delete from project");
        program->addProject("P1", "Alpha", "LOC", "someone");
        program->addProject("P2", "Beta", "LOC", "someone");
    }
    void cleanup()
    {
        opened.closeAll();
        closeViewer();
    }

    // Rounding cases for the expected size. Each row name gives the unrounded value, which every
    // row fits as (minimum + 4 × likely + maximum) / 6, with ties going to the even neighbour. For
    // 10, 20, 33 that is 123 / 6 = 20.5, stored as 20; for 100, 200, 400 it is 1300 / 6 = 216.67,
    // stored as 217.
    void expectedSizes_data()
    {
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("likely");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<int>("expected");
        QTest::newRow("0.5 to even 0") << "0" << "0" << "3" << 0;
        QTest::newRow("1.5 to even 2") << "0" << "0" << "9" << 2;
        QTest::newRow("20.5 to even 20") << "10" << "20" << "33" << 20;
        QTest::newRow("216.67 to 217") << "100" << "200" << "400" << 217;
        QTest::newRow("decimal most likely") << "1" << "2.5" << "4" << 2;
    }
    void expectedSizes()
    {
        QFETCH(QString, minimum);
        QFETCH(QString, likely);
        QFETCH(QString, maximum);
        QFETCH(int, expected);
        MessageRecorder rec;
        Loc *w = open("P1", "Alpha");
        QVERIFY(w);
        store(w, "Billing", "Invoice", minimum, likely, maximum);
        QVERIFY2(rec.messages.isEmpty(), qPrintable(rec.lastText()));
        QCOMPARE(program->scalarMain("select fqv_zv_exp_loc from tqvzv_loc where projid = 'P1'").toInt(), expected);
        // With no type chosen, the stored component type is Program.
        QCOMPARE(program->scalarMain("select fqv_zv_cmp_type from tqvzv_loc where projid = 'P1'").toString(), QString("Program"));
        QCOMPARE(list(w)->topLevelItemCount(), 1);
        QTreeWidgetItem *row = list(w)->topLevelItem(0);
        // List columns checked: 0 holds the row number, 1 the module, 5 the most likely lines as
        // typed and 7 the rounded expected size.
        QCOMPARE(row->text(0), QString("1"));
        QCOMPARE(row->text(1), QString("Billing"));
        QCOMPARE(row->text(5), likely);
        QCOMPARE(row->text(7), QString::number(expected));
        QCOMPARE(text(w, "txt_totloc"), QString::number(expected));
    }

    void totalEffortAndProjectSave()
    {
        MessageRecorder rec;
        Loc *w = open("P1", "Alpha");
        QVERIFY(!child<QPushButton>(w, "cmd_rep")->isEnabled());
        // The person-days per function point box starts at 0.66 before anything is saved.
        QCOMPARE(text(w, "TxtPdFp"), QString("0.66"));
        setText(w, "txt_locpd", "20");
        store(w, "Billing", "Invoice", "100", "200", "400");
        store(w, "Billing", "Ledger", "0", "0", "3");
        // 217 from the first component plus 0 from 0, 0, 3, since 3 / 6 = 0.5 rounds to even.
        QCOMPARE(text(w, "txt_totloc"), QString("217"));
        // Person-days are 217 / 20 = 10.85 at 20 lines per day.
        QCOMPARE(text(w, "txt_pd"), QString("10.85"));
        // Command1 saves the project figures and enables Print Report.
        click(w, "Command1");
        QVERIFY(rec.messages.isEmpty());
        // Equivalent function points are 10.85 / 0.66 = 16.439..., shown as 16.44.
        QCOMPARE(text(w, "TxtEqFps"), QString("16.44"));
        QVERIFY(child<QPushButton>(w, "cmd_rep")->isEnabled());
        QCOMPARE(program->scalarMain("select fqv_zv_productivity from project where fqv_zv_project_id = 'P1'").toDouble(), 20.0);
        QCOMPARE(program->scalarMain("select fqv_zv_perdays_fp from project where fqv_zv_project_id = 'P1'").toDouble(), 0.66);
        QCOMPARE(program->scalarMain("select fqv_zv_equi_fp from project where fqv_zv_project_id = 'P1'").toDouble(), 16.44);
        QCOMPARE(program->scalarMain("select fqv_zv_prod_type from project where fqv_zv_project_id = 'P1'").toString(), QString("Person Days"));
        // The project's fqv_zv_estime column is left at 0.
        QCOMPARE(program->scalarMain("select fqv_zv_estime from project where fqv_zv_project_id = 'P1'").toDouble(), 0.0);
        // The other project is untouched.
        QVERIFY(program->scalarMain("select fqv_zv_equi_fp from project where fqv_zv_project_id = 'P2'").isNull());

        // Reopening shows the stored figures; Print Report waits for a save.
        w->close();
        Loc *again = open("P1", "Alpha");
        QCOMPARE(list(again)->topLevelItemCount(), 2);
        QCOMPARE(text(again, "txt_locpd"), QString("20"));
        QCOMPARE(text(again, "txt_pd"), QString("10.85"));
        QCOMPARE(text(again, "TxtPdFp"), QString("0.66"));
        QCOMPARE(text(again, "TxtEqFps"), QString("16.44"));
        // The figures come back from the database on reopening, but Print Report stays disabled
        // until Command1 is pressed again.
        QVERIFY(!child<QPushButton>(again, "cmd_rep")->isEnabled());
        QCOMPARE(child<QComboBox>(again, "Modname")->currentText(), QString("Billing"));
    }

    void personDaysPerFpBox_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("equiFp");
        // An empty box or 0 is replaced with 0.66, both in the box and in the project row; 0.5
        // gives 10.85 / 0.5 = 21.7.
        QTest::newRow("empty counts as 0.66") << "" << 0.66 << "16.44";
        QTest::newRow("0 counts as 0.66") << "0" << 0.66 << "16.44";
        QTest::newRow("half a day") << "0.5" << 0.5 << "21.7";
    }
    void personDaysPerFpBox()
    {
        QFETCH(QString, box);
        QFETCH(double, stored);
        QFETCH(QString, equiFp);
        MessageRecorder rec;
        Loc *w = open("P1", "Alpha");
        setText(w, "txt_locpd", "20");
        store(w, "Billing", "Invoice", "100", "200", "400");
        setText(w, "TxtPdFp", box);
        click(w, "Command1");
        QCOMPARE(text(w, "TxtPdFp"), QString::number(stored));
        QCOMPARE(text(w, "TxtEqFps"), equiFp);
        QCOMPARE(program->scalarMain("select fqv_zv_perdays_fp from project where fqv_zv_project_id = 'P1'").toDouble(), stored);
        QCOMPARE(program->scalarMain("select fqv_zv_equi_fp from project where fqv_zv_project_id = 'P1'").toDouble(), equiFp.toDouble());
    }

    void emptyProductivityKeepsEffortAndStoresZero()
    {
        MessageRecorder rec;
        Loc *w = open("P1", "Alpha");
        store(w, "Billing", "Invoice", "100", "200", "400");
        // With no rate entered, storing a component leaves the person-days box empty.
        QCOMPARE(text(w, "txt_pd"), QString());
        setText(w, "txt_locpd", "0");
        click(w, "Command1");
        QCOMPARE(program->scalarMain("select fqv_zv_productivity from project where fqv_zv_project_id = 'P1'").toDouble(), 0.0);
        QCOMPARE(text(w, "txt_pd"), QString());
        // A rate of 0 still saves and stores 0 as productivity, leaves person-days empty and shows
        // 0 equivalent function points.
        QCOMPARE(text(w, "TxtEqFps"), QString("0"));
    }

    void leavingProductivityGivesUnroundedEffort()
    {
        MessageRecorder rec;
        Loc *w = open("P1", "Alpha");
        store(w, "Billing", "Invoice", "100", "200", "400");
        setText(w, "txt_locpd", "3");
        // Leaving the rate box recomputes person-days without rounding, so 217 / 3 shows as
        // 72.3333333333333.
        leave(child<QLineEdit>(w, "txt_locpd"));
        QCOMPARE(text(w, "txt_pd"), QString("72.3333333333333"));
    }

    void storeChecks_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("likely");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // Each row breaks one rule. The expected message appears once with the caption
        // Information, no row is stored and focus moves to the named field. Decimals are accepted,
        // but 1a, an empty box and two points are not.
        QTest::newRow("minimum not a number") << "M" << "C" << "1a" << "2" << "3" << "Only numerics permitted" << "MinLines";
        QTest::newRow("most likely empty") << "M" << "C" << "1" << "" << "3" << "Only numerics permitted" << "LkLines";
        QTest::newRow("most likely two points") << "M" << "C" << "1" << "1.2.3" << "3" << "Only numerics permitted" << "LkLines";
        QTest::newRow("maximum empty") << "M" << "C" << "1" << "2" << "" << "Only numerics permitted" << "MaxLines";
        QTest::newRow("component blank") << "M" << "" << "1" << "2" << "3" << "Component name can not be blank" << "CmpName";
        QTest::newRow("module blank") << "" << "C" << "1" << "2" << "3" << "Module name can not be blank" << "Modname";
    }
    void storeChecks()
    {
        QFETCH(QString, module);
        QFETCH(QString, component);
        QFETCH(QString, minimum);
        QFETCH(QString, likely);
        QFETCH(QString, maximum);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        MessageRecorder rec;
        Loc *w = open("P1", "Alpha");
        // The window must be active for the focus it sets to become QApplication::focusWidget.
        QApplication::setActiveWindow(w);
        store(w, module, component, minimum, likely, maximum);
        QCOMPARE(rec.texts(), QStringList{message});
        QCOMPARE(rec.messages.first().caption, QString("Information"));
        QCOMPARE(rowCount("P1"), 0);
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        // An editable combo box hands focus to its inner line edit, so the parent's name is
        // accepted too.
        QVERIFY(focused->objectName() == focus || focused->parentWidget()->objectName() == focus);
    }

    // The window stays with the project it opened for: a renamed project is
    // still that project, a deleted one is non-existent.
    void deletedProjectIsNonExistent()
    {
        MessageRecorder rec;
        Loc *w = open("P1", "Alpha");
        // Renaming the project does not stop stores, because the window keeps its project id.
        program->execMain("update project set fqv_zv_project_name = 'Alpha 2' where fqv_zv_project_id = 'P1'");
        store(w, "M", "C", "1", "2", "3");
        QVERIFY(rec.messages.isEmpty());
        QCOMPARE(rowCount("P1"), 1);
        // Component rows are removed before the project row, and the store that follows is
        // refused.
        program->execMain("delete from tqvzv_loc");
        program->execMain("delete from project where fqv_zv_project_id = 'P1'");
        store(w, "M", "C", "1", "2", "3");
        QCOMPARE(rec.texts(), QStringList{"Non-Existent Project"});
        QCOMPARE(rowCount("P1"), 0);
    }

    void storingAgainReplaces()
    {
        MessageRecorder rec;
        Loc *w = open("P1", "Alpha");
        store(w, "Billing", "Invoice", "1", "2", "3");
        // Storing the same module and component again replaces the row, type included, instead of
        // adding one.
        child<QComboBox>(w, "CmpType")->setCurrentText("Report");
        store(w, "Billing", "Invoice", "100", "200", "400");
        QCOMPARE(rowCount("P1"), 1);
        QCOMPARE(program->scalarMain("select fqv_zv_cmp_type from tqvzv_loc").toString(), QString("Report"));
        QCOMPARE(program->scalarMain("select fqv_zv_exp_loc from tqvzv_loc").toInt(), 217);
        // A different module with the same component name is a new row; the total is 217 + 2 =
        // 219, where (1 + 8 + 3) / 6 = 2.
        store(w, "Payroll", "Invoice", "1", "2", "3");
        QCOMPARE(rowCount("P1"), 2);
        QCOMPARE(list(w)->topLevelItemCount(), 2);
        QCOMPARE(text(w, "txt_totloc"), QString("219"));
    }

    void namesLongerThan50()
    {
        MessageRecorder rec;
        Loc *w = open("P1", "Alpha");
        // Fifty characters pass. The fifty-first raises the message as it is typed, before any
        // save, and the box is cut back to 50 characters.
        setText(w, "CmpName", QString(50, 'c'));
        QVERIFY(rec.messages.isEmpty());
        setText(w, "CmpName", QString(51, 'c'));
        QCOMPARE(rec.texts(), QStringList{"Module name can not be more than 50 characters in length"});
        QCOMPARE(child<QComboBox>(w, "CmpName")->currentText(), QString(50, 'c'));
        rec.clear();
        setText(w, "Modname", QString(51, 'm'));
        QCOMPARE(rec.texts(), QStringList{"Module name can not be more than 50 characters in length"});
    }

    void deleteComponents()
    {
        MessageRecorder rec;
        Loc *w = open("P1", "Alpha");
        store(w, "Billing", "Invoice", "1", "2", "3");
        store(w, "Billing", "Ledger", "100", "200", "400");
        click(w, "CMDCancel");
        // With no row selected, the delete button only asks for a selection.
        QCOMPARE(rec.texts(), QStringList{"Please Select an Item to be removed from the List..."});
        QCOMPARE(rec.messages.first().caption, QString("Delete Items"));

        rec.clear();
        clickRow(w, 1);
        // The queued Cancel answers the confirmation, so Ledger stays; the next click's
        // confirmation has no queued answer and the delete goes ahead.
        rec.answers = {MsgAnswer::Cancel};
        click(w, "CMDCancel");
        QCOMPARE(rec.texts(), QStringList{"Delete this component Ledger?"});
        QCOMPARE(rowCount("P1"), 2);

        click(w, "CMDCancel");
        QCOMPARE(rowCount("P1"), 1);
        // Only Invoice's 2 lines remain after Ledger's 217 are removed.
        QCOMPARE(text(w, "txt_totloc"), QString("2"));
        QVERIFY(child<QPushButton>(w, "CMDCancel")->isEnabled());
        clickRow(w, 0);
        click(w, "CMDCancel");
        QCOMPARE(rowCount("P1"), 0);
        QCOMPARE(text(w, "txt_totloc"), QString("0"));
        // Deleting the last component disables the button until the next opening.
        QVERIFY(!child<QPushButton>(w, "CMDCancel")->isEnabled());
        store(w, "Billing", "Invoice", "1", "2", "3");
        QVERIFY(!child<QPushButton>(w, "CMDCancel")->isEnabled());
    }

    void doubleClickFillsEntry()
    {
        MessageRecorder rec;
        Loc *w = open("P1", "Alpha");
        child<QComboBox>(w, "CmpType")->setCurrentText("Form");
        store(w, "Billing", "Invoice", "10", "20.5", "33");
        child<QComboBox>(w, "CmpType")->setCurrentText("Program");
        store(w, "Other", "X", "1", "1", "1");
        // The module box is cleared first, so the filled value must come from the row.
        setText(w, "Modname", "");
        clickRow(w, 0);
        QTreeWidget *l = list(w);
        // A double click on the first row loads all its fields, including the Form type and the
        // decimal most likely value.
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->topLevelItem(0)).center());
        QCOMPARE(child<QComboBox>(w, "Modname")->currentText(), QString("Billing"));
        QCOMPARE(child<QComboBox>(w, "CmpName")->currentText(), QString("Invoice"));
        QCOMPARE(child<QComboBox>(w, "CmpType")->currentText(), QString("Form"));
        QCOMPARE(text(w, "MinLines"), QString("10"));
        QCOMPARE(text(w, "LkLines"), QString("20.5"));
        QCOMPARE(text(w, "MaxLines"), QString("33"));
    }

    void columnClickSortsByText()
    {
        MessageRecorder rec;
        Loc *w = open("P1", "Alpha");
        store(w, "A", "One", "20", "20", "20");
        store(w, "B", "Two", "100", "100", "100");
        // Rows keep their store order until a header is clicked.
        QCOMPARE(list(w)->topLevelItem(0)->text(4), QString("20"));
        QHeaderView *header = list(w)->header();
        // Clicking column 4's header sorts by text, so "100" comes before "20".
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(4) + 5, header->height() / 2));
        QCOMPARE(list(w)->topLevelItem(0)->text(4), QString("100"));
        QCOMPARE(list(w)->topLevelItem(1)->text(4), QString("20"));
    }

    void componentNamesOfTheModuleOnFocus()
    {
        MessageRecorder rec;
        Loc *w = open("P1", "Alpha");
        store(w, "Billing", "Invoice", "1", "2", "3");
        store(w, "Billing", "Credit", "1", "2", "3");
        store(w, "Payroll", "Slip", "1", "2", "3");
        setText(w, "Modname", "Billing");
        // Gaining focus fills the component box with the names stored for the module box's current
        // module, two for Billing here.
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        auto *cmp = child<QComboBox>(w, "CmpName");
        QApplication::sendEvent(cmp, &in);
        QCOMPARE(cmp->count(), 2);
        QCOMPARE(cmp->currentText(), QString("Credit"));
    }

    void printReport()
    {
        MessageRecorder rec;
        Loc *w = open("P1", "Alpha");
        // Command1 alone, with no components stored, enables Print Report.
        click(w, "Command1");
        auto *rep = child<QPushButton>(w, "cmd_rep");
        QVERIFY(rep->isEnabled());
        click(w, "cmd_rep");
        QVERIFY(!rep->isEnabled());
        QVERIFY(Windows::find("frm_est_reps"));
        // The viewer stub registered in initTestCase is what opens here.
        QVERIFY(Windows::find("frm_est_reps")->isLoaded());
    }

    void windowKeepsItsProject()
    {
        MessageRecorder rec;
        Loc *first = open("P1", "Alpha");
        Loc *second = open("P2", "Beta");
        QVERIFY(first && second && first != second);
        // Each window's title is its project name.
        QCOMPARE(first->windowTitle(), QString("Alpha"));
        setText(first, "txt_locpd", "20");
        store(first, "Billing", "Invoice", "100", "200", "400");
        click(first, "Command1");
        QCOMPARE(rowCount("P1"), 1);
        QCOMPARE(rowCount("P2"), 0);
        QCOMPARE(program->scalarMain("select fqv_zv_equi_fp from project where fqv_zv_project_id = 'P1'").toDouble(), 16.44);
        QVERIFY(program->scalarMain("select fqv_zv_equi_fp from project where fqv_zv_project_id = 'P2'").isNull());
        QCOMPARE(list(second)->topLevelItemCount(), 0);
    }

    void writeControlsNeedEditRights()
    {
        // A Team Member who is not the project's manager sees the write buttons disabled.
        signIn("Ravi Das", "ravi", 3, "Team Member");
        MessageRecorder rec;
        Loc *w = open("P1", "Alpha");
        for (const char *name : {"CmdSave", "CMDCancel", "Command1"})
            QVERIFY2(!child<QPushButton>(w, name)->isEnabled(), name);
        // Putting the signed-in login in P2's fqv_hv_pm column makes that project editable for the
        // same user.
        program->execMain("update project set fqv_hv_pm = 'ravi' where fqv_zv_project_id = 'P2'");
        Loc *own = open("P2", "Beta");
        for (const char *name : {"CmdSave", "CMDCancel", "Command1"})
            QVERIFY2(child<QPushButton>(own, name)->isEnabled(), name);
    }
};

QTEST_MAIN(TestLoc)
#include "tst_loc.moc"

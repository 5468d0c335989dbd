/*
 * Tests the employee tab of the administration window on top of the AdminTest fixture, whose
 * startAsAdministrator begins each test and whose finish ends it. init adds three employees, so
 * ids 1 to 3 exist and the third has status D. Tests open the window with openAdministration, work
 * its controls through the fixture's choose, type, click and clickRow helpers, then check emptable
 * and the recorded messages. Cases cover add mode and the next id, the checks run before a save,
 * duplicate user ids, editing and retiring, length limits on leaving a box, password hashing and
 * the rule that only an administrator may save.
 */
#include "adminfixture.h"
#include "admin/adminwindows.h"
#include "core/passwords.h"
#include "app/mdi_timesheet.h"
#include "testsupport.h"

#include <QSqlQuery>

using namespace orvane;
using namespace orvane::test;

// Fixture members program and rec are the test database and the message recorder, rebuilt for
// every test.
class TestEmployees : public AdminTest {
    Q_OBJECT

    int employeeCount() { return program->scalarMain(QStringLiteral("select count(*) from emptable")).toInt(); }

    // Chooses "Add New" to enter add mode, then fills every field the save checks with valid
    // values; tests blank one field or pass another name, user id or password to reach one check
    // at a time.
    void fillNewEmployee(MainForm *w, const QString &name, const QString &uid, const QString &pw)
    {
        choose(child<QComboBox>(w, "txtempid"), QStringLiteral("Add New"));
        type(child<QLineEdit>(w, "txtempname"), name);
        type(child<QLineEdit>(w, "txtempuid"), uid);
        type(child<QLineEdit>(w, "txtpass"), pw);
        // The group, designation and location combos are editable, so values are typed rather than
        // picked from a list.
        type(child<QComboBox>(w, "cmbgroup"), QStringLiteral("Team Member"));
        type(child<QComboBox>(w, "cmbdesg"), QStringLiteral("Tester"));
        type(child<QComboBox>(w, "cmbloc"), QStringLiteral("Pune"));
    }

private slots:
    void init()
    {
        startAsAdministrator();
        program->addEmployee(QStringLiteral("velmor"), QStringLiteral("Velmor"), QStringLiteral("root-pw1"), QStringLiteral("Administrator"));
        program->addEmployee(QStringLiteral("Asha"), QStringLiteral("asha"), QStringLiteral("tiger1"), QStringLiteral("Project Leader"));
        // The fifth argument gives this employee status D, so the row stays out of the list and id
        // box but still takes id 3 and still holds its user id.
        program->addEmployee(QStringLiteral("Ravi"), QStringLiteral("ravi"), QStringLiteral("pass9"), QStringLiteral("Team Member"), QStringLiteral("D"));
    }
    void cleanup() { finish(); }

    void openingShowsEmployeeTab()
    {
        MainForm *w = openAdministration();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Administrator"));
        auto *tabs = child<QTabWidget>(w, "SSTab1");
        // The window opens on index 1, the employee tab, not on the Lock tab at index 0.
        QCOMPARE(tabs->currentIndex(), 1);
        QCOMPARE(tabs->count(), 5);
        // Five tabs exist but the last is hidden.
        QVERIFY(!tabs->isTabVisible(4));
        QCOMPARE(tabs->tabText(0), QStringLiteral("Lock"));
        QCOMPARE(tabs->tabText(3), QStringLiteral("Project Allocation"));
        auto *list = child<QTreeWidget>(w, "lstemp");
        // Only active employees are listed; id 3 has status D.
        QCOMPARE(listTexts(list), (QStringList{"1", "2"}));
        QCOMPARE(list->headerItem()->text(7), QStringLiteral("Computer Name"));
        auto *ids = child<QComboBox>(w, "txtempid");
        // "Add New" is the first item in the id box, yet nothing is selected when the window
        // opens.
        QCOMPARE(comboTexts(ids), (QStringList{"Add New", "1", "2"}));
        QVERIFY(ids->currentText().isEmpty());
        QCOMPARE(comboTexts(w->cmbstatus()), (QStringList{"A", "D"}));
        // adminMode is AGS while the administration window is open and empty once it closes.
        QCOMPARE(adminMode(), QStringLiteral("AGS"));
        QVERIFY(rec->messages.isEmpty());
        w->close();
        QVERIFY(adminMode().isEmpty());
    }

    void openedFromMainWindow()
    {
        registerAdminWindows();
        MDI_TimeSheet frame;
        frame.load();
        // Two actions open the window, mnuAdmin and admin, and both must be enabled for an
        // administrator.
        QAction *entry = frame.findChild<QAction *>(QStringLiteral("mnuAdmin"));
        QVERIFY(entry->isEnabled());
        QVERIFY(frame.findChild<QAction *>(QStringLiteral("admin"))->isEnabled());
        entry->trigger();
        QCOMPARE(adminMode(), QStringLiteral("AGS"));
        auto *w = Windows::find<MainForm>(QStringLiteral("MainForm"));
        QVERIFY(w && w->isLoaded());
        QTRY_COMPARE(Windows::frameCaption(), QStringLiteral("Orvane Delivery Studio - [Administrator]"));
        // Showing it again only brings it forward.
        frame.findChild<QAction *>(QStringLiteral("admin"))->trigger();
        // Triggering the second entry returns the same window instead of building a new one.
        QCOMPARE(Windows::find<MainForm>(QStringLiteral("MainForm")), w);
        w->close();
        QVERIFY(adminMode().isEmpty());
    }

    // Leaving the tab and coming back while in add mode empties the id box, so a save is refused
    // with "Enter Employee ID" and the id box is enabled again for a fresh choice.
    void reenteringTabInAddMode()
    {
        MainForm *w = openAdministration();
        choose(child<QComboBox>(w, "txtempid"), QStringLiteral("Add New"));
        setTab(w, 2);
        setTab(w, 1);
        auto *ids = child<QComboBox>(w, "txtempid");
        QVERIFY(ids->currentText().isEmpty());
        click(w, "cmdempsave");
        QCOMPARE(rec->texts(), QStringList{"Enter Employee ID"});
        QVERIFY(ids->isEnabled());
        choose(ids, QStringLiteral("Add New"));
        // With ids 1 to 3 stored, the resigned one included, add mode offers 4.
        QCOMPARE(ids->currentText(), QStringLiteral("4"));
    }

    void addNewEmployee()
    {
        MainForm *w = openAdministration();
        choose(child<QComboBox>(w, "txtempid"), QStringLiteral("Add New"));
        QVERIFY(w->employeeAddMode());
        QCOMPARE(child<QComboBox>(w, "txtempid")->currentText(), QStringLiteral("4"));
        // In add mode the id box is locked to the offered id while user id and password become
        // editable.
        QVERIFY(!child<QComboBox>(w, "txtempid")->isEnabled());
        QVERIFY(child<QLineEdit>(w, "txtempuid")->isEnabled());
        QVERIFY(child<QLineEdit>(w, "txtpass")->isEnabled());
        QCOMPARE(w->cmbstatus()->currentText(), QStringLiteral("A"));

        // Padded values check that name, user id and password are trimmed before they are stored.
        fillNewEmployee(w, QStringLiteral(" Mina "), QStringLiteral(" mina "), QStringLiteral(" s3cret-pw "));
        click(w, "cmdempsave");
        QVERIFY(rec->messages.isEmpty());

        QSqlQuery q(program->mainDb());
        QVERIFY(q.exec(QStringLiteral("select empid, ename, userid, password, empgroup, designation, location, status, cname from emptable where userid = 'mina'")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 4);
        QCOMPARE(q.value(1).toString(), QStringLiteral("Mina"));
        QCOMPARE(q.value(2).toString(), QStringLiteral("mina"));
        // The password is kept only as a hash of the trimmed text.
        QVERIFY(!q.value(3).toString().contains(QLatin1String("s3cret")));
        // verifyPassword is given the trimmed text, so the hash was made after trimming.
        QVERIFY(verifyPassword(QStringLiteral("s3cret-pw"), q.value(3).toString()));
        QCOMPARE(q.value(7).toString(), QStringLiteral("A"));
        // cname is stored as "Default" although the test never fills txtcname.
        QCOMPARE(q.value(8).toString(), QStringLiteral("Default"));

        QCOMPARE(listTexts(child<QTreeWidget>(w, "lstemp")), (QStringList{"1", "2", "4"}));
        // After the save the first active employee is shown, without name,
        // user id and password.
        QCOMPARE(child<QComboBox>(w, "txtempid")->currentText(), QStringLiteral("1"));
        // The group box shows employee 1's group, Administrator, though name, user id and password
        // boxes are left empty.
        QCOMPARE(child<QComboBox>(w, "cmbgroup")->currentText(), QStringLiteral("Administrator"));
        QVERIFY(child<QLineEdit>(w, "txtempname")->text().isEmpty());
        QVERIFY(child<QLineEdit>(w, "txtempuid")->text().isEmpty());
        QVERIFY(child<QLineEdit>(w, "txtpass")->text().isEmpty());
        QVERIFY(!w->employeeAddMode());
        QVERIFY(child<QComboBox>(w, "txtempid")->isEnabled());
    }

    // Each row fills one field with three blanks, so these checks trim before testing for empty,
    // unlike the company name check; the message names the blanked field.
    void saveChecks_data()
    {
        QTest::addColumn<QString>("blank");
        QTest::addColumn<QString>("message");
        QTest::newRow("name") << "txtempname" << "Enter Employee Name";
        QTest::newRow("user id") << "txtempuid" << "Enter User ID";
        QTest::newRow("password") << "txtpass" << "Enter Password";
        QTest::newRow("group") << "cmbgroup" << "Enter/Select the Employee group";
        QTest::newRow("location") << "cmbloc" << "Enter/Select Employee Location";
    }
    void saveChecks()
    {
        QFETCH(QString, blank);
        QFETCH(QString, message);
        MainForm *w = openAdministration();
        fillNewEmployee(w, QStringLiteral("Mina"), QStringLiteral("mina"), QStringLiteral("password1"));
        // Finds the field by object name; type works on both line edits and editable combos.
        type(w->findChild<QWidget *>(blank), QStringLiteral("   "));
        const int before = employeeCount();
        click(w, "cmdempsave");
        QCOMPARE(rec->texts(), QStringList{message});
        QCOMPARE(rec->messages.first().caption, QStringLiteral("Information"));
        QCOMPARE(employeeCount(), before);
        // After a refused save the window stays in add mode with the entered values.
        QVERIFY(w->employeeAddMode());
    }

    // User id matching ignores case and surrounding blanks and also counts employees with status
    // D.
    void duplicateUserIdRefused_data()
    {
        QTest::addColumn<QString>("userid");
        QTest::newRow("same") << "asha";
        QTest::newRow("other case") << "ASHA";
        QTest::newRow("with blanks") << "  Asha ";
        QTest::newRow("resigned employee's") << "ravi";
    }
    void duplicateUserIdRefused()
    {
        QFETCH(QString, userid);
        MainForm *w = openAdministration();
        fillNewEmployee(w, QStringLiteral("Second Asha"), userid, QStringLiteral("password1"));
        const int before = employeeCount();
        click(w, "cmdempsave");
        QCOMPARE(rec->texts(), QStringList{"User ID already exists ,please enter other User ID"});
        QCOMPARE(employeeCount(), before);
        QVERIFY(w->employeeAddMode());
    }

    // Clicking list row 1 loads employee 2 into the window's public fields and its boxes; when
    // editing, user id and password boxes are disabled and the password box is empty.
    void changeEmployee()
    {
        const QString ashaHash = program->scalarMain(QStringLiteral("select password from emptable where empid = 2")).toString();
        MainForm *w = openAdministration();
        auto *list = child<QTreeWidget>(w, "lstemp");
        clickRow(list, 1);
        QCOMPARE(w->empid, 2);
        QCOMPARE(w->empname, QStringLiteral("Asha"));
        QCOMPARE(w->userid, QStringLiteral("asha"));
        QCOMPARE(w->group, QStringLiteral("Project Leader"));
        QCOMPARE(w->cname, QStringLiteral("Default"));
        QCOMPARE(child<QLineEdit>(w, "txtempuid")->text(), QStringLiteral("asha"));
        QVERIFY(!child<QLineEdit>(w, "txtempuid")->isEnabled());
        QVERIFY(!child<QLineEdit>(w, "txtpass")->isEnabled());
        QVERIFY(child<QLineEdit>(w, "txtpass")->text().isEmpty());

        type(child<QLineEdit>(w, "txtempname"), QStringLiteral("Asha Rao"));
        // setText writes into the disabled box anyway; the save must still keep the stored user
        // id.
        child<QLineEdit>(w, "txtempuid")->setText(QStringLiteral("changed"));
        // An emptied txtcname is stored as an empty string, unlike the "Default" stored on add.
        type(child<QLineEdit>(w, "txtcname"), QString());
        click(w, "cmdempsave");
        QVERIFY(rec->messages.isEmpty());
        QSqlQuery q(program->mainDb());
        QVERIFY(q.exec(QStringLiteral("select ename, userid, password, cname from emptable where empid = 2")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("Asha Rao"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("asha"));
        // The password hash is left as it was, since no new password is entered when editing.
        QCOMPARE(q.value(2).toString(), ashaHash);
        QCOMPARE(q.value(3).toString(), QString(""));
        // Editing changes the row in place and adds none.
        QCOMPARE(employeeCount(), 3);
    }

    void retireEmployee()
    {
        MainForm *w = openAdministration();
        clickRow(child<QTreeWidget>(w, "lstemp"), 1);
        // Picks status D by finding its index, since cmbstatus lists only A and D.
        w->cmbstatus()->setCurrentIndex(w->cmbstatus()->findText(QStringLiteral("D")));
        click(w, "cmdempsave");
        QVERIFY(rec->messages.isEmpty());
        // Once saved with status D the employee drops out of the list and the id box at once while
        // the row stays in the table.
        QCOMPARE(listTexts(child<QTreeWidget>(w, "lstemp")), QStringList{"1"});
        QCOMPARE(comboTexts(child<QComboBox>(w, "txtempid")), (QStringList{"Add New", "1"}));
        QCOMPARE(program->scalarMain(QStringLiteral("select status from emptable where empid = 2")).toString(), QStringLiteral("D"));
    }

    // Length limits are checked when focus leaves a box: 64 passes and 65 is refused for the
    // password, 50 and 51 for the designation; the box itself still holds all 65 characters.
    void lengthMessageOnLeavingBox()
    {
        MainForm *w = openAdministration();
        choose(child<QComboBox>(w, "txtempid"), QStringLiteral("Add New"));
        auto *pass = child<QLineEdit>(w, "txtpass");
        type(pass, QString(64, u'p'));
        leave(pass);
        QVERIFY(rec->messages.isEmpty());
        type(pass, QString(65, u'p'));
        QCOMPARE(pass->text().size(), 65);
        leave(pass);
        QCOMPARE(rec->texts(), QStringList{"Maximum You can Enter 64 Characters only...!"});
        // The message caption names the field being checked.
        QCOMPARE(rec->messages.first().caption, QStringLiteral("Password"));
        // The overlong text ends up fully selected; QTRY waits because the selection may come
        // after the message returns.
        QTRY_COMPARE(pass->selectionLength(), 65);
        rec->clear();
        auto *desg = child<QComboBox>(w, "cmbdesg");
        type(desg, QString(50, u'd'));
        leave(desg);
        QVERIFY(rec->messages.isEmpty());
        type(desg, QString(51, u'd'));
        leave(desg);
        QCOMPARE(rec->texts(), QStringList{"Maximum You can Enter 50 Characters only...!"});
        QCOMPARE(rec->messages.first().caption, QStringLiteral("Employee Designation"));
    }

    // Choosing "Add New" while the id box has focus moves focus away from it and shows no message.
    void addNewFromTheFocusedIdBoxAsksNothing()
    {
        MainForm *w = openAdministration();
        activate(w);
        auto *ids = child<QComboBox>(w, "txtempid");
        ids->setFocus();
        QTRY_VERIFY(ids->hasFocus());
        choose(ids, QStringLiteral("Add New"));
        // Lets the focus change be delivered before checking it.
        QApplication::processEvents();
        QVERIFY(!ids->hasFocus());
        QCOMPARE(ids->currentText(), QStringLiteral("4"));
        QVERIFY(rec->messages.isEmpty());
    }

    // Passwords need at least 8 characters; 8 and 64 are both accepted.
    void newPasswordLength_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("seven") << "1234567" << "The password must have at least 8 characters";
        QTest::newRow("eight") << "12345678" << "";
        QTest::newRow("sixty-four") << QString(64, u'x') << "";
    }
    void newPasswordLength()
    {
        QFETCH(QString, password);
        QFETCH(QString, message);
        MainForm *w = openAdministration();
        fillNewEmployee(w, QStringLiteral("Mina"), QStringLiteral("mina"), password);
        click(w, "cmdempsave");
        QCOMPARE(rec->texts(), message.isEmpty() ? QStringList() : QStringList{message});
        // Three employees exist before the save, so an accepted save makes four.
        QCOMPARE(employeeCount(), message.isEmpty() ? 4 : 3);
    }

    // The group is checked on each save from the user signed in at that moment, so a team member
    // signed in while the window is open can neither add an employee nor change one.
    void savesOnlyForAnAdministrator()
    {
        // The window stays open while the signed-in user changes.
        MainForm *w = openAdministration();
        signIn(QStringLiteral("Ravi"), QStringLiteral("ravi"), 3, QStringLiteral("Team Member"));
        fillNewEmployee(w, QStringLiteral("Mina"), QStringLiteral("mina"), QStringLiteral("password1"));
        click(w, "cmdempsave");
        QCOMPARE(rec->texts(), QStringList{"Only an Administrator can save changes in the administration window"});
        QCOMPARE(employeeCount(), 3);
        rec->clear();
        choose(child<QComboBox>(w, "txtempid"), QStringLiteral("1"));
        // Changes employee 1's group through the combo text; the refusal must leave the stored
        // group unchanged.
        child<QComboBox>(w, "cmbgroup")->setEditText(QStringLiteral("Team Member"));
        click(w, "cmdempsave");
        QCOMPARE(rec->texts(), QStringList{"Only an Administrator can save changes in the administration window"});
        QCOMPARE(program->scalarMain(QStringLiteral("select empgroup from emptable where empid = 1")).toString(),
                 QStringLiteral("Administrator"));
    }

    // The id box has a line edit, yet typed digits never become its current text.
    void idBoxTakesNoTyping()
    {
        MainForm *w = openAdministration();
        auto *ids = child<QComboBox>(w, "txtempid");
        QTest::keyClicks(ids->lineEdit(), QStringLiteral("77"));
        QVERIFY(ids->currentText().isEmpty());
    }

    // For every listed employee, selecting the row and choosing its id must show neither the plain
    // password nor any "argon2" text in a line edit or list cell.
    void passwordsNeverShown()
    {
        MainForm *w = openAdministration();
        fillNewEmployee(w, QStringLiteral("Mina"), QStringLiteral("mina"), QStringLiteral("Hidden42"));
        click(w, "cmdempsave");
        const auto list = child<QTreeWidget>(w, "lstemp");
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            clickRow(list, row);
            choose(child<QComboBox>(w, "txtempid"), list->topLevelItem(row)->text(0));
            for (const QLineEdit *edit : w->findChildren<QLineEdit *>()) {
                QVERIFY(!edit->text().contains(QLatin1String("Hidden42")));
                QVERIFY(!edit->text().contains(QLatin1String("argon2")));
            }
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                for (int c = 0; c < list->columnCount(); ++c)
                    QVERIFY(!list->topLevelItem(i)->text(c).contains(QLatin1String("argon2")));
        }
        // The table holds no copy of the plain password in any row.
        QCOMPARE(program->scalarMain(QStringLiteral("select count(*) from emptable where password like '%Hidden42%'")).toInt(), 0);
    }
};

QTEST_MAIN(TestEmployees)
#include "tst_employees.moc"

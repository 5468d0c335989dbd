/*
 * Tests the change-password and set-new-password dialogs reached from the administration main
 * form, and the sign-in of a newly added employee. AdminTest supplies the program, the message
 * recorder and the helpers. init starts as administrator and adds three employees with known
 * passwords, which the tests address as list rows 1 and 2 and as employee ids 2 and 3. A dialog is
 * opened by selecting a row of lstemp and clicking a button on the main form. Outcomes are checked
 * through the recorded messages and the password hash read back from emptable. cleanup calls
 * finish after each test.
 */
#include "adminfixture.h"
#include "admin/frm_changepassword.h"
#include "admin/frm_forgotpw.h"
#include "core/passwords.h"
#include "core/session.h"
#include "app/loginform.h"
#include "testsupport.h"

#include <QSignalSpy>

using namespace orvane;
using namespace orvane::test;

class TestPasswordWindows : public AdminTest {
    Q_OBJECT

    QString storedHash(int empid)
    {
        // Reads the raw stored password. Comparing it before and after shows whether any write
        // happened, while verifyPassword checks what it now accepts.
        return program->scalarMain(QStringLiteral("select password from emptable where empid = ?"), {empid}).toString();
    }

    Frm_ChangePassword *openChangePassword(MainForm *w, int row)
    {
        // A row must be selected first, because both buttons refuse without a chosen employee (see
        // windowsNeedAChosenEmployee). The return value is whatever dialog the main form now
        // holds, or null.
        clickRow(child<QTreeWidget>(w, "lstemp"), row);
        click(w, "cmdchangepw");
        return w->changePasswordWindow();
    }

    Frm_ForgotPW *openForgotPassword(MainForm *w, int row)
    {
        clickRow(child<QTreeWidget>(w, "lstemp"), row);
        click(w, "cmdforgotpw");
        return w->forgotPasswordWindow();
    }

private slots:
    void init()
    {
        startAsAdministrator();
        // Added in this order: the rows show the first as row 0, the employee with user id asha as
        // row 1 (id 2), and the one with mira as row 2 (id 3).
        program->addEmployee(QStringLiteral("velmor"), QStringLiteral("Velmor"), QStringLiteral("root-pw1"), QStringLiteral("Administrator"));
        program->addEmployee(QStringLiteral("Asha"), QStringLiteral("asha"), QStringLiteral("tiger1"), QStringLiteral("Project Leader"));
        program->addEmployee(QStringLiteral("Mira"), QStringLiteral("mira"), QStringLiteral("moon7"), QStringLiteral("Team Member"));
    }
    void cleanup() { finish(); }

    void changePassword_data()
    {
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("fresh");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("message");
        QTest::newRow("old blank") << " " << "new1-pass" << "new1-pass" << "Enter password";
        // A wrong old password is refused.
        QTest::newRow("old wrong") << "tiger2" << "new1-pass" << "new1-pass" << "Error: The Password you have entered is wrong ,Please enter the password correctly";
        // The old-password check is case-sensitive, so "TIGER1" is refused.
        QTest::newRow("old in other case") << "TIGER1" << "new1-pass" << "new1-pass" << "Error: The Password you have entered is wrong ,Please enter the password correctly";
        QTest::newRow("new blank") << "tiger1" << "" << "new1-pass" << "Enter the new password";
        QTest::newRow("confirm blank") << "tiger1" << "new1-pass" << " " << "Enter the confirm password";
        QTest::newRow("differ") << "tiger1" << "new1-pass" << "new2-pass" << "Error: The New password and the Confirm password are not matching";
        // "new1" has 4 characters, under the minimum of 8.
        QTest::newRow("new under 8") << "tiger1" << "new1" << "new1" << "The password must have at least 8 characters";
        // All three boxes are trimmed before use and the confirmation is matched ignoring case. "
        // tiger1 " passes as the old password, and " new1-pass " is stored so that "new1-pass"
        // verifies, while "NEW1-PASS" counts as matching.
        QTest::newRow("changed") << " tiger1 " << " new1-pass " << "NEW1-PASS" << "Password Changed";
    }
    void changePassword()
    {
        QFETCH(QString, old);
        QFETCH(QString, fresh);
        QFETCH(QString, confirm);
        QFETCH(QString, message);
        const QString before = storedHash(2);
        MainForm *w = openAdministration();
        // QPointer becomes null when the dialog is destroyed, which lets the success branch detect
        // that it closed.
        QPointer<Frm_ChangePassword> dialog = openChangePassword(w, 1);
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("ChangePassword"));
        auto *uid = child<QLineEdit>(dialog, "txtuserid");
        QCOMPARE(uid->text(), QStringLiteral("asha"));
        // The user id is shown for the selected employee but cannot be edited.
        QVERIFY(!uid->isEnabled());
        // The stored password is never put into a box.
        QVERIFY(child<QLineEdit>(dialog, "txtpassword")->text().isEmpty());
        for (const char *box : {"txtpassword", "txtnewpass", "txtconfirmpass"})
            QCOMPARE(child<QLineEdit>(dialog, box)->echoMode(), QLineEdit::Password);

        int signIns = 0;
        // The handler counts requests to show the sign-in window. It is cleared straight after the
        // click so no later code calls into this local counter.
        setSignInHandler([&signIns] { ++signIns; });
        type(child<QLineEdit>(dialog, "txtpassword"), old);
        type(child<QLineEdit>(dialog, "txtnewpass"), fresh);
        type(child<QLineEdit>(dialog, "txtconfirmpass"), confirm);
        click(dialog, "cmdchangechange");
        setSignInHandler(nullptr);
        // Only a changed password brings the sign-in window back.
        QCOMPARE(signIns, message == QLatin1String("Password Changed") ? 1 : 0);
        QCOMPARE(rec->texts(), QStringList{message});
        QCOMPARE(rec->messages.first().caption, QStringLiteral("Information"));
        if (message == QLatin1String("Password Changed")) {
            // QTRY_VERIFY keeps processing events until the dialog is gone, since closing can
            // finish after the click returns.
            QTRY_VERIFY(!dialog);
            const QString after = storedHash(2);
            QVERIFY(verifyPassword(QStringLiteral("new1-pass"), after));
            QVERIFY(!verifyPassword(QStringLiteral("tiger1"), after));
            // The stored value is a hash: it never contains the plain new password.
            QVERIFY(!after.contains(QLatin1String("new1-pass")));
        } else {
            QVERIFY(dialog && dialog->isVisible());
            QCOMPARE(storedHash(2), before);
            // A wrong old password empties only the old-password box. A mismatch empties both
            // new-password boxes.
            if (message.contains(QLatin1String("Password you have entered")))
                QVERIFY(child<QLineEdit>(dialog, "txtpassword")->text().isEmpty());
            if (message.contains(QLatin1String("not matching"))) {
                QVERIFY(child<QLineEdit>(dialog, "txtnewpass")->text().isEmpty());
                QVERIFY(child<QLineEdit>(dialog, "txtconfirmpass")->text().isEmpty());
            }
        }
    }

    void escapePressesChange()
    {
        MainForm *w = openAdministration();
        Frm_ChangePassword *dialog = openChangePassword(w, 1);
        // Escape triggers the change action instead of closing the dialog. With all boxes empty,
        // the first validation message shows and the dialog stays open.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QCOMPARE(rec->texts(), QStringList{"Enter password"});
        QVERIFY(dialog->isVisible());
    }

    void windowsNeedAChosenEmployee_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("change") << "cmdchangepw";
        QTest::newRow("set new") << "cmdforgotpw";
    }
    void windowsNeedAChosenEmployee()
    {
        QFETCH(QString, button);
        MainForm *w = openAdministration();
        // click takes a C string, hence the Latin-1 conversion.
        click(w, button.toLatin1().constData());
        QCOMPARE(rec->texts(), QStringList{"Select an Employee from the list first"});
        // Neither dialog is created when no employee is selected.
        QVERIFY(!w->changePasswordWindow());
        QVERIFY(!w->forgotPasswordWindow());
    }

    void forgotPassword_data()
    {
        QTest::addColumn<QString>("fresh");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("message");
        // The new password is judged blank after trimming: two spaces count as empty.
        QTest::newRow("new blank") << "  " << "x" << "Enter the new password";
        QTest::newRow("confirm blank") << "Fresh 1 pw" << "" << "Enter the confirm password";
        QTest::newRow("differ") << "Fresh 1 pw" << "Fresh 2 pw" << "Error: The New password and the Confirm password are not matching";
        // An empty message means success with no message box. The confirmation is matched ignoring
        // case, but the password is stored untrimmed, unlike in the change window.
        QTest::newRow("set, stored as typed") << " Fresh 1 pw" << "fresh 1 pw" << "";
    }
    void forgotPassword()
    {
        QFETCH(QString, fresh);
        QFETCH(QString, confirm);
        QFETCH(QString, message);
        const QString before = storedHash(3);
        MainForm *w = openAdministration();
        QPointer<Frm_ForgotPW> dialog = openForgotPassword(w, 2);
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Change Password"));
        auto *names = child<QComboBox>(dialog, "cmbempname");
        // The employee combo is locked to the chosen employee.
        QVERIFY(!names->isEnabled());
        QCOMPARE(names->currentText(), QStringLiteral("Mira"));
        // Filled in administration mode with the current user left out.
        QCOMPARE(comboTexts(names), (QStringList{"Asha", "Mira"}));
        // After the dialog loads, no module connection is left open.
        QVERIFY(!moduleConnectionOpen());
        for (const char *box : {"txtnewpass", "txtcnfpass"})
            QCOMPARE(child<QLineEdit>(dialog, box)->echoMode(), QLineEdit::Password);

        type(child<QLineEdit>(dialog, "txtnewpass"), fresh);
        type(child<QLineEdit>(dialog, "txtcnfpass"), confirm);
        click(dialog, "Cmd_Change");
        if (message.isEmpty()) {
            QVERIFY(rec->messages.isEmpty());
            QTRY_VERIFY(!dialog);
            // The leading space is part of the stored password, so the trimmed form fails to
            // verify.
            QVERIFY(verifyPassword(QStringLiteral(" Fresh 1 pw"), storedHash(3)));
            QVERIFY(!verifyPassword(QStringLiteral("Fresh 1 pw"), storedHash(3)));
        } else {
            QCOMPARE(rec->texts(), QStringList{message});
            QCOMPARE(storedHash(3), before);
            QVERIFY(dialog && dialog->isVisible());
        }
    }

    // An id past 16 bits stays the employee's own: 65538 once cut to 2,
    // which is Asha's.
    void forgotPasswordOfAnIdPastSixteenBits()
    {
        // A raw insert puts an employee with an id above 65535 into the table, with a NULL
        // password.
        program->execMain(QStringLiteral("INSERT INTO emptable (empid, ename, userid, password, empgroup, designation, "
                                         "location, status, cname) VALUES (65538, 'Kiran', 'kiran', NULL, "
                                         "'Team Member', 'Engineer', 'Head Office', 'A', 'Default')"));
        const QString ashaBefore = storedHash(2);
        MainForm *w = openAdministration();
        auto *list = child<QTreeWidget>(w, "lstemp");
        const QList<QTreeWidgetItem *> kiran = list->findItems(QStringLiteral("Kiran"), Qt::MatchExactly, 1);
        QCOMPARE(kiran.size(), 1);
        // The row is looked up by name, so the test does not depend on where the new employee
        // sorts in the list.
        QPointer<Frm_ForgotPW> dialog = openForgotPassword(w, list->indexOfTopLevelItem(kiran.first()));
        // The main form keeps the full id of the selected employee.
        QCOMPARE(w->empid, 65538);
        QVERIFY(dialog);
        type(child<QLineEdit>(dialog, "txtnewpass"), QStringLiteral("Fresh 1 pw"));
        type(child<QLineEdit>(dialog, "txtcnfpass"), QStringLiteral("Fresh 1 pw"));
        click(dialog, "Cmd_Change");
        QVERIFY2(rec->messages.isEmpty(), qPrintable(rec->texts().join(u'\n')));
        QVERIFY(verifyPassword(QStringLiteral("Fresh 1 pw"), storedHash(65538)));
        // The stored hash of employee id 2 is unchanged, so the write went to the full id only.
        QCOMPARE(storedHash(2), ashaBefore);
    }

    void forgotPasswordOnlyForAdministrators()
    {
        // Signs in again as a Project Leader, replacing the administrator session.
        signIn(QStringLiteral("Asha"), QStringLiteral("asha"), 2, QStringLiteral("Project Leader"));
        MainForm *w = openAdministration();
        // A non-administrator gets the change button but not the set-new-password button.
        QVERIFY(!child<QPushButton>(w, "cmdforgotpw")->isEnabled());
        QVERIFY(child<QPushButton>(w, "cmdchangepw")->isEnabled());
        const QString before = storedHash(3);
        // The dialog is built directly, bypassing the disabled button, to show that it refuses a
        // non-administrator on its own.
        Frm_ForgotPW dialog(QStringLiteral("Mira"), 3);
        dialog.load();
        type(child<QLineEdit>(&dialog, "txtnewpass"), QStringLiteral("taken"));
        type(child<QLineEdit>(&dialog, "txtcnfpass"), QStringLiteral("taken"));
        click(&dialog, "Cmd_Change");
        // kOnlyAdministrators is the refusal text the dialog must show, and the stored hash stays
        // unchanged.
        QCOMPARE(rec->texts(), QStringList{kOnlyAdministrators});
        QCOMPARE(storedHash(3), before);
    }

    void newEmployeeSignsIn()
    {
        MainForm *w = openAdministration();
        // Choosing "Add New" in the id combo switches the employee section to adding a new
        // employee.
        choose(child<QComboBox>(w, "txtempid"), QStringLiteral("Add New"));
        type(child<QLineEdit>(w, "txtempname"), QStringLiteral("Lee"));
        type(child<QLineEdit>(w, "txtempuid"), QStringLiteral("lee"));
        type(child<QLineEdit>(w, "txtpass"), QStringLiteral("w4ter-pw1"));
        type(child<QComboBox>(w, "cmbgroup"), QStringLiteral("Team Member"));
        type(child<QComboBox>(w, "cmbdesg"), QStringLiteral("Tester"));
        type(child<QComboBox>(w, "cmbloc"), QStringLiteral("Pune"));
        click(w, "cmdempsave");
        QVERIFY(rec->messages.isEmpty());

        LoginForm login;
        login.load();
        // The spy counts signedIn emissions, so a successful sign-in must emit exactly once.
        QSignalSpy spy(&login, &LoginForm::signedIn);
        // The user id is typed in upper case and still matches "lee", so sign-in compares user ids
        // ignoring case.
        QTest::keyClicks(child<QLineEdit>(&login, "txtuserid"), QStringLiteral("LEE"));
        QTest::keyClicks(child<QLineEdit>(&login, "txtpass"), QStringLiteral("w4ter-pw1"));
        click(&login, "cmdlogin");
        QCOMPARE(spy.count(), 1);
        // After the sign-in, the session's current user is the new employee with the group given
        // on save.
        QCOMPARE(currentUser().username, QStringLiteral("Lee"));
        QCOMPARE(currentUser().empgroup, QStringLiteral("Team Member"));
    }
};

// QTEST_MAIN creates the application object and runs every private slot.
QTEST_MAIN(TestPasswordWindows)
#include "tst_passwordwindows.moc"

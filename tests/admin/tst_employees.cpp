#include "adminfixture.h"
#include "admin/adminwindows.h"
#include "app/core/passwords.h"
#include "app/mdi_timesheet.h"
#include "testsupport.h"

#include <QSqlQuery>

using namespace orvane;
using namespace orvane::test;

class TestEmployees : public QObject {
    Q_OBJECT

    std::unique_ptr<TestProgram> program;
    std::unique_ptr<MessageRecorder> rec;

    int employeeCount() { return program->scalarMain(QStringLiteral("select count(*) from emptable")).toInt(); }

    void fillNewEmployee(MainForm *w, const QString &name, const QString &uid, const QString &pw)
    {
        choose(control<QComboBox>(w, "txtempid"), QStringLiteral("Add New"));
        type(control<QLineEdit>(w, "txtempname"), name);
        type(control<QLineEdit>(w, "txtempuid"), uid);
        type(control<QLineEdit>(w, "txtpass"), pw);
        type(control<QComboBox>(w, "cmbgroup"), QStringLiteral("Team Member"));
        type(control<QComboBox>(w, "cmbdesg"), QStringLiteral("Tester"));
        type(control<QComboBox>(w, "cmbloc"), QStringLiteral("Pune"));
    }

private slots:
    void init()
    {
        program = std::make_unique<TestProgram>();
        program->addEmployee(QStringLiteral("velmor"), QStringLiteral("Velmor"), QStringLiteral("root-pw1"), QStringLiteral("Administrator"));
        program->addEmployee(QStringLiteral("Asha"), QStringLiteral("asha"), QStringLiteral("tiger1"), QStringLiteral("Project Leader"));
        program->addEmployee(QStringLiteral("Ravi"), QStringLiteral("ravi"), QStringLiteral("pass9"), QStringLiteral("Team Member"), QStringLiteral("D"));
        signIn(QStringLiteral("velmor"), QStringLiteral("Velmor"), 1, QStringLiteral("Administrator"));
        rec = std::make_unique<MessageRecorder>();
    }
    void cleanup()
    {
        closeAdministration();
        rec.reset();
        program.reset();
    }

    void openingShowsEmployeeTab()
    {
        MainForm *w = openAdministration();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Administrator"));
        auto *tabs = control<QTabWidget>(w, "SSTab1");
        QCOMPARE(tabs->currentIndex(), 1);
        QCOMPARE(tabs->count(), 5);
        QVERIFY(!tabs->isTabVisible(4));
        QCOMPARE(tabs->tabText(0), QStringLiteral("Lock"));
        QCOMPARE(tabs->tabText(3), QStringLiteral("Project Allocation"));
        auto *list = control<QTreeWidget>(w, "lstemp");
        QCOMPARE(listTexts(list), (QStringList{"1", "2"}));
        QCOMPARE(list->headerItem()->text(7), QStringLiteral("Computer Name"));
        auto *ids = control<QComboBox>(w, "txtempid");
        QCOMPARE(comboTexts(ids), (QStringList{"Add New", "1", "2"}));
        QVERIFY(ids->currentText().isEmpty());
        QCOMPARE(comboTexts(w->cmbstatus()), (QStringList{"A", "D"}));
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
        QCOMPARE(Windows::find<MainForm>(QStringLiteral("MainForm")), w);
        w->close();
        QVERIFY(adminMode().isEmpty());
    }

    void reenteringTabInAddMode()
    {
        MainForm *w = openAdministration();
        choose(control<QComboBox>(w, "txtempid"), QStringLiteral("Add New"));
        setTab(w, 2);
        setTab(w, 1);
        auto *ids = control<QComboBox>(w, "txtempid");
        QVERIFY(ids->currentText().isEmpty());
        click(w, "cmdempsave");
        QCOMPARE(rec->texts(), QStringList{"Enter Employee ID"});
        QVERIFY(ids->isEnabled());
        choose(ids, QStringLiteral("Add New"));
        QCOMPARE(ids->currentText(), QStringLiteral("4"));
    }

    void addNewEmployee()
    {
        MainForm *w = openAdministration();
        choose(control<QComboBox>(w, "txtempid"), QStringLiteral("Add New"));
        QVERIFY(w->employeeAddMode());
        QCOMPARE(control<QComboBox>(w, "txtempid")->currentText(), QStringLiteral("4"));
        QVERIFY(!control<QComboBox>(w, "txtempid")->isEnabled());
        QVERIFY(control<QLineEdit>(w, "txtempuid")->isEnabled());
        QVERIFY(control<QLineEdit>(w, "txtpass")->isEnabled());
        QCOMPARE(w->cmbstatus()->currentText(), QStringLiteral("A"));

        fillNewEmployee(w, QStringLiteral(" Mina "), QStringLiteral(" mina "), QStringLiteral(" s3cret "));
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
        QVERIFY(verifyPassword(QStringLiteral("s3cret"), q.value(3).toString()));
        QCOMPARE(q.value(7).toString(), QStringLiteral("A"));
        QCOMPARE(q.value(8).toString(), QStringLiteral("Default"));

        QCOMPARE(listTexts(control<QTreeWidget>(w, "lstemp")), (QStringList{"1", "2", "4"}));
        // After the save the first active employee is shown, without name,
        // user id and password.
        QCOMPARE(control<QComboBox>(w, "txtempid")->currentText(), QStringLiteral("1"));
        QCOMPARE(control<QComboBox>(w, "cmbgroup")->currentText(), QStringLiteral("Administrator"));
        QVERIFY(control<QLineEdit>(w, "txtempname")->text().isEmpty());
        QVERIFY(control<QLineEdit>(w, "txtempuid")->text().isEmpty());
        QVERIFY(control<QLineEdit>(w, "txtpass")->text().isEmpty());
        QVERIFY(!w->employeeAddMode());
        QVERIFY(control<QComboBox>(w, "txtempid")->isEnabled());
    }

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
        fillNewEmployee(w, QStringLiteral("Mina"), QStringLiteral("mina"), QStringLiteral("pw"));
        type(w->findChild<QWidget *>(blank), QStringLiteral("   "));
        const int before = employeeCount();
        click(w, "cmdempsave");
        QCOMPARE(rec->texts(), QStringList{message});
        QCOMPARE(rec->messages.first().caption, QStringLiteral("Information"));
        QCOMPARE(employeeCount(), before);
        QVERIFY(w->employeeAddMode());
    }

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
        fillNewEmployee(w, QStringLiteral("Second Asha"), userid, QStringLiteral("pw"));
        const int before = employeeCount();
        click(w, "cmdempsave");
        QCOMPARE(rec->texts(), QStringList{"User ID already exists ,please enter other User ID"});
        QCOMPARE(employeeCount(), before);
        QVERIFY(w->employeeAddMode());
    }

    void changeEmployee()
    {
        const QString ashaHash = program->scalarMain(QStringLiteral("select password from emptable where empid = 2")).toString();
        MainForm *w = openAdministration();
        auto *list = control<QTreeWidget>(w, "lstemp");
        clickRow(list, 1);
        QCOMPARE(w->empid, qint16(2));
        QCOMPARE(w->empname, QStringLiteral("Asha"));
        QCOMPARE(w->userid, QStringLiteral("asha"));
        QCOMPARE(w->group, QStringLiteral("Project Leader"));
        QCOMPARE(w->cname, QStringLiteral("Default"));
        QCOMPARE(control<QLineEdit>(w, "txtempuid")->text(), QStringLiteral("asha"));
        QVERIFY(!control<QLineEdit>(w, "txtempuid")->isEnabled());
        QVERIFY(!control<QLineEdit>(w, "txtpass")->isEnabled());
        QVERIFY(control<QLineEdit>(w, "txtpass")->text().isEmpty());

        type(control<QLineEdit>(w, "txtempname"), QStringLiteral("Asha Rao"));
        control<QLineEdit>(w, "txtempuid")->setText(QStringLiteral("changed"));
        type(control<QLineEdit>(w, "txtcname"), QString());
        click(w, "cmdempsave");
        QVERIFY(rec->messages.isEmpty());
        QSqlQuery q(program->mainDb());
        QVERIFY(q.exec(QStringLiteral("select ename, userid, password, cname from emptable where empid = 2")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("Asha Rao"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("asha"));
        QCOMPARE(q.value(2).toString(), ashaHash);
        QCOMPARE(q.value(3).toString(), QString(""));
        QCOMPARE(employeeCount(), 3);
    }

    void retireEmployee()
    {
        MainForm *w = openAdministration();
        clickRow(control<QTreeWidget>(w, "lstemp"), 1);
        w->cmbstatus()->setCurrentIndex(w->cmbstatus()->findText(QStringLiteral("D")));
        click(w, "cmdempsave");
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(listTexts(control<QTreeWidget>(w, "lstemp")), QStringList{"1"});
        QCOMPARE(comboTexts(control<QComboBox>(w, "txtempid")), (QStringList{"Add New", "1"}));
        QCOMPARE(program->scalarMain(QStringLiteral("select status from emptable where empid = 2")).toString(), QStringLiteral("D"));
    }

    void lengthMessageOnLeavingBox()
    {
        MainForm *w = openAdministration();
        choose(control<QComboBox>(w, "txtempid"), QStringLiteral("Add New"));
        auto *pass = control<QLineEdit>(w, "txtpass");
        type(pass, QStringLiteral("abcdefghijk"));
        QCOMPARE(pass->text().size(), 11);
        leave(pass);
        QCOMPARE(rec->texts(), QStringList{"Maximum You can Enter 10 Characters only...!"});
        QCOMPARE(rec->messages.first().caption, QStringLiteral("Password"));
        QTRY_COMPARE(pass->selectionLength(), 11);
        rec->clear();
        QTest::qWait(10);
        auto *desg = control<QComboBox>(w, "cmbdesg");
        type(desg, QString(50, u'd'));
        leave(desg);
        QVERIFY(rec->messages.isEmpty());
        type(desg, QString(51, u'd'));
        leave(desg);
        QCOMPARE(rec->texts(), QStringList{"Maximum You can Enter 50 Characters only...!"});
        QCOMPARE(rec->messages.first().caption, QStringLiteral("Employee Designation"));
    }

    void idBoxTakesNoTyping()
    {
        MainForm *w = openAdministration();
        auto *ids = control<QComboBox>(w, "txtempid");
        QTest::keyClicks(ids->lineEdit(), QStringLiteral("77"));
        QVERIFY(ids->currentText().isEmpty());
    }

    void passwordsNeverShown()
    {
        MainForm *w = openAdministration();
        fillNewEmployee(w, QStringLiteral("Mina"), QStringLiteral("mina"), QStringLiteral("Hidden42"));
        click(w, "cmdempsave");
        const auto list = control<QTreeWidget>(w, "lstemp");
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            clickRow(list, row);
            choose(control<QComboBox>(w, "txtempid"), list->topLevelItem(row)->text(0));
            for (const QLineEdit *edit : w->findChildren<QLineEdit *>()) {
                QVERIFY(!edit->text().contains(QLatin1String("Hidden42")));
                QVERIFY(!edit->text().contains(QLatin1String("argon2")));
            }
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                for (int c = 0; c < list->columnCount(); ++c)
                    QVERIFY(!list->topLevelItem(i)->text(c).contains(QLatin1String("argon2")));
        }
        QCOMPARE(program->scalarMain(QStringLiteral("select count(*) from emptable where password like '%Hidden42%'")).toInt(), 0);
    }
};

QTEST_MAIN(TestEmployees)
#include "tst_employees.moc"

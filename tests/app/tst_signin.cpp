/*
 * Covers program start. StartUp checks and upgrades the two database files and shows frmSplash. It
 * then shows Frm_FirstAdmin when no administrator exists, or LoginForm otherwise, and after a
 * sign-in the MDI_TimeSheet frame. Tests drive the forms with simulated keys and clicks. They read
 * the results from currentUser(), the database files in the TestProgram folder, and the messages
 * and end codes that MessageRecorder captures. init runs before every test, and tests that open
 * windows through StartUp call Windows::reset at their end.
 */
#include "core/session.h"
#include "app/frm_firstadmin.h"
#include "app/frm_servername.h"
#include "app/frmsplash.h"
#include "app/framework/windows.h"
#include "app/loginform.h"
#include "app/mdi_timesheet.h"
#include "app/startup.h"
#include "app/shared/timeconnectionclass.h"
#include "data/databasesetup.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QToolBar>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace orvane;
using namespace orvane::test;

class TestSignIn : public QObject {
    Q_OBJECT
private slots:
    // The sign-in follows the splash at once, except where the delay is the test.
    void init()
    {
        frmSplash::setDelay(0);
        // currentUser is shared state; resetting it makes each test start with nobody signed in.
        currentUser() = CurrentUser{};
    }

    void signIn_data()
    {
        QTest::addColumn<QString>("userid");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("signedIn");
        // Input made only of blanks counts as missing, and the user id is checked first. The
        // password itself is compared untrimmed, so a trailing blank makes it wrong.
        QTest::newRow("no user id") << "  " << "pw" << "Enter User ID" << false;
        QTest::newRow("no password") << "asha" << " " << "Enter Password" << false;
        QTest::newRow("unknown user") << "nobody" << "pw" << "Error : Entered user does not exist ,Please enter another User Id" << false;
        QTest::newRow("wrong password") << "asha" << "Tiger1" << "Error : Invaid Password,Please enter the password correctly" << false;
        QTest::newRow("password with blank") << "asha" << "tiger1 " << "Error : Invaid Password,Please enter the password correctly" << false;
        // A resigned employee is refused with a message of its own, even with the right password.
        QTest::newRow("resigned") << "ravi" << "pass9" << "Error : This employee has resigned and can no longer sign in" << false;
        QTest::newRow("right") << "asha" << "tiger1" << "" << true;
        // The user id matches regardless of case and surrounding blanks; currentUser keeps the
        // trimmed id as typed.
        QTest::newRow("user id in other case") << " ASHA " << "tiger1" << "" << true;
    }
    void signIn()
    {
        QFETCH(QString, userid);
        QFETCH(QString, password);
        QFETCH(QString, message);
        QFETCH(bool, signedIn);
        TestProgram program;
        // The empid that the current user must carry after a successful sign-in.
        const int asha = program.addEmployee(QStringLiteral("Asha Rao"), QStringLiteral("asha"), QStringLiteral("tiger1"), QStringLiteral("Project Leader"));
        program.addEmployee(QStringLiteral("Ravi Das"), QStringLiteral("ravi"), QStringLiteral("pass9"), QStringLiteral("Team Member"), QStringLiteral("D"));
        currentUser() = CurrentUser{};
        MessageRecorder rec;
        LoginForm form;
        form.load();
        // signedIn fires once on success and never on a refused attempt.
        QSignalSpy spy(&form, &LoginForm::signedIn);
        QTest::keyClicks(form.findChild<QLineEdit *>(QStringLiteral("txtuserid")), userid);
        QTest::keyClicks(form.findChild<QLineEdit *>(QStringLiteral("txtpass")), password);
        QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("cmdlogin")), Qt::LeftButton);
        QCOMPARE(spy.count(), signedIn ? 1 : 0);
        if (signedIn) {
            QVERIFY(rec.messages.isEmpty());
            QCOMPARE(currentUser().username, QStringLiteral("Asha Rao"));
            QCOMPARE(currentUser().userid, userid.trimmed());
            QCOMPARE(currentUser().empid, asha);
            QCOMPARE(currentUser().empgroup, QStringLiteral("Project Leader"));
            QCOMPARE(currentUser().status, QStringLiteral("A"));
        } else {
            // Each refusal shows exactly one Information message and leaves nobody signed in.
            QCOMPARE(rec.texts(), QStringList{message});
            QCOMPARE(rec.messages.first().caption, QStringLiteral("Information"));
            QVERIFY(currentUser().userid.isEmpty());
        }
        // The password never stays in the box after a wrong try or a sign-in.
        if (message.contains(QLatin1String("Password,")) || signedIn)
            QVERIFY(form.findChild<QLineEdit *>(QStringLiteral("txtpass"))->text().isEmpty());
    }

    // An id past 16 bits signs in as itself: cut to 16 bits, 65538 would be
    // employee 2.
    void idPastSixteenBitsIsTheCurrentUser()
    {
        TestProgram program;
        program.addEmployee(QStringLiteral("Asha Rao"), QStringLiteral("asha"), QStringLiteral("tiger1"), QStringLiteral("Project Leader"));
        program.addEmployee(QStringLiteral("Ravi Das"), QStringLiteral("ravi"), QStringLiteral("pass9"), QStringLiteral("Team Member"));
        program.execMain(QStringLiteral("UPDATE emptable SET empid = 65538 WHERE userid = 'ravi'"));
        currentUser() = CurrentUser{};
        MessageRecorder rec;
        LoginForm form;
        form.load();
        QTest::keyClicks(form.findChild<QLineEdit *>(QStringLiteral("txtuserid")), QStringLiteral("ravi"));
        QTest::keyClicks(form.findChild<QLineEdit *>(QStringLiteral("txtpass")), QStringLiteral("pass9"));
        QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("cmdlogin")), Qt::LeftButton);
        // If any message appears, the joined message texts become the failure output.
        QVERIFY2(rec.messages.isEmpty(), qPrintable(rec.texts().join(u'\n')));
        QCOMPARE(currentUser().empid, 65538);
        QCOMPARE(currentUser().username, QStringLiteral("Ravi Das"));
    }

    void computerNameFillsUserId()
    {
        TestProgram program;
        program.addEmployee(QStringLiteral("Asha Rao"), QStringLiteral("asha"), QStringLiteral("tiger1"), QStringLiteral("Project Leader"));
        // Stores a computer name for the user so that the name can be typed in the user id box.
        program.execMain(QStringLiteral("update emptable set cname = 'WS-07' where userid = 'asha'"));
        MessageRecorder rec;
        LoginForm form;
        form.load();
        auto *uid = form.findChild<QLineEdit *>(QStringLiteral("txtuserid"));
        QTest::keyClicks(uid, QStringLiteral("WS-07"));
        // Activating the form replaces a typed computer name with the matching user id.
        form.activate();
        QCOMPARE(uid->text(), QStringLiteral("asha"));
    }

    void cancelEndsProgram()
    {
        TestProgram program;
        MessageRecorder rec;
        LoginForm form;
        form.load();
        // Cancel ends the program with code 0.
        QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("cmdcancel")), Qt::LeftButton);
        QCOMPARE(rec.endCodes, QList<int>{0});
    }

    void serverNameWindowWritesCapitals()
    {
        TestProgram program;
        MessageRecorder rec;
        Frm_servername w;
        QSignalSpy spy(&w, &Frm_servername::showLogin);
        // Surrounding blanks are dropped and the name is upper-cased before it is saved.
        QTest::keyClicks(w.findChild<QLineEdit *>(QStringLiteral("txt_servername")), QStringLiteral("  dbhost01 "));
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("cmd_ok")), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QFile f(program.path() + QStringLiteral("/servername.cfg"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // servername.cfg in the program folder holds the name followed by a newline.
        QCOMPARE(f.readAll(), QByteArray("DBHOST01\n"));
        QCOMPARE(w.connection().servername, QStringLiteral("DBHOST01"));
        Timeconnectionclass c;
        // A fresh Timeconnectionclass reads the saved name back through ComputerName into SrUid.
        c.ComputerName();
        QCOMPARE(c.SrUid, QStringLiteral("DBHOST01"));

        Frm_servername other;
        QTest::mouseClick(other.findChild<QPushButton *>(QStringLiteral("cmd_Cancel")), Qt::LeftButton);
        // Cancel on a second server-name window ends the program with code 0.
        QCOMPARE(rec.endCodes, QList<int>{0});
    }

    void splashShowsCompanyThenSignIn()
    {
        TestProgram program;
        program.execMain(QStringLiteral("insert into tqvzv_companydetails values ('Acme Software', 'x')"));
        program.addEmployee(QStringLiteral("velmor"), QStringLiteral("Velmor"), QStringLiteral("password1"), QStringLiteral("Administrator"));
        MessageRecorder rec;
        // Uses the splash's real interval of 2000 ms so that the hand-over can be observed.
        frmSplash::setDelay(frmSplash::kInterval);
        StartUp startUp;
        startUp.start();
        QCOMPARE(startUp.splash()->companyText(), QStringLiteral("Acme Software"));
        QCOMPARE(startUp.splash()->timer()->interval(), 2000);
        QVERIFY(startUp.splash()->isVisible());
        // The sign-in form exists only after the splash timer fires.
        QVERIFY(!startUp.loginForm());
        // Four seconds leave room for the two-second splash.
        QTRY_VERIFY_WITH_TIMEOUT(startUp.loginForm() && startUp.loginForm()->isVisible(), 4000);
        QVERIFY(!startUp.splash()->isVisible());
        // With an administrator present, neither the main frame nor the first-administrator form
        // appears before sign-in.
        QVERIFY(!startUp.mainWindow());
        QVERIFY(!startUp.firstAdminForm());
    }

    void firstStartAsksForTheAdministrator()
    {
        TestProgram program; // databases without any employee
        MessageRecorder rec;
        StartUp startUp;
        startUp.start();
        // With no employee present, the first-administrator form takes the place of the sign-in.
        QTRY_VERIFY_WITH_TIMEOUT(startUp.firstAdminForm() && startUp.firstAdminForm()->isVisible(), 4000);
        QVERIFY(!startUp.loginForm());
        Frm_FirstAdmin *form = startUp.firstAdminForm();
        auto *fresh = form->findChild<QLineEdit *>(QStringLiteral("txtnewpass"));
        auto *confirm = form->findChild<QLineEdit *>(QStringLiteral("txtconfirmpass"));
        QCOMPARE(fresh->echoMode(), QLineEdit::Password);
        QCOMPARE(confirm->echoMode(), QLineEdit::Password);
        // Sets both password boxes and presses OK.
        auto enter = [&](const QString &a, const QString &b) {
            fresh->setText(a);
            confirm->setText(b);
            QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("cmdok")), Qt::LeftButton);
        };
        // A five-character password is refused, and then a pair that differs only in case is
        // refused. Each refusal shows its own message and stores nothing.
        enter(QStringLiteral("short"), QStringLiteral("short"));
        enter(QStringLiteral("long enough"), QStringLiteral("long enougH"));
        QCOMPARE(rec.texts(), (QStringList{"The password must have at least 8 characters",
                                           "Error: The New password and the Confirm password are not matching"}));
        QVERIFY(form->isVisible());
        QVERIFY(!DatabaseSetup::hasAdministrator(program.path()));

        // A matching pair of at least eight characters adds no message, stores the administrator,
        // hides the form and brings up the sign-in.
        enter(QStringLiteral("long enough"), QStringLiteral("long enough"));
        QCOMPARE(rec.texts().size(), 2);
        QVERIFY(!form->isVisible());
        QVERIFY(DatabaseSetup::hasAdministrator(program.path()));
        QVERIFY(startUp.loginForm() && startUp.loginForm()->isVisible());
        // The administrator signs in with the new password.
        LoginForm *login = startUp.loginForm();
        // Uses the administrator's user id as set up by the first-administrator form, together
        // with the new password.
        QTest::keyClicks(login->findChild<QLineEdit *>(QStringLiteral("txtuserid")), QStringLiteral("Velmor"));
        QTest::keyClicks(login->findChild<QLineEdit *>(QStringLiteral("txtpass")), QStringLiteral("long enough"));
        QTest::mouseClick(login->findChild<QPushButton *>(QStringLiteral("cmdlogin")), Qt::LeftButton);
        QVERIFY(startUp.mainWindow());
        QCOMPARE(currentUser().empgroup, QStringLiteral("Administrator"));
        // No end code is recorded: the program keeps running after the first start.
        QVERIFY(rec.endCodes.isEmpty());
        // Windows keeps the frame's windows across tests, so it is reset here.
        Windows::reset();
    }

    void firstStartCancelledEnds()
    {
        TestProgram program;
        MessageRecorder rec;
        StartUp startUp;
        startUp.start();
        QTRY_VERIFY_WITH_TIMEOUT(startUp.firstAdminForm() && startUp.firstAdminForm()->isVisible(), 4000);
        QTest::mouseClick(startUp.firstAdminForm()->findChild<QPushButton *>(QStringLiteral("cmdcancel")), Qt::LeftButton);
        QCOMPARE(rec.endCodes, QList<int>{0});
        QVERIFY(!DatabaseSetup::hasAdministrator(program.path()));
        QVERIFY(!startUp.loginForm());
    }

    void signingInAgainFollowsTheNewUser()
    {
        TestProgram program;
        program.addEmployee(QStringLiteral("Asha Rao"), QStringLiteral("asha"), QStringLiteral("tiger1"), QStringLiteral("Administrator"));
        program.addEmployee(QStringLiteral("Tom Lee"), QStringLiteral("tom"), QStringLiteral("pw2"), QStringLiteral("Team Member"));
        // MainForm is registered as a plain ChildWindow so the admin button has something to open.
        Windows::registerWindow(QStringLiteral("MainForm"), [] { return new ChildWindow; });
        MessageRecorder rec;
        StartUp startUp;
        startUp.start();
        QTRY_VERIFY_WITH_TIMEOUT(startUp.loginForm() && startUp.loginForm()->isVisible(), 4000);
        auto signInAs = [&](const QString &user, const QString &password) {
            LoginForm *form = startUp.loginForm();
            QTest::keyClicks(form->findChild<QLineEdit *>(QStringLiteral("txtuserid")), user);
            QTest::keyClicks(form->findChild<QLineEdit *>(QStringLiteral("txtpass")), password);
            QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("cmdlogin")), Qt::LeftButton);
        };
        signInAs(QStringLiteral("asha"), QStringLiteral("tiger1"));
        QVERIFY(startUp.mainWindow());
        MDI_TimeSheet *frame = startUp.mainWindow();
        // An Administrator gets the admin button enabled.
        QVERIFY(frame->action(QStringLiteral("admin"))->isEnabled());
        int unloads = 0;
        frame->action(QStringLiteral("admin"))->trigger();
        ChildWindow *admin = Windows::find(QStringLiteral("MainForm"));
        QVERIFY(admin);
        // Counts unloads of the administration window so that its closing at the next sign-in can
        // be checked.
        QObject::connect(admin, &ChildWindow::unloaded, [&unloads] { ++unloads; });

        // After a password change the sign-in window comes back; the same main
        // window then follows the newly signed-in user's group.
        showSignIn();
        QVERIFY(startUp.loginForm()->isVisible());
        // The previous user's windows are gone before anyone signs in again.
        QCOMPARE(unloads, 1);
        QVERIFY(!Windows::find(QStringLiteral("MainForm")));
        // Deleting objects posted with deleteLater lets the subwindow list show that the area is
        // empty.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(Windows::mdiArea()->subWindowList().isEmpty());
        // Nobody is signed in now, and the main window's menus and toolbar
        // take no input until somebody is.
        QVERIFY(currentUser().userid.isEmpty());
        QVERIFY(currentUser().empgroup.isEmpty());
        // The sign-in window is the active modal widget, which keeps input away from the frame.
        QCOMPARE(QApplication::activeModalWidget(), startUp.loginForm());
        QVERIFY(!frame->isEnabled());
        QVERIFY(!frame->menuBar()->isEnabled());
        auto *toolbar = frame->findChild<QToolBar *>();
        QVERIFY(toolbar && !toolbar->isEnabled());
        // A click on the admin button and an F1 press must open nothing while the frame is
        // disabled.
        QTest::mouseClick(toolbar->widgetForAction(frame->action(QStringLiteral("admin"))), Qt::LeftButton);
        QTest::keyClick(frame, Qt::Key_F1);
        QVERIFY(Windows::mdiArea()->subWindowList().isEmpty());
        signInAs(QStringLiteral("tom"), QStringLiteral("pw2"));
        // The same frame object is reused for the next user.
        QCOMPARE(startUp.mainWindow(), frame);
        QVERIFY(frame->isEnabled());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(currentUser().userid, QStringLiteral("tom"));
        // A Team Member gets both admin entries disabled.
        QVERIFY(!frame->action(QStringLiteral("admin"))->isEnabled());
        QVERIFY(!frame->action(QStringLiteral("mnuAdmin"))->isEnabled());
        QCOMPARE(frame->statusText(), QStringLiteral("Current User Status is Team Member"));
        QVERIFY(rec.messages.isEmpty());
        Windows::reset();
    }

    // Dismissing the sign-in window (Escape, closing it) is Cancel: the
    // program ends, at the first sign-in as after a password change, and no
    // signed-in session is left behind.
    void dismissingTheSignInEnds_data()
    {
        QTest::addColumn<bool>("afterPasswordChange");
        QTest::addColumn<bool>("escape");
        QTest::newRow("escape at the first sign-in") << false << true;
        QTest::newRow("closed at the first sign-in") << false << false;
        QTest::newRow("escape after a password change") << true << true;
        QTest::newRow("closed after a password change") << true << false;
    }
    void dismissingTheSignInEnds()
    {
        QFETCH(bool, afterPasswordChange);
        QFETCH(bool, escape);
        TestProgram program;
        program.addEmployee(QStringLiteral("Asha Rao"), QStringLiteral("asha"), QStringLiteral("tiger1"), QStringLiteral("Administrator"));
        MessageRecorder rec;
        StartUp startUp;
        startUp.start();
        QTRY_VERIFY_WITH_TIMEOUT(startUp.loginForm() && startUp.loginForm()->isVisible(), 4000);
        if (afterPasswordChange) {
            LoginForm *form = startUp.loginForm();
            QTest::keyClicks(form->findChild<QLineEdit *>(QStringLiteral("txtuserid")), QStringLiteral("asha"));
            QTest::keyClicks(form->findChild<QLineEdit *>(QStringLiteral("txtpass")), QStringLiteral("tiger1"));
            QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("cmdlogin")), Qt::LeftButton);
            QCOMPARE(currentUser().userid, QStringLiteral("asha"));
            // Brings the sign-in back, as after a password change, while the frame already exists.
            showSignIn();
        }
        LoginForm *form = startUp.loginForm();
        QVERIFY(form->isVisible());
        if (escape)
            QTest::keyClick(form->findChild<QLineEdit *>(QStringLiteral("txtpass")), Qt::Key_Escape);
        else
            QVERIFY(!form->close());
        QCOMPARE(rec.endCodes, QList<int>{0});
        QVERIFY(!form->isVisible());
        QVERIFY(currentUser().userid.isEmpty());
        QVERIFY(currentUser().empgroup.isEmpty());
        // After a password change the frame exists but stays disabled; at the first sign-in it was
        // never created.
        if (afterPasswordChange)
            QVERIFY(!startUp.mainWindow()->isEnabled());
        else
            QVERIFY(!startUp.mainWindow());
        Windows::reset();
    }

    // A file the program cannot work with is refused at start with one
    // message naming it and what to do, before anything reads or writes it:
    // the file is left as it was.
    void startRefusesAFileNotOfThisProgram_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("sql"); // run on the file first; "empty": a 0-byte file
        QTest::addColumn<QString>("message");
        // {path}: the file; {known}: the program's highest script.
        const QString empty = QStringLiteral("The %1 database {path} is empty.\n"
                                             "Run orvane-setup to create the program's databases, then start the program again.");
        const QString foreign = QStringLiteral("The %1 database {path} is not a database of this program.\n"
                                               "Move it out of the program folder and run orvane-setup to create the "
                                               "program's databases, then start the program again.");
        // A zero-byte file and a file with user_version 0 and no tables both get the empty
        // message.
        QTest::newRow("main empty") << "orvane.db" << "empty" << empty.arg("main");
        QTest::newRow("report empty") << "orvreps.db" << "empty" << empty.arg("report");
        QTest::newRow("main without tables") << "orvane.db" << "pragma user_version = 0" << empty.arg("main");
        // A database holding another program's tables gets the message that it is not a database
        // of this program.
        QTest::newRow("main of another program") << "orvane.db" << "create table recipes (name text)" << foreign.arg("main");
        QTest::newRow("report of another program") << "orvreps.db" << "create table recipes (name text)" << foreign.arg("report");
        // A user_version above the newest known script is reported as newer, and the message names
        // the highest number known.
        QTest::newRow("main newer") << "orvane.db" << "pragma user_version = 99999"
            << QStringLiteral("The main database {path} was made by a newer version of the program "
                              "(schema version 99999; this program knows up to {known}).\nUse the newer program with it.");
        // A script number in schema_scripts that the program does not know is also reported as
        // newer.
        QTest::newRow("report with an unknown script") << "orvreps.db" << "insert into schema_scripts values (99998)"
            << QStringLiteral("The report database {path} was made by a newer version of the program "
                              "(it holds schema script 99998, which this program does not know).\nUse the newer program with it.");
    }
    void startRefusesAFileNotOfThisProgram()
    {
        QFETCH(QString, file);
        QFETCH(QString, sql);
        QFETCH(QString, message);
        TestProgram program;
        program.addEmployee(QStringLiteral("velmor"), QStringLiteral("Velmor"), QStringLiteral("password1"), QStringLiteral("Administrator"));
        const QString path = QDir(program.path()).filePath(file);
        // Selects the migration list and the word in the message that apply to this file.
        const QString which = file == QLatin1String("orvane.db") ? QStringLiteral("main") : QStringLiteral("report");
        // The newer-version cases run sql on the program's own file; the other cases first replace
        // it with a new zero-byte file.
        if (sql.startsWith(QLatin1String("create table")) || sql.startsWith(QLatin1String("pragma user_version = 0"))
            || sql == QLatin1String("empty")) {
            // A file of its own in place of the program's.
            QVERIFY(QFile::remove(path));
            QFile made(path);
            QVERIFY(made.open(QIODevice::WriteOnly));
        }
        if (sql != QLatin1String("empty")) {
            const QString name = QStringLiteral("other");
            {
                // Uses a separate named connection so the program's own connections are untouched.
                // The inner scope destroys db and q before removeDatabase runs.
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(path);
                QVERIFY(db.open());
                QSqlQuery q(db);
                QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
                if (sql.startsWith(QLatin1String("pragma user_version = 0")))
                    QVERIFY(q.exec(QStringLiteral("vacuum"))); // a database file of its own, without tables
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        }
        // Reads the file's bytes before start so they can be compared afterwards, showing that
        // start did not write to the file.
        QFile before(path);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray bytes = before.readAll();
        before.close();
        // The number of the last migration for this file, which is the highest script the program
        // knows.
        const int known = DatabaseSetup::migrations(which).last().number;

        MessageRecorder rec;
        StartUp startUp;
        startUp.start();
        message.replace(QStringLiteral("{path}"), QDir::toNativeSeparators(path));
        message.replace(QStringLiteral("{known}"), QString::number(known));
        QCOMPARE(rec.texts(), QStringList{message});
        // Start ends with code 1 and shows nothing further. The folder still holds exactly two
        // database files, so no copy was made.
        QCOMPARE(rec.endCodes, QList<int>{1});
        QVERIFY(!startUp.splash()->isVisible());
        QVERIFY(!startUp.loginForm());
        QVERIFY(!startUp.firstAdminForm());
        QFile after(path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), bytes);
        QCOMPARE(QDir(program.path()).entryList({QStringLiteral("*.db")}, QDir::Files).size(), 2);
    }

    // Files that have not run the program's newest scripts are brought up to
    // date at start, each copied first as it was; one message says so and
    // names the copies. The next start finds nothing to do.
    void startUpgradesOlderDatabases()
    {
        TestProgram program(false);
        // Builds a file with every migration except the last leftOut ones, starting from the first
        // version, so the file is older than the program.
        auto makeOld = [&](const QString &file, const QString &which, int leftOut) {
            QList<Migration> scripts = DatabaseSetup::migrations(which);
            scripts.resize(scripts.size() - leftOut);
            const QString name = QStringLiteral("old-") + which;
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(QDir(program.path()).filePath(file));
                QVERIFY(db.open());
                QString error;
                QVERIFY2(DatabaseSetup::migrate(db, scripts, DatabaseSetup::firstVersion(which), &error), qPrintable(error));
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        };
        // The main file lacks two scripts and the report file lacks one.
        makeOld(QStringLiteral("orvane.db"), QStringLiteral("main"), 2);
        makeOld(QStringLiteral("orvreps.db"), QStringLiteral("report"), 1);
        program.addEmployee(QStringLiteral("velmor"), QStringLiteral("Velmor"), QStringLiteral("password1"), QStringLiteral("Administrator"));
        // Versions before start; the copies' names and contents must carry them.
        const int mainBefore = DatabaseSetup::version(program.mainDb());
        const int reportBefore = DatabaseSetup::version(program.reportDb());
        // Closes the test's own connections to the files before start upgrades and copies them.
        QSqlDatabase::database(program.mainDb().connectionName()).close();
        QSqlDatabase::database(program.reportDb().connectionName()).close();

        MessageRecorder rec;
        {
            StartUp startUp;
            startUp.start();
            QCOMPARE(rec.messages.size(), 1);
            QCOMPARE(rec.endCodes, QList<int>{});
            // The first line is the notice, followed by one line per copy path, main first and
            // then report.
            const QStringList lines = rec.lastText().split(u'\n');
            QCOMPARE(lines.first(), QStringLiteral("The databases were brought up to this version of the program. "
                                                   "A copy of each as it was before is kept:"));
            QCOMPARE(lines.size(), 3);
            const struct {
                QString copy;
                QString which;
                int version;
            } copies[] = {{lines.at(1), QStringLiteral("main"), mainBefore}, {lines.at(2), QStringLiteral("report"), reportBefore}};
            for (const auto &c : copies) {
                QVERIFY2(QFile::exists(c.copy), qPrintable(c.copy));
                // Each copy's file name begins with the file's base name, then -version, then the
                // version the file had, then a dash.
                QVERIFY2(QFileInfo(c.copy).fileName().startsWith(
                             QStringLiteral("%1-version%2-").arg(c.which == QLatin1String("main") ? "orvane" : "orvreps").arg(c.version)),
                         qPrintable(c.copy));
                // The copy is the file as it was: its old version and its rows.
                const QString name = QStringLiteral("copy");
                {
                    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                    db.setDatabaseName(c.copy);
                    QVERIFY(db.open());
                    QCOMPARE(DatabaseSetup::version(db), c.version);
                    if (c.which == QLatin1String("main"))
                        QCOMPARE(QSqlQuery(QStringLiteral("select ename from emptable"), db).next(), true);
                    db.close();
                }
                QSqlDatabase::removeDatabase(name);
                // The upgraded file itself now checks as Current.
                QCOMPARE(DatabaseSetup::check(QDir(program.path()).filePath(c.which == QLatin1String("main") ? "orvane.db" : "orvreps.db"),
                                              c.which).state,
                         DatabaseSetup::FileCheck::Current);
            }
            // The employee row survives the upgrade.
            QCOMPARE(program.scalarMain(QStringLiteral("select ename from emptable")).toString(), QStringLiteral("velmor"));
            QTRY_VERIFY_WITH_TIMEOUT(startUp.loginForm() && startUp.loginForm()->isVisible(), 4000);
        }
        // A second start has nothing to upgrade and shows no message. Four database files remain:
        // the two originals and their two copies.
        rec.clear();
        StartUp again;
        again.start();
        QVERIFY(rec.messages.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(again.loginForm() && again.loginForm()->isVisible(), 4000);
        QCOMPARE(QDir(program.path()).entryList({QStringLiteral("*.db")}, QDir::Files).size(), 4);
    }

    void startWithABadDatabaseEndsWithOneMessage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("contents"); // empty: the file is missing
        QTest::addColumn<QString>("message");
        // 28 bytes repeated 300 times give 8400 bytes of plain text that is not a database.
        const QByteArray garbage = QByteArray("This is no database at all.\n").repeated(300);
        QTest::newRow("main missing") << "orvane.db" << QByteArray()
            << "The main database cannot be opened: %1\nthe file does not exist";
        QTest::newRow("main damaged") << "orvane.db" << garbage
            << "The main database cannot be opened: %1\nfile is not a database";
        QTest::newRow("report missing") << "orvreps.db" << QByteArray()
            << "The report database cannot be opened: %1\nthe file does not exist";
        QTest::newRow("report damaged") << "orvreps.db" << garbage
            << "The report database cannot be opened: %1\nfile is not a database";
    }
    void startWithABadDatabaseEndsWithOneMessage()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, contents);
        QFETCH(QString, message);
        TestProgram program;
        const QString path = QDir(program.path()).filePath(file);
        // Removing the file covers the missing cases; the damaged cases write the text in its
        // place.
        QVERIFY(QFile::remove(path));
        if (!contents.isEmpty()) {
            QFile damaged(path);
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write(contents);
        }
        MessageRecorder rec;
        StartUp startUp;
        startUp.start();
        // One message naming the native path and the reason, followed by end code 1.
        QCOMPARE(rec.texts(), QStringList{message.arg(QDir::toNativeSeparators(path))});
        QCOMPARE(rec.endCodes, QList<int>{1});
        QVERIFY(!startUp.splash()->isVisible());
        // Nothing comes up behind the message.
        QVERIFY(!startUp.splash()->timer()->isActive());
        QVERIFY(!startUp.loginForm());
        // A failed start does not create a file that was missing.
        QCOMPARE(QFile(path).exists(), !contents.isEmpty());
    }
};

QTEST_MAIN(TestSignIn)
#include "tst_signin.moc"

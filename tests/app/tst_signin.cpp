#include "app/core/session.h"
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
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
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
    void init() { frmSplash::setDelay(0); }

    void signIn_data()
    {
        QTest::addColumn<QString>("userid");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("no user id") << "  " << "pw" << "Enter User ID" << false;
        QTest::newRow("no password") << "asha" << " " << "Enter Password" << false;
        QTest::newRow("unknown user") << "nobody" << "pw" << "Error : Entered user does not exist ,Please enter another User Id" << false;
        QTest::newRow("wrong password") << "asha" << "Tiger1" << "Error : Invaid Password,Please enter the password correctly" << false;
        QTest::newRow("password with blank") << "asha" << "tiger1 " << "Error : Invaid Password,Please enter the password correctly" << false;
        QTest::newRow("resigned") << "ravi" << "pass9" << "Error : This employee has resigned and can no longer sign in" << false;
        QTest::newRow("right") << "asha" << "tiger1" << "" << true;
        QTest::newRow("user id in other case") << " ASHA " << "tiger1" << "" << true;
    }
    void signIn()
    {
        QFETCH(QString, userid);
        QFETCH(QString, password);
        QFETCH(QString, message);
        QFETCH(bool, signedIn);
        TestProgram program;
        const int asha = program.addEmployee(QStringLiteral("Asha Rao"), QStringLiteral("asha"), QStringLiteral("tiger1"), QStringLiteral("Project Leader"));
        program.addEmployee(QStringLiteral("Ravi Das"), QStringLiteral("ravi"), QStringLiteral("pass9"), QStringLiteral("Team Member"), QStringLiteral("D"));
        currentUser() = CurrentUser{};
        MessageRecorder rec;
        LoginForm form;
        form.load();
        QSignalSpy spy(&form, &LoginForm::signedIn);
        QTest::keyClicks(form.findChild<QLineEdit *>(QStringLiteral("txtuserid")), userid);
        QTest::keyClicks(form.findChild<QLineEdit *>(QStringLiteral("txtpass")), password);
        QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("cmdlogin")), Qt::LeftButton);
        QCOMPARE(spy.count(), signedIn ? 1 : 0);
        if (signedIn) {
            QVERIFY(rec.messages.isEmpty());
            QCOMPARE(currentUser().username, QStringLiteral("Asha Rao"));
            QCOMPARE(currentUser().userid, userid.trimmed());
            QCOMPARE(currentUser().empid, static_cast<qint16>(asha));
            QCOMPARE(currentUser().empgroup, QStringLiteral("Project Leader"));
            QCOMPARE(currentUser().status, QStringLiteral("A"));
        } else {
            QCOMPARE(rec.texts(), QStringList{message});
            QCOMPARE(rec.messages.first().caption, QStringLiteral("Information"));
            QVERIFY(currentUser().userid.isEmpty());
        }
        // The password never stays in the box after a wrong try or a sign-in.
        if (message.contains(QLatin1String("Password,")) || signedIn)
            QVERIFY(form.findChild<QLineEdit *>(QStringLiteral("txtpass"))->text().isEmpty());
    }

    void computerNameFillsUserId()
    {
        TestProgram program;
        program.addEmployee(QStringLiteral("Asha Rao"), QStringLiteral("asha"), QStringLiteral("tiger1"), QStringLiteral("Project Leader"));
        program.execMain(QStringLiteral("update emptable set cname = 'WS-07' where userid = 'asha'"));
        MessageRecorder rec;
        LoginForm form;
        form.load();
        auto *uid = form.findChild<QLineEdit *>(QStringLiteral("txtuserid"));
        QTest::keyClicks(uid, QStringLiteral("WS-07"));
        form.activate();
        QCOMPARE(uid->text(), QStringLiteral("asha"));
    }

    void cancelEndsProgram()
    {
        TestProgram program;
        MessageRecorder rec;
        LoginForm form;
        form.load();
        QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("cmdcancel")), Qt::LeftButton);
        QCOMPARE(rec.endCodes, QList<int>{0});
    }

    void serverNameWindowWritesCapitals()
    {
        TestProgram program;
        MessageRecorder rec;
        Frm_servername w;
        QSignalSpy spy(&w, &Frm_servername::showLogin);
        QTest::keyClicks(w.findChild<QLineEdit *>(QStringLiteral("txt_servername")), QStringLiteral("  dbhost01 "));
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("cmd_ok")), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QFile f(program.path() + QStringLiteral("/servername.cfg"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("DBHOST01\n"));
        QCOMPARE(w.connection().servername, QStringLiteral("DBHOST01"));
        Timeconnectionclass c;
        c.ComputerName();
        QCOMPARE(c.SrUid, QStringLiteral("DBHOST01"));

        Frm_servername other;
        QTest::mouseClick(other.findChild<QPushButton *>(QStringLiteral("cmd_Cancel")), Qt::LeftButton);
        QCOMPARE(rec.endCodes, QList<int>{0});
    }

    void splashShowsCompanyThenSignIn()
    {
        TestProgram program;
        program.execMain(QStringLiteral("insert into tqvzv_companydetails values ('Acme Software', 'x')"));
        program.addEmployee(QStringLiteral("velmor"), QStringLiteral("Velmor"), QStringLiteral("password1"), QStringLiteral("Administrator"));
        MessageRecorder rec;
        frmSplash::setDelay(frmSplash::kInterval);
        StartUp startUp;
        startUp.start();
        QCOMPARE(startUp.splash()->companyText(), QStringLiteral("Acme Software"));
        QCOMPARE(startUp.splash()->timer()->interval(), 2000);
        QVERIFY(startUp.splash()->isVisible());
        QVERIFY(!startUp.loginForm());
        QTRY_VERIFY_WITH_TIMEOUT(startUp.loginForm() && startUp.loginForm()->isVisible(), 4000);
        QVERIFY(!startUp.splash()->isVisible());
        QVERIFY(!startUp.mainWindow());
        QVERIFY(!startUp.firstAdminForm());
    }

    void firstStartAsksForTheAdministrator()
    {
        TestProgram program; // databases without any employee
        MessageRecorder rec;
        StartUp startUp;
        startUp.start();
        QTRY_VERIFY_WITH_TIMEOUT(startUp.firstAdminForm() && startUp.firstAdminForm()->isVisible(), 4000);
        QVERIFY(!startUp.loginForm());
        Frm_FirstAdmin *form = startUp.firstAdminForm();
        auto *fresh = form->findChild<QLineEdit *>(QStringLiteral("txtnewpass"));
        auto *confirm = form->findChild<QLineEdit *>(QStringLiteral("txtconfirmpass"));
        QCOMPARE(fresh->echoMode(), QLineEdit::Password);
        QCOMPARE(confirm->echoMode(), QLineEdit::Password);
        auto enter = [&](const QString &a, const QString &b) {
            fresh->setText(a);
            confirm->setText(b);
            QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("cmdok")), Qt::LeftButton);
        };
        enter(QStringLiteral("short"), QStringLiteral("short"));
        enter(QStringLiteral("long enough"), QStringLiteral("long enougH"));
        QCOMPARE(rec.texts(), (QStringList{"The password must have at least 8 characters",
                                           "Error: The New password and the Confirm password are not matching"}));
        QVERIFY(form->isVisible());
        QVERIFY(!DatabaseSetup::hasAdministrator(program.path()));

        enter(QStringLiteral("long enough"), QStringLiteral("long enough"));
        QCOMPARE(rec.texts().size(), 2);
        QVERIFY(!form->isVisible());
        QVERIFY(DatabaseSetup::hasAdministrator(program.path()));
        QVERIFY(startUp.loginForm() && startUp.loginForm()->isVisible());
        // The administrator signs in with the new password.
        LoginForm *login = startUp.loginForm();
        QTest::keyClicks(login->findChild<QLineEdit *>(QStringLiteral("txtuserid")), QStringLiteral("Velmor"));
        QTest::keyClicks(login->findChild<QLineEdit *>(QStringLiteral("txtpass")), QStringLiteral("long enough"));
        QTest::mouseClick(login->findChild<QPushButton *>(QStringLiteral("cmdlogin")), Qt::LeftButton);
        QVERIFY(startUp.mainWindow());
        QCOMPARE(currentUser().empgroup, QStringLiteral("Administrator"));
        QVERIFY(rec.endCodes.isEmpty());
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
        QVERIFY(frame->action(QStringLiteral("admin"))->isEnabled());
        int unloads = 0;
        frame->action(QStringLiteral("admin"))->trigger();
        ChildWindow *admin = Windows::find(QStringLiteral("MainForm"));
        QVERIFY(admin);
        QObject::connect(admin, &ChildWindow::unloaded, [&unloads] { ++unloads; });

        // After a password change the sign-in window comes back; the same main
        // window then follows the newly signed-in user's group.
        showSignIn();
        QVERIFY(startUp.loginForm()->isVisible());
        // The previous user's windows are gone before anyone signs in again.
        QCOMPARE(unloads, 1);
        QVERIFY(!Windows::find(QStringLiteral("MainForm")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(Windows::mdiArea()->subWindowList().isEmpty());
        signInAs(QStringLiteral("tom"), QStringLiteral("pw2"));
        QCOMPARE(startUp.mainWindow(), frame);
        QCOMPARE(currentUser().userid, QStringLiteral("tom"));
        QVERIFY(!frame->action(QStringLiteral("admin"))->isEnabled());
        QVERIFY(!frame->action(QStringLiteral("mnuAdmin"))->isEnabled());
        QCOMPARE(frame->statusText(), QStringLiteral("Current User Status is Team Member"));
        QVERIFY(rec.messages.isEmpty());
        Windows::reset();
    }

    void startWithABadDatabaseEndsWithOneMessage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("contents"); // empty: the file is missing
        QTest::addColumn<QString>("message");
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
        QVERIFY(QFile::remove(path));
        if (!contents.isEmpty()) {
            QFile damaged(path);
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write(contents);
        }
        MessageRecorder rec;
        StartUp startUp;
        startUp.start();
        QCOMPARE(rec.texts(), QStringList{message.arg(QDir::toNativeSeparators(path))});
        QCOMPARE(rec.endCodes, QList<int>{1});
        QVERIFY(!startUp.splash()->isVisible());
        // Nothing comes up behind the message.
        QVERIFY(!startUp.splash()->timer()->isActive());
        QVERIFY(!startUp.loginForm());
        QCOMPARE(QFile(path).exists(), !contents.isEmpty());
    }
};

QTEST_MAIN(TestSignIn)
#include "tst_signin.moc"

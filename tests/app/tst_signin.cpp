#include "app/core/session.h"
#include "app/frm_servername.h"
#include "app/frmsplash.h"
#include "app/core/windows.h"
#include "app/loginform.h"
#include "app/mdi_timesheet.h"
#include "app/startup.h"
#include "app/shared/timeconnectionclass.h"
#include "testsupport.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace orvane;
using namespace orvane::test;

class TestSignIn : public QObject {
    Q_OBJECT
private slots:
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
        MessageRecorder rec;
        StartUp startUp;
        startUp.start();
        QCOMPARE(startUp.splash()->companyText(), QStringLiteral("Acme Software"));
        QCOMPARE(startUp.splash()->timer()->interval(), 2000);
        QVERIFY(startUp.splash()->isVisible());
        QVERIFY(!startUp.loginForm());
        QTRY_VERIFY_WITH_TIMEOUT(startUp.loginForm() && startUp.loginForm()->isVisible(), 4000);
        QVERIFY(!startUp.splash()->isVisible());
        QVERIFY(!startUp.mainWindow());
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

        // After a password change the sign-in window comes back; the same main
        // window then follows the newly signed-in user's group.
        showSignIn();
        QVERIFY(startUp.loginForm()->isVisible());
        signInAs(QStringLiteral("tom"), QStringLiteral("pw2"));
        QCOMPARE(startUp.mainWindow(), frame);
        QCOMPARE(currentUser().userid, QStringLiteral("tom"));
        QVERIFY(!frame->action(QStringLiteral("admin"))->isEnabled());
        QVERIFY(!frame->action(QStringLiteral("mnuAdmin"))->isEnabled());
        QCOMPARE(frame->statusText(), QStringLiteral("Current User Status is Team Member"));
        QVERIFY(rec.messages.isEmpty());
        Windows::reset();
    }

    void splashWithoutDatabaseEnds()
    {
        TestProgram program(false);
        MessageRecorder rec;
        frmSplash splash;
        splash.load();
        QCOMPARE(rec.texts(), QStringList{kMainDbFailure});
        QCOMPARE(rec.endCodes.size(), 1);
        QVERIFY(!splash.isVisible());
    }
};

QTEST_MAIN(TestSignIn)
#include "tst_signin.moc"

/*
 * Drives the company details window through the window registry as a user would, typing into its
 * name and address boxes and clicking save or close, then checks the stored row, the message boxes
 * and the other windows that show the company name. init signs in as an administrator and
 * registers the admin windows before each test, and cleanup calls Windows::reset after it. Each
 * test builds its own TestProgram before showing the window and a MessageRecorder that captures
 * any message box. Data-driven tests cover the blank name check and the rights of each user group.
 */
#include "admin/adminwindows.h"
#include "app/framework/windows.h"
#include "app/frm_about.h"
#include "app/frmsplash.h"
#include "app/mdi_timesheet.h"
#include "testsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using namespace orvane;
using namespace orvane::test;

namespace {
// Minimal ChildWindow that only sets a caption; toolsEntriesAndOpeningSize registers it as a
// second window to check how the company window opens when another child is already shown.
class Child : public ChildWindow {
public:
    explicit Child(const QString &caption) { setWindowTitle(caption); }
};

// Clears the name box and types the name key by key, so handlers on typed text run as for a user;
// the address is set in one step with setPlainText.
void enter(QWidget *w, const QString &name, const QString &address)
{
    auto *box = child<QLineEdit>(w, QStringLiteral("txt_companyname"));
    box->clear();
    QTest::keyClicks(box, name);
    child<QTextEdit>(w, QStringLiteral("RTB_Address"))->setPlainText(address);
}

// Uses a real mouse click, which a disabled button ignores; groupRules relies on this when the
// save button is disabled.
void clickSave(QWidget *w)
{
    QTest::mouseClick(child<QPushButton>(w, QStringLiteral("cmd_csave")), Qt::LeftButton);
}

// Builds and loads a fresh About form each call, so it reads whatever row is stored at that
// moment.
QString aboutCompany()
{
    Frm_About about;
    about.load();
    return child<QLabel>(&about, QStringLiteral("Label4"))->text();
}
} // namespace

class TestCompanyDetails : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        signIn(QStringLiteral("Asha Rao"), QStringLiteral("asha"), 1, QStringLiteral("Administrator"));
        registerAdminWindows();
    }
    void cleanup() { Windows::reset(); }

    // Two saves in a row must leave one row holding the second values, so a save replaces the row
    // rather than adding one; the About form, the splash screen and a reopened window must all
    // show the new name.
    void saveCreatesAndReplacesTheRow()
    {
        TestProgram program;
        MessageRecorder rec;
        QWidget *w = Windows::show(QStringLiteral("Frm_CompanyDetails"));
        QCOMPARE(w->windowTitle(), QStringLiteral("CompanyDetails"));
        // With no row stored the window opens with both boxes empty.
        QVERIFY(child<QLineEdit>(w, QStringLiteral("txt_companyname"))->text().isEmpty());
        QVERIFY(child<QTextEdit>(w, QStringLiteral("RTB_Address"))->toPlainText().isEmpty());
        enter(w, QStringLiteral("Kestrel Software"), QStringLiteral("12 Mill Road\nLeeds"));
        clickSave(w);
        enter(w, QStringLiteral("Kestrel Systems Ltd"), QStringLiteral("4 Quay Street\nHull"));
        clickSave(w);
        QVERIFY(rec.messages.isEmpty());
        QVERIFY(w->isVisible());
        // Still one row after two saves.
        QCOMPARE(program.scalarMain(QStringLiteral("select count(*) from tqvzv_companydetails")).toInt(), 1);
        QCOMPARE(program.scalarMain(QStringLiteral("select fqv_zv_address from tqvzv_companydetails")).toString(),
                 QStringLiteral("4 Quay Street\nHull"));
        // The About label puts one blank before the name, so the expected text is the saved name
        // with a leading space.
        QCOMPARE(aboutCompany(), QStringLiteral(" Kestrel Systems Ltd"));
        // The next start's splash shows it too.
        frmSplash splash;
        splash.load();
        QCOMPARE(splash.companyText(), QStringLiteral("Kestrel Systems Ltd"));
        // Opened again, the window shows the saved row.
        w->close();
        QWidget *again = Windows::show(QStringLiteral("Frm_CompanyDetails"));
        QCOMPARE(child<QLineEdit>(again, QStringLiteral("txt_companyname"))->text(), QStringLiteral("Kestrel Systems Ltd"));
        QCOMPARE(child<QTextEdit>(again, QStringLiteral("RTB_Address"))->toPlainText(), QStringLiteral("4 Quay Street\nHull"));
    }

    // The name check looks only for empty text: three blanks pass and are stored as typed, without
    // trimming.
    void nameChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("saved");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks count as a name") << "   " << true;
    }
    void nameChecks()
    {
        QFETCH(QString, name);
        QFETCH(bool, saved);
        TestProgram program;
        // A row already exists, so a refused save can be told from an accepted one by whether the
        // old name is still stored.
        program.execMain(QStringLiteral("insert into tqvzv_companydetails values ('Old Name', 'Old Street')"));
        MessageRecorder rec;
        QWidget *w = Windows::show(QStringLiteral("Frm_CompanyDetails"));
        enter(w, name, QStringLiteral("New Street"));
        clickSave(w);
        // Exactly one row remains in both cases.
        QCOMPARE(program.scalarMain(QStringLiteral("select count(*) from tqvzv_companydetails")).toInt(), 1);
        const QString stored = program.scalarMain(QStringLiteral("select fqv_zv_companyname from tqvzv_companydetails")).toString();
        if (saved) {
            QVERIFY(rec.messages.isEmpty());
            QCOMPARE(stored, name);
        } else {
            QCOMPARE(rec.texts(), QStringList{QStringLiteral("Company Name Can not be blank")});
            QCOMPARE(rec.messages.first().caption, QStringLiteral("Information"));
            QCOMPARE(stored, QStringLiteral("Old Name"));
        }
    }

    // An insert trigger fails every save; the database error must reach the user in one message
    // and the old row must survive the failed insert.
    void failedSaveKeepsTheOldRow()
    {
        TestProgram program;
        program.execMain(QStringLiteral("insert into tqvzv_companydetails values ('Old Name', 'Old Street')"));
        // raise(abort, ...) makes SQLite stop the insert with that text as its error message.
        program.execMain(QStringLiteral("create trigger refuse before insert on tqvzv_companydetails "
                                        "begin select raise(abort, 'disk is full'); end"));
        MessageRecorder rec;
        QWidget *w = Windows::show(QStringLiteral("Frm_CompanyDetails"));
        enter(w, QStringLiteral("New Name"), QStringLiteral("New Street"));
        clickSave(w);
        QCOMPARE(rec.messages.size(), 1);
        QVERIFY(rec.lastText().contains(QLatin1String("disk is full")));
        QCOMPARE(program.scalarMain(QStringLiteral("select count(*) from tqvzv_companydetails")).toInt(), 1);
        QCOMPARE(program.scalarMain(QStringLiteral("select fqv_zv_companyname from tqvzv_companydetails")).toString(),
                 QStringLiteral("Old Name"));
    }

    // Save and edit rights are separate: a project leader may save but not edit the boxes, while a
    // team member may edit but not save.
    void groupRules_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("canSave");
        QTest::addColumn<bool>("canEdit");
        QTest::newRow("administrator") << "Administrator" << true << true;
        QTest::newRow("senior management") << "Senior Management" << true << true;
        QTest::newRow("project leader") << "Project Leader" << true << false;
        QTest::newRow("team member") << "Team Member" << false << true;
    }
    void groupRules()
    {
        QFETCH(QString, group);
        QFETCH(bool, canSave);
        QFETCH(bool, canEdit);
        TestProgram program;
        program.execMain(QStringLiteral("insert into tqvzv_companydetails values ('Kestrel', 'Mill Road')"));
        // Signs in again as a second user in the row's group, replacing the administrator signed
        // in by init.
        signIn(QStringLiteral("Ravi Das"), QStringLiteral("ravi"), 2, group);
        MessageRecorder rec;
        QWidget *w = Windows::show(QStringLiteral("Frm_CompanyDetails"));
        QCOMPARE(child<QLineEdit>(w, QStringLiteral("txt_companyname"))->text(), QStringLiteral("Kestrel"));
        QCOMPARE(child<QPushButton>(w, QStringLiteral("cmd_csave"))->isEnabled(), canSave);
        QCOMPARE(child<QLineEdit>(w, QStringLiteral("txt_companyname"))->isEnabled(), canEdit);
        QCOMPARE(child<QTextEdit>(w, QStringLiteral("RTB_Address"))->isEnabled(), canEdit);
        // A project leader's save stores the texts unchanged.
        clickSave(w);
        // Where save is enabled it stores the loaded texts again; where it is disabled the click
        // does nothing, so in every row no message appears and the stored texts stay unchanged.
        QVERIFY(rec.messages.isEmpty());
        QCOMPARE(program.scalarMain(QStringLiteral("select count(*) from tqvzv_companydetails")).toInt(), 1);
        // Joins both columns so one comparison checks name and address together.
        QCOMPARE(program.scalarMain(QStringLiteral("select fqv_zv_companyname || '/' || fqv_zv_address "
                                                   "from tqvzv_companydetails")).toString(),
                 QStringLiteral("Kestrel/Mill Road"));
    }

    void closeButtonClosesWindow()
    {
        TestProgram program;
        // A QPointer turns null once the widget is deleted, which shows the close button destroys
        // the window rather than hiding it.
        QPointer<QWidget> w = Windows::show(QStringLiteral("Frm_CompanyDetails"));
        QTest::mouseClick(child<QPushButton>(w, QStringLiteral("cmd_ccancel")), Qt::LeftButton);
        // deleteLater only takes effect when DeferredDelete events are delivered, so they are
        // flushed before checking.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w);
        QVERIFY(!Windows::find(QStringLiteral("Frm_CompanyDetails")));
    }

    void toolsEntriesAndOpeningSize()
    {
        TestProgram program;
        MDI_TimeSheet frame;
        frame.show();
        for (const char *window : {"Frm_CompanyDetails", "frm_prjtypes", "frm_phases", "frm_tasks"}) {
            bool found = false;
            // Entries are matched by their "window" property naming the registered window, not by
            // object name; at least one must match and every match must be enabled.
            for (QAction *a : frame.findChildren<QAction *>())
                if (a->property("window").toString() == QLatin1String(window)) {
                    found = true;
                    QVERIFY2(a->isEnabled(), window);
                }
            QVERIFY2(found, window);
        }
        // Alone it opens in its designed size, without minimise or maximise button.
        QWidget *w = Windows::show(QStringLiteral("Frm_CompanyDetails"));
        // The registry shows the window inside a QMdiSubWindow, which is its parent widget.
        auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        QVERIFY(sub);
        QVERIFY(!sub->isMaximized());
        QVERIFY(!(sub->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(sub->windowFlags() & Qt::WindowMinimizeButtonHint));
        // With no maximised child the frame caption carries no bracketed window title.
        QCOMPARE(Windows::frameCaption(), QStringLiteral("Orvane Delivery Studio"));
        w->close();
        // Flushes the deletion so the next part starts with no company window open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Beside a maximised child it is maximised too.
        Windows::registerWindow(QStringLiteral("other"), [] { return new Child(QStringLiteral("Other")); });
        Windows::show(QStringLiteral("other"));
        w = Windows::show(QStringLiteral("Frm_CompanyDetails"));
        QVERIFY(qobject_cast<QMdiSubWindow *>(w->parentWidget())->isMaximized());
        // QTRY_COMPARE retries while events run, so the caption may change after show returns.
        QTRY_COMPARE(Windows::frameCaption(), QStringLiteral("Orvane Delivery Studio - [CompanyDetails]"));
    }
};

// Creates the application and runs each private slot as a test, with init and cleanup around each
// test and each data row.
QTEST_MAIN(TestCompanyDetails)
#include "tst_companydetails.moc"

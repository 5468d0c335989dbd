/*
 * Exercises the MDI main frame MDI_TimeSheet together with the Windows registry of child windows.
 * Tests register factories for named ChildWindow types, open them through Windows::show and check
 * the frame's title, menus, toolbar, enabling rules and shutdown. The frame builds its caption
 * with captionFor from the active child when that child is maximised. It enables the
 * administration entries according to the signed-in user's group. It ends the program in a way
 * that MessageRecorder records as end codes. cleanup calls Windows::reset after every test, so
 * registrations and open windows do not reach the next test.
 */
#include "app/framework/programicon.h"
#include "core/session.h"
#include "app/framework/windows.h"
#include "app/frm_about.h"
#include "app/helpwindow.h"
#include "app/mdi_timesheet.h"
#include "testsupport.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

using namespace orvane;
using namespace orvane::test;

namespace {
// Minimal child window whose caption and preference for opening maximised are fixed at
// construction; the frame reads opensMaximised when it shows the window.
class Child : public ChildWindow {
public:
    Child(const QString &caption, bool maximised) : m_maximised(maximised) { setWindowTitle(caption); }
    bool opensMaximised() const override { return m_maximised; }

private:
    bool m_maximised;
};

// Returns the first action anywhere under the frame whose text matches exactly, ampersands
// included, or null when none matches.
QAction *menuEntry(QWidget *frame, const QString &text)
{
    for (QAction *a : frame->findChildren<QAction *>())
        if (a->text() == text)
            return a;
    return nullptr;
}
} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    // Windows keeps registrations and open windows between tests, so it is reset after each one.
    void cleanup() { Windows::reset(); }

    void captionForm_data()
    {
        QTest::addColumn<QString>("child");
        QTest::addColumn<QString>("expected");
        // A null child name gives the bare title, while an empty but non-null name still adds the
        // bracketed part.
        QTest::newRow("none") << QString() << "Orvane Delivery Studio";
        QTest::newRow("metrics") << "Project Metrics" << "Orvane Delivery Studio - [Project Metrics]";
        QTest::newRow("empty caption") << "" << "Orvane Delivery Studio - []";
    }
    void captionForm()
    {
        QFETCH(QString, child);
        QFETCH(QString, expected);
        const QString caption = MDI_TimeSheet::captionFor(child);
        QCOMPARE(caption, expected);
        // The title has 22 characters, so after the three-character separator the opening bracket
        // is at index 25.
        QCOMPARE(MDI_TimeSheet::kTitle.size(), 22);
        if (!child.isNull()) {
            // What the report viewers read: from character 26, and 27 less the last.
            QCOMPARE(caption.mid(25), u'[' + child + u']');
            QCOMPARE(caption.mid(26).chopped(1), child);
        }
    }

    void captionFollowsMaximisedChild()
    {
        TestProgram program;
        MDI_TimeSheet frame;
        frame.show();
        // The metrics child asks to open maximised; the company details child does not.
        Windows::registerWindow(QStringLiteral("frm_prj_metrics"), [] { return new Child("Project Metrics", true); });
        Windows::registerWindow(QStringLiteral("Frm_CompanyDetails"), [] { return new Child("CompanyDetails", false); });

        // Alone, the company details open in their own size.
        Windows::show(QStringLiteral("Frm_CompanyDetails"));
        // A child that is not maximised leaves the frame title bare; QTRY allows for the title
        // being updated later from the event loop.
        QTRY_COMPARE(frame.windowTitle(), QStringLiteral("Orvane Delivery Studio"));
        QVERIFY(!Windows::mdiArea()->activeSubWindow()->isMaximized());
        // Closing every child lets the next show start with an empty area.
        Windows::mdiArea()->closeAllSubWindows();

        Windows::show(QStringLiteral("frm_prj_metrics"));
        QTRY_COMPARE(frame.windowTitle(), QStringLiteral("Orvane Delivery Studio - [Project Metrics]"));
        // Opened while another child is maximised, it is shown maximised too.
        Windows::show(QStringLiteral("Frm_CompanyDetails"));
        QVERIFY(Windows::mdiArea()->activeSubWindow()->isMaximized());
        QTRY_COMPARE(frame.windowTitle(), QStringLiteral("Orvane Delivery Studio - [CompanyDetails]"));
        // Windows::frameCaption reports the same text that the frame shows.
        QCOMPARE(Windows::frameCaption(), frame.windowTitle());
    }

    void groupRule_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("restricted");
        // Only the exact group Team Member is restricted; the comparison is case-sensitive, so
        // lower-case team member gets full access.
        QTest::newRow("team member") << "Team Member" << true;
        QTest::newRow("project leader") << "Project Leader" << false;
        QTest::newRow("senior management") << "Senior Management" << false;
        QTest::newRow("lower case team member") << "team member" << false;
        QTest::newRow("administrator") << "Administrator" << false;
    }
    void groupRule()
    {
        QFETCH(QString, group);
        QFETCH(bool, restricted);
        TestProgram program;
        signIn(QStringLiteral("someone"), QStringLiteral("some"), 5, group);
        // Every window registered, so only the group decides.
        for (const QString &name : {"MainForm", "Frm_AddNew_Project", "Frm_estimationdialog", "frm_timesheet"})
            Windows::registerWindow(name, [] { return new Child("x", true); });
        MDI_TimeSheet frame;
        frame.load();
        // A restricted group loses the administration menu, the estimation button and the admin
        // button, while open and timesheet stay enabled for every group.
        QCOMPARE(frame.action(QStringLiteral("mnuAdmin"))->isEnabled(), !restricted);
        QCOMPARE(frame.action(QStringLiteral("estimation"))->isEnabled(), !restricted);
        QCOMPARE(frame.action(QStringLiteral("admin"))->isEnabled(), !restricted);
        QVERIFY(frame.action(QStringLiteral("open"))->isEnabled());
        QVERIFY(frame.action(QStringLiteral("timesheet"))->isEnabled());
        // The status bar text ends with the group name exactly as signed in.
        QCOMPARE(frame.statusText(), QStringLiteral("Current User Status is ") + group);
    }

    void menusAndToolbar()
    {
        TestProgram program;
        signIn(QStringLiteral("velmor"), QStringLiteral("Velmor"), 1, QStringLiteral("Administrator"));
        MDI_TimeSheet frame;
        frame.load();
        QStringList titles;
        for (QAction *a : frame.menuBar()->actions())
            titles << a->text();
        // Menu titles in menu-bar order, with ampersands marking mnemonics.
        QCOMPARE(titles, (QStringList{"&File", "&View", "&Tools", "&Reports", "&Window", "&Help"}));
        // Each entry must exist somewhere under the frame; its text is the failure message if it
        // does not.
        for (const QString &text : {"&Adminstration", "Size && Effort Estimation", "Test points Estimation",
                                    "Maintain Use Case Factors", "Estimation Reports", "E&xit", "&About Orvane"})
            QVERIFY2(menuEntry(&frame, text), qPrintable(text));
        // Windows not part of the program yet are present and disabled.
        QVERIFY(!menuEntry(&frame, QStringLiteral("Size && Effort Estimation"))->isEnabled());
        QVERIFY(menuEntry(&frame, QStringLiteral("E&xit"))->isEnabled());

        // Toolbar object names and tool tips in toolbar order, compared pairwise below; the
        // metrics tip keeps its trailing space.
        const QStringList keys{"estimation", "open", "timesheet", "bugmgr", "wrkbkstrct",
                               "chmgr", "reports", "admin", "stop", "help"};
        const QStringList tips{"Copy an Estimate from an Existing Estimate", "Open an Estimation",
                               "Timesheet", "Defect Manager", "Work Breakdown Structure",
                               "Change Manager", "Metrics ", "Administration", "Exit", "Help"};
        QList<QAction *> toolbar = frame.findChild<QToolBar *>(QStringLiteral("tbToolBar"))->actions();
        QCOMPARE(toolbar.size(), 10);
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(toolbar.at(i)->objectName(), keys.at(i));
            QCOMPARE(toolbar.at(i)->toolTip(), tips.at(i));
        }
        // The metrics button carries the name of the window it opens in its window property.
        QCOMPARE(toolbar.at(6)->property("window").toString(), QStringLiteral("frm_org_metrics"));
        // F1 is the shortcut for the user guide.
        QCOMPARE(frame.action(QStringLiteral("mnuUserGuide"))->shortcut(), QKeySequence(Qt::Key_F1));
    }

    void administrationSetsAdminMode()
    {
        TestProgram program;
        signIn(QStringLiteral("velmor"), QStringLiteral("Velmor"), 1, QStringLiteral("Administrator"));
        Windows::registerWindow(QStringLiteral("MainForm"), [] { return new Child("Administrator", true); });
        MDI_TimeSheet frame;
        frame.load();
        // Clears the mode first so that only the admin action can set it to AGS.
        adminMode().clear();
        frame.action(QStringLiteral("admin"))->trigger();
        QCOMPARE(adminMode(), QStringLiteral("AGS"));
        // The registered MainForm factory was used, so the window found by name is the one the
        // action opened.
        QCOMPARE(Windows::find(QStringLiteral("MainForm"))->windowTitle(), QStringLiteral("Administrator"));
    }

    void closingUnloadsChildrenThenEnds()
    {
        TestProgram program;
        MessageRecorder rec;
        int unloads = 0;
        Windows::registerWindow(QStringLiteral("a"), [] { return new Child("A", true); });
        Windows::registerWindow(QStringLiteral("b"), [] { return new Child("B", true); });
        MDI_TimeSheet frame;
        frame.load();
        // Windows::show returns the new ChildWindow; connecting its unloaded signal counts each
        // unload.
        for (const QString &name : {QStringLiteral("a"), QStringLiteral("b")})
            QObject::connect(Windows::show(name), &ChildWindow::unloaded, [&unloads] { ++unloads; });

        // The Window menu lists the open children, then a separator.
        QMenu *windowMenu = frame.findChild<QMenu *>(QStringLiteral("mnuWindow"));
        // The Window menu is rebuilt on aboutToShow, so emitting the signal fills the entries
        // without opening the menu.
        emit windowMenu->aboutToShow();
        QStringList entries;
        for (QAction *a : windowMenu->actions())
            entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(entries, (QStringList{"A", "B", "-"}));

        // Closing the frame unloads each child once and then records a single end code of 0.
        frame.close();
        QCOMPARE(unloads, 2);
        QCOMPARE(rec.endCodes, QList<int>{0});
    }

    void windowMenuDropsDownWithAndWithoutChildren()
    {
        TestProgram program;
        Windows::registerWindow(QStringLiteral("a"), [] { return new Child("A", true); });
        MDI_TimeSheet frame;
        frame.load();
        // A real size and an active window let the menu bar be clicked at the Window title's
        // position.
        frame.resize(1000, 700);
        QApplication::setActiveWindow(&frame);
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        QMenu *windowMenu = frame.findChild<QMenu *>(QStringLiteral("mnuWindow"));
        // Clicks the Window title and waits up to two seconds for the menu to show. It then closes
        // the menu, waits for it to hide and returns whether it appeared.
        auto dropDown = [&] {
            const QRect title = frame.menuBar()->actionGeometry(windowMenu->menuAction());
            QTest::mouseClick(frame.menuBar(), Qt::LeftButton, {}, title.center());
            const bool shown = QTest::qWaitFor([&] { return windowMenu->isVisible(); }, 2000);
            windowMenu->close();
            QTest::qWaitFor([&] { return !windowMenu->isVisible(); }, 2000);
            return shown;
        };
        QVERIFY(dropDown()); // no child open
        // An empty menu is what the menu bar stops offering: it always holds an entry.
        QCOMPARE(windowMenu->actions().size(), 1);
        // With no child open, the single entry is a disabled No Open Windows placeholder.
        QCOMPARE(windowMenu->actions().first()->text(), QStringLiteral("No Open Windows"));
        QVERIFY(!windowMenu->actions().first()->isEnabled());
        Windows::show(QStringLiteral("a"));
        QVERIFY(dropDown());
        QStringList entries;
        for (QAction *a : windowMenu->actions())
            entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(entries, (QStringList{"A", "-"}));
    }

    void closingByItsOwnButtonTakesTheFrame()
    {
        TestProgram program;
        Windows::registerWindow(QStringLiteral("a"), [] { return new Child("A", true); });
        Windows::registerWindow(QStringLiteral("b"), [] { return new Child("B", false); });
        MDI_TimeSheet frame;
        frame.load();
        auto *area = frame.findChild<QMdiArea *>();
        // Opens a, then b, then a again. Each close must remove both the subwindow and the
        // registry entry, so that every reopen starts with exactly one subwindow.
        for (const QString &name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a")}) {
            ChildWindow *w = Windows::show(name);
            QCOMPARE(area->subWindowList().size(), 1);
            w->close(); // as a Close or Cancel button does
            // Runs pending deleteLater calls so the subwindow list no longer holds the closed
            // child.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(area->subWindowList().isEmpty());
            QVERIFY(!Windows::find(name));
        }
        // With no child left, the title falls back to the bare title.
        QTRY_COMPARE(frame.windowTitle(), QStringLiteral("Orvane Delivery Studio"));
    }

    void programIconOnFrameAndChildren()
    {
        TestProgram program;
        // Renders the program icon at 32x32 for the image comparisons below; a centre pixel that
        // is not fully transparent shows that the SVG drew something.
        const QImage icon = programIcon().pixmap(32, 32).toImage();
        QVERIFY(!icon.isNull());
        QVERIFY(icon.pixelColor(16, 16).alpha() > 0); // the SVG renders
        Windows::registerWindow(QStringLiteral("a"), [] { return new Child("A", false); });
        MDI_TimeSheet frame;
        frame.load();
        // The frame and each subwindow carry that same icon.
        QCOMPARE(frame.windowIcon().pixmap(32, 32).toImage(), icon);
        Windows::show(QStringLiteral("a"));
        QCOMPARE(Windows::mdiArea()->activeSubWindow()->windowIcon().pixmap(32, 32).toImage(), icon);
    }

    void administrationModeIsSetBeforeTheWindowLoads()
    {
        TestProgram program;
        signIn(QStringLiteral("velmor"), QStringLiteral("Velmor"), 1, QStringLiteral("Administrator"));
        // Static, so the local class can reach it from load; it records the admin mode at the
        // moment the window loads.
        static QString seenAtLoad;
        class Recording : public ChildWindow {
        protected:
            // load runs when Windows::show opens the window, so the recorded value shows whether
            // the mode was set beforehand.
            void load() override { seenAtLoad = adminMode(); }
        };
        Windows::registerWindow(QStringLiteral("MainForm"), [] { return new Recording; });
        MDI_TimeSheet frame;
        frame.load();
        // Both the menu entry and the toolbar button must set the mode before MainForm loads.
        for (const char *entry : {"mnuAdmin", "admin"}) {
            adminMode().clear();
            seenAtLoad = QStringLiteral("unset");
            frame.action(QString::fromLatin1(entry))->trigger();
            QCOMPARE(seenAtLoad, QStringLiteral("AGS"));
            // Closing the window lets the next entry open a fresh MainForm whose load runs again.
            Windows::find(QStringLiteral("MainForm"))->close();
        }
    }

    void everyActionDefinedOnce()
    {
        // A second definition of an entry shows up as another action with the
        // same caption opening the same window.
        MDI_TimeSheet frame;
        QStringList entries;
        // Records caption and target window for every plain action, skipping separators, blank
        // captions and submenu titles. Two actions with the same text that open the same window
        // then count as a duplicate.
        for (QAction *a : frame.findChildren<QAction *>()) {
            if (!a->isSeparator() && !a->text().isEmpty() && !a->menu())
                entries << a->text() + u'|' + a->property("window").toString();
        }
        const QStringList all = entries;
        entries.removeDuplicates();
        QCOMPARE(all.size(), entries.size());
    }

    void exitEndsAtOnce()
    {
        TestProgram program;
        MessageRecorder rec;
        MDI_TimeSheet frame;
        frame.load();
        // The toolbar stop button and the File menu's exit each record an end code of 0
        // immediately.
        frame.action(QStringLiteral("stop"))->trigger();
        frame.action(QStringLiteral("mnuExit"))->trigger();
        QCOMPARE(rec.endCodes, (QList<int>{0, 0}));
    }

    void helpPages()
    {
        TestProgram program;
        MessageRecorder rec;
        // Only the guide page is copied into the program folder, so the help button finds no page
        // of its own.
        const QString source = qEnvironmentVariable("ORVANE_SOURCE_DIR");
        QVERIFY(QFile::copy(source + QStringLiteral("/help/ORVANE.html"), program.path() + QStringLiteral("/ORVANE.html")));
        MDI_TimeSheet frame;
        frame.load();

        // The help button opens a HelpWindow named help_Hourvale without a message box, and its
        // page reports that the file could not be found.
        frame.action(QStringLiteral("help"))->trigger();
        QVERIFY(rec.messages.isEmpty());
        auto *hourvale = frame.findChild<HelpWindow *>(QStringLiteral("help_Hourvale"));
        QVERIFY(hourvale);
        QVERIFY(hourvale->pageText().contains(QLatin1String("could not be found")));

        // The user guide first shows one information message and then opens the copied page in its
        // own HelpWindow.
        frame.action(QStringLiteral("mnuUserGuide"))->trigger();
        QCOMPARE(rec.messages.size(), 1);
        QCOMPARE(rec.messages.first().caption, QStringLiteral("Orvane"));
        QVERIFY(rec.lastText().startsWith(QLatin1String("Please read the paper How to master Orvane Quickly")));
        auto *guide = frame.findChild<HelpWindow *>(QStringLiteral("help_ORVANE"));
        QVERIFY(guide);
        QVERIFY(guide->pageText().contains(QLatin1String("Contents")));
    }

    void aboutShowsVersionAndCompany()
    {
        TestProgram program;
        // The first column of the company details row is the name that the about box shows after a
        // leading space.
        program.execMain(QStringLiteral("insert into tqvzv_companydetails values ('Acme Software', 'Main Street')"));
        Frm_About about;
        about.load();
        QCOMPARE(about.windowTitle(), QStringLiteral("About Orvane"));
        QCOMPARE(about.findChild<QLabel *>(QStringLiteral("lbl_about"))->text(), QStringLiteral("Version 1.0.0"));
        QCOMPARE(about.findChild<QLabel *>(QStringLiteral("Label4"))->text(), QStringLiteral(" Acme Software"));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

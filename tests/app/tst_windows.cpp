/*
 * Tests the named window registry. A factory registered under a name builds one child window on
 * demand. show() loads that window once and returns the same object on later calls, while
 * instance() builds it without loading or showing it. Closing the window through the MDI area
 * unloads and deletes it, so the next show() builds a new one. CountingWindow counts its load and
 * unload hooks so each test can check how often the registry called them.
 */
#include "app/framework/windows.h"
#include "app/mdi_timesheet.h"
#include "testsupport.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

namespace {
// Child window whose load and unload hooks only bump public counters; the caption and the
// maximised flag come from the factory lambda.
class CountingWindow : public ChildWindow {
public:
    CountingWindow(const QString &caption, bool maximised)
        : m_maximised(maximised)
    {
        setWindowTitle(caption);
    }
    bool opensMaximised() const override { return m_maximised; }
    int loads = 0;
    int unloads = 0;
    QString publicMember = QStringLiteral("readable");

protected:
    void load() override { ++loads; }
    void unload() override { ++unloads; }

private:
    bool m_maximised;
};
} // namespace

class TestWindows : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test; without the reset, registrations and cached windows from one test
    // would carry over into the next.
    void cleanup() { Windows::reset(); }

    void singleInstanceLoadsOnce()
    {
        Windows::registerWindow(QStringLiteral("w1"), [] { return new CountingWindow("One", true); });
        auto *first = static_cast<CountingWindow *>(Windows::show(QStringLiteral("w1")));
        QVERIFY(first);
        QCOMPARE(first->loads, 1);
        auto *again = static_cast<CountingWindow *>(Windows::show(QStringLiteral("w1")));
        QCOMPARE(again, first);
        QCOMPARE(first->loads, 1);
        QCOMPARE(first->objectName(), QStringLiteral("w1"));
    }

    void publicMembersReadWithoutLoading()
    {
        Windows::registerWindow(QStringLiteral("w2"), [] { return new CountingWindow("Two", true); });
        auto *w = static_cast<CountingWindow *>(Windows::instance(QStringLiteral("w2")));
        QCOMPARE(w->publicMember, QStringLiteral("readable"));
        QCOMPARE(w->loads, 0);
        QVERIFY(!w->isVisible());
        QCOMPARE(Windows::instance(QStringLiteral("unknown")), nullptr);
        QCOMPARE(Windows::show(QStringLiteral("unknown")), nullptr);
    }

    void closeUnloadsAndNextShowLoadsAfresh()
    {
        // The close path needs a program and a shown frame, because the test closes the window
        // through Windows::mdiArea().
        TestProgram program;
        MDI_TimeSheet frame;
        frame.show();
        Windows::registerWindow(QStringLiteral("w3"), [] { return new CountingWindow("Three", true); });
        // QPointer becomes null once the window is deleted, which is how the test sees the
        // deletion after closing.
        QPointer<CountingWindow> w = static_cast<CountingWindow *>(Windows::show(QStringLiteral("w3")));
        QCOMPARE(w->loads, 1);
        int unloads = 0;
        QObject::connect(w, &ChildWindow::unloaded, [&unloads] { ++unloads; });
        Windows::mdiArea()->closeAllSubWindows();
        // Deletion after closing is deferred, so pending deferred-delete events are flushed before
        // checking the counter and the pointer.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(unloads, 1);
        QVERIFY(!w);
        auto *fresh = static_cast<CountingWindow *>(Windows::show(QStringLiteral("w3")));
        QCOMPARE(fresh->loads, 1);
    }
};

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"

/*
 * Tests the Lock tab of the administration window, which keeps one date in the lock table and
 * moves it with two options: Option5, whose labels speak of locking, and Option6, whose labels
 * speak of unlocking. init gives each test a fresh TestProgram, an administrator sign-in and a
 * MessageRecorder; cleanup closes the window before dropping them. setDate runs one data row per
 * rule: the picked date must be before today, a lock may not move before the stored date, an
 * unlock may not move after it, and with no row any earlier date creates one.
 */
#include "adminfixture.h"
#include "testsupport.h"

using namespace orvane;
using namespace orvane::test;

class TestLock : public QObject {
    Q_OBJECT

    std::unique_ptr<TestProgram> program;
    std::unique_ptr<MessageRecorder> rec;
    // Read once when the test object is built, so every offset in a run is counted from the same
    // day.
    const QDate today = QDate::currentDate();

    MainForm *openLockTab()
    {
        MainForm *w = openAdministration();
        setTab(w, 0);
        return w;
    }
    QVariant stored() { return program->scalarMain(QStringLiteral("select ldate from lock")); }
    int rows() { return program->scalarMain(QStringLiteral("select count(*) from lock")).toInt(); }

private slots:
    void init()
    {
        program = std::make_unique<TestProgram>();
        signIn(QStringLiteral("velmor"), QStringLiteral("Velmor"), 1, QStringLiteral("Administrator"));
        rec = std::make_unique<MessageRecorder>();
    }
    void cleanup()
    {
        // The window is closed before the recorder and program are destroyed.
        closeAdministration();
        rec.reset();
        program.reset();
    }

    void enteringTabShowsLockOption()
    {
        program->execMain(QStringLiteral("insert into lock values (?)"), {isoDate(today.addDays(-10))});
        MainForm *w = openLockTab();
        // Entering the tab selects Option5, sets the picker to today and shows the stored date in
        // Label54.
        QVERIFY(control<QRadioButton>(w, "Option5")->isChecked());
        QCOMPARE(control<QDateEdit>(w, "DTPicker3")->date(), today);
        QCOMPARE(control<QLabel>(w, "Label53")->text(), QStringLiteral("Database is locked up to "));
        QCOMPARE(control<QLabel>(w, "Label55")->text(), QStringLiteral("Next Locked Date"));
        QCOMPARE(control<QLabel>(w, "Label54")->text(), shortDateText(today.addDays(-10)));
        // Switching to Option6 only changes the two label texts.
        QTest::mouseClick(control<QRadioButton>(w, "Option6"), Qt::LeftButton);
        QCOMPARE(control<QLabel>(w, "Label53")->text(), QStringLiteral("Database is Unlocked up to "));
        QCOMPARE(control<QLabel>(w, "Label55")->text(), QStringLiteral("Next Unlock Date"));
    }

    void setDate_data()
    {
        QTest::addColumn<bool>("unlock");
        QTest::addColumn<int>("storedOffset"); // 0 = no row
        QTest::addColumn<int>("pickedOffset");
        QTest::addColumn<QString>("message");
        // Today is refused in both modes, even with no row stored.
        QTest::newRow("today refused") << false << 0 << 0 << "Selected date to should be less than today's date";
        QTest::newRow("today refused, unlock") << true << -10 << 0 << "Selected date to should be less than today's date";
        QTest::newRow("first lock creates row") << false << 0 << -3 << "";
        QTest::newRow("first unlock creates row") << true << 0 << -3 << "";
        QTest::newRow("lock back refused") << false << -10 << -11 << "Next locked date should be greater than the Locked date";
        QTest::newRow("lock forward") << false << -10 << -9 << "";
        // A lock on the stored day itself is accepted, so the forward check allows equal dates.
        QTest::newRow("lock same day") << false << -10 << -10 << "";
        QTest::newRow("unlock forward refused") << true << -10 << -9 << "Next locked date should be lesser than the Locked date";
        QTest::newRow("unlock back") << true << -10 << -11 << "";
    }
    void setDate()
    {
        QFETCH(bool, unlock);
        QFETCH(int, storedOffset);
        QFETCH(int, pickedOffset);
        QFETCH(QString, message);
        if (storedOffset)
            program->execMain(QStringLiteral("insert into lock values (?)"), {isoDate(today.addDays(storedOffset))});
        MainForm *w = openLockTab();
        if (unlock)
            QTest::mouseClick(control<QRadioButton>(w, "Option6"), Qt::LeftButton);
        control<QDateEdit>(w, "DTPicker3")->setDate(today.addDays(pickedOffset));
        click(w, "cmdok1");
        // On success the picked date is stored; on refusal the stored offset stays, so with offset
        // -10 and picked -11 in lock mode the row still holds today minus 10.
        const QDate expected = message.isEmpty() ? today.addDays(pickedOffset) : today.addDays(storedOffset);
        if (message.isEmpty()) {
            QVERIFY(rec->messages.isEmpty());
            QCOMPARE(rows(), 1);
            QCOMPARE(stored().toString(), isoDate(expected));
            // The label shows the new date at once.
            QCOMPARE(control<QLabel>(w, "Label54")->text(), shortDateText(expected));
        } else {
            QCOMPARE(rec->texts(), QStringList{message});
            QCOMPARE(rec->messages.first().caption, QStringLiteral("Information"));
            // A refusal with no stored row must not create one.
            QCOMPARE(rows(), storedOffset ? 1 : 0);
            if (storedOffset)
                QCOMPARE(stored().toString(), isoDate(expected));
        }
    }
};

// Creates the application and runs each private slot, with init and cleanup around every data row
// of setDate.
QTEST_MAIN(TestLock)
#include "tst_lock.moc"

/*
 * Tests the holidays window by seeding the holiday table through TestProgram, opening the window
 * by its registered name and driving it through the date box and the save and delete buttons. The
 * helpers in the anonymous namespace read the list back as date texts, pick a row by its date text
 * and count the stored rows for a date, so each test can set what the list shows against what the
 * table holds. MessageRecorder captures every message box the window raises and hands out the
 * answers queued in its answers list. init signs in and registers the schedule windows before each
 * test, and cleanup resets the open windows after it.
 */
#include "core/conventions.h"
#include "app/framework/windows.h"
#include "planning/schedulewindows.h"
#include "testsupport.h"

#include <QDateEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace orvane;
using namespace orvane::test;

namespace {
// Parses an ISO "yyyy-MM-dd" literal; text in any other form gives an invalid QDate.
QDate day(const char *iso) { return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate); }

// Returns the column 1 text of every top-level row in list order. If a row's column 0 is not its
// 1-based position, it returns the single entry "bad number at i" instead, so any comparison with
// expected dates fails. For example, rows numbered 1 and 3 give {"bad number at 1"}.
QStringList listed(QWidget *w)
{
    QStringList days;
    auto *list = child<QTreeWidget>(w, QStringLiteral("matlist1"));
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->text(0) != QString::number(i + 1))
            return {QStringLiteral("bad number at %1").arg(i)};
        days.append(list->topLevelItem(i)->text(1));
    }
    return days;
}

// Sets the date box and presses save; any message the window raises goes to the active
// MessageRecorder.
void add(QWidget *w, const QDate &date)
{
    child<QDateEdit>(w, QStringLiteral("dt_hols"))->setDate(date);
    click(w, QStringLiteral("savematl"));
}

// Matches column 1 exactly against the short date text, the same form the list shows. With
// duplicate rows the first match is selected, and a date that is not listed stops the whole run
// through qFatal.
void select(QWidget *w, const QDate &date)
{
    auto *list = child<QTreeWidget>(w, QStringLiteral("matlist1"));
    const auto found = list->findItems(shortDateText(date), Qt::MatchExactly, 1);
    if (found.isEmpty())
        qFatal("%s not listed", qPrintable(shortDateText(date)));
    list->setCurrentItem(found.first());
}

// Counts the stored rows holding the date in ISO form, so duplicate rows count separately.
int stored(TestProgram &program, const QDate &date)
{
    return program.scalarMain(QStringLiteral("SELECT count(*) FROM tqvzv_holidays WHERE fqv_zv_holiday = ?"),
                              {isoDate(date)})
        .toInt();
}
} // namespace

class TestHolidays : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function, so each test starts signed in with the schedule windows
    // registered.
    void init()
    {
        signIn(QStringLiteral("Asha Rao"), QStringLiteral("asha"), 1, QStringLiteral("Administrator"));
        registerScheduleWindows();
    }
    void cleanup() { Windows::reset(); }

    void listsAndAdds()
    {
        TestProgram program;
        // The later date is inserted first, so the list must follow stored order rather than date
        // order.
        program.execMain(QStringLiteral("INSERT INTO tqvzv_holidays VALUES ('2026-12-25'), ('2026-01-01')"));
        MessageRecorder rec;
        QWidget *w = Windows::show(QStringLiteral("holidays"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Maintain Holidays"));
        // Stored order, numbered from 1 at every fill.
        QCOMPARE(listed(w), (QStringList{shortDateText(day("2026-12-25")), shortDateText(day("2026-01-01"))}));

        // A new date must raise no message, be stored exactly once and appear as the last of three
        // rows.
        add(w, day("2026-08-15"));
        QVERIFY2(rec.messages.isEmpty(), qPrintable(rec.texts().join('|')));
        QCOMPARE(stored(program, day("2026-08-15")), 1);
        QCOMPARE(listed(w).size(), 3);
        QCOMPARE(listed(w).last(), shortDateText(day("2026-08-15")));

        // Adding a date that is already stored raises exactly one message, captioned with the
        // application title. It neither stores nor lists a second row.
        add(w, day("2026-12-25"));
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("Already a holiday")});
        QCOMPARE(rec.messages.last().caption, kAppTitle);
        QCOMPARE(stored(program, day("2026-12-25")), 1);
        QCOMPARE(listed(w).size(), 3);
    }

    // Each row pairs the answer given to the confirmation with the number of 2026-05-01 rows left.
    // The list then shows left + 1 rows, because the 2026-10-02 row always stays.
    void deletes_data()
    {
        QTest::addColumn<MsgAnswer>("answer");
        QTest::addColumn<int>("left");
        QTest::newRow("OK deletes every row of the date") << MsgAnswer::Ok << 0;
        QTest::newRow("Cancel keeps it") << MsgAnswer::Cancel << 2;
    }
    void deletes()
    {
        QFETCH(MsgAnswer, answer);
        QFETCH(int, left);
        TestProgram program;
        // The duplicate 2026-05-01 row checks that one confirmed delete removes every row of that
        // date, not only the selected one.
        program.execMain(QStringLiteral("INSERT INTO tqvzv_holidays VALUES ('2026-05-01'), ('2026-10-02'), ('2026-05-01')"));
        MessageRecorder rec;
        // The queued answer is given to the first prompt the window shows.
        rec.answers = {answer};
        QWidget *w = Windows::show(QStringLiteral("holidays"));
        select(w, day("2026-05-01"));
        click(w, QStringLiteral("matlcancel"));
        // Exactly one message is expected, the OK/Cancel confirmation naming the date; a confirmed
        // delete adds no further message.
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("You are Deleting : ") + shortDateText(day("2026-05-01"))});
        QCOMPARE(rec.messages.first().buttons, MsgButtons::OkCancel);
        QCOMPARE(stored(program, day("2026-05-01")), left);
        QCOMPARE(stored(program, day("2026-10-02")), 1);
        QCOMPARE(listed(w).size(), left + 1);
    }

    void deleteEdges()
    {
        TestProgram program;
        program.execMain(QStringLiteral("INSERT INTO tqvzv_holidays VALUES ('2026-05-01')"));
        MessageRecorder rec;
        QWidget *w = Windows::show(QStringLiteral("holidays"));
        auto *list = child<QTreeWidget>(w, QStringLiteral("matlist1"));

        // Nothing selected: nothing happens.
        list->setCurrentItem(nullptr);
        // With no current row, pressing delete raises no prompt at all.
        click(w, QStringLiteral("matlcancel"));
        QVERIFY(rec.messages.isEmpty());

        // Deleted meanwhile: said so, and the list is refreshed.
        select(w, day("2026-05-01"));
        // Empties the table behind the window's back, so the list still shows the date. The queued
        // OK answers the confirmation, after which the window reports the missing date and refills
        // the list, now empty.
        program.execMain(QStringLiteral("DELETE FROM tqvzv_holidays"));
        rec.answers = {MsgAnswer::Ok};
        click(w, QStringLiteral("matlcancel"));
        QCOMPARE(rec.lastText(), QStringLiteral("Non-existent Holiday!!"));
        QVERIFY(listed(w).isEmpty());
    }

    void deleteFailureIsReported()
    {
        TestProgram program;
        program.execMain(QStringLiteral("INSERT INTO tqvzv_holidays VALUES ('2026-05-01')"));
        // The trigger aborts every delete with its own text, which forces the failure path after
        // the user confirms.
        program.execMain(QStringLiteral("CREATE TRIGGER keep_holidays BEFORE DELETE ON tqvzv_holidays "
                                        "BEGIN SELECT RAISE(ABORT, 'holidays are kept'); END"));
        MessageRecorder rec;
        rec.answers = {MsgAnswer::Ok};
        QWidget *w = Windows::show(QStringLiteral("holidays"));
        select(w, day("2026-05-01"));
        click(w, QStringLiteral("matlcancel"));
        // Two messages are expected: the confirmation, then the error carrying the trigger's text.
        // The row is still stored afterwards.
        QCOMPARE(rec.messages.size(), 2);
        QVERIFY2(rec.lastText().contains(QStringLiteral("holidays are kept")), qPrintable(rec.lastText()));
        QCOMPARE(stored(program, day("2026-05-01")), 1);
    }
};

// QTEST_MAIN creates a full QApplication, which this test needs because it shows widgets.
QTEST_MAIN(TestHolidays)
#include "tst_holidays.moc"

/*
 * Tests the cost items window on a fresh program folder. init inserts two catalogue items, opens
 * the window and leaves w pointing at it for the test. The private helpers type and click as a
 * user would, read each list row back as "number|description|rate", and select a row by clicking
 * the centre of its rectangle. rec records the messages shown and supplies queued answers, and
 * program gives direct SQL access for checking what was stored. cleanup resets the windows first
 * and then calls finish.
 */
#include "app/framework/windows.h"
#include "planning/frm_cost_estimation.h"
#include "planning/matls.h"
#include "testsupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

using namespace orvane;
using namespace orvane::test;

// "Maintain Cost Items" on a fresh program folder.
class TestMatls : public FreshProgramTest {
    Q_OBJECT

    QWidget *w = nullptr;

    // The list is looked up afresh on every call instead of being cached.
    QTreeWidget *list() const { return child<QTreeWidget>(w, "matlist1"); }
    // Gives one string per row, joining the three columns with "|", for example "1|Server|1200".
    QStringList listed() const
    {
        QStringList rows;
        for (int i = 0; i < list()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = list()->topLevelItem(i);
            rows << item->text(0) + "|" + item->text(1) + "|" + item->text(2);
        }
        return rows;
    }
    // Types the description, fills in the rate and presses save. The rate goes through the same
    // key handling as user input unless it carries the "set:" prefix.
    void saveItem(const QString &description, const QString &rate)
    {
        typeInto(w, "cmb_matdesc", description);
        // "set:" puts the rate into the box as a paste past its checks would.
        if (rate.startsWith("set:"))
            child<QLineEdit>(w, "matrate")->setText(rate.mid(4));
        else
            typeInto(w, "matrate", rate);
        click(w, "savematl");
    }
    // Selects through a real mouse click on the row's centre in the viewport, rather than through
    // setCurrentItem, so the window sees the same input a user gives.
    void select(int row)
    {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualItemRect(list()->topLevelItem(row)).center());
    }

private slots:
    void init()
    {
        start("Asha Rao", "asha", 2, "Administrator");
        registerCostWindows();
        // The rates are stored as the texts '1200' and '12.5', and the list shows them exactly as
        // stored.
        program->execMain("insert into tqvzv_cost_items (fqv_zv_cst_itm_desc, fqv_zv_cst_itm_utrt) "
                          "values ('Server', '1200'), ('Licence', '12.5')");
        w = Windows::show(kCostItemsWindow);
        // Fails init, and with it the test, when show returns no window.
        QVERIFY(w);
    }
    void cleanup()
    {
        Windows::reset();
        finish();
    }

    void listsTheCatalogue()
    {
        QCOMPARE(listed(), QStringList({"1|Server|1200", "2|Licence|12.5"}));
    }

    // A save clears both boxes. Saving a description that is already listed changes that row's
    // rate in place, so the table still holds three items.
    void saveAddsOrChangesRate()
    {
        // 99999 sits exactly at the limit and is accepted.
        saveItem("Travel", "99999");
        QCOMPARE(listed().last(), QString("3|Travel|99999"));
        QCOMPARE(text(w, "cmb_matdesc"), QString());
        QCOMPARE(text(w, "matrate"), QString());
        // A listed description takes the new rate, in its place.
        saveItem("Server", "1500.5");
        QCOMPARE(listed(), QStringList({"1|Server|1500.5", "2|Licence|12.5", "3|Travel|99999"}));
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(program->scalarMain("select count(*) from tqvzv_cost_items").toInt(), 3);
        // A description holding a quote is one item like any other.
        saveItem("Architect's fee", "800");
        QCOMPARE(listed().last(), QString("4|Architect's fee|800"));
    }

    // Each row names the message expected and the box that must hold the focus afterwards. Rates
    // marked "set:" bypass the key filter and are caught only at save. "-100", "1e3" and "+5" get
    // the range message, while "1 000" gets the numeric-only message.
    void refusals_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // A description made only of blanks counts as blank.
        QTest::newRow("blank description") << "   " << "10" << "Cost item Description is blank" << "cmb_matdesc";
        QTest::newRow("blank rate") << "Travel" << "" << "Unit Rate is blank" << "matrate";
        QTest::newRow("only a point") << "Travel" << "." << "Unit Rate should be numeric only" << "matrate";
        QTest::newRow("over the limit") << "Travel" << "99999.5" << "Unit Rate should be less than 99,999" << "matrate";
        const QString rateRange = QStringLiteral("Unit Rate must be a number from 0 to 99999");
        QTest::newRow("negative") << "Travel" << "set:-100" << rateRange << "matrate";
        QTest::newRow("exponent") << "Travel" << "set:1e3" << rateRange << "matrate";
        QTest::newRow("signed") << "Travel" << "set:+5" << rateRange << "matrate";
        QTest::newRow("blanks inside") << "Travel" << "set:1 000" << "Unit Rate should be numeric only" << "matrate";
    }
    void refusals()
    {
        QFETCH(QString, description);
        QFETCH(QString, rate);
        activate(w);
        saveItem(description, rate);
        // QTEST compares against the "message" column of the current data row. Each refusal must
        // show exactly one message and leave the two seeded items as the only stored rows.
        QTEST(rec->lastText(), "message");
        QCOMPARE(rec->messages.size(), 1);
        QCOMPARE(program->scalarMain("select count(*) from tqvzv_cost_items").toInt(), 2);
        QFETCH(QString, focus);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(w, focus));
    }

    void keysOfTheRateBox()
    {
        // The letter, the second point and the minus are rejected, leaving "12.55" out of
        // "1a2.5.-5".
        typeInto(w, "matrate", "1a2.5.-5");
        QCOMPARE(text(w, "matrate"), QString("12.55"));
        // A paste is held to the same rule.
        auto *rate = child<QLineEdit>(w, "matrate");
        // Each paste lands at the cursor after "12.55" and would give an invalid rate: "-100" adds
        // a sign, "1e3" an exponent and ".5" a second point. Each is rejected whole, so the text
        // stays unchanged.
        for (const QString &pasted : {QString("-100"), QString("1e3"), QString(".5")}) {
            QGuiApplication::clipboard()->setText(pasted);
            rate->paste();
            QCOMPARE(rate->text(), QString("12.55"));
        }
        rate->setText("12");
        // Moves the cursor to the end without selecting, so ".5" is appended to give "12.5".
        rate->end(false);
        QGuiApplication::clipboard()->setText(".5");
        rate->paste();
        QCOMPARE(rate->text(), QString("12.5"));
        // The description box keeps at most 50 of the 60 typed characters.
        typeInto(w, "cmb_matdesc", QString(60, 'x'));
        QCOMPARE(text(w, "cmb_matdesc").size(), 50);
    }

    // Double-clicking row 1 loads it into the boxes with the rate shown to two decimals, so "12.5"
    // becomes "12.50". Saving it unchanged writes "12.50" back into the list. Changing only the
    // description and saving adds a new item at rate "1200.00" and leaves the Server row as it
    // was.
    void editShowsTwoDecimals()
    {
        doubleClick(list(), 1);
        QCOMPARE(text(w, "cmb_matdesc"), QString("Licence"));
        QCOMPARE(text(w, "matrate"), QString("12.50"));
        click(w, "savematl");
        QCOMPARE(listed().at(1), QString("2|Licence|12.50"));
        // A changed description is a new item; the first stays.
        doubleClick(list(), 0);
        typeInto(w, "cmb_matdesc", "Server rack");
        click(w, "savematl");
        QCOMPARE(listed(), QStringList({"1|Server|1200", "2|Licence|12.50", "3|Server rack|1200.00"}));
    }

    // Cancelling keeps both items but still clears the description typed before the row was
    // selected. Confirming removes Server, and the remaining row is renumbered to 1.
    void deleteAsksFirst()
    {
        typeInto(w, "cmb_matdesc", "left over");
        select(0);
        rec->answers = {MsgAnswer::Cancel};
        click(w, "matlcancel");
        QCOMPARE(rec->lastText(), QString("You are Deleting : Server"));
        QCOMPARE(listed().size(), 2);
        QCOMPARE(text(w, "cmb_matdesc"), QString());

        select(0);
        rec->answers = {MsgAnswer::Ok};
        click(w, "matlcancel");
        QCOMPARE(listed(), QStringList({"1|Licence|12.5"}));
    }

    void deleteWithNothingSelectedDoesNothing()
    {
        list()->setCurrentItem(nullptr);
        click(w, "matlcancel");
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(listed().size(), 2);
    }

    // The trigger aborts every delete. After the confirmation, the error shown must carry the
    // trigger's text, and both rows stay listed.
    void deleteFailureIsReported()
    {
        program->execMain("create trigger keep_items before delete on tqvzv_cost_items "
                          "begin select raise(abort, 'items are kept'); end");
        select(1);
        rec->answers = {MsgAnswer::Ok};
        click(w, "matlcancel");
        QVERIFY2(rec->lastText().contains("items are kept"), qPrintable(rec->texts().join('\n')));
        QCOMPARE(listed().size(), 2);
    }
};

// QTEST_MAIN creates a QApplication, which the shown widgets and the clipboard need.
QTEST_MAIN(TestMatls)
#include "tst_matls.moc"

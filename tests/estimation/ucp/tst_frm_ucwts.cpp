/*
 * Widget tests of frm_ucwts, the window that lists and edits the names and weights of the
 * technical and environmental factors used by Use Case Points. init gives each test a fresh
 * program database and message recorder and opens the window through the Windows registry. Each
 * test then drives it by double-clicking a list line, typing into txt_factor and txt_wt, and
 * pressing cmd_save. Results are read back from the single tqvzv_ucwts row, which holds one column
 * per factor name and weight, and from the list and boxes.
 */
#include "app/framework/windows.h"
#include "estimation/ucp/frm_ucwts.h"
#include "testsupport.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace orvane;
using namespace orvane::test;

namespace {

// Returns the four column texts of one list line. The row must exist, since topLevelItem returns
// null past the end.
QStringList line(QTreeWidget *list, int row)
{
    QStringList texts;
    for (int c = 0; c < 4; ++c)
        texts << list->topLevelItem(row)->text(c);
    return texts;
}
} // namespace

class TestFrmUcwts : public FreshProgramTest {
    Q_OBJECT

    QPointer<frm_ucwts> window;

    QTreeWidget *list() { return child<QTreeWidget>(window, "factlist"); }
    void save() { click(window, "cmd_save"); }
    // Reads one column of the factor row; the table holds a single row, so the query needs no
    // filter.
    QVariant stored(const QString &column)
    {
        return program->scalarMain(QStringLiteral("select %1 from tqvzv_ucwts").arg(column));
    }

private slots:
    void init()
    {
        program = std::make_unique<TestProgram>();
        rec = std::make_unique<MessageRecorder>();
        // The factory is registered before Windows::show so the window can be created by name.
        // qobject_cast yields null, failing the check, if something else is returned.
        Windows::registerWindow(QStringLiteral("frm_ucwts"), [] { return new frm_ucwts; });
        window = qobject_cast<frm_ucwts *>(Windows::show(QStringLiteral("frm_ucwts")));
        QVERIFY(window);
    }
    void cleanup()
    {
        // Clearing the registry lets the next init register and open the window afresh.
        Windows::reset();
        finish();
    }

    void listsTheShippedFactors()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("Maintain TCF & ECF for Use Case Points "));
        QCOMPARE(program->scalarMain("select count(*) from tqvzv_ucwts").toInt(), 1);
        // 21 lines: T1 to T13, then E1 to E8, numbered from 1 in the first column.
        QCOMPARE(list()->topLevelItemCount(), 21);
        QCOMPARE(line(list(), 0), QStringList({"1", "T1", "Distributed System", "2"}));
        QCOMPARE(line(list(), 5), QStringList({"6", "T6", "Easy to Install", "0.5"}));
        QCOMPARE(line(list(), 12), QStringList({"13", "T13", "Special Training", "1"}));
        QCOMPARE(line(list(), 13), QStringList({"14", "E1", "Familiar With RUP", "1.5"}));
        QCOMPARE(line(list(), 20), QStringList({"21", "E8", "Difficult Programming Language", "-1"}));
    }

    void titleChangeKeepsNegativeWeight()
    {
        doubleClick(list(), 19);
        QCOMPARE(window->edit_factor_id, QStringLiteral("E7"));
        QCOMPARE(child<QLineEdit>(window, "txt_factor")->text(), QStringLiteral("Part Time Workers"));
        QCOMPARE(child<QLineEdit>(window, "txt_wt")->text(), QStringLiteral("-1"));
        // The trailing blank is stored as typed, and the weight -1 is saved unchanged.
        child<QLineEdit>(window, "txt_factor")->setText(QStringLiteral("Part-Time Staff "));
        save();
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(stored("ucwts_ef7").toString(), QStringLiteral("Part-Time Staff "));
        QCOMPARE(stored("ucwts_ew7").toDouble(), -1.0);
        QCOMPARE(line(list(), 19), QStringList({"20", "E7", "Part-Time Staff ", "-1"}));
        // A successful save empties both boxes.
        QCOMPARE(child<QLineEdit>(window, "txt_factor")->text(), QString());
        QCOMPARE(child<QLineEdit>(window, "txt_wt")->text(), QString());
        QCOMPARE(window->edit_factor_id, QStringLiteral("E7")); // kept after the save
    }

    void emptyBoxesTakeTheSelectedLine()
    {
        // The double-click chooses which factor is written. Selecting another line afterwards only
        // supplies the texts used when the boxes are empty.
        doubleClick(list(), 2); // T3
        list()->setCurrentItem(list()->topLevelItem(4)); // T5
        child<QLineEdit>(window, "txt_factor")->clear();
        child<QLineEdit>(window, "txt_wt")->clear();
        save();
        // T3 takes T5's name and weight from the selected line, while T5's own columns remain as
        // they were.
        QCOMPARE(stored("ucwts_tf3").toString(), QStringLiteral("Reusable Code"));
        QCOMPARE(stored("ucwts_tw3").toDouble(), 1.0);
        QCOMPARE(stored("ucwts_tf5").toString(), QStringLiteral("Reusable Code"));
    }

    void weightKeysAndZero()
    {
        doubleClick(list(), 0);
        auto *weight = child<QLineEdit>(window, "txt_wt");
        weight->clear();
        // The weight box drops the minus, the second point and the letter as they are typed.
        QTest::keyClicks(weight, "-0.5.x");
        QCOMPARE(weight->text(), QStringLiteral("0.5"));
        save();
        QCOMPARE(stored("ucwts_tw1").toDouble(), 0.5);

        doubleClick(list(), 0);
        // A zero weight is refused with the invalid-characters message, and the stored 0.5 stays.
        weight->setText(QStringLiteral("0"));
        save();
        QCOMPARE(rec->lastText(), QStringLiteral("Factor Weight contains invalid characters "));
        QCOMPARE(rec->messages.last().caption, QStringLiteral("Orvane"));
        QCOMPARE(stored("ucwts_tw1").toDouble(), 0.5);
        // A lone point is refused the same way, adding a second message.
        weight->setText(QStringLiteral("."));
        save();
        QCOMPARE(rec->messages.size(), 2);
    }

    void saveBeforeAnyDoubleClickStoresNothing()
    {
        // With no double-click, no factor is chosen, so the save writes nothing and shows no
        // message, yet still clears the boxes.
        list()->setCurrentItem(list()->topLevelItem(0));
        child<QLineEdit>(window, "txt_factor")->setText(QStringLiteral("Changed"));
        child<QLineEdit>(window, "txt_wt")->setText(QStringLiteral("3"));
        save();
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(stored("ucwts_tf1").toString(), QStringLiteral("Distributed System"));
        QCOMPARE(stored("ucwts_tw1").toDouble(), 2.0);
        QCOMPARE(child<QLineEdit>(window, "txt_factor")->text(), QString());
    }
};

QTEST_MAIN(TestFrmUcwts)
#include "tst_frm_ucwts.moc"

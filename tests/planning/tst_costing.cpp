/*
 * Unit tests for the costing helpers that need no window. These are projectCost, which adds the
 * amounts of string quantities times string rates to an effort cost, and twoDecimalsText. They
 * also cover addCostItem, removeCostItem and packCostRows on a project's item rows, and
 * fillCostReport, which writes a project's single row into Report_costing. Two local helpers
 * convert between plain description lists and CostRow lists. This lets each case state the rows by
 * their descriptions alone.
 */
#include "planning/costing.h"
#include "planning/planningsupport.h"
#include "testsupport.h"

#include <QTest>

using namespace orvane;
using namespace orvane::test;


namespace {
// Every non-empty description gets quantity "2" and rate "10", while an empty one gets null
// quantity and rate, a free row. For example, {"A", ""} becomes {A, 2, 10} and {"", null, null}.
QList<CostRow> rowsOf(const QStringList &descriptions)
{
    QList<CostRow> rows;
    for (const QString &d : descriptions)
        rows.append({d, d.isEmpty() ? QString() : QStringLiteral("2"), d.isEmpty() ? QString() : QStringLiteral("10")});
    return rows;
}
// Projects rows onto their descriptions so a whole row list can be compared with a QStringList.
QStringList descriptions(const QList<CostRow> &rows)
{
    QStringList list;
    for (const CostRow &r : rows)
        list << r.description;
    return list;
}
} // namespace

// The cost arithmetic and the item rows of a project's costing, and the
// cost report's one row.
class TestCosting : public QObject {
    Q_OBJECT
private slots:
    void amounts_data()
    {
        QTest::addColumn<QStringList>("quantities");
        QTest::addColumn<QStringList>("rates");
        // The effort cost is added once to the sum of the item amounts.
        QTest::addColumn<double>("effortCost");
        QTest::addColumn<double>("total");
        // 12.5 x 3 = 37.5; 1200 x 2 = 2400; 0.5 x 7 = 3.5; 37.5 + 2400 + 3.5 + 25000 = 27441
        QTest::newRow("three items") << QStringList{"3", "2", "7"} << QStringList{"12.5", "1200", ".5"} << 25000.0
                                     << 27441.0;
        // a quantity of 0 and an empty rate add nothing
        QTest::newRow("zero and empty") << QStringList{"0", "4", ""} << QStringList{"99999", "", "5"} << 100.0 << 100.0;
        // 5.50 x 654.82 = 3601.51; no effort cost
        QTest::newRow("typed decimals") << QStringList{"5.50"} << QStringList{"654.82"} << 0.0 << 3601.51;
    }
    void amounts()
    {
        QFETCH(QStringList, quantities);
        QFETCH(QStringList, rates);
        QFETCH(double, effortCost);
        QList<CostRow> rows;
        // Quantities and rates are paired by index, so every data row must give lists of the same
        // length.
        for (int i = 0; i < quantities.size(); ++i)
            rows.append({QStringLiteral("Item %1").arg(i), quantities.at(i), rates.at(i)});
        // QTEST on doubles compares fuzzily, so a sum such as 3601.51 matches despite binary
        // rounding.
        QTEST(projectCost(effortCost, rows), "total");
    }

    void twoDecimals_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // The expected texts carry no leading zero before the point, so 0 gives ".00" and 0.5
        // gives ".50".
        QTest::newRow("whole") << 3601.5 << "3601.50";
        QTest::newRow("zero") << 0.0 << ".00";
        QTest::newRow("below one") << 0.5 << ".50";
        // 2.125 is exact in binary, so "2.12" shows the tie rule itself and not a representation
        // error.
        QTest::newRow("half to even") << 2.125 << "2.12";
        QTest::newRow("large") << 99999.0 << "99999.00";
    }
    void twoDecimals()
    {
        QFETCH(double, value);
        QTEST(twoDecimalsText(value), "text");
    }

    void addItem_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("added");
        QTest::addColumn<QStringList>("after");
        // Lists shorter than ten come back padded to ten rows. Here two items plus "C" gives three
        // filled rows and seven empty ones.
        QTest::newRow("first free row") << QStringList{"A", "B"} << "C" << true
                                        << QStringList{"A", "B", "C", "", "", "", "", "", "", ""};
        QTest::newRow("replaces in place") << QStringList{"A", "B", "C"} << "B" << true
                                           << QStringList{"A", "B", "C", "", "", "", "", "", "", ""};
        // "b" and "B" are different items, so "B" takes a new row instead of replacing "b".
        QTest::newRow("case and blanks count") << QStringList{"A", "b"} << "B" << true
                                               << QStringList{"A", "b", "B", "", "", "", "", "", "", ""};
        QTest::newRow("a row reading 0 is free") << QStringList{"A", " 0 ", "C"} << "D" << true
                                                 << QStringList{"A", "D", "C", "", "", "", "", "", "", ""};
        const QStringList full{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
        QTest::newRow("ten rows full") << full << "11" << false << full;
        QTest::newRow("a listed item replaced when full") << full << "5" << true << full;
        const QStringList fullWithZero{"1", "2", "3", "0", "5", "6", "7", "8", "9", "10"};
        // With fewer than ten rows, a row reading " 0 " takes the new item. A full list holding a
        // "0" row still refuses a new item.
        QTest::newRow("a row reading 0 counts when full") << fullWithZero << "11" << false << fullWithZero;
    }
    void addItem()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, item);
        QList<CostRow> rows = rowsOf(before);
        // The added or replaced row gets quantity "4", overwriting the "2" that rowsOf gave a
        // listed item.
        QTEST(addCostItem(rows, {item, "4", "1.5"}), "added");
        QTEST(descriptions(rows), "after");
        // indexOf is -1 for a refused item. It is only used inside the added branch.
        const int at = descriptions(rows).indexOf(item);
        QFETCH(bool, added);
        if (added)
            QCOMPARE(rows.at(at).quantity, QString("4"));
    }

    void deleteAndPack()
    {
        // Deleting the third of five items moves the fourth and fifth up.
        QList<CostRow> rows = rowsOf({"A", "B", "C", "D", "E", "", "", "", "", ""});
        // removeCostItem empties C's row. packCostRows then moves D and E up, and their quantities
        // move with them.
        removeCostItem(rows, "C");
        packCostRows(rows);
        QCOMPARE(descriptions(rows), QStringList({"A", "B", "D", "E", "", "", "", "", "", ""}));
        QCOMPARE(rows.at(2).quantity, QString("2"));
        // After packing, index 4 is a free row, so its quantity is null.
        QCOMPARE(rows.at(4).quantity, QString());
        // Cancel packs without emptying anything.
        packCostRows(rows);
        // A second pack on already packed rows keeps their order.
        QCOMPARE(descriptions(rows).mid(0, 4), QStringList({"A", "B", "D", "E"}));
    }

    // P1 gets a full costing and P2 none. Amounts: 2 x 1200 = 2400, 5.5 x 654.82 = 3601.51, and
    // the empty third item gives 0.
    void reportRow()
    {
        TestProgram program;
        program.addProject("P1", "Ledger", "LOC");
        program.addProject("P2", "Payroll", "LOC");
        program.execMain("update project set fqv_zv_estime = 40, fqv_zv_pd_cost = 3000, "
                         "fqv_zv_cost1 = 'Server', fqv_zv_qt1 = 2, fqv_zv_utrt1 = 1200, "
                         "fqv_zv_cost2 = 'Licence', fqv_zv_qt2 = 5.5, fqv_zv_utrt2 = 654.82, "
                         "fqv_zv_cost3 = '', fqv_zv_qt3 = 0, fqv_zv_utrt3 = 0 where fqv_zv_project_id = 'P1'");
        program.execMain("update project set fqv_zv_cost4 = '', fqv_zv_qt4 = 0, fqv_zv_utrt4 = 0, "
                         "fqv_zv_cost5 = '', fqv_zv_qt5 = 0, fqv_zv_utrt5 = 0, fqv_zv_cost6 = '', fqv_zv_qt6 = 0, "
                         "fqv_zv_utrt6 = 0, fqv_zv_cost7 = '', fqv_zv_qt7 = 0, fqv_zv_utrt7 = 0, fqv_zv_cost8 = '', "
                         "fqv_zv_qt8 = 0, fqv_zv_utrt8 = 0, fqv_zv_cost9 = '', fqv_zv_qt9 = 0, fqv_zv_utrt9 = 0, "
                         "fqv_zv_cost10 = '', fqv_zv_qt10 = 0, fqv_zv_utrt10 = 0 where fqv_zv_project_id = 'P1'");
        auto fill = [&](const QString &id) {
            const DbResult<bool> filled = fillCostReport(program.mainDb(), id);
            // Maps the result to 1 for true, 0 for false and -1 for a database error, so an error
            // fails the comparison with a value of its own.
            return filled.ok() ? int(*filled) : -1;
        };
        // P2 is filled first, so P1's fill must replace that row. The count of 1 below shows the
        // table holds only the last project printed.
        QCOMPARE(fill("P2"), 1);
        QCOMPARE(fill("P1"), 1);
        QCOMPARE(program.scalarMain("select count(*) from Report_costing").toInt(), 1);
        auto value = [&](const char *column) {
            return program.scalarMain(QString("select %1 from Report_costing").arg(column));
        };
        QCOMPARE(value("fqv_zv_project_id").toString(), QString("P1"));
        QCOMPARE(value("fqv_zv_amt1").toDouble(), 2400.0);
        QCOMPARE(value("fqv_zv_amt2").toDouble(), 3601.51);
        QCOMPARE(value("fqv_zv_amt3").toDouble(), 0.0);
        QCOMPARE(value("fqv_zv_eff_cost").toDouble(), 120000.0); // 40 x 3000
        QCOMPARE(value("fqv_zv_tot_cost").toDouble(), 126001.51); // 2400 + 3601.51 + 120000

        // A costing never saved: empty amounts, cost of effort and total.
        QCOMPARE(fill("P2"), 1);
        QCOMPARE(value("fqv_zv_project_id").toString(), QString("P2"));
        // P2's cost columns were never set, so its amounts, cost of effort and total come out
        // null, not 0.
        QVERIFY(value("fqv_zv_amt1").isNull());
        QVERIFY(value("fqv_zv_eff_cost").isNull());
        QVERIFY(value("fqv_zv_tot_cost").isNull());

        // A project that is gone leaves the last print's row.
        QCOMPARE(fill("P9"), 0);
        QCOMPARE(value("fqv_zv_project_id").toString(), QString("P2"));
    }
};

QTEST_GUILESS_MAIN(TestCosting)
#include "tst_costing.moc"

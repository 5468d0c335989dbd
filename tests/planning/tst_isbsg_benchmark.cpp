/*
 * Checks the benchmark effort equations and the phase-splitting helpers as plain functions, with
 * no window or database involved. Each data function lists inputs with expected outputs worked out
 * by hand, and the matching test function fetches that row and compares the whole result in one
 * QCOMPARE. The expected figures are taken to two decimals, with exact halves going to the even
 * neighbour.
 */
#include "planning/effort_split.h"
#include "planning/isbsg_benchmark.h"

#include <QTest>

using namespace orvane;

// The benchmark equations and the phase split, against figures worked out
// by hand from the published constants.
class TestIsbsgBenchmark : public QObject {
    Q_OBJECT
private slots:
    // The kinds must be numbered from 1 in list order. refNo is compared with the count of names
    // seen so far, so a gap or a reordering fails at that element.
    void kindsInOrder()
    {
        QStringList names, columns;
        for (const IsbsgKind &k : isbsgKinds()) {
            QCOMPARE(k.refNo, names.size() + 1);
            names << k.name;
            columns << k.column;
        }
        QCOMPARE(names, QStringList({"General", "Main Frame", "Mid-Range", "Desktop", "Third Generation Language",
                                     "Fourth Generation Language", "Enhancement Project", "New Development"}));
        QCOMPARE(columns, QStringList({"fqv_zv_gen", "fqv_zv_mf", "fqv_zv_mr", "fqv_zv_dt", "fqv_zv_tgl",
                                       "fqv_zv_fgl", "fqv_zv_en", "fqv_zv_nd"}));
    }

    // Each expected list holds eight efforts, one per kind in the order isbsgKinds gives them.
    void efforts_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("team");
        QTest::addColumn<QList<double>>("expected");
        // 0.512 x 100^0.392 x 5^0.791 = 11.1213, and so on for each kind.
        QTest::newRow("100 FP, team 5") << 100.0 << 5.0
                                        << QList<double>{11.12, 14.93, 10.98, 8.79, 12.35, 9.84, 10.75, 12.34};
        // Size and team 1 leave the constants, taken to 2 decimals with
        // halves to even: 0.685 -> 0.68, 0.425 -> 0.42, 0.157 -> 0.16.
        QTest::newRow("1 FP, team 1") << 1.0 << 1.0 << QList<double>{0.51, 0.68, 0.47, 0.16, 0.42, 0.32, 0.67, 0.52};
        QTest::newRow("250 FP, team 10") << 250.0 << 10.0
                                         << QList<double>{27.56, 32.77, 28.52, 26.49, 31.3, 26.11, 24.77, 32.0};
        QTest::newRow("fractional size") << 12.5 << 3.0 << QList<double>{3.29, 4.1, 3.21, 1.7, 3.13, 2.47, 3.61, 3.56};
        QTest::newRow("largest boxes") << 99999.0 << 999.0
                                       << QList<double>{11013.48, 5787.44, 15651.54, 38066.69, 14423.94, 16319.86,
                                                        6153.12, 17323.09};
        // A size or team of zero or below must give eight zeros, one per kind.
        const QList<double> none(8, 0.0);
        QTest::newRow("size 0") << 0.0 << 5.0 << none;
        QTest::newRow("team 0") << 100.0 << 0.0 << none;
        QTest::newRow("negative size") << -5.0 << 2.0 << none;
    }
    void efforts()
    {
        QFETCH(double, size);
        QFETCH(double, team);
        QFETCH(QList<double>, expected);
        QCOMPARE(isbsgEfforts(size, team), expected);
    }

    void equalSplit_data()
    {
        QTest::addColumn<double>("estimate");
        QTest::addColumn<int>("phases");
        QTest::addColumn<QList<double>>("split");
        // 100 / 3 gives 33.33 per phase, so the three parts sum to 99.99. The remainder is not
        // handed to any phase.
        QTest::newRow("thirds") << 100.0 << 3 << QList<double>{33.33, 33.33, 33.33};
        // 12.5 / 4 = 3.125: the half goes to the even neighbour.
        QTest::newRow("half to even") << 12.5 << 4 << QList<double>{3.12, 3.12, 3.12, 3.12};
        // A zero estimate still yields one zero per phase, while zero phases yield an empty list.
        QTest::newRow("no estimate") << 0.0 << 2 << QList<double>{0, 0};
        QTest::newRow("no phases") << 100.0 << 0 << QList<double>{};
    }
    void equalSplit()
    {
        QFETCH(double, estimate);
        QFETCH(int, phases);
        QFETCH(QList<double>, split);
        QCOMPARE(orvane::equalSplit(estimate, phases), split);
    }

    // assignedTotal reads each text by its leading number. A blank text adds nothing and "7 days"
    // adds 7, so 12.5 + 7 gives 19.5. assignedPercentage gives total / estimate × 100, so 50 of 40
    // is 125. An estimate of zero or below gives no value at all.
    void totalsAndPercentage()
    {
        const float total = assignedTotal({"33.33", "33.33", "33.33"});
        QCOMPARE(total, 99.99f);
        QCOMPARE(assignedPercentage(total, 100).value(), 99.99);
        QCOMPARE(assignedTotal({"12.5", "", "7 days"}), 19.5f);
        QCOMPARE(assignedPercentage(50, 40).value(), 125.0);
        QVERIFY(!assignedPercentage(10, 0));
        QVERIFY(!assignedPercentage(10, -1));
    }

    // The text always has two decimals and no zero before the point when the value is below one.
    // So 0 gives ".00", 0.5 gives ".50" and 1234.567 rounds to "1234.57".
    void phaseDaysText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("one decimal") << 12.5 << "12.50";
        QTest::newRow("zero") << 0.0 << ".00";
        QTest::newRow("below one") << 0.5 << ".50";
        QTest::newRow("whole") << 33.0 << "33.00";
        QTest::newRow("rounded") << 1234.567 << "1234.57";
    }
    void phaseDaysText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(orvane::phaseDaysText(value), text);
    }
};

// No widgets are created, so the GUI-less main is enough.
QTEST_GUILESS_MAIN(TestIsbsgBenchmark)
#include "tst_isbsg_benchmark.moc"

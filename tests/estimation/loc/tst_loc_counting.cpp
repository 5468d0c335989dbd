/*
 * Checks the LOC counting helpers against fixed figures. expectedLoc turns a three-point estimate
 * into one rounded size, and totalLoc adds such sizes. locEffort divides a total by a per-day
 * rate, equivalentFp turns effort into function points, and locOrderProblem names the first box
 * that is out of order. Each data-driven slot pairs a _data table with a fetch-and-compare slot of
 * the same name.
 */
#include "estimation/core/estimateframe.h"
#include "estimation/loc/loc_counting.h"

#include <QTest>

using namespace orvane;

class TestLocCounting : public QObject {
    Q_OBJECT
private slots:
    void expectedSize_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("likely");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<long long>("expected");
        // Every row fits (minimum + 4 × likely + maximum) / 6, rounded half to even. For example,
        // 3 / 6 = 0.5 goes down to 0, and (100 + 800 + 400) / 6 = 216.67 goes up to 217.
        QTest::newRow("0.5 rounds to even 0") << 0.0 << 0.0 << 3.0 << 0LL;
        QTest::newRow("1.5 rounds to even 2") << 0.0 << 0.0 << 9.0 << 2LL;
        QTest::newRow("20.5 rounds to even 20") << 10.0 << 20.0 << 33.0 << 20LL;
        QTest::newRow("216.67 rounds up") << 100.0 << 200.0 << 400.0 << 217LL;
        QTest::newRow("decimal most likely, 2.5 to 2") << 1.0 << 2.5 << 4.0 << 2LL;
        // Swapping the ends changes nothing, since (400 + 800 + 100) / 6 is still 216.67, so
        // expectedLoc itself enforces no order.
        QTest::newRow("no order required") << 400.0 << 200.0 << 100.0 << 217LL;
        QTest::newRow("all zero") << 0.0 << 0.0 << 0.0 << 0LL;
    }
    void expectedSize()
    {
        QFETCH(double, minimum);
        QFETCH(double, likely);
        QFETCH(double, maximum);
        QFETCH(long long, expected);
        QCOMPARE(expectedLoc(minimum, likely, maximum), expected);
    }

    void totalEffortAndEquivalentFp()
    {
        // The total is 217 + 0 = 217. locEffort gives 217 / 20 = 10.85, and equivalentFp gives
        // 10.85 / 0.66 = 16.439, compared as 16.44.
        const long long total = totalLoc({expectedLoc(100, 200, 400), expectedLoc(0, 0, 3)});
        QCOMPARE(total, 217LL);
        QCOMPARE(locEffort(total, 20), 10.85);
        QCOMPARE(equivalentFp(locEffort(total, 20), false, 0.66), 16.44);
        // An empty or 0 box counts as 0.66.
        QCOMPARE(equivalentFp(locEffort(total, 20), false, 0), 16.44);
        QCOMPARE(totalLoc({}), 0LL);
    }

    void effortRoundsHalfToEven_data()
    {
        QTest::addColumn<long long>("total");
        QTest::addColumn<double>("perDay");
        QTest::addColumn<double>("effort");
        // 1 / 8 = 0.125 and 3 / 8 = 0.375 are exact halves at the third decimal, so half-to-even
        // sends the first down to 0.12 and the second up to 0.38.
        QTest::newRow("0.125 to 0.12") << 1LL << 8.0 << 0.12;
        QTest::newRow("0.375 to 0.38") << 3LL << 8.0 << 0.38;
        QTest::newRow("thirds") << 1000LL << 3.0 << 333.33;
        QTest::newRow("whole") << 350LL << 50.0 << 7.0;
    }
    void effortRoundsHalfToEven()
    {
        QFETCH(long long, total);
        QFETCH(double, perDay);
        QFETCH(double, effort);
        QCOMPARE(locEffort(total, perDay), effort);
    }

    void threePointOrder_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("likely");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("box");
        QTest::newRow("in order") << 100.0 << 200.0 << 400.0 << "" << "";
        QTest::newRow("all equal") << 50.0 << 50.0 << 50.0 << "" << "";
        QTest::newRow("minimum above most likely") << 300.0 << 200.0 << 400.0
            << "Minimum LOC can not be more than Most Likely LOC" << "MinLines";
        QTest::newRow("most likely above maximum") << 100.0 << 500.0 << 400.0
            << "Most Likely LOC can not be more than Maximum LOC" << "LkLines";
        // Both pairs are out of order here, but the minimum check comes first, so its message and
        // box are the ones reported.
        QTest::newRow("reversed: the minimum is named first") << 400.0 << 200.0 << 100.0
            << "Minimum LOC can not be more than Most Likely LOC" << "MinLines";
    }
    void threePointOrder()
    {
        QFETCH(double, minimum);
        QFETCH(double, likely);
        QFETCH(double, maximum);
        QFETCH(QString, message);
        QFETCH(QString, box);
        const LocOrderProblem problem = locOrderProblem(minimum, likely, maximum);
        QCOMPARE(problem.message, message);
        QCOMPARE(problem.box, box);
    }

    void componentTypes()
    {
        QCOMPARE(locComponentTypes(),
                 (QStringList{"Program", "Stored Procedure", "Report", "Table Script", "Form", "DLL"}));
    }
};

QTEST_GUILESS_MAIN(TestLocCounting)
#include "tst_loc_counting.moc"

/*
 * Exercises the Mark II counting helpers without any window. It covers the fixed set of ETR slots
 * and how names are added, removed and counted, plus the technical complexity factor and the
 * function point index with the efforts derived from it. It also checks the single-precision
 * report figures, equivalent function points, transaction check messages and default
 * productivities. Two local helpers convert between string lists and EtrSlots, so rows can be
 * written as plain lists.
 */
#include "estimation/mark2/mark2_counting.h"

#include <QTest>

using namespace orvane::mark2;

namespace {
// Fills slots from index 0 in list order, empty strings included, so rows can set up gaps.
EtrSlots slotsOf(const QStringList &names)
{
    EtrSlots s;
    for (int i = 0; i < names.size(); ++i)
        s[i] = names[i];
    return s;
}
QStringList namesOf(const EtrSlots &s) { return QStringList(s.begin(), s.end()); }
} // namespace

class TestMark2Counting : public QObject {
    Q_OBJECT
private slots:
    void addingFillsTheFirstEmptySlot()
    {
        EtrSlots s = slotsOf({"A", "", "C"});
        // B goes into index 1, the first empty slot, rather than after C. A second A is also
        // accepted, so names need not be unique.
        QVERIFY(addEtr(s, "B"));
        QCOMPARE(namesOf(s).mid(0, 4), (QStringList{"A", "B", "C", ""}));
        QVERIFY(addEtr(s, "A"));
        QCOMPARE(s[3], QStringLiteral("A"));
        QCOMPARE(etrCount(s), 4);
    }

    void eleventhIsRefused()
    {
        EtrSlots s;
        for (int i = 1; i <= 10; ++i)
            QVERIFY(addEtr(s, QString::number(i)));
        const EtrSlots before = s;
        // With all ten slots full, the eleventh name is refused with false and every slot is left
        // as it was.
        QVERIFY(!addEtr(s, "11"));
        QCOMPARE(namesOf(s), namesOf(before));
    }

    void removingPacks_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("middle") << QStringList{"A", "B", "C"} << "B" << QStringList{"A", "C"};
        QTest::newRow("only the first of two") << QStringList{"A", "B", "A"} << "A" << QStringList{"B", "A"};
        // Only the first match is removed, and the remaining names move forward, so empty slots
        // between them disappear too.
        QTest::newRow("gaps close") << QStringList{"A", "", "C", "", "E"} << "A" << QStringList{"C", "E"};
        QTest::newRow("unknown name") << QStringList{"A", "B"} << "Z" << QStringList{"A", "B"};
    }
    void removingPacks()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, name);
        QFETCH(QStringList, after);
        EtrSlots s = slotsOf(before);
        removeEtr(s, name);
        QCOMPARE(namesOf(s), namesOf(slotsOf(after)));
    }

    void countIgnoresEmptySlots() { QCOMPARE(etrCount(slotsOf({"A", "", "C"})), 2); }

    void technicalComplexity_data()
    {
        QTest::addColumn<double>("sum");
        QTest::addColumn<double>("tcaf");
        // Rows fit 0.65 + 0.005 × sum, so 60 gives 0.95, 100 gives 1.15 and 1 gives 0.655.
        QTest::newRow("all 0") << 0.0 << 0.65;
        QTest::newRow("all 3") << 60.0 << 0.95;
        QTest::newRow("all 5") << 100.0 << 1.15;
        QTest::newRow("one 1") << 1.0 << 0.655;
    }
    void technicalComplexity()
    {
        QFETCH(double, sum);
        QTEST(technicalComplexityFactor(sum), "tcaf");
    }

    void sizeAndEffort_data()
    {
        QTest::addColumn<double>("tcaf");
        QTest::addColumn<int>("etrs");
        QTest::addColumn<int>("inputs");
        QTest::addColumn<int>("outputs");
        QTest::addColumn<double>("productivity");
        QTest::addColumn<double>("fpi");
        QTest::addColumn<double>("totalsEffort");
        QTest::addColumn<double>("savedEffort");
        QTest::newRow("nothing") << 0.65 << 0 << 0 << 0 << 0.66 << 0.0 << 0.0 << 0.0;
        // The index fits (0.58 × inputs + 1.66 × ETRs + 0.26 × outputs) × factor. Here 5.8 + 3.32
        // + 1.3 = 10.42, and 10.42 × 0.65 = 6.773.
        QTest::newRow("one transaction") << 0.65 << 2 << 10 << 5 << 0.66 << 6.773 << 4.47 << 4.47;
        // 11.466 × 0.5 = 5.733, and totalsEffort keeps the third decimal while savedEffort rounds
        // it to 5.73.
        QTest::newRow("three decimals kept") << 0.65 << 4 << 10 << 20 << 0.5 << 11.466 << 5.733 << 5.73;
        QTest::newRow("rated") << 0.95 << 3 << 7 << 12 << 10.0 << 11.552 << 115.52 << 115.52;
    }
    void sizeAndEffort()
    {
        QFETCH(double, tcaf);
        QFETCH(int, etrs);
        QFETCH(int, inputs);
        QFETCH(int, outputs);
        QFETCH(double, productivity);
        QFETCH(double, fpi);
        const double index = functionPointIndex(tcaf, etrs, inputs, outputs);
        // Both sides are offset by 1 because qFuzzyCompare cannot compare against zero, which the
        // "nothing" row needs. The failure message prints all 17 digits.
        QVERIFY2(qFuzzyCompare(index + 1, fpi + 1), qPrintable(QString::number(index, 'g', 17)));
        QTEST(totalsEffort(index, productivity), "totalsEffort");
        QTEST(savedEffort(index, productivity), "savedEffort");
    }

    void reportInSinglePrecision()
    {
        // An unrated estimate keeps the 0.65 factor. tcaf and fpi are single-precision floats,
        // while pd is a double rounded to two places.
        const ReportFigures none = reportFigures(4, 10, 20, 0.5, false, 0);
        QCOMPARE(none.tcaf, 0.65f);
        QCOMPARE(none.fpi, 11.466f);
        QCOMPARE(none.pd, 5.73);
        // Rated with a sum of 60, the factor is 0.95, so 10.42 × 0.95 = 9.899, and 9.899 × 0.66 =
        // 6.533 gives pd 6.53.
        const ReportFigures rated = reportFigures(2, 10, 5, 0.66, true, 60);
        QCOMPARE(rated.tcaf, 0.95f);
        QCOMPARE(rated.fpi, 9.899f);
        QCOMPARE(rated.pd, 6.53);
    }

    void equivalentFunctionPoints_data()
    {
        QTest::addColumn<double>("effort");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("expected");
        // The hours row fits effort / (0.66 × 8), so 100 / 5.28 = 18.94. The days row fits effort
        // / 0.66 = 151.52, and an empty unit takes the hours path.
        QTest::newRow("hours") << 100.0 << "PH per FP" << 18.94;
        QTest::newRow("days") << 100.0 << "PD per FP" << 151.52;
        QTest::newRow("no unit means hours") << 100.0 << "" << 18.94;
    }
    void equivalentFunctionPoints()
    {
        QFETCH(double, effort);
        QFETCH(QString, unit);
        QTEST(mk2EquivalentFp(effort, unit, 0.66), "expected");
    }

    void transactionChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("etrs");
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("outputs");
        QTest::addColumn<QString>("message");
        const QStringList one{"Customer"};
        QTest::newRow("no name") << "" << one << "1" << "1" << "Please enter Logical Transaction Description";
        // The description is not trimmed, so two spaces count as a name.
        QTest::newRow("blank name passes") << "  " << one << "1" << "1" << "";
        QTest::newRow("no ETRs") << "Order" << QStringList{} << "1" << "1" << "No ETRs entered";
        // With both counts empty, the output message comes first, so outputs are checked before
        // inputs, both for presence and for the 999 limit.
        QTest::newRow("no outputs") << "Order" << one << "" << "" << "Please enter Output DET quantity";
        QTest::newRow("no inputs") << "Order" << one << "" << "3" << "Please enter Input DET quantity";
        QTest::newRow("999 accepted") << "Order" << one << "999" << "999" << "";
        QTest::newRow("1000 outputs") << "Order" << one << "1000" << "1000"
                                      << "Output DET quantity can not be greater than 999";
        QTest::newRow("1000 inputs") << "Order" << one << "1000" << "999"
                                     << "Input DET quantity can not be greater than 999";
    }
    void transactionChecks()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, etrs);
        QFETCH(QString, inputs);
        QFETCH(QString, outputs);
        QTEST(checkMessage(checkTransaction(name, slotsOf(etrs), inputs, outputs)), "message");
    }

    void defaults()
    {
        QCOMPARE(defaultProductivity("PH per FP"), QStringLiteral("10"));
        QCOMPARE(defaultProductivity("PD per FP"), QStringLiteral("0.7"));
    }
};

QTEST_GUILESS_MAIN(TestMark2Counting)
#include "tst_mark2_counting.moc"

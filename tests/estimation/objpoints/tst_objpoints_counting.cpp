/*
 * Checks the calculations behind the object-points window without any widgets: points by object
 * kind, the points left after reuse, effort, equivalent function points, the checks on the reuse
 * and productivity texts, and each unit's default productivity. The expected numbers match those
 * the window tests show for the same example.
 */
#include "estimation/objpoints/objpoints_counting.h"

#include <QTest>

using namespace orvane::objpoints;

class TestObjPointsCounting : public QObject {
    Q_OBJECT
private slots:
    void weights_data()
    {
        // Index 4 of the counts is the medium report, index 5 the high report and index 6 the
        // components. Reports weigh 2, 6 and 8 and a component 10, so every cell at 1 gives 6 + 16
        // + 10 = 32 points.
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<double>("screens");
        QTest::addColumn<double>("reports");
        QTest::addColumn<double>("components");
        QTest::addColumn<double>("total");
        QTest::newRow("none") << QList<int>{0, 0, 0, 0, 0, 0, 0} << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("mixed") << QList<int>{2, 1, 0, 0, 0, 1, 1} << 4.0 << 8.0 << 10.0 << 22.0;
        QTest::newRow("medium report weighs 6") << QList<int>{0, 0, 0, 0, 1, 0, 0} << 0.0 << 6.0 << 0.0 << 6.0;
        QTest::newRow("every cell") << QList<int>{1, 1, 1, 1, 1, 1, 1} << 6.0 << 16.0 << 10.0 << 32.0;
    }
    void weights()
    {
        QFETCH(QList<int>, counts);
        const ObjectCounts c{counts[0], counts[1], counts[2], counts[3], counts[4], counts[5], counts[6]};
        const ObjectPoints p = objectPoints(c);
        QTEST(p.screens, "screens");
        QTEST(p.reports, "reports");
        QTEST(p.components, "components");
        QTEST(p.total, "total");
    }

    void newObjectPointsAfterReuse_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("reuse");
        QTest::addColumn<double>("expected");
        // New points are the total less the reused share: 22 × 0.75 = 16.5 and 22 × 0.9 = 19.8; 7
        // × 0.67 = 4.69 comes out unrounded.
        QTest::newRow("quarter reused") << 22.0 << 25.0 << 16.5;
        QTest::newRow("tenth reused") << 22.0 << 10.0 << 19.8;
        QTest::newRow("nothing reused") << 22.0 << 0.0 << 22.0;
        QTest::newRow("not rounded") << 7.0 << 33.0 << 4.69;
    }
    void newObjectPointsAfterReuse()
    {
        QFETCH(double, total);
        QFETCH(double, reuse);
        QFETCH(double, expected);
        QVERIFY(qFuzzyCompare(newObjectPoints(total, reuse), expected));
    }

    void equivalentFunctionPoints_data()
    {
        QTest::addColumn<double>("effort");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("perDays");
        QTest::addColumn<double>("expected");
        // Hours divide by per-days × 8 and days by per-days alone: 198 / 5.28 = 37.5 and 13.86 /
        // 0.66 = 21. An empty unit counts as hours, zero per-days is replaced by 0.66, and 10 / 3
        // is rounded to 3.33.
        QTest::newRow("hours") << 198.0 << "PH per OP" << 0.66 << 37.5;
        QTest::newRow("days") << 13.86 << "PD per OP" << 0.66 << 21.0;
        QTest::newRow("hours read as days") << 198.0 << "PD per OP" << 0.66 << 300.0;
        QTest::newRow("no unit means hours") << 198.0 << "" << 0.66 << 37.5;
        QTest::newRow("zero per-days takes 0.66") << 13.86 << "PD per OP" << 0.0 << 21.0;
        QTest::newRow("rounded to 2") << 10.0 << "PD per OP" << 3.0 << 3.33;
    }
    void equivalentFunctionPoints()
    {
        QFETCH(double, effort);
        QFETCH(QString, unit);
        QFETCH(double, perDays);
        QTEST(objEquivalentFp(effort, unit, perDays), "expected");
    }

    void effortOfTheExample()
    {
        // Effort is new points times productivity: 19.8 × 10 = 198 and 19.8 × 0.7 = 13.86.
        QVERIFY(qFuzzyCompare(objectEffort(19.8, 10), 198.0));
        QVERIFY(qFuzzyCompare(objectEffort(19.8, 0.7), 13.86));
    }

    void reuseChecks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        // Blank passes. A leading number of 100 or more is too large even with letters after it;
        // letters alone or two decimal points are not a number.
        QTest::newRow("blank") << "" << int(ReuseCheck::Accepted);
        QTest::newRow("just below") << "99.99" << int(ReuseCheck::Accepted);
        QTest::newRow("hundred") << "100" << int(ReuseCheck::TooLarge);
        QTest::newRow("more, with letters") << "150x" << int(ReuseCheck::TooLarge);
        QTest::newRow("letters") << "abc" << int(ReuseCheck::NotANumber);
        QTest::newRow("two points") << "1.2.3" << int(ReuseCheck::NotANumber);
    }
    void reuseChecks()
    {
        QFETCH(QString, text);
        QTEST(int(checkReuse(text)), "expected");
    }

    void productivityChecks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        // Unlike reuse, blank text and text without a leading number read as zero; two decimal
        // points are not a number.
        QTest::newRow("blank") << "" << int(ProductivityCheck::Zero);
        QTest::newRow("zero") << "0.0" << int(ProductivityCheck::Zero);
        QTest::newRow("letters read as zero") << "abc" << int(ProductivityCheck::Zero);
        QTest::newRow("two points") << "1.2.3" << int(ProductivityCheck::NotANumber);
        QTest::newRow("number") << "0.7" << int(ProductivityCheck::Accepted);
    }
    void productivityChecks()
    {
        QFETCH(QString, text);
        QTEST(int(checkProductivity(text)), "expected");
    }

    void defaults()
    {
        // These are the defaults the window fills into an empty box when the unit changes.
        QCOMPARE(defaultProductivity("PH per OP"), QStringLiteral("10"));
        QCOMPARE(defaultProductivity("PD per OP"), QStringLiteral("0.7"));
    }
};

QTEST_GUILESS_MAIN(TestObjPointsCounting)
#include "tst_objpoints_counting.moc"

/*
 * Tests the function point arithmetic that needs no window. It covers the complexity rating by
 * type and counts, the tally of components per type and rating with its weighted totals, the value
 * adjustment factor from fourteen degrees of influence, effort in person-days, and the cut of
 * module names for storage. The rating cases sit on each side of every band limit, so a limit
 * moved by one fails at least one row. Types and ratings go in as exact texts.
 */
#include "estimation/fp/fp_counting.h"

#include <QTest>

using namespace orvane::fp;

class TestFpCounting : public QObject {
    Q_OBJECT
private slots:
    void complexity_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("ftrs");
        QTest::addColumn<int>("dets");
        QTest::addColumn<QString>("rating");
        const QString ei = QStringLiteral("External Input");
        const QString eo = QStringLiteral("External Output");
        const QString eq = QStringLiteral("External Query");
        const QString ilf = QStringLiteral("Internal Logical File");
        const QString eif = QStringLiteral("External Interface File");
        // External Input: FTRs 1 / 2 / 3+, DETs 1-4 / 5-15 / 16+.
        QTest::newRow("EI 1x4") << ei << 1 << 4 << "Low";
        // 1 FTR with 15 DETs is the top of the lowest band and still Low; one more DET, 16, makes
        // it Average.
        QTest::newRow("EI 1x15") << ei << 1 << 15 << "Low";
        QTest::newRow("EI 1x16") << ei << 1 << 16 << "Average";
        QTest::newRow("EI 2x4") << ei << 2 << 4 << "Low";
        QTest::newRow("EI 2x5") << ei << 2 << 5 << "Average";
        // With 2 FTRs the rating climbs with the DETs: 4 is Low, 5 is Average and 16 is High.
        QTest::newRow("EI 2x16") << ei << 2 << 16 << "High";
        QTest::newRow("EI 3x1") << ei << 3 << 1 << "Average";
        QTest::newRow("EI 3x5") << ei << 3 << 5 << "High";
        // Counts far past the top limits still rate High.
        QTest::newRow("EI 99x999") << ei << 99 << 999 << "High";
        // External Output and Query: FTRs 1 / 2-3 / 4+, DETs 1-5 / 6-19 / 20+.
        QTest::newRow("EO 1x19") << eo << 1 << 19 << "Low";
        QTest::newRow("EO 1x20") << eo << 1 << 20 << "Average";
        // 3 FTRs are still in the middle band, so 5 DETs stay Low and 6 DETs make it Average.
        QTest::newRow("EO 3x5") << eo << 3 << 5 << "Low";
        QTest::newRow("EO 3x6") << eo << 3 << 6 << "Average";
        QTest::newRow("EO 3x20") << eo << 3 << 20 << "High";
        QTest::newRow("EO 4x5") << eo << 4 << 5 << "Average";
        QTest::newRow("EO 4x6") << eo << 4 << 6 << "High";
        QTest::newRow("EQ 2x6") << eq << 2 << 6 << "Average";
        QTest::newRow("EQ 4x20") << eq << 4 << 20 << "High";
        // Files: RETs 1 / 2-5 / 6+, DETs 1-19 / 20-50 / 51+.
        QTest::newRow("ILF 1x50") << ilf << 1 << 50 << "Low";
        QTest::newRow("ILF 1x51") << ilf << 1 << 51 << "Average";
        // 5 RETs is the top of the middle RET band: 19 DETs give Low, 20 give Average and 51 give
        // High.
        QTest::newRow("ILF 5x19") << ilf << 5 << 19 << "Low";
        QTest::newRow("ILF 5x20") << ilf << 5 << 20 << "Average";
        QTest::newRow("ILF 5x51") << ilf << 5 << 51 << "High";
        QTest::newRow("ILF 6x19") << ilf << 6 << 19 << "Average";
        QTest::newRow("ILF 6x20") << ilf << 6 << 20 << "High";
        QTest::newRow("EIF 2x20") << eif << 2 << 20 << "Average";
        QTest::newRow("EIF 6x51") << eif << 6 << 51 << "High";
        // A count below 1 rates Low whatever the other.
        QTest::newRow("no FTRs") << ei << 0 << 999 << "Low";
        QTest::newRow("no DETs") << ilf << 99 << 0 << "Low";
    }
    void complexity()
    {
        QFETCH(QString, type);
        QFETCH(int, ftrs);
        QFETCH(int, dets);
        QFETCH(QString, rating);
        // The rating comes back as text and must equal one of the exact names Low, Average or
        // High.
        QCOMPARE(rateComplexityText(type, ftrs, dets), rating);
    }

    void countsAndWeights()
    {
        ComponentCounts counts;
        // Two External Inputs rated Low and one External Output rated High.
        counts.add(QStringLiteral("External Input"), QStringLiteral("Low"));
        counts.add(QStringLiteral("External Input"), QStringLiteral("Low"));
        counts.add(QStringLiteral("External Output"), QStringLiteral("High"));
        // Texts are compared exactly: these count nowhere.
        counts.add(QStringLiteral("external input"), QStringLiteral("Low"));
        counts.add(QStringLiteral("External Input"), QStringLiteral("low"));
        counts.add(QString(), QString());
        // Only the two exact-case External Input Low adds are counted; the three malformed adds
        // change no cell.
        QCOMPARE(counts.n[ExternalInput][Low], 2);
        // 2 × 3 = 6 for External Input and 7 for the one High External Output, so the unadjusted
        // total is 6 + 7 = 13.
        QCOMPARE(counts.weightedTotal(ExternalInput), 6.0);
        QCOMPARE(counts.weightedTotal(ExternalOutput), 7.0);
        QCOMPARE(counts.unadjustedFp(), 13.0);

        // One of each rating of each type: the IFPUG weights summed.
        ComponentCounts all;
        for (const QString &type : componentTypeNames())
            for (const QString &rating : complexityNames())
                all.add(type, rating);
        // The weights for Low, Average and High are: EI 3+4+6 = 13, EO 4+5+7 = 16, EQ 3+4+6 = 13,
        // ILF 7+10+15 = 32 and EIF 5+7+10 = 22, which sum to 96.
        QCOMPARE(all.weightedTotal(ExternalInput), 13.0);
        QCOMPARE(all.weightedTotal(ExternalOutput), 16.0);
        QCOMPARE(all.weightedTotal(ExternalQuery), 13.0);
        QCOMPARE(all.weightedTotal(InternalLogicalFile), 32.0);
        QCOMPARE(all.weightedTotal(ExternalInterfaceFile), 22.0);
        QCOMPARE(all.unadjustedFp(), 96.0);

        // A count goes on past 32767.
        ComponentCounts many;
        for (int i = 0; i < 40000; ++i)
            many.add(QStringLiteral("External Input"), QStringLiteral("Low"));
        QCOMPARE(many.n[ExternalInput][Low], 40000);
        // 40000 × 3 = 120000, so neither the count nor the weighted total wraps.
        QCOMPARE(many.weightedTotal(ExternalInput), 120000.0);
    }

    void valueAdjustment_data()
    {
        QTest::addColumn<int>("each");
        QTest::addColumn<int>("performance");
        QTest::addColumn<double>("vaf");
        // The factor is 0.65 plus 0.01 per point of degree. All zero gives 0.65, Performance alone
        // at 3 gives 0.68, fourteen 5s give 0.65 + 0.70 = 1.35 and fourteen 3s give 0.65 + 0.42 =
        // 1.07.
        QTest::newRow("all 0") << 0 << 0 << 0.65;
        QTest::newRow("performance 3") << 0 << 3 << 0.68;
        QTest::newRow("all 5") << 5 << 5 << 1.35;
        QTest::newRow("all 3") << 3 << 3 << 1.07;
    }
    void valueAdjustment()
    {
        QFETCH(int, each);
        QFETCH(int, performance);
        QFETCH(double, vaf);
        // The array holds one degree per general system characteristic. Performance is found by
        // its name in gscNames, not by a fixed position.
        std::array<int, 14> degrees;
        degrees.fill(each);
        degrees[gscNames().indexOf(QStringLiteral("Performance"))] = performance;
        QCOMPARE(valueAdjustmentFactor(degrees), vaf);
        QCOMPARE(gscNames().size(), 14);
        QCOMPARE(gscColumns().size(), 14);
        // Both lists have fourteen entries, and the third column name is the one for Performance.
        QCOMPARE(gscColumns().at(2), QStringLiteral("fqv_zv_performance"));
    }

    void effort_data()
    {
        QTest::addColumn<double>("adjusted");
        QTest::addColumn<double>("timePerFp");
        QTest::addColumn<bool>("personHours");
        QTest::addColumn<double>("days");
        // Person-hours become days at 8 hours a day: 100 FP × 10 PH = 1000 PH, and 1000 / 8 = 125
        // days. Person-days need no change: 100 × 0.7 = 70.
        QTest::newRow("10 PH per FP") << 100.0 << 10.0 << true << 125.0;
        QTest::newRow("0.7 PD per FP") << 100.0 << 0.7 << false << 70.0;
        QTest::newRow("no FP") << 0.0 << 10.0 << true << 0.0;
    }
    void effort()
    {
        QFETCH(double, adjusted);
        QFETCH(double, timePerFp);
        QFETCH(bool, personHours);
        QFETCH(double, days);
        QCOMPARE(effortPersonDays(adjusted, timePerFp, personHours), days);
    }

    void adjustedAndDefaults()
    {
        // The adjusted size is the unadjusted size times the factor, so 40 × 0.75 = 30. A zero
        // factor gives 0 rather than the unadjusted count.
        QCOMPARE(adjustedFp(40, 0.75), 30.0);
        QCOMPARE(adjustedFp(40, 0), 0.0);
        // The default time per FP depends on the unit: 10 for person-hours and 0.7 for
        // person-days.
        QCOMPARE(defaultTimePerFp(true), 10.0);
        QCOMPARE(defaultTimePerFp(false), 0.7);
    }

    void moduleNameKeptTo50()
    {
        const QString longName(60, u'm');
        // Only the length is cut, to 50 characters; leading and trailing blanks are kept.
        QCOMPARE(storedModuleName(longName).size(), 50);
        QCOMPARE(storedModuleName(QStringLiteral(" Billing ")), QStringLiteral(" Billing "));
    }
};

QTEST_GUILESS_MAIN(TestFpCounting)
#include "tst_fp_counting.moc"

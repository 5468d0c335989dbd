/*
 * Table-driven checks of the use case point arithmetic: weights from counts, technical and
 * environmental factors from weight × rating, adjusted points, effort, equivalent function points,
 * rating input checks and the default factor tables. Most results are compared as `numberText`
 * strings, so rounding is checked as it is shown.
 */
#include "core/conventions.h"
#include "estimation/ucp/ucp_counting.h"

#include <QTest>

using namespace orvane;
using namespace orvane::ucp;

namespace {
// `ratings.value(i)` yields 0 past the end of the list, so a short ratings list leaves the
// remaining factors unrated.
QList<double> calculated(const QList<Factor> &factors, const QList<double> &ratings)
{
    QList<double> list;
    for (int i = 0; i < factors.size(); ++i)
        list.append(calculatedFactor(factors.at(i).weight, ratings.value(i)));
    return list;
}
QList<double> all(int count, double rating) { return QList<double>(count, rating); }
} // namespace

class TestUcpCounting : public QObject {
    Q_OBJECT
private slots:
    void weights_data()
    {
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<double>("uaw");
        QTest::addColumn<double>("uucw");
        // Counts are simple, average and complex actors, then simple, average and complex use
        // cases. For example, "one of each" gives 1 + 2 + 3 = 6 and 5 + 10 + 15 = 30, and "complex
        // only" gives 4 × 3 = 12 and 3 × 15 = 45.
        QTest::newRow("nothing") << QList<int>{0, 0, 0, 0, 0, 0} << 0.0 << 0.0;
        QTest::newRow("one of each") << QList<int>{1, 1, 1, 1, 1, 1} << 6.0 << 30.0;
        QTest::newRow("two simple one average") << QList<int>{2, 1, 0, 1, 1, 0} << 4.0 << 15.0;
        QTest::newRow("complex only") << QList<int>{0, 0, 4, 0, 0, 3} << 12.0 << 45.0;
    }
    void weights()
    {
        QFETCH(QList<int>, counts);
        QFETCH(double, uaw);
        QFETCH(double, uucw);
        UseCaseCounts c{counts[0], counts[1], counts[2], counts[3], counts[4], counts[5]};
        QCOMPARE(unadjustedActorWeight(c), uaw);
        QCOMPARE(unadjustedUseCaseWeight(c), uucw);
    }

    void technicalFactor_data()
    {
        QTest::addColumn<QList<double>>("weights");
        QTest::addColumn<QList<double>>("ratings");
        QTest::addColumn<QString>("tcf");
        QList<double> defaults;
        for (const Factor &f : defaultTechnicalFactors())
            defaults.append(f.weight);
        // TCF is 0.6 + 0.01 × Σ weight × rating. With default weights summing to 14, all five
        // gives 0.6 + 0.7 = 1.3 and all three gives 1.02. Thirteen weights of 2 rated 5 give 0.6 +
        // 1.3 = 1.9. The 0.615 row puts the sixth default weight at 0.5.
        QTest::newRow("unrated") << defaults << all(13, 0) << "0.6";
        QTest::newRow("all five") << defaults << all(13, 5) << "1.3";
        QTest::newRow("all three") << defaults << all(13, 3) << "1.02";
        QTest::newRow("changed weights") << all(13, 2.0) << all(13, 5) << "1.9";
        QTest::newRow("half weight") << defaults << QList<double>{0, 0, 0, 0, 0, 3} << "0.615";
    }
    void technicalFactor()
    {
        QFETCH(QList<double>, weights);
        QFETCH(QList<double>, ratings);
        QFETCH(QString, tcf);
        QList<double> values;
        for (int i = 0; i < weights.size(); ++i)
            values.append(calculatedFactor(weights[i], ratings.value(i)));
        QCOMPARE(numberText(technicalComplexityFactor(values)), tcf);
    }

    void environmentalFactor_data()
    {
        QTest::addColumn<QList<double>>("ratings");
        QTest::addColumn<QString>("ef");
        // EF is 1.4 − 0.03 × Σ weight × rating. All five gives 1.4 − 0.03 × 22.5 = 0.725. In the
        // last row the seventh and eighth weights together weigh −2, so 1.4 + 0.03 × 10 = 1.7.
        QTest::newRow("unrated") << all(8, 0) << "1.4";
        QTest::newRow("all five") << all(8, 5) << "0.725";
        QTest::newRow("all three") << all(8, 3) << "0.995";
        QTest::newRow("negative weights only") << QList<double>{0, 0, 0, 0, 0, 0, 5, 5} << "1.7";
    }
    void environmentalFactor()
    {
        QFETCH(QList<double>, ratings);
        QFETCH(QString, ef);
        const double value =
            ucp::environmentalFactor(calculated(defaultEnvironmentalFactors(), ratings));
        QCOMPARE(numberText(value), ef);
        // Kept in single precision, still shown without noise.
        QCOMPARE(environmentalFactorText(environmentalFactorKept(value)), ef);
    }

    void adjustedPointsAndEffort_data()
    {
        QTest::addColumn<double>("uucp");
        QTest::addColumn<double>("tcf");
        QTest::addColumn<double>("ef");
        QTest::addColumn<double>("productivity");
        QTest::addColumn<QString>("aucp");
        QTest::addColumn<QString>("effort");
        QTest::newRow("plain") << 19.0 << 1.0 << 1.0 << 10.0 << "19" << "190";
        QTest::newRow("person days") << 19.0 << 1.0 << 1.0 << 0.7 << "19" << "13.3";
        // The points come back already rounded to two places: 43 × 1.02 × 0.995 = 43.6407 gives
        // 43.64, and effort is 43.64 × 10 = 436.4 rather than 436.41.
        QTest::newRow("rounded") << 43.0 << 1.02 << 0.995 << 10.0 << "43.64" << "436.4";
        // 2.125 is exact in binary, so it shows that a tie rounds to the even digit, 2.12.
        QTest::newRow("half to even") << 1.0 << 1.0 << 2.125 << 1.0 << "2.12" << "2.12";
        QTest::newRow("new project") << 0.0 << 0.6 << 1.4 << 0.0 << "0" << "0";
    }
    void adjustedPointsAndEffort()
    {
        QFETCH(double, uucp);
        QFETCH(double, tcf);
        QFETCH(double, ef);
        QFETCH(double, productivity);
        QFETCH(QString, aucp);
        QFETCH(QString, effort);
        const double points = adjustedUseCasePoints(uucp, tcf, ef);
        QCOMPARE(numberText(points), aucp);
        QCOMPARE(numberText(effortRequired(points, productivity)), effort);
    }

    void equivalentFp_data()
    {
        QTest::addColumn<double>("effort");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("perDays");
        QTest::addColumn<QString>("fp");
        QTest::addColumn<QString>("prodType");
        // Hours are turned into days at 8 per day before dividing by the per-day figure: 190 / 8 /
        // 0.66 = 35.98, and 13.3 days / 0.66 = 20.15.
        QTest::newRow("person hours") << 190.0 << kUnitPersonHours << 0.66 << "35.98" << "Person Hours";
        QTest::newRow("person days") << 13.3 << kUnitPersonDays << 0.66 << "20.15" << "Person Days";
        // No unit chosen: person-hours, both for the conversion and the stored unit.
        QTest::newRow("no unit") << 190.0 << QString() << 0.66 << "35.98" << "Person Hours";
        // A zero per-day figure falls back to 0.66, giving the same 20.15.
        QTest::newRow("zero per-days is 0.66") << 13.3 << kUnitPersonDays << 0.0 << "20.15" << "Person Days";
    }
    void equivalentFp()
    {
        QFETCH(double, effort);
        QFETCH(QString, unit);
        QFETCH(double, perDays);
        QFETCH(QString, fp);
        QFETCH(QString, prodType);
        QCOMPARE(numberText(equivalentFunctionPoints(effort, unit, perDays)), fp);
        QCOMPARE(storedProdType(unit), prodType);
    }

    void defaultProductivityByUnit()
    {
        QCOMPARE(defaultProductivity(kUnitPersonHours), 10.0);
        QCOMPARE(defaultProductivity(kUnitPersonDays), 0.7);
    }

    void ratingChecks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("check");
        QTest::newRow("zero") << "0" << int(RatingCheck::Accepted);
        QTest::newRow("five") << "5" << int(RatingCheck::Accepted);
        QTest::newRow("nine") << "9" << int(RatingCheck::TooLarge);
        // The rating is rounded before the upper bound of 5 is checked, so 5.5 becomes 6 and is
        // rejected.
        QTest::newRow("five and a half rounds to six") << "5.5" << int(RatingCheck::TooLarge);
        QTest::newRow("empty") << "" << int(RatingCheck::NotANumber);
        QTest::newRow("letters") << "a" << int(RatingCheck::NotANumber);
        QTest::newRow("two points") << "1.2.3" << int(RatingCheck::NotANumber);
        QTest::newRow("lone point") << "." << int(RatingCheck::NotANumber);
    }
    void ratingChecks()
    {
        QFETCH(QString, text);
        QFETCH(int, check);
        QCOMPARE(int(checkRating(text)), check);
    }

    void ratingMessages()
    {
        QCOMPARE(ratingTooLargeMessage("T9"), QStringLiteral("Please enter less than or equal to 5 only"));
        QCOMPARE(ratingTooLargeMessage("E1"), QStringLiteral("Please enter less than or equal to 5 only"));
        // Keys T4 and E8 get the text with two spaces after "than"; the test pins each exact
        // string.
        QCOMPARE(ratingTooLargeMessage("T4"), QStringLiteral("Please enter less than  or equal to 5 only"));
        QCOMPARE(ratingTooLargeMessage("E8"), QStringLiteral("Please enter less than  or equal to 5 only"));
    }

    void defaultFactors()
    {
        QCOMPARE(defaultTechnicalFactors().size(), kTechnicalFactors);
        QCOMPARE(defaultEnvironmentalFactors().size(), kEnvironmentalFactors);
        double technical = 0, environmental = 0;
        for (const Factor &f : defaultTechnicalFactors())
            technical += f.weight;
        for (const Factor &f : defaultEnvironmentalFactors())
            environmental += f.weight;
        // These sums (14 technical, 4.5 environmental) are what the all-five and all-three rows
        // above depend on.
        QCOMPARE(technical, 14.0);
        QCOMPARE(environmental, 4.5);
    }
};

QTEST_GUILESS_MAIN(TestUcpCounting)
#include "tst_ucp_counting.moc"

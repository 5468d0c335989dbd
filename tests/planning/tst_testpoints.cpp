/*
 * Data-driven tests for the test-point estimate: compute_testpoints turns the entry boxes into the
 * displayed figures, compositeWeightageFactor sums at most ten weight rows, deleteTestRow closes
 * the gap left by a deleted test, and testPointReportLines lists the labels of a saved estimate.
 * Inputs and expected figures are both strings, as typed and shown, so rounding and formatting are
 * checked along with the arithmetic.
 */
#include "core/conventions.h"
#include "planning/testpoints.h"

#include <QTest>

using namespace orvane;

// The test-point arithmetic: composite factor in single precision, rounded to
// 4 decimals as shown; test points from the factor as shown; effort to 2
// decimals, halves to even.
class TestTestPoints : public QObject {
    Q_OBJECT

    static QStringList weights(const QString &unit, const QString &others = QStringLiteral("1"))
    {
        // Ten rows: the unit weight, three more tests at the given weight, then an empty row, a
        // "0" row and empty rows, which add nothing, so S is the first four.
        return {unit,      others,    others,    others,   QString(), QStringLiteral("0"),
                QString(), QString(), QString(), QString()};
    }

private slots:
    void compute_data()
    {
        // Every input column is a string as typed into its box, except tools, which is the check
        // box.
        QTest::addColumn<QStringList>("weights");
        QTest::addColumn<QString>("apwt");
        QTest::addColumn<QString>("langwt");
        QTest::addColumn<bool>("tools");
        QTest::addColumn<QString>("toolswt");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("conv");
        QTest::addColumn<QString>("productivity");
        QTest::addColumn<QString>("vaf");
        // utp is the size times the conversion factor, tpsize the factor times utp, and effort
        // tpsize over productivity.
        QTest::addColumn<QString>("utp");
        QTest::addColumn<QString>("tpsize");
        QTest::addColumn<QString>("effort");

        // S = 1+1+1+1 = 4; C = 4 x 1.2 x 1.1 = 5.28; U = 100 x 1; T = 5.28 x 100 = 528; E = 528 / 5 = 105.6
        QTest::newRow("four locked tests") << weights("1") << "1.2" << "1.1" << false << "" << "100" << "1"
                                           << "5" << "5.28" << "100" << "528" << "105.6";
        // unit weight 0: S = 3, no language weight; C = 3 x 1.2 = 3.6 (single 3.5999999 shown as 3.6);
        // T = 3.6 x 100 = 360; E = 72
        QTest::newRow("no unit testing") << weights("0") << "1.2" << "1.1" << false << "" << "100" << "1"
                                         << "5" << "3.6" << "100" << "360" << "72";
        // tools checked with an empty weight: C = 4 x 1.2 x 0 x 1.1 = 0
        QTest::newRow("tools without weight") << weights("1") << "1.2" << "1.1" << true << "" << "100" << "1"
                                              << "5" << "0" << "100" << "0" << "0";
        // tools 0.8: C = 4 x 1.2 x 0.8 x 1.1 = 4.224; U = 50 x 2 = 100; T = 422.4; E = 422.4 / 4 = 105.6
        QTest::newRow("tools and conversion") << weights("1") << "1.2" << "1.1" << true << "0.8" << "50" << "2"
                                              << "4" << "4.224" << "100" << "422.4" << "105.6";
        // conversion 0 and productivity empty become 1: U = 100; C = 4 x 1 x 1 = 4; T = 400; E = 400
        QTest::newRow("zero conversion, empty productivity") << weights("1") << "1" << "1" << false << "" << "100"
                                                             << "0" << "" << "4" << "100" << "400" << "400";
        // negative weights add nothing: S = 1 + 2 = 3; C = 3 x 1 x 1 = 3
        QTest::newRow("negative weight") << QStringList{"1", "-5", "2"} << "1" << "1" << false << "" << "10"
                                         << "1" << "1" << "3" << "10" << "30" << "30";
        // C = 3 x 1 x 1 = 3, U = 3; T = 9; E = 9 / 8 = 1.125 -> 1.12 (half to even)
        QTest::newRow("effort half to even") << QStringList{"1", "1", "1"} << "1" << "1" << false << "" << "3"
                                             << "1" << "8" << "3" << "3" << "9" << "1.12";
        // an empty application weight makes every figure 0
        QTest::newRow("no application weight") << weights("1") << "" << "1.1" << false << "" << "100" << "1"
                                               << "5" << "0" << "100" << "0" << "0";
    }
    void compute()
    {
        QFETCH(QStringList, weights);
        TestPointBoxes boxes;
        boxes.weights = weights;
        QFETCH(QString, apwt);
        QFETCH(QString, langwt);
        QFETCH(bool, tools);
        QFETCH(QString, toolswt);
        QFETCH(QString, size);
        QFETCH(QString, conv);
        QFETCH(QString, productivity);
        boxes.apwt = apwt;
        boxes.langwt = langwt;
        boxes.tools = tools;
        boxes.toolswt = toolswt;
        boxes.size = size;
        boxes.convFactor = conv;
        boxes.productivity = productivity;

        // The rows show that a zero or empty conversion factor or productivity is taken as 1.
        const TestPointFigures f = compute_testpoints(boxes);
        QTEST(f.vaf, "vaf");
        QTEST(f.utp, "utp");
        QTEST(f.tpsize, "tpsize");
        QTEST(f.effort, "effort");
        // The figures' conversion factor and productivity always begin with a positive number,
        // even when their boxes held 0 or nothing.
        QVERIFY(leadingNumber(f.convFactor) > 0);
        QVERIFY(leadingNumber(f.productivity) > 0);
    }

    void onlyTenRowsCount()
    {
        TestPointBoxes boxes;
        boxes.weights = QStringList(11, QStringLiteral("1"));
        boxes.apwt = "1";
        boxes.langwt = "1";
        // Eleven weights of 1 give 10, so an eleventh row is ignored; the result is compared as a
        // float.
        QCOMPARE(compositeWeightageFactor(boxes), 10.0f);
    }

    void deleteMovesRowsUp()
    {
        QList<TestRow> rows;
        for (int i = 1; i <= kTestSlots; ++i)
            rows.append({QStringLiteral("T%1").arg(i), QString::number(i)});
        // The 5 is the 1-based row number: T5 goes, T6 moves into its place.
        deleteTestRow(rows, 5);
        // The list keeps its kTestSlots length; the last row is left with an empty name and
        // weight.
        QCOMPARE(rows.size(), kTestSlots);
        QCOMPARE(rows.at(3).name, QString("T4"));
        QCOMPARE(rows.at(4).name, QString("T6"));
        QCOMPARE(rows.at(8).name, QString("T10"));
        QCOMPARE(rows.at(8).weight, QString("10"));
        QCOMPARE(rows.at(9).name, QString());
        QCOMPARE(rows.at(9).weight, QString());
    }

    void reportLines_data()
    {
        QTest::addColumn<double>("unitWeight");
        QTest::addColumn<bool>("tools");
        QTest::addColumn<QStringList>("labels");
        const QStringList head{"Development Size", "Conversion Factor", "unadjusted Test Points", "Application Type"};
        const QStringList tail{"Composite Weightage Factor", "Test Point size", "Productivity - TP/PD",
                               "Testing Effort in PD"};
        const QStringList tests{"", "Unit Testing", "Integration Testing", "Load Testing"};
        // "Programming Language" appears only when the unit weight is non-zero, and "Tools Usage"
        // only when tools are checked.
        QTest::newRow("language and tools") << 1.0 << true
                                            << head + QStringList{"Programming Language"} + tests
                                                   + QStringList{"Tools Usage"} + tail;
        // Tests with blank names are left out of the report; "Unit Testing" stays even with a
        // weight of 0.
        QTest::newRow("no unit weight, no tools") << 0.0 << false << head + tests + tail;
    }
    void reportLines()
    {
        QFETCH(double, unitWeight);
        QFETCH(bool, tools);
        SavedTestPoints saved;
        saved.size = 120.0;
        saved.tech = "Function Points";
        saved.convfactor = 1.5;
        saved.aptype = "Web Application";
        saved.apwt = 1.1;
        saved.lang = "Java";
        saved.langwt = 1.0;
        saved.tests = {{"Unit Testing", unitWeight}, {"Integration Testing", 0.8}, {" ", 0.0}, {"", 0.0},
                       {"Load Testing", 0.3}};
        saved.tools = tools;
        saved.toolswt = 0.8;
        saved.vaf = 2.31;
        saved.tstpts = "415.8";
        saved.productivity = 5.0;
        saved.effort = 83.16;

        const QList<TestPointReportLine> lines = testPointReportLines(saved);
        QStringList labels;
        for (const TestPointReportLine &line : lines)
            labels << line.field1;
        QTEST(labels, "labels");
        QCOMPARE(lines.at(0).field2, QString("Function Points"));
        QCOMPARE(lines.at(2).field3.toDouble(), 180.0); // 120 x 1.5
        // The "Tests Included" heading is the line with an empty label, and its third field is
        // null, not just empty.
        const int heading = labels.indexOf(QString());
        QCOMPARE(lines.at(heading).field2, QString("Tests Included"));
        QVERIFY(lines.at(heading).field3.isNull());
        QCOMPARE(lines.at(labels.indexOf("Test Point size")).field3.toDouble(), 415.8);
    }
};

QTEST_GUILESS_MAIN(TestTestPoints)
#include "tst_testpoints.moc"

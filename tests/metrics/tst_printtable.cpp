/*
 * Checks the print-table helpers: the builders of title, rule, header and section lines, filling
 * and reading the print table in the report database, and the formatting of cell values and ratios
 * as text. Builder output is compared cell by cell. Fills are checked through a TestProgram's
 * report connection. The formatting cases run as data rows.
 */
#include "metrics/metriccells.h"
#include "metrics/printtable.h"
#include "testsupport.h"

#include <QTest>

using namespace orvane;
using namespace orvane::test;

class TestPrintTable : public QObject {
    Q_OBJECT
private slots:
    void lineKinds()
    {
        QCOMPARE(printTitle("Defect Metrics"), QStringList{"Defect Metrics"});
        QCOMPARE(printRule(), (QStringList{"=================", "===============", "=========", "=========",
                                           "=========", "=========", "========="}));
        // Fewer than seven columns: the rest up to the seventh hold the empty text.
        const PrintLine header = printHeader({"Project", "Size"});
        QCOMPARE(header, (QStringList{"Sl No", "Project", "Size", "", "", "", ""}));
        // The pads are empty but not null strings, so a filled header stores '' rather than NULL
        // in the print table.
        QVERIFY(!header.at(6).isNull());
        // A second argument replaces the default 'Sl No' label of the first cell.
        QCOMPARE(printHeader({"A"}, "Sl. No").first(), QStringLiteral("Sl. No"));
        const QList<PrintLine> section = printSection("T", {"A", "B"}, {{"1", "x", "2"}});
        // One data row gives six lines: the row sits at index 4 among five framing lines, and a
        // closing rule comes last.
        QCOMPARE(section.size(), 6);
        QCOMPARE(section.at(4), (QStringList{"1", "x", "2"}));
        QCOMPARE(section.at(5), printRule());
    }

    // Each fill replaces the table's rows; unset cells stay null, empty
    // texts stay empty, and the order is the order written.
    void fillReplacesTheRows()
    {
        TestProgram program;
        QVERIFY(fillPrintTable(program.reportDb(), {{"first"}, {"1", "a"}}));
        // The ten-cell last row shows that a fill keeps rows wider than the seven-cell rule whole.
        QVERIFY(fillPrintTable(program.reportDb(), {{"Z"}, {"1", "", "3"}, printRule(),
                                                    {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}}));
        const DbResult<QList<PrintLine>> lines = readPrintTable(program.reportDb());
        QVERIFY(lines);
        QCOMPARE(lines->size(), 4);
        QCOMPARE(lines->at(0), QStringList{"Z"});
        QCOMPARE(lines->at(1), (QStringList{"1", "", "3"}));
        QCOMPARE(lines->at(3).size(), 10);
        // Only the one-cell 'Z' title leaves field2 unset, giving one NULL; the row {"1", "", "3"}
        // gives the single empty field2.
        QCOMPARE(program.scalarReport("SELECT count(*) FROM tbl_prj_status WHERE field2 IS NULL").toInt(), 1);
        QCOMPARE(program.scalarReport("SELECT count(*) FROM tbl_prj_status WHERE field2 = ''").toInt(), 1);
    }

    void failedFillKeepsTheEarlierRows()
    {
        TestProgram program;
        QVERIFY(fillPrintTable(program.reportDb(), {{"kept"}}));
        // The trigger aborts any insert whose first cell is 'bad', so the second fill fails after
        // 'new' was already inserted.
        program.execReport("CREATE TRIGGER refuse BEFORE INSERT ON tbl_prj_status WHEN NEW.field1 = 'bad' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        const DbStatus failed = fillPrintTable(program.reportDb(), {{"new"}, {"bad"}});
        QVERIFY(!failed);
        QVERIFY(failed.error().message().contains("refused"));
        // Neither the inserted 'new' row nor the removal of 'kept' survives the failure, so a fill
        // succeeds or fails as one unit.
        QCOMPARE(*readPrintTable(program.reportDb()), QList<PrintLine>{{"kept"}});
    }

    void cellTexts_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("null") << QVariant() << "";
        // Whole doubles drop the decimal point, and a float of 0.1 prints as 0.1, not with the
        // digits it gains when widened to double.
        QTest::newRow("whole") << QVariant(12.0) << "12";
        QTest::newRow("decimal") << QVariant(0.85) << "0.85";
        QTest::newRow("integer") << QVariant(qint64(40000)) << "40000";
        QTest::newRow("single") << QVariant(0.1f) << "0.1";
        QTest::newRow("text") << QVariant("Gita") << "Gita";
    }
    void cellTexts()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QCOMPARE(cellText(value), text);
    }

    void roundedFigures()
    {
        QCOMPARE(roundedText(200.0 / 3.0), QStringLiteral("66.67"));
        // Both 0.125 and 0.375 are exact halves in binary; one goes down and one goes up, so a tie
        // goes to the even last digit.
        QCOMPARE(roundedText(0.125), QStringLiteral("0.12"));
        QCOMPARE(roundedText(0.375), QStringLiteral("0.38"));
        // A zero denominator gives the empty text; the third argument scales the result, so 2 / 3
        // * 100 = 66.666… shows as 66.67.
        QCOMPARE(ratioText(1, 0), QString(""));
        QCOMPARE(ratioText(2, 3, 100), QStringLiteral("66.67"));
    }
};

QTEST_GUILESS_MAIN(TestPrintTable)
#include "tst_printtable.moc"

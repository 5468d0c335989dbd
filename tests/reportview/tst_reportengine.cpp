/*
 * Tests the report engine end to end. Most cases fill a sales table in a TestProgram, install a
 * template, build a ReportDocument through ReportService::build or by parsing template XML
 * directly, and compare the text lines each page yields. Other cases cover readRows' value
 * conversion and error recovery, and exact error messages for unusable templates. The last case
 * checks that TextPainter produces the same pixels and PDF bytes as QPainter::drawText. Each slot
 * owns its TestProgram, so every test starts from its own databases.
 */
#include "reportfixtures.h"
#include "reportview/engine/rowreader.h"
#include "reportview/engine/textpainter.h"
#include "reportview/reportservice.h"
#include "testsupport.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

namespace {

// Text columns use NOCASE collation, so grouping and parameter filters compare regardless of case;
// this is why "south" selects the South rows in parametersFilterRows. Each row must hold four
// values, bound to the four placeholders in column order.
void addSales(TestProgram &program, const QList<QVariantList> &rows)
{
    program.execMain(QStringLiteral("CREATE TABLE sales (region TEXT COLLATE NOCASE, team TEXT COLLATE NOCASE, member TEXT COLLATE NOCASE, amount REAL)"));
    for (const QVariantList &r : rows)
        program.execMain(QStringLiteral("INSERT INTO sales VALUES (?, ?, ?, ?)"), r);
}

// Six rows in two regions: amounts sum to 60 (North 35, South 25), with smallest 2.5, largest 20
// and mean 10. Their squared deviations from 10 sum to 212.5, and 212.5 / 5 = 42.5, whose root is
// 6.5192, the standard deviation groupedTotalsAndStatistics expects (divisor n - 1, not n).
const QList<QVariantList> kSales = {
    {"North", "Alpha", "Ann", 10}, {"North", "Alpha", "Bob", 20},  {"North", "Beta", "Cid", 5},
    {"South", "Alpha", "Dee", 7.5}, {"South", "Gamma", "Eve", 2.5}, {"South", "Gamma", "Fay", 15},
};

// Concatenates every page's lines in page order, giving one list to search; a document with no
// pages yields an empty list.
QStringList allText(const report::ReportDocument &doc)
{
    QStringList lines;
    for (int p = 0; p < doc.pageCount(); ++p)
        lines << doc.pageText(p);
    return lines;
}

// On failure the service's message goes to qWarning, so a failing QVERIFY(doc) in the caller comes
// with the reason; the null pointer is still returned.
std::unique_ptr<report::ReportDocument> build(const ReportRequest &request)
{
    QString error;
    auto doc = ReportService::build(request, &error);
    if (!doc)
        qWarning("%s", qPrintable(error));
    return doc;
}

} // namespace

class TestReportEngine : public QObject {
    Q_OBJECT
private slots:
    void groupedTotalsAndStatistics()
    {
        TestProgram program;
        addSales(program, kSales);
        installTemplate(QStringLiteral("grouped.rpt"));
        // The name is given with a leading backslash, which build accepts. The first parameter
        // stays null, so no region filter applies (parametersFilterRows passes a region there),
        // and the second is the text expected as the report's first line.
        auto doc = build({QStringLiteral("\\grouped.rpt"), {}, {QVariant(), QStringLiteral("Acme Ltd")}, {}, {}});
        QVERIFY(doc);
        QCOMPARE(doc->pageCount(), 1);
        const QStringList text = allText(*doc);
        const QStringList expected = {
            QStringLiteral("Acme Ltd"),
            QStringLiteral("Region North"), QStringLiteral("Team Alpha"),
            QStringLiteral("Ann  10.00"), QStringLiteral("Bob  20.00"), QStringLiteral("Total Alpha  30.00"),
            QStringLiteral("Team Beta"), QStringLiteral("Cid  5.00"), QStringLiteral("Total Beta  5.00"),
            QStringLiteral("Total North  35.00"),
            QStringLiteral("Region South"), QStringLiteral("Team Alpha"), QStringLiteral("Dee  7.50"),
            QStringLiteral("Total Alpha  7.50"), QStringLiteral("Team Gamma"), QStringLiteral("Eve  2.50"),
            QStringLiteral("Fay  15.00"), QStringLiteral("Total Gamma  17.50"), QStringLiteral("Total South  25.00"),
            QStringLiteral("Grand total  60.00"), QStringLiteral("Smallest  2.50"), QStringLiteral("Largest  20.00"),
            QStringLiteral("Average  10.00"), QStringLiteral("Standard deviation  6.5192"), QStringLiteral("Rows  6"),
            QStringLiteral("Page 1 of 1")};
        // The expected lines appear in this order.
        int at = 0;
        // Each line is searched only after the previous match, so order is enforced while other
        // lines may sit in between. For example, the second "Team Alpha" is found only because the
        // search resumes after "Region South".
        for (const QString &line : expected) {
            const int found = text.indexOf(line, at);
            QVERIFY2(found >= 0, qPrintable(line + QStringLiteral(" not found after line %1 in:\n").arg(at) + text.join(u'\n')));
            at = found + 1;
        }
    }

    void pageNumbersOfALongReport()
    {
        TestProgram program;
        QList<QVariantList> rows;
        for (int i = 0; i < 150; ++i)
            rows.append({"North", "Alpha", QStringLiteral("Member %1").arg(i, 3, 10, QLatin1Char('0')), 1});
        addSales(program, rows);
        installTemplate(QStringLiteral("grouped.rpt"));
        auto doc = build({QStringLiteral("grouped.rpt"), {}, {}, {}, {}});
        QVERIFY(doc);
        const int pages = doc->pageCount();
        // 150 detail rows in one group must spill over at least three pages; the actual count is
        // printed on failure.
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
        int members = 0;
        for (int p = 0; p < pages; ++p) {
            const QStringList text = doc->pageText(p);
            QCOMPARE(text.last(), QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages));
            // Every page repeats the column headings and the open groups' headers, once.
            QCOMPARE(text.count(QStringLiteral("Member  Amount")), 1);
            // Region and team headers of the open groups repeat at the top of each continuation
            // page, exactly once per page.
            QCOMPARE(text.count(QStringLiteral("Region North")), 1);
            QCOMPARE(text.count(QStringLiteral("Team Alpha")), 1);
            // Counts detail lines only: the heading "Member  Amount" starts with "Member " but
            // does not end in "1.00", and totals start with other words. The sum over pages must
            // reach all 150 rows, so no row is lost or doubled at a page break.
            for (const QString &line : text)
                members += line.startsWith(QStringLiteral("Member ")) && line.endsWith(QStringLiteral("1.00"));
        }
        QCOMPARE(members, 150);
        QVERIFY(allText(*doc).contains(QStringLiteral("Grand total  150.00")));
    }

    // Laid out a page at a time (or a slice of time at a time), a report
    // prints exactly as laid out at once; the handler hears of the last page
    // once.
    void pagesLaidOutAsAskedForMatchTheWhole()
    {
        TestProgram program;
        QList<QVariantList> rows;
        for (int i = 0; i < 400; ++i)
            rows.append({i % 3 ? "North" : "South", i % 5 ? "Alpha" : "Beta", QStringLiteral("Member %1").arg(i), i});
        addSales(program, rows);
        installTemplate(QStringLiteral("grouped.rpt"));
        const ReportRequest request {QStringLiteral("grouped.rpt"), {}, {}, {}, {}};
        auto whole = build(request);
        QVERIFY(whole);
        const QStringList expected = allText(*whole);
        // Reading every page of the first document through allText has laid it out completely,
        // giving the reference text.
        QVERIFY(whole->isLaidOut());
        QVERIFY2(whole->pageCount() > 5, qPrintable(QString::number(whole->pageCount())));

        auto byPage = build(request);
        // A freshly built document has laid out only its first page.
        QVERIFY(!byPage->isLaidOut());
        QCOMPARE(byPage->pagesLaidOut(), 1);
        int laidOut = 0;
        byPage->setLaidOutHandler([&] { ++laidOut; });
        // layOutTo(p) must leave at least p + 1 pages laid out, or every page once fewer remain;
        // the loop stops when layout reports completion.
        for (int p = 1; !byPage->isLaidOut(); ++p) {
            byPage->layOutTo(p);
            QVERIFY(byPage->pagesLaidOut() >= std::min(p + 1, whole->pageCount()));
        }
        // The handler fires once on completion, and reading all pages afterwards (checked again
        // below) does not fire it again.
        QCOMPARE(laidOut, 1);
        QCOMPARE(byPage->pageCount(), whole->pageCount());
        QCOMPARE(allText(*byPage), expected);
        QCOMPARE(laidOut, 1);

        auto bySlice = build(request);
        // layOutFor returns false while pages remain, so the empty loop keeps granting slices of 1
        // until layout finishes.
        while (!bySlice->layOutFor(1)) {
        }
        QCOMPARE(allText(*bySlice), expected);
    }

    // Values come as a report reads them: numbers as doubles, texts and
    // blobs as text, empty as null; texts met again share their entry, a
    // column whose texts hardly repeat is read plainly.
    void rowsReadAsTheReportReadsThem()
    {
        TestProgram program;
        program.execMain(QStringLiteral("CREATE TABLE vals (i INTEGER, r REAL, t TEXT, u TEXT, b BLOB, n)"));
        // Generates 6000 rows for x = 0 to 5999: t cycles through only seven texts, so its values
        // repeat and share entries; u is unique on every row, so it is read plainly. b is a blob
        // and n is always NULL.
        program.execMain(QStringLiteral("WITH RECURSIVE k(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM k WHERE x < 5999) "
                                        "INSERT INTO vals SELECT x, x / 4.0, 'name ' || (x % 7), 'row ' || x, "
                                        "CAST('bytes' AS BLOB), NULL FROM k"));
        report::RowTable table;
        QString error;
        // The bound 0 makes "i >= ?" admit every row; the error text is printed if the read fails.
        QVERIFY2(report::readRows(program.mainDb(), QStringLiteral("SELECT i, r, t, u AS plain, b, n FROM vals WHERE i >= ? ORDER BY i"),
                                  {0}, &table, &error),
                 qPrintable(error));
        QCOMPARE(table.columns, QStringList({"i", "r", "t", "plain", "b", "n"}));
        QCOMPARE(table.rows, size_t(6000));
        // Integers arrive as doubles, blobs as their text, and NULL as an invalid QVariant,
        // matching the expected row built here.
        for (size_t r = 0; r < table.rows; ++r) {
            const QVariantList row {table.at(r, 0), table.at(r, 1), table.at(r, 2), table.at(r, 3), table.at(r, 4), table.at(r, 5)};
            const QVariantList expected {double(r), r / 4.0, QStringLiteral("name %1").arg(r % 7),
                                         QStringLiteral("row %1").arg(r), QStringLiteral("bytes"), QVariant()};
            QCOMPARE(row, expected);
        }

        // The trailing 1 caps the read at one row. In descending order that row is x = 5999, and
        // since 5999 = 7 * 857 its t is "name 0".
        QVERIFY(report::readRows(program.mainDb(), QStringLiteral("SELECT t FROM vals ORDER BY i DESC"), {}, &table, &error, 1));
        QCOMPARE(table.rows, size_t(1));
        QCOMPARE(table.at(0, 0), QVariant(QStringLiteral("name %1").arg(5999 % 7)));
        // A statement that fails to prepare returns false, and the error carries SQLite's own
        // message.
        QVERIFY(!report::readRows(program.mainDb(), QStringLiteral("SELECT * FROM nosuch"), {}, &table, &error));
        QCOMPARE(error, QStringLiteral("no such table: nosuch"));
        // A failure after thousands of rows (read beside this thread) is
        // reported, and the connection serves the next read.
        QVERIFY(!report::readRows(program.mainDb(),
                                  QStringLiteral("SELECT i, CASE WHEN i = 5000 THEN abs(-9223372036854775807 - 1) END "
                                                 "FROM vals ORDER BY i"),
                                  {}, &table, &error));
        QCOMPARE(error, QStringLiteral("integer overflow"));
        // The same connection then answers a fresh query; count(*) comes back as the double
        // 6000.0, like every other number.
        QVERIFY(report::readRows(program.mainDb(), QStringLiteral("SELECT count(*) FROM vals"), {}, &table, &error));
        QCOMPARE(table.at(0, 0), QVariant(6000.0));
    }

    void parametersFilterRows_data()
    {
        QTest::addColumn<QVariant>("region");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // North holds Ann 10, Bob 20 and Cid 5: three rows totalling 35.
        QTest::newRow("north") << QVariant(QStringLiteral("North"))
                               << QStringList {"Ann  10.00", "Cid  5.00", "Grand total  35.00", "Rows  3"}
                               << QStringList {"Dee  7.50", "Region South"};
        QTest::newRow("south, other case") << QVariant(QStringLiteral("south"))
                                           << QStringList {"Dee  7.50", "Fay  15.00", "Grand total  25.00"}
                                           << QStringList {"Ann  10.00"};
        // No rows: the headers and totals still print, without group sections.
        QTest::newRow("no rows") << QVariant(QStringLiteral("East"))
                                 << QStringList {"Sales by Region", "Member  Amount", "Grand total  0.00", "Rows  0",
                                                 "Page 1 of 1"}
                                 << QStringList {"Ann  10.00", "Region North"};
        // A quote in the value is a value, not SQL.
        QTest::newRow("quote") << QVariant(QStringLiteral("North' OR '1'='1"))
                               << QStringList {"Rows  0"} << QStringList {"Ann  10.00"};
    }
    void parametersFilterRows()
    {
        QFETCH(QVariant, region);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        TestProgram program;
        addSales(program, kSales);
        installTemplate(QStringLiteral("grouped.rpt"));
        // Only the region parameter varies here; the second parameter is an empty string.
        auto doc = build({QStringLiteral("grouped.rpt"), {}, {region, QString()}, {}, {}});
        QVERIFY(doc);
        const QStringList text = allText(*doc);
        for (const QString &line : present)
            QVERIFY2(text.contains(line), qPrintable(line + u'\n' + text.join(u'\n')));
        for (const QString &line : absent)
            QVERIFY2(!text.contains(line), qPrintable(line));
    }

    void subreportReadsTheOtherDatabase()
    {
        TestProgram program;
        program.addProject(QStringLiteral("P1"), QStringLiteral("Payroll"), QStringLiteral("Function Points"));
        program.addProject(QStringLiteral("P2"), QStringLiteral("Billing"), QStringLiteral("LOC"));
        // The estimation rows go into the report database, not the main one; P1's row carries the
        // technology that the sub-report binds from its parent row.
        program.execReport(QStringLiteral("INSERT INTO Report_EstimationData (fqvzv_prjid, fqvzv_prjname, fqvzv_tech, fqvzv_pd) "
                                          "VALUES ('P1', 'Payroll', 'Function Points', 12.5), ('P2', 'Billing', 'LOC', 4)"));
        installTemplate(QStringLiteral("subreport.rpt"));
        // Table 1 of the main report reads the main database, with P1 as its parameter.
        ReportRequest request {QStringLiteral("subreport.rpt"), {{1, ReportDatabase::Main}}, {QStringLiteral("P1")}, {}, {}};
        // The "Estimates" sub-report gets its table 1 redirected to the report database and is
        // given P2 as its own parameter.
        request.subreports.append({QStringLiteral("Estimates"), {{1, ReportDatabase::Report}}, {QStringLiteral("P2")}});
        auto doc = build(request);
        QVERIFY(doc);
        const QStringList text = allText(*doc);
        QVERIFY2(text.contains(QStringLiteral("Project Payroll")), qPrintable(text.join(u'\n')));
        // Bound from the parent row, on the table's own database.
        QVERIFY(text.contains(QStringLiteral("Bound Function Points  12.50")));
        // Pointed at the report database by the caller, with the caller's parameter.
        QVERIFY(text.contains(QStringLiteral("Caller LOC  4.00")));
        QVERIFY(text.contains(QStringLiteral("Estimates: 1")));
        // The caller-parameterised line must print after its heading inside the sub-report.
        QVERIFY(text.indexOf(QStringLiteral("Caller LOC  4.00")) > text.indexOf(QStringLiteral("Estimates of the chosen project")));

        // Left on the template's own binding (main), the sub-report cannot find its table.
        request.subreports[0].tables.clear();
        QString error;
        QVERIFY(!ReportService::build(request, &error));
        QVERIFY2(error.contains(QStringLiteral("subreport.rpt")) && error.contains(QStringLiteral("Report_EstimationData")),
                 qPrintable(error));
    }

    void labelsChangedAtRunTime()
    {
        TestProgram program;
        addSales(program, kSales);
        installTemplate(QStringLiteral("grouped.rpt"));
        ReportRequest request {QStringLiteral("grouped.rpt"), {}, {}, {}, {}};
        // Each entry is section name, label name and new text; %p and %P become page number and
        // page count, so one page gives "Sheet 1/1".
        request.labels = {{QStringLiteral("ReportHeader"), QStringLiteral("lblTitle"), QStringLiteral("Sales of 2026")},
                          {QStringLiteral("PageFooter"), QStringLiteral("lblPage"), QStringLiteral("Sheet %p/%P")}};
        auto doc = build(request);
        QVERIFY(doc);
        const QStringList text = allText(*doc);
        QVERIFY(text.contains(QStringLiteral("Sales of 2026")));
        // The replaced title must not print alongside the new one.
        QVERIFY(!text.contains(QStringLiteral("Sales by Region")));
        QCOMPARE(text.last(), QStringLiteral("Sheet 1/1"));
    }

    void textPrintsAsItIs()
    {
        TestProgram program;
        // Ampersands, angle brackets, quotes and a percent sign go into both the data and a
        // parameter, to show none of them is taken as markup or a placeholder.
        addSales(program, {{"North", "A&B <team>", QStringLiteral("O'Brien \"Bob\" <b>x</b> & 100%"), 1}});
        installTemplate(QStringLiteral("grouped.rpt"));
        auto doc = build({QStringLiteral("grouped.rpt"), {}, {QVariant(), QStringLiteral("Smith & \"Sons\" <Ltd>")}, {}, {}});
        QVERIFY(doc);
        const QStringList text = allText(*doc);
        QVERIFY2(text.contains(QStringLiteral("O'Brien \"Bob\" <b>x</b> & 100%  1.00")), qPrintable(text.join(u'\n')));
        QVERIFY(text.contains(QStringLiteral("Team A&B <team>")));
        QVERIFY(text.contains(QStringLiteral("Smith & \"Sons\" <Ltd>")));
    }

    void unusableTemplatesNameTheirFile_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QString>("expected");
        // Nothing is installed for this case; the message drops the leading backslash from the
        // requested name.
        QTest::newRow("missing") << QString() << QStringLiteral("\\rpt_missing.rpt")
                                 << QStringLiteral("The report template \"rpt_missing.rpt\" was not found in");
        // Here broken.rpt is installed under the requested name, and the parse error quotes the
        // offending attribute.
        QTest::newRow("broken expression") << QStringLiteral("broken.rpt") << QStringLiteral("rpt_broken.rpt")
                                           << QStringLiteral("The report template \"rpt_broken.rpt\" cannot be used: "
                                                             "value=\"sum(amount\": missing ) after the arguments of sum");
    }
    void unusableTemplatesNameTheirFile()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, requested);
        QFETCH(QString, expected);
        TestProgram program;
        if (!fixture.isEmpty())
            installTemplate(fixture, requested.mid(requested.startsWith(u'\\') ? 1 : 0));
        QString error;
        auto doc = ReportService::build({requested, {}, {}, {}, {}}, &error);
        QVERIFY(!doc);
        // Only the start is compared, since the not-found message continues with a location.
        QVERIFY2(error.startsWith(expected), qPrintable(error));
    }

    void layoutFeatures()
    {
        TestProgram program;
        addSales(program, kSales);
        QString error;
        auto def = report::ReportDefinition::parse(R"xml(
<report>
  <page size="A5" orientation="landscape"/>
  <query>SELECT region, team, member, amount FROM sales ORDER BY region, team, member</query>
  <lookup name="all">SELECT count(*) AS n, max(amount) AS top FROM sales</lookup>
  <groups>
    <group name="region" by="region" newPage="true"/>
    <group name="team" by="team" repeatHeader="true"/>
  </groups>
  <section type="reportHeader" height="6"><field value="'Of ' &amp; all.n &amp; ', top ' &amp; all.top"/></section>
  <section type="pageHeader" height="6"><field value="'Starts with ' &amp; member"/></section>
  <section type="groupHeader" group="region" height="6"><field value="'Region ' &amp; region"/></section>
  <section type="detail" height="5" printWhen="amount &gt; 6">
    <field x="0" w="40" value="member"/>
    <field x="40" w="30" value="rownumber()"/>
    <field x="70" w="30" value="amount - 10" format="0.0" blankWhenZero="true" printWhen="member &lt;&gt; 'Fay'"/>
  </section>
  <section type="groupFooter" group="region" height="6"><field value="'Count ' &amp; count() &amp; ' of ' &amp; count(amount, 'report')"/></section>
  <section type="pageFooter" height="6"><field value="'Ends with ' &amp; member &amp; ', page ' &amp; page() &amp; '/' &amp; pages()"/></section>
</report>)xml",
                                                   QStringLiteral("features.rpt"), &error);
        QVERIFY2(def, qPrintable(error));
        // A5 in landscape gives paper 210 mm wide and 148 mm high.
        QCOMPARE(def->paper, QSizeF(210, 148));
        report::ReportInput input;
        input.databases.insert(QStringLiteral("main"), QDir(program.path()).filePath(QStringLiteral("orvane.db")));
        auto doc = report::ReportDocument::build(def, input, &error);
        QVERIFY2(doc, qPrintable(error));
        QCOMPARE(doc->pageCount(), 2);
        const QStringList first = doc->pageText(0), second = doc->pageText(1);
        // Trace for page 1: Cid's 5 fails "amount > 6", so his detail line is hidden, yet
        // rownumber() still counts him (Dee is 4). Ann's 10 - 10 = 0 is blanked, so only "Ann  1"
        // prints; Bob's 20 - 10 prints as "10.0". count() gives 3, counting hidden rows, while
        // count(amount, 'report') gives 6. The page header and footer take member from the page's
        // first and last rows, Ann and Cid.
        const QStringList expectedFirst = {"Of 6, top 20", "Starts with Ann", "Region North", "Ann  1",
                                           "Bob  2  10.0", "Count 3 of 6", "Ends with Cid, page 1/2"};
        // newPage puts South on page 2. Eve (2.5) is hidden, Dee shows 7.5 - 10 = -2.5, and Fay's
        // amount field fails its own printWhen, so "Fay  6" lacks it.
        const QStringList expectedSecond = {"Starts with Dee", "Region South", "Dee  4  -2.5", "Fay  6",
                                            "Count 3 of 6", "Ends with Fay, page 2/2"};
        QCOMPARE(first, expectedFirst);
        QCOMPARE(second, expectedSecond);
    }

    // A group header stays on the page of its group's first printed row,
    // with the headers inside it, also where the group's first rows print no
    // detail: no page ends with a heading. A cell too wide for its column is
    // reported as cut; a heading is not.
    void headingsKeepTheirFirstRows()
    {
        TestProgram program;
        QList<QVariantList> rows;
        for (int r = 0; r < 14; ++r) {
            for (int t = 0; t < 2; ++t) {
                // Each of the 28 region/team groups gets 2 to 5 members, for example r = 0, t = 1
                // gives 2 + 1 = 3. Member M0 always has amount 0, so a group's first row never
                // prints a detail line.
                const int members = 2 + (r + t) % 4;
                for (int m = 0; m < members; ++m)
                    rows.append({QStringLiteral("R%1").arg(r, 2, 10, QChar(u'0')), QStringLiteral("T%1").arg(t),
                                 QStringLiteral("M%1").arg(m), m == 0 ? 0 : 1});
            }
        }
        addSales(program, rows);
        QString error;
        auto def = report::ReportDefinition::parse(R"xml(
<report>
  <page width="100" height="60" top="5" bottom="5" left="5" right="5"/>
  <query>SELECT region, team, member, amount FROM sales ORDER BY rowid</query>
  <groups><group name="region" by="region"/><group name="team" by="team"/></groups>
  <section type="groupHeader" name="RegionHeader" group="region" height="6"><field value="'Region ' &amp; region"/></section>
  <section type="groupHeader" name="TeamHeader" group="team" height="6"><label w="8">Team</label><field x="10" value="team"/></section>
  <section type="detail" height="5" printWhen="amount &gt; 0">
    <field w="30" value="member"/>
    <field x="30" w="6" value="'a long cell ' &amp; member"/>
  </section>
  <section type="groupFooter" group="region" height="5"><field value="'End of ' &amp; region"/></section>
</report>)xml",
                                                   QStringLiteral("keep.rpt"), &error);
        QVERIFY2(def, qPrintable(error));
        report::ReportInput input;
        input.databases.insert(QStringLiteral("main"), QDir(program.path()).filePath(QStringLiteral("orvane.db")));
        auto doc = report::ReportDocument::build(def, input, &error);
        QVERIFY2(doc, qPrintable(error));
        QVERIFY(doc->pageCount() > 4);
        QStringList members, cut;
        for (int p = 0; p < doc->pageCount(); ++p) {
            const QStringList lines = doc->pageText(p);
            QVERIFY2(!lines.isEmpty(), qPrintable(QString::number(p)));
            // No page may end on a region or team heading: a heading moves to the page of its
            // group's first printed row.
            QVERIFY2(!lines.last().startsWith(u"Region") && !lines.last().startsWith(u"Team"),
                     qPrintable(QStringLiteral("page %1 ends with a heading:\n").arg(p + 1) + lines.join(u'\n')));
            for (const QString &l : lines)
                if (l.startsWith(u'M'))
                    members << l;
            cut << doc->cutTexts(p);
        }
        // One hidden M0 row per region/team group gives 14 * 2 = 28 rows that never print.
        QCOMPARE(members.size(), rows.size() - 28);
        // Each printed detail row has exactly one cut cell, the six-wide one, and the eight-wide
        // "Team" label is never reported.
        QCOMPARE(cut.size(), members.size());
        for (const QString &c : cut)
            QVERIFY2(c.startsWith(QStringLiteral("a long cell")), qPrintable(c));
    }

    void longTextGrowsItsSection()
    {
        TestProgram program;
        QList<QVariantList> rows;
        // Each member name is three copies of a sentence plus a number, far wider than the 60-wide
        // field.
        const QString words = QStringLiteral("a member with a long description that wraps over several lines ").repeated(3);
        for (int i = 0; i < 40; ++i)
            rows.append({"North", "Alpha", words + QString::number(i), 1});
        addSales(program, rows);
        auto pages = [&](const char *grow) {
            QString error;
            auto def = report::ReportDefinition::parse(
                QStringLiteral("<report><query>SELECT member FROM sales</query>"
                               "<section type='detail' height='5'><field w='60' canGrow='%1' value='member'/></section>"
                               "</report>").arg(QLatin1String(grow)).toUtf8(),
                QStringLiteral("grow.rpt"), &error);
            report::ReportInput input;
            input.databases.insert(QStringLiteral("main"), QDir(program.path()).filePath(QStringLiteral("orvane.db")));
            auto doc = report::ReportDocument::build(def, input, &error);
            // Returns -1 when the build fails, so the comparisons below fail rather than pass by
            // chance.
            return doc ? doc->pageCount() : -1;
        };
        // Without growth, each detail keeps its height of 5, and all 40 rows fit one page; with
        // growth, wrapped text enlarges each section, giving at least three pages.
        QCOMPARE(pages("false"), 1);
        QVERIFY(pages("true") >= 3);
    }

    void templateErrorsSayWhere_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("error");
        // Each expected message ends with the XML line where the problem lies; this row checks
        // that a misspelt attribute is rejected, not ignored.
        QTest::newRow("misspelt attribute")
            << QByteArray("<report>\n<section type='detail' heigth='5'/>\n</report>")
            << "unknown attribute heigth on <section> (line 2)";
        QTest::newRow("unknown group")
            << QByteArray("<report>\n<section type='groupHeader' group='tech'/></report>")
            << "section groupHeader names an unknown group \"tech\" (declare <groups> first) (line 2)";
        QTest::newRow("not well-formed") << QByteArray("<report>\n<section type='detail'>\n</report>")
                                         << "Opening and ending tag mismatch. (line 3)";
        QTest::newRow("unknown parameter")
            << QByteArray("<report><section type='detail'>\n<field value='$project'/></section></report>")
            << "section detail: unknown parameter $project (line 2)";
        QTest::newRow("unknown subreport")
            << QByteArray("<report><section type='detail'>\n<subreportArea subreport='x'/></section></report>")
            << "section detail: unknown subreport \"x\" (line 2)";
        // A fifth group level is refused; four is the maximum.
        QTest::newRow("five levels")
            << QByteArray("<report><groups><group name='a' by='a'/><group name='b' by='b'/><group name='c' by='c'/>"
                          "<group name='d' by='d'/><group name='e' by='e'/></groups></report>")
            << "at most four group levels (line 1)";
    }
    void templateErrorsSayWhere()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, error);
        QString actual;
        QVERIFY(!report::ReportDefinition::parse(xml, QStringLiteral("rpt_x.rpt"), &actual));
        // Every parse error is wrapped with the template's name and a closing period.
        QCOMPARE(actual, QStringLiteral("The report template \"rpt_x.rpt\" cannot be used: %1.").arg(error));
    }

    // A cell's text lands on exactly the pixels (and PDF) QPainter::drawText
    // gives it, whether it is laid out afresh or met again, and measures as
    // QFontMetrics measures it.
    void cellTextPaintsAsDrawText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("align");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QRectF>("rect");
        // Fractional coordinates make any rounding difference from drawText show in the pixels.
        const QRectF cell(10.3, 5.6, 180.7, 19.4);
        QTest::newRow("left") << QStringLiteral("Coding") << int(Qt::AlignLeft) << 9.0 << false << cell;
        QTest::newRow("right figure") << QStringLiteral("1,234.50") << int(Qt::AlignRight) << 9.0 << false << cell;
        QTest::newRow("centred bold") << QStringLiteral("DEFECTS IN Billing") << int(Qt::AlignHCenter) << 11.0 << true << cell;
        QTest::newRow("kerned pairs") << QStringLiteral("AVATAR Ty Wo") << int(Qt::AlignRight) << 12.0 << false << cell;
        QTest::newRow("accents") << QStringLiteral("Zoë Müller-Çelik") << int(Qt::AlignLeft) << 8.0 << false << cell;
        QTest::newRow("inner spaces") << QStringLiteral("a  b   c") << int(Qt::AlignHCenter) << 9.0 << false << cell;
        QTest::newRow("trailing space") << QStringLiteral("Total ") << int(Qt::AlignRight) << 9.0 << false << cell;
        QTest::newRow("two lines") << QStringLiteral("first\nsecond") << int(Qt::AlignLeft) << 9.0 << false << cell;
        // These two rows use cells too small for their text: one too short for a 20-point bold
        // heading, one too narrow for the name.
        QTest::newRow("taller than its cell") << QStringLiteral("Heading") << int(Qt::AlignLeft) << 20.0 << true
                                              << QRectF(3.2, 4.1, 150, 12);
        QTest::newRow("wider than its cell") << QStringLiteral("A long employee name") << int(Qt::AlignRight) << 9.0
                                             << false << QRectF(20.5, 5, 40, 19.4);
        QTest::newRow("right to left") << QStringLiteral("\u05E9\u05DC\u05D5\u05DD 12") << int(Qt::AlignLeft) << 9.0
                                       << false << cell;
    }

    void cellTextPaintsAsDrawText()
    {
        QFETCH(QString, text);
        QFETCH(int, align);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(QRectF, rect);
        // A fixed family and size, so reference and TextPainter output use the same font.
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(points);
        font.setBold(bold);
        // Magnified too, where a fraction of a pixel shows.
        double scale = 1;
        // Renders into a fresh white image scaled by the current factor, with antialiasing, so
        // both sides paint under identical state; "twice" repeats the draw to compare a text met
        // again.
        auto paint = [&](bool twice, const std::function<void(QPainter &)> &draw) {
            QImage image(int(220 * scale), int(40 * scale), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.scale(scale, scale);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setRenderHint(QPainter::TextAntialiasing, true);
            painter.setFont(font);
            painter.setPen(Qt::black);
            draw(painter);
            if (twice)
                draw(painter);
            return image;
        };
        // Three passes: drawn once at 1x, drawn twice at 1x, and drawn once at 8x.
        for (const auto &[twice, magnified] : {std::pair(false, 1.0), std::pair(true, 1.0), std::pair(false, 8.0)}) {
            scale = magnified;
            // TextPainter receives only the horizontal flag yet must match drawText given
            // AlignVCenter as well, so it centres vertically on its own.
            const QImage expected = paint(twice, [&](QPainter &p) { p.drawText(rect, align | Qt::AlignVCenter, text); });
            int width = -1;
            const QImage actual = paint(false, [&](QPainter &p) {
                report::TextPainter texts(p);
                width = texts.width(text);
                texts.draw(rect, Qt::Alignment(align), text);
                if (twice)
                    texts.draw(rect, Qt::Alignment(align), text);
                // The measured width must equal QFontMetrics::horizontalAdvance for the painter's
                // current font.
                QCOMPARE(width, p.fontMetrics().horizontalAdvance(text));
            });
            // Images are compared pixel for pixel; the message names the draw count and scale.
            QVERIFY2(actual == expected, qPrintable(QStringLiteral("drawn %1 at scale %2").arg(twice ? 2 : 1).arg(scale)));
        }
        // And the same PDF, but for the writer's date and document id.
        auto pdf = [&](const std::function<void(QPainter &)> &draw) {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            {
                // At 600 dpi, scaling by 600 / 96 makes one unit a 96-dpi pixel, the same units as
                // the images above.
                QPdfWriter writer(&buffer);
                writer.setResolution(600);
                QPainter painter(&writer);
                painter.scale(600 / 96.0, 600 / 96.0);
                painter.setFont(font);
                painter.setPen(Qt::black);
                draw(painter);
            }
            QString text = QString::fromLatin1(buffer.data());
            // The creation date and document id differ on every write, so those entries are
            // removed before the comparison.
            text.remove(QRegularExpression(QStringLiteral("/(CreationDate|ID)[^\n]*")));
            return text;
        };
        const QString expected = pdf([&](QPainter &p) { p.drawText(rect, align | Qt::AlignVCenter, text); });
        const QString actual = pdf([&](QPainter &p) { report::TextPainter(p).draw(rect, Qt::Alignment(align), text); });
        QVERIFY2(actual == expected, "PDF");
    }

    void fieldsMustExistInTheData()
    {
        TestProgram program;
        addSales(program, kSales);
        QString error;
        // The template parses, since a field name is only checked against the query's columns when
        // the document is built.
        auto def = report::ReportDefinition::parse(
            "<report><query>SELECT region FROM sales</query>"
            "<section type='detail'><field value='regoin'/></section></report>",
            QStringLiteral("rpt_typo.rpt"), &error);
        QVERIFY2(def, qPrintable(error));
        report::ReportInput input;
        input.databases.insert(QStringLiteral("main"), QDir(program.path()).filePath(QStringLiteral("orvane.db")));
        QVERIFY(!report::ReportDocument::build(def, input, &error));
        // The typo is reported by name, with the template file, instead of printing blanks.
        QCOMPARE(error, QStringLiteral("The report template \"rpt_typo.rpt\" uses the field \"regoin\", which its data does not hold."));
    }
};

// Creates the application object that the QImage, QPainter and QPdfWriter cases need, and runs
// every private slot in turn.
QTEST_MAIN(TestReportEngine)
#include "tst_reportengine.moc"

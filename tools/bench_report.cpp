// Times a report over the large organisation (orvane-gen's): every project's
// team and estimate lines, several hundred pages. Building it and painting
// its first page (what the viewer waits for) against reading the same rows
// through the sqlite3 library alone, then exporting it to PDF.
//     bench-report [program folder filled by orvane-gen] [--no-pdf]

#include "reportview/engine/reportdocument.h"
#include "tools/bench/bench.h"

#include <QDir>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

using namespace orvane::report;

namespace {

// arg() below replaces only the %1 placeholder; %p and %P in the page footer are not arg markers
// and stay for the engine. The query is HTML-escaped before insertion so that markup characters in
// it cannot break the XML.
const char *kTemplate = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<report title="Benchmark">
  <tables><table number="1" database="main"/></tables>
  <query>%1</query>
  <groups><group name="g" by="grp" repeatHeader="true"/></groups>
  <section type="reportHeader" height="12">
    <label y="2" h="8" size="14" bold="true" align="center">Benchmark Report</label>
  </section>
  <section type="pageHeader" height="7">
    <label x="0" w="60" h="6" bold="true">Item</label>
    <label x="90" w="30" h="6" bold="true" align="right">Quantity</label>
    <label x="150" w="30" h="6" bold="true" align="right">Amount</label>
    <line x1="0" y1="6.5" x2="180" y2="6.5"/>
  </section>
  <section type="groupHeader" group="g" height="6">
    <field x="0" w="100" bold="true" value="&quot;Group &quot; &amp; grp"/>
  </section>
  <section type="detail" height="5">
    <field x="5" w="80" value="item"/>
    <field x="90" w="30" align="right" value="qty" format="#,##0"/>
    <field x="125" w="25" align="right" value="price" format="0.00"/>
    <field x="150" w="30" align="right" value="qty * price" format="#,##0.00"/>
  </section>
  <section type="groupFooter" group="g" height="6">
    <label x="5" w="60">Group total</label>
    <field x="150" w="30" align="right" bold="true" value="sum(qty * price)" format="#,##0.00"/>
  </section>
  <section type="reportFooter" height="6">
    <label x="5" w="60" bold="true">Grand total</label>
    <field x="150" w="30" align="right" bold="true" value="sum(qty * price)" format="#,##0.00"/>
  </section>
  <section type="pageFooter" height="6">
    <label x="0" w="180" size="8" align="center">Page %p of %P</label>
  </section>
</report>)xml";

// Each project's allocations (days on the project at eight hours) and its
// estimate lines (task averages, components' lines, Mark II transactions).
const char *kQuery = R"SQL(
SELECT grp, item, qty, price FROM (
  SELECT p.fqv_zv_project_id || ' ' || p.fqv_zv_project_name AS grp,
         e.ename || ' (' || e.designation || ')' AS item,
         CAST(julianday(coalesce(a.fqv_zv_de_allocated_date, p.fqv_zv_project_end_date))
              - julianday(a.fqv_zv_allocated_date) AS INTEGER) AS qty, 8.0 AS price
  FROM allocation a
  JOIN project p ON p.fqv_zv_project_id = a.fqv_zv_project_id
  JOIN emptable e ON e.empid = a.fqv_zv_empid
  UNION ALL
  SELECT p.fqv_zv_project_id || ' ' || p.fqv_zv_project_name, t.fqv_zv_task_module || ' / ' || t.fqv_zv_task_name,
         1, t.fqv_zv_average
  FROM tqvzv_task_values t JOIN project p ON p.fqv_zv_project_id = t.fqv_zv_project_id
  UNION ALL
  SELECT p.fqv_zv_project_id || ' ' || p.fqv_zv_project_name, l.fqv_zv_mod_name || ' / ' || l.fqv_zv_cmp_name,
         l.fqv_zv_exp_loc, 0.01
  FROM tqvzv_loc l JOIN project p ON p.fqv_zv_project_id = l.projid
  UNION ALL
  SELECT p.fqv_zv_project_id || ' ' || p.fqv_zv_project_name, m.fqv_zv_trans_desc,
         m.fqv_zv_idets + m.fqv_zv_odets, 0.58
  FROM tqvzv_fpamk2 m JOIN project p ON p.fqv_zv_project_id = m.fqv_zv_proj_id)
ORDER BY grp, item
)SQL";

} // namespace

int main(int argc, char *argv[])
{
    // The offscreen platform allows the QImage and QPainter work without a display; a platform
    // already set is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    orvane::bench::Organisation organisation(app.arguments(), out);
    const QString dbPath = QDir(organisation.folder()).filePath(QStringLiteral("orvane.db"));
    // Holds the exported PDF; the folder and its contents are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString query = QString::fromLatin1(kQuery);
    const QString xml = QString::fromLatin1(kTemplate).arg(query.toHtmlEscaped());

    // Three runs: the machine is shared, so the best run is the figure to compare.
    QElapsedTimer timer;
    QString error;
    // Parsed once, outside the timing, and reused by all three builds.
    auto def = ReportDefinition::parse(xml.toUtf8(), QStringLiteral("bench.rpt"), &error);
    if (!def) {
        out << error << "\n";
        return 1;
    }
    ReportInput input;
    input.databases.insert(QStringLiteral("main"), dbPath);
    std::unique_ptr<ReportDocument> doc;
    qint64 bestFirst = -1;
    for (int run = 1; run <= 3; ++run) {
        // The previous run's document is destroyed before the timer starts, so its teardown is not
        // counted in this run.
        doc.reset();
        timer.start();
        doc = ReportDocument::build(def, input, &error);
        if (!doc) {
            out << error << "\n";
            return 1;
        }
        const qint64 built = timer.elapsed();
        // 96 pixels per inch over 25.4 mm gives about 3.78 px/mm, so the A4 page becomes a 793 by
        // 1122 image.
        const double pxPerMm = 96 / 25.4;
        QImage image(int(210 * pxPerMm), int(297 * pxPerMm), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            doc->paintPage(painter, 0, pxPerMm);
        }
        // Measured from the same start as built, so it covers the queries, the layout and the
        // painting of page 0.
        const qint64 firstPage = timer.elapsed();
        // For runs of 820, 760 and 790 ms, bestFirst ends at 760.
        bestFirst = bestFirst < 0 ? firstPage : std::min(bestFirst, firstPage);
        out << "run " << run << ": " << doc->pageCount() << " pages; built (queries + layout) "
            << built << " ms; first page shown " << firstPage << " ms\n";
    }
    long long rows = 0;
    // Three runs of the same query alone; rows receives the row count printed next.
    const double aloneMs = orvane::bench::sqliteAloneMs(dbPath, query, 3, &rows);
    out << rows << " rows\n";
    orvane::bench::printComparison(out, QStringLiteral("report first page shown (best of 3) vs its query alone"),
                                   double(bestFirst), aloneMs);
    // With --no-pdf the benchmark stops after the comparison.
    if (app.arguments().contains(QStringLiteral("--no-pdf")))
        return 0;
    timer.restart();
    // Exports the document kept from the third run, so only the export itself is timed.
    if (!doc->exportPdf(dir.filePath(QStringLiteral("bench.pdf")), &error)) {
        out << error << "\n";
        return 1;
    }
    out << "PDF export: " << timer.elapsed() << " ms\n";
    return 0;
}

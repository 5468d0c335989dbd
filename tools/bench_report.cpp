// Times a report of about 1,000 pages: building it and painting its first
// page (what the viewer waits for), then exporting it to PDF.

#include "reportview/engine/reportdocument.h"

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

const char *kTemplate = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<report title="Benchmark">
  <tables><table number="1" database="main"/></tables>
  <query>SELECT grp, item, qty, price FROM bench ORDER BY grp, item</query>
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

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString dbPath = dir.filePath(QStringLiteral("bench.db"));
    const int rows = argc > 1 ? QByteArray(argv[1]).toInt() : 52000;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(dbPath);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE bench (grp INTEGER, item TEXT, qty INTEGER, price REAL)"));
        db.transaction();
        q.prepare(QStringLiteral("INSERT INTO bench VALUES (?, ?, ?, ?)"));
        for (int i = 0; i < rows; ++i) {
            q.addBindValue(i / 40);
            q.addBindValue(QStringLiteral("Item number %1").arg(i, 6, 10, QLatin1Char('0')));
            q.addBindValue(1 + i % 17);
            q.addBindValue(2.5 + (i % 13) * 0.75);
            q.exec();
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));

    // Three runs: the machine is shared, so the best run is the figure to compare.
    QElapsedTimer timer;
    QString error;
    auto def = ReportDefinition::parse(kTemplate, QStringLiteral("bench.rpt"), &error);
    if (!def) {
        out << error << "\n";
        return 1;
    }
    ReportInput input;
    input.databases.insert(QStringLiteral("main"), dbPath);
    std::unique_ptr<ReportDocument> doc;
    qint64 bestFirst = -1;
    for (int run = 1; run <= 3; ++run) {
        doc.reset();
        timer.start();
        doc = ReportDocument::build(def, input, &error);
        if (!doc) {
            out << error << "\n";
            return 1;
        }
        const qint64 built = timer.elapsed();
        const double pxPerMm = 96 / 25.4;
        QImage image(int(210 * pxPerMm), int(297 * pxPerMm), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            doc->paintPage(painter, 0, pxPerMm);
        }
        const qint64 firstPage = timer.elapsed();
        bestFirst = bestFirst < 0 ? firstPage : std::min(bestFirst, firstPage);
        out << "run " << run << ": " << rows << " rows, " << doc->pageCount() << " pages; built (queries + layout) "
            << built << " ms; first page shown " << firstPage << " ms\n";
    }
    out << "first page shown, best run: " << bestFirst << " ms\n";
    if (argc > 2 && QByteArray(argv[2]) == "--no-pdf")
        return 0;
    timer.restart();
    if (!doc->exportPdf(dir.filePath(QStringLiteral("bench.pdf")), &error)) {
        out << error << "\n";
        return 1;
    }
    out << "PDF export: " << timer.elapsed() << " ms\n";
    return 0;
}

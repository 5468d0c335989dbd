// Times the report windows on the large organisation (orvane-gen's): the
// largest register report of a project (defects, every stage) to its first
// page and to PDF, and the employee schedule of all employees over a year
// (fill, print table, first page), each beside its statement through the
// sqlite3 library alone.
//     bench-report-windows [program folder filled by orvane-gen]
#include "core/programfolder.h"
#include "metrics/printtable.h"
#include "reports/employeefills.h"
#include "reportview/engine/reportdocument.h"
#include "reportview/reportservice.h"
#include "tools/bench/bench.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace orvane;

namespace {

// Median of five runs per figure.
constexpr int kRuns = 5;

// Builds the report and paints its first page, as the viewer does.
std::unique_ptr<report::ReportDocument> firstPage(const ReportRequest &request)
{
    QString error;
    // A failed build stops the benchmark with the service's error.
    auto doc = ReportService::build(request, &error);
    if (!doc)
        qFatal("%s", qPrintable(error));
    const double pxPerMm = 96 / 25.4;
    // The image follows the document's own paper size at 96 dpi, rather than a fixed A4 page.
    QImage image(int(doc->paperSize().width() * pxPerMm), int(doc->paperSize().height() * pxPerMm),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    doc->paintPage(painter, 0, pxPerMm);
    // Returned so the caller can count pages or export the document that was painted.
    return doc;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    bench::Organisation organisation(app.arguments(), out);
    ProgramFolder::setPath(organisation.folder());
    const QString reports = ProgramFolder::reportsFolder();
    QDir().mkpath(reports);
    // QFile::copy leaves an existing file alone, so templates already in the reports folder are
    // kept.
    for (const QString &name : QDir(QStringLiteral(ORVANE_TEMPLATES)).entryList({QStringLiteral("*.rpt")}))
        QFile::copy(QStringLiteral(ORVANE_TEMPLATES "/") + name, QDir(reports).filePath(name));
    const QString mainPath = QDir(organisation.folder()).filePath(QStringLiteral("orvane.db"));
    const QString reportPath = QDir(organisation.folder()).filePath(QStringLiteral("orvreps.db"));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
    db.setDatabaseName(mainPath);
    QSqlDatabase rdb = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-report"));
    rdb.setDatabaseName(reportPath);
    // The main database feeds the register and the schedule fill; the report database receives the
    // print table.
    if (!db.open() || !rdb.open())
        qFatal("cannot open the databases");

    // The project with the most defects: its full defect register.
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT p.fqv_zv_project_name, count(*) FROM tqvbm_bug b JOIN project p "
                          "ON p.fqv_zv_project_id = b.fqvbm_projectid GROUP BY b.fqvbm_projectid "
                          "ORDER BY count(*) DESC LIMIT 1"));
    if (!q.next())
        qFatal("no defects: run orvane-gen first");
    const QString project = q.value(0).toString();
    out << QStringLiteral("defect register of %1: %2 defects\n").arg(project, q.value(1).toString());
    ReportRequest request;
    request.templateName = QStringLiteral("\\rpt_dr_register.rpt");
    request.tables = {{1, ReportDatabase::Main}};
    // The register template's parameters: the company name and the project chosen above.
    request.parameters = {QStringLiteral("Company"), project};
    int pages = 0;
    // Every run overwrites pages; the last run's count is printed.
    const double registerMs = bench::medianMs(kRuns, [&] { pages = firstPage(request)->pageCount(); });
    QString error;
    // Loaded again only for its SQL, which the sqlite3 side runs bound to the project name.
    const auto definition = report::ReportDefinition::load(ReportService::templatePath(request.templateName), &error);
    long long rows = 0;
    const double registerAlone = bench::sqliteAloneMs(mainPath, definition->sql, kRuns, &rows, {project});
    out << QStringLiteral("%1 pages, %2 rows\n").arg(pages).arg(rows);
    bench::printComparison(out, QStringLiteral("defect register, first page shown"), registerMs, registerAlone);
    QElapsedTimer pdf;
    pdf.start();
    // The PDF time includes building and painting the first page again, not the export alone.
    auto doc = firstPage(request);
    if (!doc->exportPdf(QDir(organisation.folder()).filePath(QStringLiteral("register.pdf"))))
        qFatal("PDF export failed");
    out << QStringLiteral("defect register to PDF: %1 ms\n").arg(pdf.elapsed());

    // The schedule of all employees over the latest year with finished work.
    q.exec(QStringLiteral("SELECT max(fqv_construction_act_enddate) FROM tqvzv_pro_component"));
    q.next();
    // The first ten characters are the yyyy-MM-dd part of the stored value; a null maximum yields
    // an invalid date.
    const QDate to = QDate::fromString(q.value(0).toString().left(10), Qt::ISODate);
    const QDate from = to.addYears(-1);
    int lines = 0;
    const double fillMs = bench::medianMs(kRuns, [&] {
        // The fill alone, timed against its statement below.
        const auto fill = scheduleLinesAll(db, from, to);
        lines = int(fill.value().size());
    });
    const EmployeeStatement statement = scheduleLinesAllStatement(from, to);
    // rows is reused from the register comparison and overwritten here.
    const double fillAlone = bench::sqliteAloneMs(mainPath, statement.sql, kRuns, &rows, statement.values);
    out << QStringLiteral("schedule of all employees %1 to %2: %3 lines\n")
               .arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate))
               .arg(lines);
    bench::printComparison(out, QStringLiteral("schedule fill"), fillMs, fillAlone);
    ReportRequest schedule;
    schedule.templateName = QStringLiteral("\\rpt_emp_sch_all.rpt");
    schedule.tables = {{1, ReportDatabase::Report}};
    schedule.parameters = {QStringLiteral("Company"), from, to};
    // Each run refills the schedule and the print table before building the report, so the figure
    // covers the whole path to the first page.
    const double shownMs = bench::medianMs(kRuns, [&] {
        const auto fill = scheduleLinesAll(db, from, to);
        if (!fillPrintTable(rdb, fill.value()))
            qFatal("print table fill failed");
        firstPage(schedule);
    });
    // Printed alone with one decimal, with no sqlite3 comparison.
    out << QStringLiteral("schedule of all employees, filled and first page shown: %1 ms\n").arg(shownMs, 0, 'f', 1);
    return 0;
}

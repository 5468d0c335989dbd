// Times the time-sheet report of one project over a year ("Timesheet -For a
// project", layout DR30) on the large organisation: the command's rows read,
// grouped and laid out, and the first page painted, against the command's
// query through the sqlite3 library alone.
//     bench-reports-graphs [program folder filled by orvane-gen]

#include "reportview/engine/reportdocument.h"
#include "tools/bench/bench.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace orvane::report;

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    orvane::bench::Organisation organisation(app.arguments(), out);
    const QString mainPath = QDir(organisation.folder()).filePath(QStringLiteral("orvane.db"));
    const QString templates = QStringLiteral(ORVANE_TEMPLATES);

    // The busiest project, over the last year of its entries.
    QString project, from, to;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("pick"));
        db.setDatabaseName(mainPath);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT p.fqv_zv_project_name, date(max(t.ts_fordate), '-1 year', '+1 day'), max(t.ts_fordate) "
                              "FROM timesheets t JOIN project p ON p.fqv_zv_project_id = t.ts_prjid "
                              "GROUP BY t.ts_prjid ORDER BY count(*) DESC LIMIT 1"));
        if (!q.next()) {
            out << "no time entries\n";
            return 1;
        }
        project = q.value(0).toString();
        from = q.value(1).toString();
        to = q.value(2).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("pick"));
    out << "project " << project << ", " << from << " to " << to << "\n";

    // The program keeps its own connection to the file while a report shows
    // (its windows' one connection): both sides below open theirs beside it,
    // so neither recreates the file's write-ahead log on opening nor removes
    // it on closing, as the last connection to leave does.
    QSqlDatabase own = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("own"));
    own.setDatabaseName(mainPath);
    if (!own.open() || !QSqlQuery(own).exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        out << "cannot open " << mainPath << "\n";
        return 1;
    }
    QString error;
    auto def = ReportDefinition::load(QDir(templates).filePath(QStringLiteral("DR30.rpt")), &error);
    if (!def) {
        out << error << "\n";
        return 1;
    }
    ReportInput input;
    input.databases.insert(QStringLiteral("main"), mainPath);
    input.main.parameters = {project, from, to};
    input.labels = {{QStringLiteral("Section4"), QStringLiteral("Label8"), QStringLiteral("Company")}};

    // Both sides open their connection inside the timing (the engine opens
    // its own for each report), run in turn so that they meet the same load.
    const double pxPerMm = 96 / 25.4;
    QImage image(int(210 * pxPerMm), int(297 * pxPerMm), QImage::Format_ARGB32_Premultiplied);
    const ReportCommand *command = def->commandSet->command(def->command);
    const QString sql = command->level(QStringLiteral("Command14"))->sql;
    long long rows = 0;
    const orvane::bench::Timings t = orvane::bench::medianInTurnMs(
        5,
        [&](int) {
            auto doc = ReportDocument::build(def, input, &error);
            if (!doc)
                return;
            image.fill(Qt::white);
            QPainter painter(&image);
            doc->paintPage(painter, 0, pxPerMm);
        },
        [&](int) { orvane::bench::sqliteAloneMs(mainPath, sql, 1, &rows, {project, from, to}); });
    if (!error.isEmpty()) {
        out << error << "\n";
        return 1;
    }
    auto doc = ReportDocument::build(def, input, &error);
    out << (doc ? doc->pageCount() : 0) << " pages\n";
    out << rows << " time entries\n";
    orvane::bench::printComparison(out, QStringLiteral("DR30 first page shown vs its query alone"), t.programMs,
                                   t.sqliteMs);
    return t.programMs < 300 ? 0 : 2;
}

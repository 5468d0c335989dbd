// Times the productivity, effort and defect reports on the large organisation
// (orvane-gen's): each report's fill and its first page, for the whole
// organisation and for one project, and the three heaviest fills beside the
// same statements through the sqlite3 library alone.
//     bench-reports [program folder filled by orvane-gen]

#include "data/connections.h"
#include "reports/activityeffort.h"
#include "reports/defectfills.h"
#include "reports/productivityfills.h"
#include "reportview/engine/reportdocument.h"
#include "tools/bench/bench.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>
#include <functional>

using namespace orvane;

namespace {

// One report to time: the label printed, an optional fill that rewrites the report database first,
// the layout's file name without ".rpt", the connection its layout reads, and the values passed to
// the layout's parameters in order.
struct Case {
    QString label;
    // When empty, the timed run only builds and paints, and the printed fill time is only the
    // timer's own cost.
    std::function<DbStatus()> fill; // may be empty
    QString templateName;
    QString database;               // "main" or "report"
    QVariantList parameters;
};

// Runs the statement and returns the first column of its first row. A failing statement or an
// empty result gives a null QVariant, which the callers turn into an empty string.
QVariant firstValue(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    q.exec(sql);
    return q.next() ? q.value(0) : QVariant();
}

// Declared here so that main can come first; it is defined further down in the same anonymous
// namespace.
int measure(const QSqlDatabase &main, const QSqlDatabase &report, const QString &mainPath, const QString &reportPath,
            QTextStream &out);

} // namespace

// Opens both databases of the program folder on held connections, runs every measurement, then
// releases both connections and returns the status from measure.
int main(int argc, char *argv[])
{
    // The offscreen platform lets the GUI application start without a display. A platform already
    // named in the environment is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    bench::Organisation organisation(app.arguments(), out);
    const QDir folder(organisation.folder());
    const QString mainPath = folder.filePath(QStringLiteral("orvane.db"));
    const QString reportPath = folder.filePath(QStringLiteral("orvreps.db"));
    // Both files are opened before either is checked. A failure of either ends the run with status
    // 1 before anything is timed.
    const DbResult<QString> mainName = holdConnection(mainPath);
    const DbResult<QString> reportName = holdConnection(reportPath);
    if (!mainName || !reportName) {
        out << "cannot open the databases\n";
        return 1;
    }
    // QSqlDatabase::database looks up the held connections by the names that holdConnection
    // returned.
    int status = measure(QSqlDatabase::database(*mainName), QSqlDatabase::database(*reportName), mainPath, reportPath,
                         out);
    releaseConnection(*mainName);
    releaseConnection(*reportName);
    return status;
}

namespace {

int measure(const QSqlDatabase &main, const QSqlDatabase &report, const QString &mainPath, const QString &reportPath,
            QTextStream &out)
{

    // The project with the most time entries, an employee, an attribute.
    const QString projectId =
        firstValue(main, "SELECT ts_prjid FROM timesheets GROUP BY 1 ORDER BY count(*) DESC LIMIT 1").toString();
    // Looks up the name of the project chosen above. With no time entries the id is empty, and so
    // is the name.
    const QString project =
        firstValue(main, "SELECT fqv_zv_project_name FROM project WHERE fqv_zv_project_id = '" + projectId + "'").toString();
    // empid and the name below come from the same row, because both statements take the lowest
    // empid.
    const QVariant empid = firstValue(main, "SELECT empid FROM emptable ORDER BY empid LIMIT 1");
    const QString employee = firstValue(main, "SELECT ename FROM emptable ORDER BY empid LIMIT 1").toString();
    const QString attribute = firstValue(main, "SELECT fqv_yv_attrib FROM tqvzv_attributes LIMIT 1").toString();
    // Passed as the first parameter of every layout below.
    const QString company = QStringLiteral("Orvane");
    out << "project " << projectId << " (" << project << "), employee " << employee << ", attribute " << attribute
        << "\n";

    // Cases with a fill read the "report" database, which that fill has just rewritten; cases
    // without one read the main database directly. Both change-request cases run the same fill, as
    // do both defect-effort cases, so each layout of a pair is timed with its own run of the fill.
    const QList<Case> cases{
        {"Organizational Productivity", [&] { return fillOrganisationProductivity(main, report); }, "rpt_org_prod_metrics", "report",
         {company}},
        {"Project Productivity", [&] { return fillProjectProductivity(main, report, projectId); }, "rpt_prj_prod_metrics",
         "report", {company, project}},
        {"Employee Productivity", [&] { return fillEmployeeProductivity(main, report, empid); },
         "rpt_emp_productivity", "report", {company, employee}},
        {"Productivity for an Attribute", {}, "rpt_attr_productivity_all", "main", {company, attribute}},
        {"Effort Spent on a Project-Detailed", {}, "rpt_prj_effort", "main", {company, project, projectId}},
        {"Effort Spent Between Dates (one month)", {}, "rpt_mth_effort", "main", {company, "2025-03-01", "2025-03-31"}},
        {"Time Sheet for a Project (one month)", {}, "rpt_timesheet_project", "main",
         {company, project, projectId, "2025-03-01", "2025-03-31"}},
        {"Time Sheet for an Employee (one month)", {}, "rpt_timesheet_employee", "main",
         {company, "2025-03-01", "2025-03-31", employee}},
        {"Effort Spent on a Project-Summary", {}, "rpt_prj_effort_summary", "main", {company, project, projectId}},
        {"Effort Spent on Phases for a Project", {}, "rpt_Phase_effort_project", "main", {company, project, projectId}},
        {"Effort Spent on a Phase-All Projects", {}, "rpt_phase_effort_all", "main", {company, "Construction"}},
        {"Effort Spent on a Project-Summary_Employee-wise", {}, "rpt_Prj_effort_summary_emp", "main",
         {company, project, projectId}},
        {"Effort Variance-All Projects", {}, "rpt_eff_cmp", "main", {company}},
        {"Effort Spent on Change Requests-Detailed",
         [&] { return fillActivityEffort(main, report, ReworkItems::ChangeRequests, projectId); }, "rpt_eff_cr_dtld",
         "report", {company, project}},
        {"Effort Spent on Change Requests-Summary",
         [&] { return fillActivityEffort(main, report, ReworkItems::ChangeRequests, projectId); }, "rpt_eff_cr_summary",
         "report", {company, project}},
        {"Organizational Effort on Projects & Rework", [&] { return fillOrganisationRework(main, report); },
         "rpt_org_rework", "report", {company}},
        {"Defect Metrics", [&] { return fillDefectMetrics(main, report); }, "rpt_def_metrics", "report", {company}},
        {"Defects by Origin", [&] { return fillDefectOrigin(main, report); }, "rpt_def_origin", "report", {company}},
        {"Defects by Category", [&] { return fillDefectCategories(main, report); }, "rpt_def_cats", "report", {company}},
        {"Defects in Review & Unit Testing", {}, "rpt_defects_rev_tstng", "main", {company}},
        {"Effort spent on Resolving Defects-Detailed",
         [&] { return fillActivityEffort(main, report, ReworkItems::Defects, projectId); }, "rpt_eff_dm_dtld", "report",
         {company, project}},
        {"Effort spent on Resolving Defects-Summary",
         [&] { return fillActivityEffort(main, report, ReworkItems::Defects, projectId); }, "rpt_eff_dm_summary",
         "report", {company, project}},
    };

    // Layout files are looked up in a "reports" folder beside the executable, not in the
    // organisation's folder.
    const QDir templates(QCoreApplication::applicationDirPath() + QStringLiteral("/reports"));
    report::ReportInput input;
    input.databases.insert(QStringLiteral("main"), mainPath);
    input.databases.insert(QStringLiteral("report"), reportPath);
    // Pixels per millimetre at 96 dots per inch; for example, a paper 210 mm wide gives int(210 ×
    // 3.7795) = 793 pixels.
    const double pxPerMm = 96 / 25.4;
    for (const Case &c : cases) {
        QString error;
        // A layout that fails to load stops the whole run with status 1, so the later cases are
        // not timed.
        const auto definition = report::ReportDefinition::load(templates.filePath(c.templateName + ".rpt"), &error);
        if (!definition) {
            out << error << "\n";
            return 1;
        }
        // input is shared by every case: the two database paths set above stay, and only the
        // table's connection and the parameters are replaced here.
        input.main.tables = {{1, c.database}};
        input.main.parameters = c.parameters;
        double fillMs = 0;
        int pages = 0;
        // Each of the three runs repeats the fill, the build and the paint. totalMs is the median
        // of the three, while fillMs and pages keep the values of the last run.
        const double totalMs = bench::medianMs(3, [&] {
            QElapsedTimer timer;
            timer.start();
            if (c.fill) {
                const DbStatus s = c.fill();
                if (!s) {
                    out << s.error().message() << "\n";
                    // The lambda cannot return a status, so a failure ends the process from inside
                    // the timed run.
                    std::exit(1);
                }
            }
            // Read before the build, so the fill time leaves out laying out and painting.
            fillMs = double(timer.nsecsElapsed()) / 1e6;
            const auto document = report::ReportDocument::build(definition, input, &error);
            if (!document) {
                out << error << "\n";
                std::exit(1);
            }
            const QSizeF paper = document->paperSize();
            // The image is sized from the document's own paper, so each layout paints at its real
            // size; page index 0 is the first page.
            QImage image(int(paper.width() * pxPerMm), int(paper.height() * pxPerMm), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            document->paintPage(painter, 0, pxPerMm);
            pages = document->pageCount();
        });
        out << c.label << ": fill " << QString::number(fillMs, 'f', 1) << " ms, fill and first page "
            << QString::number(totalMs, 'f', 1) << " ms (" << pages << " pages)\n";
    }

    // The three heaviest fills: the fill (statement, rows written to the
    // report database) against the same statement through sqlite3 alone.
    out << "\n";
    // The whole-organisation fills are timed again on their own, three runs each, against their
    // statement run three times through sqlite3 alone on the main file.
    const double reworkMs = bench::medianMs(3, [&] { fillOrganisationRework(main, report); });
    bench::printComparison(out, "Rework fill (whole organisation)", reworkMs,
                           bench::sqliteAloneMs(mainPath, reworkQuery(), 3));
    const double productivityMs = bench::medianMs(3, [&] { fillOrganisationProductivity(main, report); });
    bench::printComparison(out, "Organisational productivity fill", productivityMs,
                           bench::sqliteAloneMs(mainPath, productivityQuery(), 3));
    // The project fill against the same statement and the same rows written
    // to rptdrcm in one transaction through sqlite3 alone.
    const double defectsMs = bench::medianMs(3, [&] { fillActivityEffort(main, report, ReworkItems::Defects, projectId); });
    long long rows = 0;
    // sqliteFillMs reports through rows how many rows it wrote. The four values, each the project
    // id, are bound to the statement's parameters in order.
    const double defectsAlone =
        bench::sqliteFillMs(mainPath, reportPath, activityEffortQuery(ReworkItems::Defects), QStringLiteral("rptdrcm"),
                            activityEffortColumns(), 3, &rows, QVariantList(4, projectId));
    bench::printComparison(out, QStringLiteral("Defect effort fill (one project, %1 rows)").arg(rows), defectsMs,
                           defectsAlone);
    // Reached only when every case has loaded, filled and built.
    return 0;
}

} // namespace

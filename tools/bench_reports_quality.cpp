// Times, on the large organisation, the effort comparison of all projects,
// the effort charts of the reports-and-graphs window, the defect tables and
// the first page of the quality (with the fill they start with) and
// schedule-and-effort layouts, each beside the same statements through the
// sqlite3 library alone. A layout's rows laid out are compared with its
// statements; the page painted after them counts in the time it shows in.
//     bench-reports-quality [program folder filled by orvane-gen]

#include "metrics/charts/chartwidget.h"
#include "reportsform/effcmp.h"
#include "reportsform/graphstab.h"
#include "reportsform/qualitytab.h"
#include "reportview/engine/reportdocument.h"
#include "tools/bench/bench.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace orvane;
using namespace orvane::report;

namespace {

const CommandLevel *leafLevel(const CommandLevel &level)
{
    return level.isLeaf() ? &level : leafLevel(level.children.front());
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    bench::Organisation organisation(app.arguments(), out);
    const QString mainPath = QDir(organisation.folder()).filePath(QStringLiteral("orvane.db"));
    const QString templates = QStringLiteral(ORVANE_TEMPLATES);
    bool slow = false;

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
    db.setDatabaseName(mainPath);
    db.open();
    QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode = WAL"));

    // The effort comparison of every project, one statement.
    {
        const QString sql = effortComparisonStatement();
        const bench::Timings t = bench::medianInTurnMs(
            5, [&](int) { report_eff_cmp_all(db); }, [&](int) { bench::sqliteAloneMs(mainPath, sql, 1); });
        bench::printComparison(out, QStringLiteral("effort comparison of all projects"), t.programMs, t.sqliteMs);
        slow |= t.programMs > 1000;
    }

    // The defect tables, each beside the same statements through the sqlite3
    // library alone.
    struct Fill {
        const char *name;
        DbStatus (*fill)(const QSqlDatabase &);
        QString table;
        QString insert;
    };
    const QList<Fill> fills = {
        {"rep_defect", quality::rep_defect, {}, {}},
        {"rep_coding", quality::rep_coding, QStringLiteral("tqvzv_rp_coding"),
         QStringLiteral("INSERT INTO tqvzv_rp_coding (fqv_rep_prjid, fqv_rep_attribte, fqv_rep_att_size, fqv_rep_bugs, "
                        "fqv_rep_loc) ")
             + quality::codingDefectStatement()},
        // The employee defect table is kept by triggers: its reports run no
        // fill (bench-waits times them).
    };
    // The sqlite3 side rebuilds the table as the fill does, on a connection
    // kept open as the program's is.
    bench::SqliteAlone refillAlone(mainPath);
    const auto refill = [&](const Fill &f) {
        refillAlone.runMs(QStringLiteral("BEGIN"));
        refillAlone.runMs(QStringLiteral("DELETE FROM ") + f.table);
        refillAlone.runMs(f.insert);
        refillAlone.runMs(QStringLiteral("COMMIT"));
    };
    for (const Fill &f : fills) {
        if (f.insert.isEmpty()) {
            const double ms = bench::medianMs(3, [&] { f.fill(db); });
            out << f.name << ": " << ms << " ms\n";
            slow |= ms > 400;
            continue;
        }
        const bench::Timings t = bench::medianInTurnMs(5, [&](int) { f.fill(db); }, [&](int) { refill(f); });
        const QString rows = bench::firstText(db, QStringLiteral("SELECT count(*) FROM ") + f.table);
        bench::printComparison(out, QStringLiteral("%1 (%2 rows)").arg(QLatin1String(f.name), rows), t.programMs,
                               t.sqliteMs);
        slow |= t.programMs > 400;
    }

    // The charts: their rows read, in turn with their statements through the
    // sqlite3 library alone on connections kept open on both sides (opening
    // one costs more than the light charts' statements); then drawn and
    // rendered, which the sqlite3 side does not do: the limit is the time
    // the chart shows in.
    bench::SqliteAlone alone(mainPath);
    const QString project = bench::firstText(db, QStringLiteral("SELECT ts_prjid FROM timesheets GROUP BY ts_prjid ORDER BY count(*) DESC LIMIT 1"));
    ChartWidget chart;
    chart.resize(1400, 800);
    chart.show();
    const auto render = [&] {
        QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
        chart.render(&image);
    };
    struct Statement {
        QString sql;
        QVariantList values;
    };
    const auto draw = [&](const QString &label, double limit, const std::function<ChartGrid()> &grid, ChartType type,
                          const QList<Statement> &statements) {
        const auto statementsAlone = [&](int) {
            for (const Statement &st : statements)
                alone.runMs(st.sql, st.values);
        };
        ChartGrid read;
        const bench::ShownTimings t = bench::medianShownInTurnMs(
            5, [&](int) { read = grid(); },
            [&](int) {
                chart.showGrid(type, read);
                render();
            },
            statementsAlone);
        bench::printShown(out, label + QStringLiteral(", read"), t, limit);
        slow |= t.shownMs > limit || t.resultMs > 1.3 * t.sqliteMs;
    };
    const Statement projectTotal{graphs::projectHoursStatement(), {project}};
    draw(QStringLiteral("chart: hours per employee of one project"), 400,
         [&] { return graphs::pieGrid(*graphs::employeeHours(db, project), *graphs::projectHours(db, project), QString()); },
         ChartType::Pie, {{graphs::employeeHoursStatement(), {project}}, projectTotal});
    draw(QStringLiteral("chart: hours per phase of one project"), 400,
         [&] { return graphs::pieGrid(*graphs::phaseHours(db, project), *graphs::projectHours(db, project), QString()); },
         ChartType::Pie, {{graphs::projectPhaseHoursStatement(false), {project}}, projectTotal});
    draw(QStringLiteral("chart: variance of one project"), 400,
         [&] { return graphs::projectVarianceGrid(graphs::effortVariance(db, project)->value(0), project); }, ChartType::Bar,
         {{graphs::effortVarianceStatement(true), {project}}});
    draw(QStringLiteral("chart: variance of all projects"), 1000,
         [&] { return graphs::varianceGrid(*graphs::effortVariance(db)); }, ChartType::Bar,
         {{graphs::effortVarianceStatement(false), {}}});
    {
        // Refilled and read, against the same refill (an UPDATE of every
        // project's row) and read alone; then drawn and rendered.
        const QString refill = effortComparisonStatement();
        const QString readAlone = graphs::phaseHoursStatement();
        ChartGrid read;
        const bench::ShownTimings t = bench::medianShownInTurnMs(
            5, [&](int) { read = *graphs::phaseHoursAllProjects(db); },
            [&](int) {
                chart.showGrid(ChartType::Line, read);
                render();
            },
            [&](int) {
                alone.runMs(refill);
                alone.runMs(readAlone);
            });
        bench::printShown(out, QStringLiteral("chart: hours per phase of all projects, refilled and read"), t, 1000);
        slow |= t.shownMs > 1000 || t.resultMs > 1.3 * t.sqliteMs;
    }

    // The layouts' first pages.
    quality::rep_defect(db);
    quality::rep_coding(db);
    const QString defectProject = bench::firstText(db, QStringLiteral("SELECT fqvbm_projectid FROM tqvbm_bug GROUP BY fqvbm_projectid ORDER BY count(*) DESC LIMIT 1"));
    const QString manager = bench::firstText(db, QStringLiteral("SELECT fqv_hv_pm FROM project WHERE fqv_hv_pm IS NOT NULL GROUP BY fqv_hv_pm ORDER BY count(*) DESC LIMIT 1"));
    const QString module = bench::firstText(db, QStringLiteral("SELECT fqvbm_module FROM tqvbm_bug WHERE fqvbm_projectid = ? LIMIT 1"), {defectProject});
    const QString effortProject = bench::firstText(db, QStringLiteral("SELECT tqvyv_projid FROM tqvorv_eff_dist LIMIT 1"));
    // The defect injection layouts rebuild their table first: both sides
    // time the fill with the page. The employee defect table is kept by
    // triggers, so its layouts fill nothing.
    struct Layout {
        const char *name;
        QVariantList parameters;
        double limit;
        const Fill *fill = nullptr;
    };
    const Fill *coding = &fills.at(1);
    const QList<Layout> layouts = {
        {"BGREP1", {}, 400}, {"BGREP2", {defectProject}, 400}, {"BGREP3", {module, defectProject}, 400},
        {"BGREP4", {manager}, 400}, {"BGREP5", {}, 400}, {"BGREP6", {defectProject}, 400},
        {"BGREP7", {manager}, 400}, {"BGREP8", {QStringLiteral("Unit Testing")}, 400},
        {"BGREP9", {defectProject, QStringLiteral("Unit Testing")}, 400},
        {"BGREP10", {manager, QStringLiteral("Review")}, 400}, {"BGREP11", {}, 400},
        {"BGREP12", {defectProject}, 400}, {"BGREP13", {manager}, 400}, {"BGREP14", {}, 400, coding},
        {"BGREP15", {defectProject}, 400, coding}, {"BGREP16", {manager}, 400, coding}, {"BGREP17", {}, 400},
        {"BGREP18", {defectProject}, 400}, {"BGREP19", {manager}, 400}, {"DataReport10", {}, 1000},
        {"DataReport12", {}, 1000}, {"DataReport13", {manager}, 400}, {"Effvar_selprj", {effortProject}, 400},
    };
    const double pxPerMm = 96 / 25.4;
    QImage page(int(210 * pxPerMm), int(297 * pxPerMm), QImage::Format_ARGB32_Premultiplied);
    for (const Layout &l : layouts) {
        QString error;
        auto def = ReportDefinition::load(QDir(templates).filePath(QLatin1String(l.name) + QStringLiteral(".rpt")), &error);
        if (!def) {
            out << error << "\n";
            return 1;
        }
        ReportInput input;
        input.databases.insert(QStringLiteral("main"), mainPath);
        input.main.parameters = l.parameters;
        const ReportCommand *command = def->commandSet->command(def->command);
        const QString sql = leafLevel(command->root)->sql;
        long long rows = 0;
        // The fill and the rows read, grouped and laid out up to page 1, which
        // the sqlite3 side's statements match; then the page painted.
        std::unique_ptr<ReportDocument> doc;
        const bench::ShownTimings t = bench::medianShownInTurnMs(
            5,
            [&](int) {
                if (l.fill)
                    l.fill->fill(db);
                doc = ReportDocument::build(def, input, &error);
            },
            [&](int) {
                page.fill(Qt::white);
                QPainter painter(&page);
                if (doc)
                    doc->paintPage(painter, 0, pxPerMm);
            },
            [&](int) {
                if (l.fill)
                    refill(*l.fill);
                bench::sqliteAloneMs(mainPath, sql, 1, &rows, l.parameters);
            });
        bench::printShown(out,
                          QStringLiteral("%1 %2first page laid out (%3 rows)")
                              .arg(QLatin1String(l.name), l.fill ? QStringLiteral("fill and ") : QString())
                              .arg(rows),
                          t, l.limit);
        slow |= t.shownMs > l.limit || t.resultMs > 1.3 * t.sqliteMs;
    }
    return slow ? 2 : 0;
}

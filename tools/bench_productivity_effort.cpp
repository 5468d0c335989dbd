// Times the productivity and effort-spent layouts of "Reports and Graphs" on
// the large organisation: the command's rows read, shaped and laid out up to
// page 1, against the command's query through the sqlite3 library alone (at
// most 1.3 times as long), and then the page painted: one project's layouts
// must show in 400 ms, the organisation's in one second. The effort-spent choices are timed apart
// (footer figures, and the module summary table of the summary).
//     bench-productivity-effort [program folder filled by orvane-gen]

#include "reportsform/effortspent.h"
#include "reportsform/productivitytab.h"
#include "reportview/engine/reportcommands.h"
#include "reportview/engine/reportdocument.h"
#include "tools/bench/bench.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace orvane;
using namespace orvane::report;

namespace {

struct Case {
    QString layout;
    bool organisation;
    QVariantList values; // the command's parameters, return values included
    QList<LabelCaption> labels;
};

const CommandLevel *leaf(const CommandLevel *level)
{
    while (!level->isLeaf())
        level = level->kind == CommandLevel::Kind::Relation ? &level->children.front() : &level->children.front();
    return level;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    bench::Organisation organisation(app.arguments(), out);
    const QString mainPath = QDir(organisation.folder()).filePath(QStringLiteral("orvane.db"));
    const QString templates = QStringLiteral(ORVANE_TEMPLATES);

    // The busiest project and, within it, its busiest employee; its manager,
    // the commonest attribute, phase and task.
    QString projectId, project, manager, attribute, phase, task, employee, employeeId;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("pick"));
        db.setDatabaseName(mainPath);
        db.open();
        projectId = bench::firstText(db, QStringLiteral("SELECT ts_prjid FROM timesheets GROUP BY ts_prjid ORDER BY count(*) DESC LIMIT 1"));
        project = bench::firstText(db, QStringLiteral("SELECT fqv_zv_project_name FROM project WHERE fqv_zv_project_id = ?"), {projectId});
        manager = bench::firstText(db, QStringLiteral("SELECT fqv_hv_pm FROM project WHERE fqv_hv_pm IS NOT NULL "
                                           "GROUP BY fqv_hv_pm ORDER BY count(*) DESC LIMIT 1"));
        attribute = bench::firstText(db, QStringLiteral("SELECT fqv_wbs_com_act_attribute FROM tqvzv_pro_component WHERE fqv_wbs_com_act_attribute <> '' "
                                             "GROUP BY 1 ORDER BY count(*) DESC LIMIT 1"));
        phase = bench::firstText(db, QStringLiteral("SELECT fqv_wbs_com_phase FROM tqvzv_pro_component GROUP BY 1 ORDER BY count(*) DESC LIMIT 1"));
        task = bench::firstText(db, QStringLiteral("SELECT fqv_wbs_com_task FROM tqvzv_pro_component GROUP BY 1 ORDER BY count(*) DESC LIMIT 1"));
        employee = bench::firstText(db, QStringLiteral("SELECT e.ename FROM timesheets t JOIN emptable e ON e.empid = t.ts_empid "
                                            "WHERE t.ts_prjid = ? GROUP BY e.empid ORDER BY count(*) DESC LIMIT 1"),
                                 {projectId});
        employeeId = bench::firstText(db, QStringLiteral("SELECT ts_empid FROM timesheets WHERE ts_prjid = ? "
                                              "GROUP BY ts_empid ORDER BY count(*) DESC LIMIT 1"),
                                   {projectId});
    }
    QSqlDatabase::removeDatabase(QStringLiteral("pick"));
    out << "project " << project << ", manager " << manager << ", attribute " << attribute << ", phase " << phase
        << ", task " << task << ", employee " << employee << "\n";

    // The busiest project's effort-spent choices, for its commonest module and
    // component and its busiest employee.
    QList<Case> cases;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("effort"));
        db.setDatabaseName(mainPath);
        db.open();
        const QString module = bench::firstText(db, QStringLiteral("SELECT ts_module FROM timesheets WHERE ts_prjid = ? "
                                                        "GROUP BY 1 ORDER BY count(*) DESC LIMIT 1"), {projectId});
        const QString component = bench::firstText(db, QStringLiteral("SELECT ts_component FROM timesheets WHERE ts_prjid = ? "
                                                           "AND ts_module = ? GROUP BY 1 ORDER BY count(*) DESC LIMIT 1"),
                                                {projectId, module});
        using namespace effortspent;
        const QList<EffortChoice> choices = {
            {kDetailed, {}, project, kAllModules, kAllComponents, {}, {}, {}, projectId},
            {kDetailed, {}, project, kAllModules, component, {}, {}, {}, projectId},
            {kDetailed, {}, project, module, kAllComponents, {}, {}, {}, projectId},
            {kDetailed, {}, project, module, component, {}, {}, {}, projectId},
            {kSummary, {}, project, kAllModules, kAllComponents, {}, {}, {}, projectId},
            {kSummary, {}, project, kAllModules, component, {}, {}, {}, projectId},
            {kSummary, {}, project, module, kAllComponents, {}, {}, {}, projectId},
            {kSummary, {}, project, module, component, {}, {}, {}, projectId},
            {kStaffMember, kDetailedType, project, kAllModules, {}, employee, {}, employeeId, projectId},
            {kStaffMember, kDetailedType, project, module, kAllComponents, employee, {}, employeeId, projectId},
            {kStaffMember, kDetailedType, project, module, component, employee, {}, employeeId, projectId},
            {kStaffMember, kSummaryType, project, kAllModules, {}, employee, {}, employeeId, projectId},
            {kStaffMember, kSummaryType, project, module, kAllComponents, employee, {}, employeeId, projectId},
            {kStaffMember, kSummaryType, project, module, component, employee, {}, employeeId, projectId},
        };
        for (const EffortChoice &choice : choices) {
            LayoutRun run;
            int noDetails = 0;
            QElapsedTimer timer;
            timer.start();
            const DbResult<bool> shown = effortSpentRun(db, choice, &run, &noDetails);
            if (!shown || !*shown) {
                out << "no effort layout for " << choice.scope << "\n";
                return 1;
            }
            out << run.layout << ": footer figures" << (run.layout == QLatin1String("DR31") ? " and module summary" : "")
                << " in " << timer.elapsed() << " ms\n";
            Case c{run.layout, false, {}, run.labels};
            for (const auto &parameter : run.parameters)
                c.values << parameter.second;
            cases << c;
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("effort"));

    cases += QList<Case>{
        {QStringLiteral("DatRep1"), false, {QVariant(), projectId}},
        {QStringLiteral("DatRep24"), false, {projectId, attribute}},
        {QStringLiteral("DatRep27"), false, {projectId, phase}},
        {QStringLiteral("DatRep13"), false, {projectId, task}},
        {QStringLiteral("DatRep4"), false, {projectId, employeeId}},
        {QStringLiteral("DatRep2"), true, {QVariant()}},
        {QStringLiteral("DatRep3"), true, {manager}},
        {QStringLiteral("DatRep25"), true, {attribute}},
        {QStringLiteral("DatRep26"), true, {phase}},
        {QStringLiteral("DatRep28"), true, {manager, phase}},
        {QStringLiteral("DatRep15"), true, {task}},
        {QStringLiteral("DatRep14"), true, {manager, task}},
        {QStringLiteral("DatRep5"), true, {employeeId}},
        {QStringLiteral("DatRep29"), true, {}},
    };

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
    const double pxPerMm = 96 / 25.4;
    QImage image(int(210 * pxPerMm), int(297 * pxPerMm), QImage::Format_ARGB32_Premultiplied);
    bool held = true;
    for (const Case &c : cases) {
        QString error;
        auto def = ReportDefinition::load(QDir(templates).filePath(c.layout + QStringLiteral(".rpt")), &error);
        if (!def) {
            out << error << "\n";
            return 1;
        }
        const ReportCommand *command = def->commandSet->command(def->command);
        QVariantList inputs;
        for (size_t i = 0; i < command->parameters.size(); ++i)
            if (!command->parameters[i].returnValue)
                inputs << c.values.value(int(i));
        ReportInput input;
        input.databases.insert(QStringLiteral("main"), mainPath);
        input.main.parameters = c.values;
        input.labels = c.labels;
        // The rows read, grouped and laid out up to page 1, which the sqlite3
        // side's query matches; then the page painted, as the viewer shows it.
        std::unique_ptr<ReportDocument> shownDoc;
        const bench::ShownTimings t = bench::medianShownInTurnMs(
            5, [&](int) { shownDoc = ReportDocument::build(def, input, &error); },
            [&](int) {
                if (!shownDoc)
                    return;
                image.fill(Qt::white);
                QPainter painter(&image);
                shownDoc->paintPage(painter, 0, pxPerMm);
            },
            [&](int) { bench::sqliteAloneMs(mainPath, leaf(&command->root)->sql, 1, nullptr, inputs); });
        if (!error.isEmpty()) {
            out << error << "\n";
            return 1;
        }
        // The pages after the first, laid out while the first is shown.
        auto doc = ReportDocument::build(def, input, &error);
        QElapsedTimer rest;
        rest.start();
        const int pages = doc ? doc->pageCount() : 0;
        const qint64 restMs = rest.elapsed();
        const double limit = c.organisation ? 1000 : 400;
        held = held && t.shownMs < limit && t.resultMs <= 1.3 * t.sqliteMs;
        out << pages << " pages (the rest laid out in " << restMs << " ms), limit " << limit << " ms\n";
        bench::printShown(out, c.layout + QStringLiteral(" first page laid out vs its query alone"), t, limit);
    }
    return held ? 0 : 2;
}

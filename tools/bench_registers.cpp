// Times picking a project in the defect and change-request registers on the
// large organisation (orvane-gen's 200,000 defects and 20,000 change
// requests): the item list and the progress table, against the same
// statements through the sqlite3 library alone.
//     bench-registers [program folder filled by orvane-gen]
#include "core/programfolder.h"
#include "core/session.h"
#include "defects/frm_chm_summary.h"
#include "defects/frm_def_summary.h"
#include "defects/registerstore.h"
#include "tools/bench/bench.h"
#include "tools/bench_sequence.h"
#include "tracking/projectmodules.h"
#include "tracking/stageprogress.h"
#include "tracking/workelements.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QSqlDatabase>

using namespace orvane;

namespace {

// Sub-millisecond figures: many runs, the median.
constexpr int kRuns = 301;

// A run chooses one of two projects, the other than the run before, as a
// user going back and forth.
void choose(RegisterWindow &window, int index)
{
    // The lookup relies on the window having a child combo box with this object name; the same
    // name is looked up again in main.
    auto *box = window.findChild<QComboBox *>(QStringLiteral("cmb_projname"));
    box->setCurrentIndex(index);
    // setCurrentIndex alone never emits activated, which Qt sends only on a user's pick, so it is
    // emitted by hand to make the window react as to a choice. The index alternates between 0 and
    // 1, so every run changes the project.
    emit box->activated(box->currentIndex());
}

} // namespace

int main(int argc, char *argv[])
{
    // The offscreen platform lets the widgets be created without a display; a platform already set
    // in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication rather than QGuiApplication, because the register windows are widgets.
    QApplication app(argc, argv);
    QTextStream out(stdout);
    bench::Organisation organisation(app.arguments(), out);
    // Set before the register windows are constructed further down.
    ProgramFolder::setPath(organisation.folder());
    const QString path = QDir(organisation.folder()).filePath(QStringLiteral("orvane.db"));
    // The sqlite3-alone side: it both picks the test data and runs the comparison statements.
    bench::Sequence probe(path);
    // A separate Qt connection, used only by the data-layer functions in the second comparison.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
    db.setDatabaseName(path);
    if (!db.open())
        qFatal("cannot open %s", qPrintable(path));

    // An employee on two projects in force that both have many defects.
    const QVariantList found = probe.row(QStringLiteral(
        "SELECT a.fqv_zv_empid, e.userid FROM allocation a JOIN emptable e ON e.empid = a.fqv_zv_empid "
        "WHERE a.fqv_zv_de_allocated_date IS NULL GROUP BY a.fqv_zv_empid HAVING count(DISTINCT "
        "a.fqv_zv_project_id) >= 2 ORDER BY a.fqv_zv_empid LIMIT 1"));
    // The row is empty when no employee qualifies; ORDER BY empid with LIMIT 1 picks the lowest
    // id, so repeated benchmarks use the same employee.
    if (found.isEmpty())
        qFatal("no employee with two projects: run orvane-gen first");
    // The user is set before the windows are built; each window's project box must then list at
    // least two projects, which is checked below.
    currentUser().empid = qint16(found.at(0).toInt());
    currentUser().userid = found.at(1).toString();
    currentUser().empgroup = QStringLiteral("Project Leader");
    out << QStringLiteral("%1 defects, %2 change requests\n")
               .arg(probe.row(QStringLiteral("SELECT count(*) FROM tqvbm_bug")).value(0).toString(),
                    probe.row(QStringLiteral("SELECT count(*) FROM tqvcm_chgmgr")).value(0).toString());

    // stages is held by reference and compared through window, which selects the register-specific
    // statements below.
    struct Register {
        QString label;
        RegisterWindow *window;
        const StageItems &stages;
        QString list;
    };
    // Both windows are built and loaded once up front, so the timed runs measure only the change
    // of project, not the first load.
    frm_def_summary defects;
    frm_chm_summary changes;
    defects.ensureLoaded();
    changes.ensureLoaded();
    const QString defectList = QStringLiteral(
        "SELECT fqvbm_id, fqvbm_module, fqvbm_componentname, fqvbm_com_type, fqv_bm_bug_desc, fqvbm_reportedby, "
        "fqvbm_reportingdate, fqvbm_com_phase, fqvbm_com_task FROM tqvbm_bug WHERE fqvbm_projectid = ? ORDER BY fqvbm_id");
    const QString changeList = QStringLiteral(
        "SELECT fqvcm_id, fqvm_chm_id, fqvcm_module, fqvm_chm_desc, fqvcm_reportedby, fqvcm_reportingdate, "
        "fqvcm_chmcategory FROM tqvcm_chgmgr WHERE fqvcm_project_id = ? ORDER BY fqvcm_id");
    // The list statement is the sqlite3 side's copy of the item list, bound to the project id like
    // the other statements.
    for (const Register &r : {Register{QStringLiteral("defect register"), &defects, defectStages(), defectList},
                              Register{QStringLiteral("change-request register"), &changes, changeRequestStages(),
                                       changeList}}) {
        auto *box = r.window->findChild<QComboBox *>(QStringLiteral("cmb_projname"));
        // Two projects are needed because the runs alternate between them.
        if (box->count() < 2)
            qFatal("the user has fewer than two projects");
        // The item data of the first two entries are the project ids bound to the statements.
        const QVariantList ids{box->itemData(0), box->itemData(1)};

        // statements[i] belongs to project i; run % 2 picks the same project on both sides of a
        // turn.
        bench::Statements statements[2];
        long long items = 0;
        for (int i = 0; i < 2; ++i) {
            const QVariant &id = ids.at(i);
            // The stored id and type: the id keys every statement, the type selects the phases of
            // the defect register.
            const QVariantList key = probe.row(QStringLiteral("SELECT fqv_zv_project_id, fqv_zv_project_type FROM "
                                                              "project WHERE fqv_zv_project_id = ?"),
                                               {id});
            // Sums the register's rows of both projects, printed later as an average: 1200 and 800
            // rows give 1000.
            items += probe.row(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(r.stages.table,
                                                                                       r.stages.projectColumn),
                               {key.value(0)})
                         .value(0)
                         .toLongLong();
            // The window's work as plain statements: the project row, its modules, the item list
            // and the stage progress.
            statements[i] += {
                {QStringLiteral("SELECT fqv_zv_project_id, fqv_zv_project_type, fqv_hv_est_tech FROM project "
                                "WHERE fqv_zv_project_id = ?"),
                 {id}},
                {QStringLiteral("SELECT DISTINCT fqv_wbs_module FROM tqvzv_pro_component WHERE fqv_wbs_id = ? "
                                "AND fqv_wbs_module IS NOT NULL ORDER BY 1"),
                 {key.value(0)}},
                {r.list, {key.value(0)}},
                {stageProgressStatement(r.stages), {key.value(0)}}};
            // The defect register also lists the phases of the project's
            // type and the tasks of the first.
            if (r.window == &defects)
                statements[i] += {{phasesStatement(), {key.value(1)}},
                               {tasksStatement(), {probe.row(phasesStatement(), {key.value(1)}).value(0)}}};
            else
                statements[i].append(
                    {QStringLiteral("SELECT fqvcm_chm_category FROM tqvcm_chmcategory ORDER BY rowid"), {}});
        }
        // With 301 runs, project 0 is picked 151 times and project 1 150 times, each pick
        // following a pick of the other.
        const bench::Timings window = bench::medianInTurnMs(
            kRuns, [&](int run) { choose(*r.window, run % 2); },
            [&](int run) { probe.run(statements[run % 2]); });
        // Integer division, so an odd total loses its half.
        out << QStringLiteral("%1: projects of %2 items on average\n").arg(r.label).arg(items / 2);
        bench::printComparison(out, QStringLiteral("pick a project in the %1 (window and its statements)").arg(r.label),
                               window.programMs, window.sqliteMs);
        // The statements alone, as the window's data layer runs them.
        const bench::Timings data = bench::medianInTurnMs(
            kRuns,
            [&](int run) {
                // A project that is not found gives an empty id and an empty type, and the calls
                // below still run with them.
                const auto project = projectById(db, ids.at(run % 2));
                const QString id = project.value() ? project.value()->id : QString();
                registerModules(db, id);
                if (r.window == &defects) {
                    projectDefects(db, id);
                    const auto phases = phasesOfType(db, project.value() ? project.value()->type : QString());
                    // value(0) is the first phase, or an empty value when the type has none,
                    // matching the tasks statement bound to the first phase at setup.
                    tasksOfPhase(db, phases.value().value(0));
                } else {
                    projectChangeRequests(db, id);
                    changeCategories(db);
                }
                // Runs for both registers, as the stage-progress statement does on the sqlite3
                // side.
                stageProgress(db, r.stages, id);
            },
            [&](int run) { probe.run(statements[run % 2]); });
        bench::printComparison(out, QStringLiteral("pick a project in the %1 (its statements)").arg(r.label),
                               data.programMs, data.sqliteMs);
    }
    // No limits are checked here: the figures are only printed.
    return 0;
}

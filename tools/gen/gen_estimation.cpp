// Each project's estimate by its technique: the rows the technique windows
// store and the project's estimate columns.
#include "tools/gen/gen.h"

#include <cmath>

namespace orvane::gen {
namespace {

// The COCOMO-I modes the estimate window offers, with their coefficients.
struct CocomoMode {
    const char *name;
    double a;
    double b;
};
constexpr CocomoMode kCocomoModes[] = {{"ORGANIC", 3.2, 1.05}, {"SEMI-DETACHED", 3.0, 1.12}, {"EMBEDDED", 2.8, 1.20}};

// Each project gets a productivity from 8 to 20, a size and an effort worked out by its technique,
// the rows that technique stores, and finally its estimate columns.
void generate(Context &c)
{
    QSqlQuery estimate = prepare(c.main, QStringLiteral(
        "UPDATE project SET fqv_zv_estime = ?, fqv_zv_est_size = ?, fqv_zv_productivity = ?, "
        "fqv_zv_equi_fp = ? WHERE fqv_zv_project_id = ?"));
    QSqlQuery fp = prepare(c.main, QStringLiteral(
        "INSERT INTO report_fp (projectid, T_AdjFP, PerDays) VALUES (?, ?, ?)"));
    QSqlQuery op = prepare(c.main, QStringLiteral(
        "INSERT INTO Report_ObjectPoints (projectid, TotalObjectPoints, EffortPerMonth) VALUES (?, ?, ?)"));
    QSqlQuery uc = prepare(c.main, QStringLiteral(
        "INSERT INTO Report_UseCase (Project_Id, AUCP, Effort_Req) VALUES (?, ?, ?)"));
    QSqlQuery task = prepare(c.main, QStringLiteral(
        "INSERT INTO tqvzv_task_values (fqv_zv_project_id, fqv_zv_task_module, fqv_zv_phase_name, "
        "fqv_zv_task_name, fqv_zv_average) VALUES (?, ?, ?, ?, ?)"));
    QSqlQuery loc = prepare(c.main, QStringLiteral(
        "INSERT INTO tqvzv_loc (projid, fqv_zv_mod_name, fqv_zv_cmp_name, fqv_zv_exp_loc) "
        "VALUES (?, ?, ?, ?)"));
    QSqlQuery coco = prepare(c.main, QStringLiteral(
        "INSERT INTO tqvzv_cocomo1 (fqv_zv_prjno, fqv_zv_prj_type, fqv_zv_loc, fqv_zv_effort) "
        "VALUES (?, ?, ?, ?)"));
    QSqlQuery mk2 = prepare(c.main, QStringLiteral(
        "INSERT INTO tqvzv_fpamk2 (fqv_zv_proj_id, fqv_zv_trans_desc, fqv_zv_idets, fqv_zv_odets, "
        "fqv_zv_etr1, fqv_zv_etr2, fqv_zv_etr3) VALUES (?, ?, ?, ?, 'A', 'B', '')"));
    QSqlQuery tcaf = prepare(c.main, QStringLiteral(
        "INSERT INTO tqvzv_tcaf (fqv_zv_projectid, fqv_zv_data_comm, fqv_zv_performance, "
        "fqv_zv_reuse) VALUES (?, ?, ?, ?)"));
    const QStringList phases = {"Requirment Analysis", "Design", "Construction", "Unit Testing",
                                "System Testing"};
    for (const Context::Project &p : c.projects) {
        const double productivity = c.real(8.0, 20.0);
        double effort = 0;
        double size = 0;
        if (p.technique == QLatin1String("Function Points")) {
            size = c.between(80, 1200);
            // Example: 400 function points at productivity 10 gives an effort of 320.
            effort = size / productivity * 8;
            run(fp, {p.id, size, effort});
        } else if (p.technique == QLatin1String("Object Points")) {
            size = c.between(40, 600);
            effort = size / productivity * 20;
            run(op, {p.id, size, effort});
        } else if (p.technique == QLatin1String("Use Case Points")) {
            size = c.real(60, 400);
            // Use case effort depends on size alone; the drawn productivity is still stored on the
            // project.
            effort = size * 20 / 8;
            run(uc, {p.id, size, effort});
        } else if (p.technique == QLatin1String("Task Based Estimation")) {
            // Task-based effort is the sum of one average per module and phase, from 10 to 90
            // rows; size stays 0.
            const int modules = c.between(2, 6);
            for (int m = 0; m < modules; ++m)
                for (const QString &phase : phases) {
                    const double average = c.real(1, 15);
                    effort += average;
                    run(task, {p.id, QStringLiteral("Module %1").arg(m + 1), phase,
                               QStringLiteral("%1 work").arg(phase), average});
                }
        } else if (p.technique == QLatin1String("LOC")) {
            const int components = c.between(4, 16);
            for (int k = 0; k < components; ++k) {
                const double lines = c.between(200, 4000);
                size += lines;
                // Four components share a module: components 1 to 4 fall in Module 1, 5 to 8 in
                // Module 2.
                run(loc, {p.id, QStringLiteral("Module %1").arg(k / 4 + 1),
                          QStringLiteral("Component %1").arg(k + 1), lines});
            }
            effort = size / 100;
        } else if (p.technique == QLatin1String("COCOMO-I")) {
            // The project mode as the window stores it, by size, with its
            // nominal effort (every cost driver nominal).
            size = c.between(5000, 120000);
            // Example: 50,000 lines falls in SEMI-DETACHED, giving 3.0 × 50^1.12, about 240.
            const CocomoMode &mode = size < 30000 ? kCocomoModes[0] : size < 80000 ? kCocomoModes[1] : kCocomoModes[2];
            effort = mode.a * std::pow(size / 1000, mode.b);
            run(coco, {p.id, QString::fromLatin1(mode.name), size, effort});
        } else {
            // Any technique not named above, including an empty one, is estimated from fpamk2
            // transactions and a tcaf row.
            const int transactions = c.between(5, 25);
            for (int t = 0; t < transactions; ++t)
                run(mk2, {p.id, QStringLiteral("Transaction %1").arg(t + 1), c.between(2, 30),
                          c.between(2, 30)});
            run(tcaf, {p.id, c.between(0, 5), c.between(0, 5), c.between(0, 5)});
            // Each transaction counts 12, so 10 transactions at productivity 12 gives a size of
            // 120 and an effort of 80.
            size = transactions * 12.0;
            effort = size / productivity * 8;
        }
        // Only task-based estimates reach here with size 0; their equivalent column takes effort /
        // 8 instead.
        run(estimate, {effort, size, productivity, size > 0 ? size : effort / 8, p.id});
    }
}

} // namespace

// Order 100 runs this before the costing (320) and the defects (500).
ORVANE_GENERATOR(100, "estimates of the seven techniques", generate);

} // namespace orvane::gen

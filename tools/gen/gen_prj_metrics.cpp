// Effort distributions: every project's estimate split over the phases of its
// type in the order of the task master, as the planning window saves them,
// some phases planned at 0 and no actual effort stored yet.
#include "tools/gen/gen.h"

namespace orvane::gen {
namespace {

void generateEffortDistribution(Context &c)
{
    QSqlQuery phases(c.main);
    phases.setForwardOnly(true);
    phases.exec(QStringLiteral("SELECT fqv_zv_phase FROM tqvzv_task_master WHERE fqv_zv_prjtype = 'SDP' "
                               "GROUP BY fqv_zv_phase ORDER BY min(rowid)"));
    QStringList names;
    while (phases.next())
        names << phases.value(0).toString();
    phases.finish();

    QSqlQuery insert = prepare(c.main, QStringLiteral("INSERT INTO tqvorv_eff_dist (tqvyv_projid, tqvyv_phase, "
                                                      "tqvyv_pd, tqvyv_act_pd) VALUES (?, ?, ?, NULL)"));
    for (const Context::Project &p : c.projects)
        for (const QString &phase : names)
            run(insert, {p.id, phase, c.chance(0.1) ? 0.0 : double(c.between(1, 400)) / 4.0});
    c.log << "  effort distribution rows: " << c.projects.size() * names.size() << "\n";
}

} // namespace

ORVANE_GENERATOR(630, "effort distribution", generateEffortDistribution);

} // namespace orvane::gen

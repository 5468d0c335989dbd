#include "tools/gen/gen.h"

namespace orvane::gen {
namespace {

void generate(Context &c)
{
    // The stage each defect was found in: most in testing, some in review, a
    // tenth not recorded.
    exec(c.main, QStringLiteral("UPDATE tqvbm_bug SET fqvbm_siwue = CASE fqvbm_id % 10 WHEN 0 THEN NULL "
                                "WHEN 1 THEN 'Review' WHEN 2 THEN 'Review' WHEN 3 THEN 'Unit Testing' "
                                "WHEN 4 THEN 'Unit Testing' WHEN 5 THEN 'Unit Testing' WHEN 6 THEN 'Integration Testing' "
                                "WHEN 7 THEN 'Integration Testing' ELSE 'System Testing' END"));
    // Every project has its row of the effort comparison, as the estimate
    // copy adds it.
    exec(c.main, QStringLiteral("INSERT INTO tqvhv_rp_effcmp (fqvhv_prjid) SELECT fqv_zv_project_id FROM project "
                                "WHERE fqv_zv_project_id NOT IN (SELECT fqvhv_prjid FROM tqvhv_rp_effcmp) ORDER BY rowid"));
    c.log << "  stages found of the defects, effort comparison rows\n";
}

} // namespace

ORVANE_GENERATOR(810, "defect stages and effort comparison rows", generate);

} // namespace orvane::gen

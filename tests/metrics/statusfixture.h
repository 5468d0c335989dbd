#pragma once

#include "testsupport.h"

#include <QDir>
#include <QFile>

namespace orvane::test {

// A project leader allocated to project P1 "Apollo", whose WBS elements,
// defects and change requests stand in every state, and to P2 "Hermes",
// which has nothing.
inline void addStatusFixture(TestProgram &p)
{
    p.execMain("INSERT INTO emptable (empid, ename, userid, empgroup, status) VALUES "
               "(7, 'Lars', 'lars', 'Project Leader', 'A'), (8, 'Mia', 'mia', 'Team Member', 'A'), "
               "(9, 'Noor', 'noor', 'Team Member', 'A')");
    p.execMain("INSERT INTO project (fqv_zv_project_id, fqv_zv_project_name, fqv_zv_project_type, fqv_hv_est_tech, "
               "fqv_hv_gl, fqv_hv_pm, fqv_zv_project_incharge) VALUES "
               "('P1', 'Apollo', 'SDP', 'Function Points', 'Gita', NULL, 'Lars'), "
               "('P2', 'Hermes', 'SDP', 'LOC', 'Gita', 'Omar', 'Lars')");
    // Lars and Noor on P1 now, Mia no longer; Lars on P2.
    p.execMain("INSERT INTO allocation (fqv_zv_project_id, fqv_zv_empid, fqv_zv_de_allocated_date) VALUES "
               "('P1', 7, NULL), ('P1', 8, '2026-03-01'), ('P1', 9, NULL), ('P2', 7, NULL)");
    p.execReport("INSERT INTO Report_EstimationData (fqvzv_prjid, fqvzv_prjname, fqvzv_tech, fqvzv_size, fqvzv_pd) "
                 "VALUES ('P1', 'Apollo', 'Function Points', 120.5, 30.25)");
    p.execMain("INSERT INTO timesheets (ts_empid, ts_prjid, ts_totaltime) VALUES (7, 'P1', 12), (9, 'P1', 8), "
               "(7, 'P2', 100)");

    // WBS elements: construction of e1 and e2 complete (e2 never scheduled),
    // e3 under way, e5 with blank dates; review on e1 (under way) and e3;
    // unit testing on e2 (done) and e3; integration on e1 and e3 (done).
    p.execMain("INSERT INTO tqvzv_pro_component (fqv_wbs_id, fqv_wbs_module, fqv_wbs_com_name, fqv_wbs_review, "
               "fqv_wbs_Unittesting, fqv_wbs_integration, fqv_construction_sch_startdate, "
               "fqv_construction_act_enddate, fqv_review_sch_startdate, fqv_review_act_enddate, "
               "fqv_unittesting_sch_startdate, fqv_unittesting_act_enddate, fqv_integration_sch_startdate, "
               "fqv_integration_act_enddate) VALUES "
               "('P1', 'M', 'e1', 1, 0, 1, '2026-01-01', '2026-01-10', '2026-01-11', NULL, NULL, NULL, NULL, NULL), "
               "('P1', 'M', 'e2', 0, 1, 0, NULL, '2026-01-12', NULL, NULL, '2026-01-13', '2026-01-14', NULL, NULL), "
               "('P1', 'M', 'e3', 1, 1, 1, '2026-01-05', NULL, NULL, NULL, NULL, NULL, '2026-02-01', '2026-02-03'), "
               "('P1', 'M', 'e5', 2, 0, 0, '', '', NULL, NULL, NULL, NULL, NULL, NULL), "
               "('P3', 'M', 'other', 1, 1, 1, '2026-01-01', '2026-01-02', NULL, NULL, NULL, NULL, NULL, NULL)");
    // Defects: two of three fixed.
    p.execMain("INSERT INTO tqvbm_bug (fqvbm_projectid, fqvbm_analyzed_sch_startdate, fqvbm_analyzed_act_enddate, "
               "fqvbm_fixed_sch_startdate, fqvbm_fixed_act_enddate, fqvbm_review_sch_startdate, "
               "fqvbm_review_act_enddate, fqvbm_unittesting_sch_startdate, fqvbm_unittesting_act_enddate) VALUES "
               "('P1', '2026-01-01', '2026-01-02', '2026-01-03', '2026-01-04', '2026-01-05', NULL, NULL, NULL), "
               "('P1', '2026-01-01', '2026-01-02', '2026-01-03', '2026-01-04', NULL, NULL, NULL, NULL), "
               "('P1', '2026-01-01', NULL, '2026-01-03', NULL, NULL, NULL, NULL, '2026-01-09'), "
               "('P3', '2026-01-01', '2026-01-02', NULL, NULL, NULL, NULL, NULL, NULL)");
    // Change requests: one analysed and in fixing, one (cancelled) untouched.
    p.execMain("INSERT INTO tqvcm_chgmgr (fqvcm_project_id, fqvm_chm_id, fqvcm_analyzed_est_stdate, "
               "fqvcm_analyzed_act_enddate, fqvcm_fixed_estt_stdate, fqvcm_fixed_act_enddate, fqvcm_Test_est_stdt, "
               "fqvcm_Test_act_enddt) VALUES "
               "('P1', 'CR1', '2026-01-01', '2026-01-03', '2026-01-04', NULL, NULL, NULL), "
               "('P1', 'CR2', NULL, NULL, NULL, NULL, NULL, NULL)");
}

// The report templates of the source tree in the program folder, where the
// viewer opens them.
inline void copyTemplates(TestProgram &p)
{
    const QString from = qEnvironmentVariable("ORVANE_SOURCE_DIR") + QStringLiteral("/templates");
    const QString to = QDir(p.path()).filePath(QStringLiteral("reports"));
    QDir().mkpath(to);
    for (const QString &name : QDir(from).entryList({QStringLiteral("*.rpt")}, QDir::Files))
        QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name));
}

} // namespace orvane::test

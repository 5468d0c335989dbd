#pragma once

#include "testsupport.h"

namespace orvane::test {

// A small organisation whose metrics are worked out by hand:
// - P1 "Apollo" (task-based, 10 PD, 60 FP): 100 hours, ended 10 days late;
//   P2 "Hermes" (task-based, 20 PD): 120 hours, planned end only;
//   P3 "Zeus" (function points without a count, 40 FP): nothing booked.
// - Attributes LOC, Screens, Pages. P1's component M1/C1 has two elements
//   (two phases) built as LOC, 500 in all; P2 has a component of the same
//   module and component names built as Screens with size 0, and M2/C9 as
//   Pages (size 50) without time booked.
// - Phases Design, Construction, Testing (SDP) and Design, Support (MNT).
// - Defects: 2 Logic Error (Critical, Coding), 1 UI Glitch (Minor, Coding),
//   1 Odd (severity "critical", Design), 1 of a category not catalogued;
//   no Major defect.
// - Change requests: 2 Scope, 1 Cosmetic, 1 of a category not catalogued.
inline void addOrgFixture(TestProgram &p)
{
    p.execMain("INSERT INTO project (fqv_zv_project_id, fqv_zv_project_name, fqv_zv_project_type, fqv_hv_est_tech, "
               "fqv_zv_equi_fp, fqv_zv_estime, fqv_zv_project_end_date, fqv_zv_prj_act_enddt) VALUES "
               "('P1', 'Apollo', 'SDP', 'Task Based Estimation', 60, 999, '2026-03-31', '2026-04-10'), "
               "('P2', 'Hermes', 'SDP', 'Task Based Estimation', NULL, NULL, '2026-06-30', NULL), "
               "('P3', 'Zeus', 'SDP', 'Function Points', 40, NULL, NULL, '')");
    p.execMain("INSERT INTO tqvzv_task_values (fqv_zv_project_id, fqv_zv_average) VALUES "
               "('P1', 6), ('P1', 4), ('P2', 20)");

    p.execMain("INSERT INTO tqvzv_attributes (fqv_yv_attrib) VALUES ('LOC'), ('Screens'), ('Pages')");
    p.execMain("INSERT INTO tqvzv_pro_component (fqv_wbs_id, fqv_wbs_module, fqv_wbs_com_name, fqv_wbs_com_phase, "
               "fqv_wbs_com_task, fqv_wbs_com_act_attribute, fqv_wbs_com_act_size) VALUES "
               "('P1', 'M1', 'C1', 'Design', 'T1', 'LOC', 300), "
               "('P1', 'M1', 'C1', 'Construction', 'T2', 'LOC', 200), "
               "('P2', 'M1', 'C1', 'Design', 'T1', 'Screens', 0), "
               "('P2', 'M2', 'C9', 'Design', 'T1', 'Pages', 50), "
               "('P3', 'M1', 'C1', 'Design', 'T1', NULL, NULL)");
    p.execMain("INSERT INTO timesheets (ts_empid, ts_prjid, ts_module, ts_component, ts_description, ts_totaltime) "
               "VALUES (1, 'P1', 'M1', 'C1', 'Design', 40), (1, 'P1', 'M1', 'C1', 'Construction', 40), "
               "(1, 'P1', 'M5', 'C5', 'Testing', 20), (2, 'P2', 'M1', 'C1', 'Design', 64), "
               "(2, 'P2', 'M1', 'C1', 'Construction', 56)");

    p.execMain("DELETE FROM tqvzv_task_master");
    p.execMain("INSERT INTO tqvzv_task_master (fqv_zv_prjtype, fqv_zv_phase, fqv_zv_task) VALUES "
               "('SDP', 'Design', 'a'), ('SDP', 'Design', 'b'), ('SDP', 'Construction', 'c'), "
               "('SDP', 'Testing', 'd'), ('MNT', 'Design', 'e'), ('MNT', 'Support', 'f')");
    p.execMain("INSERT INTO tqvorv_eff_dist (tqvyv_projid, tqvyv_phase, tqvyv_pd) VALUES "
               "('P1', 'Design', 5), ('P1', 'Construction', 5), ('P2', 'Design', 10), ('P2', 'Testing', 0)");

    p.execMain("DELETE FROM tqvbm_bug_type");
    p.execMain("INSERT INTO tqvbm_bug_type (fqvbm_real_bug, fqvbm_bug_severity, fqvbm_bug_source) VALUES "
               "('Logic Error', 'Critical', 'Coding'), ('UI Glitch', 'Minor', 'Coding'), "
               "('Spec Gap', 'Major', 'Requirements'), ('Odd', 'critical', 'Design'), "
               "('Doc Error', 'Minor', 'Documentation')");
    p.execMain("INSERT INTO tqvbm_bug (fqvbm_projectid, fqvbm_bugcategory) VALUES "
               "('P1', 'Logic Error'), ('P2', 'Logic Error'), ('P1', 'UI Glitch'), ('P2', 'Odd'), "
               "('P2', 'Uncatalogued')");

    p.execMain("DELETE FROM tqvcm_chmcategory");
    p.execMain("INSERT INTO tqvcm_chmcategory (fqvcm_chm_category) VALUES ('Scope'), ('Design Change'), ('Cosmetic')");
    p.execMain("INSERT INTO tqvcm_chgmgr (fqvcm_project_id, fqvm_chm_id, fqvcm_chmcategory) VALUES "
               "('P1', 'CR1', 'Scope'), ('P2', 'CR2', 'Scope'), ('P2', 'CR3', 'Cosmetic'), ('P3', 'CR4', 'Other')");
}

} // namespace orvane::test

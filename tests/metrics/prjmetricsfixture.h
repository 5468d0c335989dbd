#pragma once

#include "testsupport.h"

namespace orvane::test {

// A project leader (Lars, 7) allocated to P1 "Apollo", whose figures are
// worked out by hand below, and to P3 "Zeus", which has nothing. P2 "Hermes"
// shares module and component names with P1 and adds to the organisation's
// figures only.
//
// Productivity (catalogue LOC, Screens, Reports, Classes):
//   Screens: P1 login (two elements, 4 + 2) and menu (6): size 12; hours on
//     P1 login 16 + 8 (once, though two elements share it) and menu 16 = 40,
//     5 PD, 2.4 per PD. Organisation: size 22, hours 40 + P2 login 24 = 64,
//     8 PD, 2.75.
//   LOC: P1 calc without size, 20 hours: 2.5 PD, blank size and
//     productivity. Organisation: size 100, hours 100, 12.5 PD, 8.
//   Reports: no hours, no row. Classes: 0.02 hours, 0 PD: no quotients.
// Hours of P1: 64 (8 PD); estimate 10 PD, FP 100, size 120 by function points.
// Phases of P1 (planned PD; hours): Design 2; 8 -- Coding 0; 52 --
//   Testing 3; 4 -- Review 1; none.
// Defects of P1: Logic Error x2 (Critical, Coding), Spec Gap (Major,
//   Requirements), UI Glitch (Minor, Design), Typo ("minor": no severity,
//   Coding), one of a type not in the catalogue.
// Change requests of P1: Requirement Change x2, Design Change.
inline void addProjectMetricsFixture(TestProgram &p)
{
    p.execMain("INSERT INTO emptable (empid, ename, userid, empgroup, status) VALUES "
               "(7, 'Lars', 'lars', 'Project Leader', 'A')");
    p.execMain("INSERT INTO project (fqv_zv_project_id, fqv_zv_project_name, fqv_zv_project_type, fqv_hv_est_tech, "
               "fqv_zv_equi_fp) VALUES ('P1', 'Apollo', 'SDP', 'Function Points', 100), "
               "('P2', 'Hermes', 'SDP', 'Function Points', 50), ('P3', 'Zeus', 'SDP', 'LOC', NULL)");
    p.execMain("INSERT INTO allocation (fqv_zv_project_id, fqv_zv_empid, fqv_zv_de_allocated_date) VALUES "
               "('P1', 7, NULL), ('P3', 7, NULL)");
    // What the consolidation turns into P1's estimate: 120 FP, 10 PD.
    p.execMain("INSERT INTO report_fp (projectid, T_AdjFP, PerDays) VALUES ('P1', 120, 10)");
    p.execReport("INSERT INTO Report_EstimationData (fqvzv_prjid, fqvzv_prjname, fqvzv_tech, fqv_zv_equi_fp, "
                 "fqvzv_size, fqvzv_pd) VALUES ('P1', 'Apollo', 'Function Points', 100, 120, 10)");

    p.execMain("DELETE FROM tqvzv_attributes");
    p.execMain("INSERT INTO tqvzv_attributes (fqv_yv_attrib) VALUES ('LOC'), ('Screens'), ('Reports'), ('Classes')");
    p.execMain("INSERT INTO tqvzv_pro_component (fqv_wbs_id, fqv_wbs_module, fqv_wbs_com_name, fqv_wbs_com_phase, "
               "fqv_wbs_com_task, fqv_wbs_com_act_attribute, fqv_wbs_com_act_size) VALUES "
               "('P1', 'M1', 'login', 'Coding', 't1', 'Screens', 4), "
               "('P1', 'M1', 'login', 'Design', 't2', 'Screens', 2), "
               "('P1', 'M1', 'menu', 'Coding', 't1', 'Screens', 6), "
               "('P1', 'M2', 'calc', 'Coding', 't1', 'LOC', NULL), "
               "('P1', 'M2', 'report', 'Coding', 't1', 'Reports', 3), "
               "('P1', 'M3', 'misc', 'Coding', 't1', 'Classes', 5), "
               "('P2', 'M1', 'login', 'Coding', 't1', 'Screens', 10), "
               "('P2', 'M2', 'calc', 'Coding', 't1', 'LOC', 100)");
    p.execMain("INSERT INTO timesheets (ts_empid, ts_prjid, ts_module, ts_component, ts_description, ts_totaltime) "
               "VALUES (7, 'P1', 'M1', 'login', 'Coding', 16), (7, 'P1', 'M1', 'login', 'Design', 8), "
               "(7, 'P1', 'M1', 'menu', 'Coding', 16), (7, 'P1', 'M2', 'calc', 'Coding', 20), "
               "(7, 'P1', 'M3', 'misc', 'Testing', 0.02), (7, 'P1', 'M9', 'none', 'Testing', 3.98), "
               "(7, 'P2', 'M1', 'login', 'Coding', 24), (7, 'P2', 'M2', 'calc', 'Coding', 80)");
    p.execMain("INSERT INTO tqvorv_eff_dist (tqvyv_projid, tqvyv_phase, tqvyv_pd, tqvyv_act_pd) VALUES "
               "('P1', 'Design', 2, NULL), ('P1', 'Coding', 0, NULL), ('P1', 'Testing', 3, NULL), "
               "('P1', 'Review', 1, 99), ('P2', 'Coding', 5, NULL)");

    p.execMain("DELETE FROM tqvbm_bug_type");
    p.execMain("INSERT INTO tqvbm_bug_type (fqvbm_real_bug, fqvbm_bug_severity, fqvbm_bug_source) VALUES "
               "('Logic Error', 'Critical', 'Coding'), ('UI Glitch', 'Minor', 'Design'), "
               "('Spec Gap', 'Major', 'Requirements'), ('Typo', 'minor', 'Coding'), "
               "('Slow Screen', 'Major', 'Testing')");
    p.execMain("INSERT INTO tqvbm_bug (fqvbm_projectid, fqvbm_bugcategory) VALUES ('P1', 'Logic Error'), "
               "('P1', 'Spec Gap'), ('P1', 'Logic Error'), ('P1', 'UI Glitch'), ('P1', 'Typo'), "
               "('P1', 'Gone Type'), ('P2', 'Logic Error')");

    p.execMain("DELETE FROM tqvcm_chmcategory");
    p.execMain("INSERT INTO tqvcm_chmcategory (fqvcm_chm_category) VALUES ('Requirement Change'), "
               "('Scope Addition'), ('Design Change')");
    p.execMain("INSERT INTO tqvcm_chgmgr (fqvcm_project_id, fqvm_chm_id, fqvcm_chmcategory) VALUES "
               "('P1', 'CR1', 'Requirement Change'), ('P1', 'CR2', 'Design Change'), "
               "('P1', 'CR3', 'Requirement Change'), ('P2', 'CR4', 'Scope Addition')");
}

} // namespace orvane::test

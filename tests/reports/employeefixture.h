#pragma once

#include "testsupport.h"

namespace orvane::test {

// The work of four employees in March 2026 (and around it) for the employee
// reports. Stages finish on their planned end, before it, after it, without
// one, outside the month or not at all; two elements of Asha share a module
// and component; one element belongs to a project that no longer exists.
inline void addEmployeeFixture(TestProgram &p)
{
    p.execMain(QStringLiteral("INSERT INTO tqvzv_companydetails (fqv_zv_companyname) VALUES ('Orvane Test Company')"));
    p.execMain(QStringLiteral("INSERT INTO emptable (empid, ename, userid, status) VALUES "
                              "(1, 'Asha', 'ASHA', 'A'), (2, 'Bruno', 'BRUNO', 'A'), (3, 'Chen', 'CHEN', 'A'), "
                              "(40000, 'Dara', 'DARA', 'A')"));
    p.addProject(QStringLiteral("P1"), QStringLiteral("Apollo"));
    const QString columns = QStringLiteral(
        "INSERT INTO tqvzv_pro_component (fqv_wbs_id, fqv_wbs_module, fqv_wbs_com_name, fqv_wbs_com_phase, "
        "fqv_wbs_com_task, fqv_wbs_com_act_attribute, fqv_wbs_com_act_size, "
        "fqv_construction_empid, fqv_construction_sch_startdate, fqv_construction_act_startdate, "
        "fqv_construction_sch_enddate, fqv_construction_act_enddate, "
        "fqv_review_empid, fqv_review_sch_startdate, fqv_review_act_startdate, fqv_review_sch_enddate, "
        "fqv_review_act_enddate, fqv_unittesting_empid, fqv_unittesting_sch_startdate, "
        "fqv_unittesting_act_startdate, fqv_unittesting_sch_enddate, fqv_unittesting_act_enddate, "
        "fqv_integration_empid, fqv_integration_act_startdate, fqv_integration_act_enddate) VALUES ");
    p.execMain(columns + QStringLiteral(
        // E1: construction on the planned day; Bruno's review before it.
        "('P1', 'Billing', 'Invoice Screen', 'Coding', 'Develop', 'Simple', 10, "
        " 1, '2026-03-02', '2026-03-02', '2026-03-10', '2026-03-10', "
        " 2, '2026-03-11', '2026-03-11', '2026-03-12', '2026-03-11', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
        // E2: construction a day late; unit testing without a planned end.
        "('P1', 'Billing', 'Tax Rules', 'Coding', 'Develop', 'Simple', 5, "
        " 1, '2026-03-03', '2026-03-04', '2026-03-10', '2026-03-11', "
        " NULL, NULL, NULL, NULL, NULL, 1, NULL, '2026-03-14', NULL, '2026-03-15', NULL, NULL, NULL),"
        // E3: construction finished in April; integration started, not finished.
        "('P1', 'Reports', 'Monthly Summary', 'Coding', 'Develop', 'Complex', 8, "
        " 1, '2026-03-20', '2026-03-20', '2026-03-31', '2026-04-02', "
        " NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, '2026-03-20', NULL),"
        // E4: a project that no longer exists.
        "('PX', 'Core', 'Scheduler', 'Coding', 'Develop', 'Complex', 3, "
        " 2, '2026-03-01', '2026-03-01', '2026-03-06', '2026-03-05', "
        " NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
        // E5: the module and component of E1 again, in another phase.
        "('P1', 'Billing', 'Invoice Screen', 'Testing', 'Test', 'Simple', 2, "
        " 1, '2026-03-18', '2026-03-18', '2026-03-25', '2026-03-20', "
        " NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
        // E6: Dara's element without booked hours.
        "('P1', 'Billing', 'Export', 'Coding', 'Develop', 'Average', 4, "
        " 40000, '2026-03-02', '2026-03-02', '2026-03-03', '2026-03-03', "
        " NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
        // E7: Chen's element of size 0, late.
        "('P1', 'Reports', 'Archive', 'Coding', 'Develop', 'Average', 0, "
        " 3, '2026-03-02', '2026-03-02', '2026-03-04', '2026-03-05', "
        " NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)"));
    p.execMain(QStringLiteral(
        "INSERT INTO timesheets (ts_empid, ts_prjid, ts_fordate, ts_module, ts_component, ts_description, "
        "ts_totaltime) VALUES "
        "(1, 'P1', '2026-03-02', 'Billing', 'Invoice Screen', 'Coding', 3.5),"
        "(1, 'P1', '2026-02-15', 'Billing', 'Invoice Screen', 'Coding', 2),"
        "(1, 'P1', '2026-03-05', 'Billing', 'Tax Rules', 'Coding', 4),"
        "(1, 'P1', '2026-03-21', 'Reports', 'Monthly Summary', 'Coding', 6),"
        "(2, 'PX', '2026-03-02', 'Core', 'Scheduler', 'Coding', 2),"
        "(2, 'P1', '2026-03-11', 'Billing', 'Invoice Screen', 'Review', 1),"
        "(3, 'P1', '2026-03-03', 'Reports', 'Archive', 'Coding', 1)"));
    p.execMain(QStringLiteral(
        "INSERT INTO tqvcm_chgmgr (fqvcm_project_id, fqvm_chm_id, fqvcm_module, fqvcm_chmcategory, fqvcm_act_attr, "
        "fqvcm_analyzedby, fqvcm_analyzed_est_stdate, fqvcm_analyzed_act_stdate, fqvcm_analyzed_est_enddate, "
        "fqvcm_analyzed_act_enddate, fqvcm_fixedby, fqvcm_fixed_estt_stdate, fqvcm_fixed_act_stdate, "
        "fqvcm_fixed_est_enddate, fqvcm_fixed_act_enddate) VALUES "
        "('P1', 'CR-01', 'Billing', 'Scope Addition', 'Medium', 1, '2026-03-02', '2026-03-02', '2026-03-04', "
        " '2026-03-03', NULL, NULL, NULL, NULL, NULL),"
        "('P1', 'CR-02', 'Billing', 'Design Change', 'Simple', NULL, NULL, NULL, NULL, NULL, "
        " 1, '2026-03-05', '2026-03-06', '2026-03-10', '2026-03-12')"));
    p.execMain(QStringLiteral(
        "INSERT INTO tqvbm_bug (fqvbm_projectid, fqvbm_module, fqvbm_componentname, fqvbm_com_act_attribute, "
        "fqvbm_com_act_size, fqvbm_analyzed_empid, fqvbm_analyzed_act_startdate, fqvbm_analyzed_act_enddate, "
        "fqvbm_review_empid, fqvbm_review_sch_startdate, fqvbm_review_act_startdate, fqvbm_review_sch_enddate, "
        "fqvbm_review_act_enddate) VALUES "
        "('P1', 'Billing', 'Invoice Screen', 'Simple', 10, NULL, NULL, NULL, "
        " 1, '2026-03-13', '2026-03-13', '2026-03-14', '2026-03-14'),"
        "('P1', 'Billing', 'Tax Rules', 'Simple', 5, 1, '2026-03-16', NULL, NULL, NULL, NULL, NULL, NULL)"));
}

} // namespace orvane::test

/*
 * Sets up test data for the report windows and the templates those windows print from. One helper
 * fills the main database with the company, employees, projects, allocations, work elements,
 * defects and change requests. The other copies every template from the source tree into the
 * program folder's reports folder. Both write into the same program, so a test calls them on one
 * program before opening a report window.
 */
#pragma once

#include "testsupport.h"

#include <QDir>
#include <QFile>

namespace orvane::test {

// A small organisation for the report windows: three projects (Borealis
// without allocations), four employees (Dara's id above 32767), work
// elements, defects and change requests of Apollo with stages in every
// state, and one item of Cygnus that Apollo's reports must leave out.
inline void addRegisterFixture(TestProgram &p)
{
    p.execMain(QStringLiteral("INSERT INTO tqvzv_companydetails (fqv_zv_companyname) VALUES ('Orvane Test Company')"));
    // Each name becomes its own upper-cased user id, and every employee has status 'A'.
    for (const auto &[id, name] : {std::pair{1, "Asha"}, {2, "Bruno"}, {3, "Chen"}, {40000, "Dara"}})
        p.execMain(QStringLiteral("INSERT INTO emptable (empid, ename, userid, status) VALUES (?, ?, ?, 'A')"),
                   {id, QString::fromLatin1(name), QString::fromLatin1(name).toUpper()});
    p.addProject(QStringLiteral("P1"), QStringLiteral("Apollo"));
    // No allocation, element, defect or change request refers to P2, so its reports start empty.
    p.addProject(QStringLiteral("P2"), QStringLiteral("Borealis"));
    p.addProject(QStringLiteral("P3"), QStringLiteral("Cygnus"));
    // Apollo: Bruno, an id without an employee, Asha (de-allocated since), Dara.
    p.execMain(QStringLiteral(
        "INSERT INTO allocation (fqv_zv_project_id, fqv_zv_empid, fqv_zv_de_allocated_date) VALUES "
        "('P1', 2, NULL), ('P1', 999, NULL), ('P1', 1, '2026-04-01'), ('P1', 40000, NULL), ('P3', 3, NULL)"));

    // These are Apollo's elements. The first has a review that started but never ended. The second
    // finished construction two days after its planned end, has its review done, and has an
    // integration member id of 0. The third has no size and no stage at all. The last belongs to
    // Cygnus.
    p.execMain(QStringLiteral(
        "INSERT INTO tqvzv_pro_component (fqv_wbs_id, fqv_wbs_module, fqv_wbs_com_name, fqv_wbs_com_phase, "
        "fqv_wbs_com_task, fqv_wbs_com_type, fqv_wbs_com_act_attribute, fqv_wbs_com_act_size, "
        "fqv_wbs_review, fqv_wbs_unittesting, fqv_wbs_integration, "
        "fqv_construction_empid, fqv_construction_sch_startdate, fqv_construction_sch_enddate, "
        "fqv_construction_act_startdate, fqv_construction_act_enddate, "
        "fqv_review_empid, fqv_review_sch_startdate, fqv_review_sch_enddate, fqv_review_act_startdate, "
        "fqv_review_act_enddate, fqv_unittesting_empid, fqv_integration_empid) VALUES "
        "('P1', 'Billing', 'Invoice Screen', 'Coding', 'Develop', 'Screen', 'Simple', 12, 1, 1, 0, "
        " 1, '2026-03-02', '2026-03-06', '2026-03-02', '2026-03-06', 2, '2026-03-09', '2026-03-10', "
        " '2026-03-09', NULL, NULL, NULL),"
        "('P1', 'Billing', 'Tax Rules', 'Coding', 'Develop', 'Business Logic', 'Complex', 30, 1, 0, 1, "
        " 40000, '2026-03-02', '2026-03-10', '2026-03-03', '2026-03-12', 40000, '2026-03-13', '2026-03-14', "
        " '2026-03-13', '2026-03-14', NULL, 0),"
        "('P1', 'Reports', 'Monthly Summary', 'Design', 'Design', 'Report', 'Average', NULL, 0, 0, 0, "
        " NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
        "('P3', 'Core', 'Scheduler', 'Coding', 'Develop', 'Library', 'Simple', 5, 0, 0, 0, "
        " 3, '2026-03-02', '2026-03-03', '2026-03-02', '2026-03-03', NULL, NULL, NULL, NULL, NULL, NULL, NULL)"));

    // Defect 1 was analysed and its fix started without an end. Defect 2 has no stage assigned.
    // Defect 3 is Cygnus's.
    p.execMain(QStringLiteral(
        "INSERT INTO tqvbm_bug (fqvbm_id, fqvbm_projectid, fqvbm_module, fqvbm_componentname, fqv_bm_bug_desc, "
        "fqvbm_bugcategory, fqvbm_reportingdate, fqvbm_reportedby, "
        "fqvbm_analyzed_empid, fqvbm_analyzed_sch_startdate, fqvbm_analyzed_sch_enddate, "
        "fqvbm_analyzed_act_startdate, fqvbm_analyzed_act_enddate, fqvbm_fixed_empid, fqvbm_fixed_sch_startdate, "
        "fqvbm_fixed_sch_enddate, fqvbm_fixed_act_startdate, fqvbm_fixed_act_enddate) VALUES "
        "(1, 'P1', 'Billing', 'Invoice Screen', 'Total rounds wrongly', 'Logic Error', '2026-03-09', 'Bruno', "
        " 2, '2026-03-10', '2026-03-10', '2026-03-10', '2026-03-10', 1, '2026-03-11', '2026-03-12', '2026-03-11', NULL),"
        "(2, 'P1', 'Billing', 'Tax Rules', 'Crash on an empty rate', 'Crash or Data Loss', '2026-03-12', 'Asha', "
        " NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
        "(3, 'P3', 'Core', 'Scheduler', 'Off by one day', 'Logic Error', '2026-03-04', 'Chen', "
        " 3, '2026-03-04', '2026-03-04', '2026-03-04', '2026-03-04', NULL, NULL, NULL, NULL, NULL)"));

    // CR-01's analysis ended a day after its planned end, and its fixing is only planned. CR-02 is
    // cancelled (1). CR-03 has a null cancelled flag and no stages. CR-09 is Cygnus's.
    p.execMain(QStringLiteral(
        "INSERT INTO tqvcm_chgmgr (fqvcm_project_id, fqvm_chm_id, fqvcm_module, fqvcm_chmcategory, fqvm_chm_desc, "
        "fqvcm_reportingdate, fqvcm_cancelled, fqvcm_act_attr, fqvcm_analyzedby, fqvcm_analyzed_est_stdate, "
        "fqvcm_analyzed_est_enddate, fqvcm_analyzed_act_stdate, fqvcm_analyzed_act_enddate, fqvcm_fixedby, "
        "fqvcm_fixed_estt_stdate, fqvcm_fixed_est_enddate) VALUES "
        "('P1', 'CR-01', 'Billing', 'Scope Addition', 'Add a VAT column', '2026-02-27', 0, 'Medium', 40000, "
        " '2026-03-01', '2026-03-02', '2026-03-01', '2026-03-03', 2, '2026-03-04', '2026-03-06'),"
        "('P1', 'CR-02', 'Reports', 'Cosmetic Change', 'Rename the heading', '2026-03-05', 1, 'Simple', NULL, "
        " NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
        "('P1', 'CR-03', 'Reports', 'Requirement Change', 'Show totals per month', '2026-03-07', NULL, 'Average', "
        " NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
        "('P3', 'CR-09', 'Core', 'Design Change', 'Split the queue', '2026-03-01', 0, 'Complex', 3, "
        " '2026-03-02', '2026-03-03', '2026-03-02', '2026-03-03', NULL, NULL, NULL)"));
}

// The templates of the source tree in the program folder's report folder.
inline void copyReportTemplates(TestProgram &p)
{
    const QString from = qEnvironmentVariable("ORVANE_SOURCE_DIR") + QStringLiteral("/templates");
    const QString to = QDir(p.path()).filePath(QStringLiteral("reports"));
    // The results of mkpath and of each copy are not checked, so a missing source folder leaves
    // the reports folder empty without failing here.
    QDir().mkpath(to);
    // Only plain files ending in .rpt at the top of the templates folder are copied. QFile::copy
    // does not overwrite a template already present in the target.
    for (const QString &name : QDir(from).entryList({QStringLiteral("*.rpt")}, QDir::Files))
        QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name));
}

} // namespace orvane::test

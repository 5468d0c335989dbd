#include "testsupport.h"

#include <QTest>

using namespace orvane::test;

// Renders the LOC report with the command-line renderer, as the estimation
// report viewer points it: both the report and "Project Summary" on the main
// database, project id then company name.
class TestLocReport : public QObject {
    Q_OBJECT
private slots:
    void reportHoldsItsFigures()
    {
        TestProgram program;
        program.addProject("P1", "Alpha", "LOC");
        program.addProject("P2", "Beta", "LOC");
        program.execMain("update project set fqv_zv_productivity = 20, fqv_zv_perdays_fp = 0.66, "
                         "fqv_zv_equi_fp = 16.44, fqv_zv_prod_type = 'Person Days' "
                         "where fqv_zv_project_id = 'P1'");
        const QString insert = "insert into tqvzv_loc (projid, fqv_zv_mod_name, fqv_zv_cmp_name, "
                               "fqv_zv_cmp_type, fqv_min_loc, fqv_zv_lk_loc, fqv_zv_max_loc, "
                               "fqv_zv_exp_loc) values (?, ?, ?, ?, ?, ?, ?, ?)";
        program.execMain(insert, {"P1", "Billing", "Invoice", "Program", 100, 200, 400, 217});
        program.execMain(insert, {"P1", "Billing", "Ledger", "Report", 0, 0, 3, 0});
        program.execMain(insert, {"P2", "Other", "Elsewhere", "Form", 7000, 7000, 7000, 7000});

        const RenderedReport render =
            renderReport(ORVANE_RENDER, "rpt_loc.rpt",
                         {"--text", "--main", program.path() + "/orvane.db", "--report",
                          program.path() + "/orvreps.db", "--param", "P1", "--param", "Orvane Test Company",
                          "--sub", "Project Summary", "--sub-param", "P1", "--today", kGoldenToday});
        QVERIFY(render.finished);
        QVERIFY2(render.exitCode == 0, qPrintable(render.errors));
        // Alpha's components and summary only, none of Beta's.
        QString difference;
        QVERIFY2(matchesGolden(render.text, "tests/estimation/loc/golden/rpt_loc.txt", &difference),
                 qPrintable(difference));
    }
};

QTEST_GUILESS_MAIN(TestLocReport)
#include "tst_loc_report.moc"

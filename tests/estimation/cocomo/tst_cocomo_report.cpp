/*
 * Renders rpt_cocomo.rpt through the command-line renderer for project P1, which has a full
 * estimate row, while P2 has only a partial one. It then compares the text output with a golden
 * file.
 */
#include "testsupport.h"

#include <QTest>

using namespace orvane::test;

// Renders the COCOMO report with the command-line renderer on the main
// database, project id then company name, as the estimation report viewer does.
class TestCocomoReport : public QObject {
    Q_OBJECT
private slots:
    void reportHoldsItsFigures()
    {
        TestProgram program;
        program.addProject("P1", "Alpha", "COCOMO-I");
        program.addProject("P2", "Beta", "COCOMO-I");
        // Sets the person-days and equivalent function points that the report shows for P1.
        program.execMain("update project set fqv_zv_perdays_fp = 0.66, fqv_zv_equi_fp = 1133.21 "
                         "where fqv_zv_project_id = 'P1'");
        program.execMain("insert into tqvzv_cocomo1 (fqv_zv_prjno, fqv_zv_loc, fqv_zv_prj_type, fqv_zv_rsr, "
                         "fqv_zv_ds, fqv_zv_pc, fqv_zv_etc, fqv_zv_msc, fqv_zv_vmv, fqv_zv_ctt, fqv_zv_ac, "
                         "fqv_zv_ae, fqv_zv_prc, fqv_zv_vmc, fqv_zv_le, fqv_zv_mpp, fqv_zv_st, fqv_zv_dc, "
                         "fqv_zv_effort) values ('P1', 10000, 'ORGANIC', 'HIGH', 'NOMINAL', 'EXTRA HIGH', "
                         "'NOMINAL', 'NOMINAL', 'NOMINAL', 'NOMINAL', 'NOMINAL', 'NOMINAL', 'NOMINAL', "
                         "'NOMINAL', 'NOMINAL', 'NOMINAL', 'NOMINAL', 'NOMINAL', 35.9)");
        // Beta's row gives the report a second estimate it must leave out.
        program.execMain("insert into tqvzv_cocomo1 (fqv_zv_prjno, fqv_zv_loc, fqv_zv_prj_type, fqv_zv_effort) "
                         "values ('P2', 77777, 'EMBEDDED', 999.99)");

        // `--today` pins the report date to `kGoldenToday` so the output can match the golden
        // text.
        const RenderedReport render =
            renderReport(ORVANE_RENDER, "rpt_cocomo.rpt",
                         {"--text", "--main", program.path() + "/orvane.db", "--report",
                          program.path() + "/orvreps.db", "--param", "P1", "--param", "Orvane Test Company",
                          "--today", kGoldenToday});
        QVERIFY(render.finished);
        // On a non-zero exit, the renderer's error output is printed.
        QVERIFY2(render.exitCode == 0, qPrintable(render.errors));
        // Alpha's figures only: Beta's 77777 lines (EMBEDDED) are not in it.
        QString difference;
        // On a mismatch, `difference` describes where the text departs from the golden file.
        QVERIFY2(matchesGolden(render.text, "tests/estimation/cocomo/golden/rpt_cocomo.txt", &difference),
                 qPrintable(difference));
    }
};

QTEST_GUILESS_MAIN(TestCocomoReport)
#include "tst_cocomo_report.moc"

#include "testsupport.h"

#include <QProcess>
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
        program.execMain("update project set fqv_zv_perdays_fp = 0.66, fqv_zv_equi_fp = 1133.21 "
                         "where fqv_zv_project_id = 'P1'");
        program.execMain("insert into tqvzv_cocomo1 (fqv_zv_prjno, fqv_zv_loc, fqv_zv_prj_type, fqv_zv_rsr, "
                         "fqv_zv_ds, fqv_zv_pc, fqv_zv_etc, fqv_zv_msc, fqv_zv_vmv, fqv_zv_ctt, fqv_zv_ac, "
                         "fqv_zv_ae, fqv_zv_prc, fqv_zv_vmc, fqv_zv_le, fqv_zv_mpp, fqv_zv_st, fqv_zv_dc, "
                         "fqv_zv_effort) values ('P1', 10000, 'ORGANIC', 'HIGH', 'NOMINAL', 'EXTRA HIGH', "
                         "'NOMINAL', 'NOMINAL', 'NOMINAL', 'NOMINAL', 'NOMINAL', 'NOMINAL', 'NOMINAL', "
                         "'NOMINAL', 'NOMINAL', 'NOMINAL', 'NOMINAL', 'NOMINAL', 35.9)");
        program.execMain("insert into tqvzv_cocomo1 (fqv_zv_prjno, fqv_zv_loc, fqv_zv_prj_type, fqv_zv_effort) "
                         "values ('P2', 77777, 'EMBEDDED', 999.99)");

        QProcess render;
        render.start(ORVANE_RENDER,
                     {qEnvironmentVariable("ORVANE_SOURCE_DIR") + "/templates/rpt_cocomo.rpt", "--text",
                      "--main", program.path() + "/orvane.db", "--report", program.path() + "/orvreps.db",
                      "--param", "P1", "--param", "Orvane Test Company"});
        QVERIFY(render.waitForFinished(60000));
        const QString text = QString::fromUtf8(render.readAllStandardOutput());
        QVERIFY2(render.exitCode() == 0, qPrintable(render.readAllStandardError()));
        for (const char *expected : {"Orvane Test Company", "COCOMO-Intermediate", "Alpha", "ORGANIC",
                                     "10000", "Product Complexity", "EXTRA HIGH", "35.90", "0.66",
                                     "1133.21"})
            QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(QString("%1 missing in\n%2").arg(expected, text)));
        QVERIFY(!text.contains("77777"));
        QVERIFY(!text.contains("EMBEDDED"));
    }
};

QTEST_GUILESS_MAIN(TestCocomoReport)
#include "tst_cocomo_report.moc"

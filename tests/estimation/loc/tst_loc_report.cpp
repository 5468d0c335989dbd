#include "testsupport.h"

#include <QProcess>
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

        QProcess render;
        render.start(ORVANE_RENDER,
                     {qEnvironmentVariable("ORVANE_SOURCE_DIR") + "/templates/rpt_loc.rpt", "--text",
                      "--main", program.path() + "/orvane.db", "--report", program.path() + "/orvreps.db",
                      "--param", "P1", "--param", "Orvane Test Company",
                      "--sub", "Project Summary", "--sub-param", "P1"});
        QVERIFY(render.waitForFinished(60000));
        const QString text = QString::fromUtf8(render.readAllStandardOutput());
        QVERIFY2(render.exitCode() == 0, qPrintable(render.readAllStandardError()));
        for (const char *expected : {"Orvane Test Company", "LOC Based Estimation", "Alpha",
                                     "Invoice", "Ledger", "217", "Total LOC", "Project Summary",
                                     "10.85", "0.66", "16.44"})
            QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(QString("%1 missing in\n%2").arg(expected, text)));
        QVERIFY(!text.contains("Elsewhere"));
        QVERIFY(!text.contains("7000"));
    }
};

QTEST_GUILESS_MAIN(TestLocReport)
#include "tst_loc_report.moc"

/*
 * Checks the fill of the test-point report table from saved estimates, one project at a time. The
 * first estimate is rendered by the command-line renderer and compared with a golden text, with
 * the locale-dependent date line dropped on both sides. A second fill for another project must
 * replace the rows rather than add to them. A fill for a project without an estimate must empty
 * the table and report false.
 */
#include "planning/testpoints.h"
#include "testsupport.h"

#include <QFile>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

// The test-point report of a fixture project: the print's fill of
// tqvzv_tstptrep, rendered by the command-line renderer with the project
// name and the company name, against tests/planning/golden/rpt_tstpts.txt.
class TestTstptsReport : public QObject {
    Q_OBJECT

    static void saveEstimate(TestProgram &program, const QString &project, double unitWeight, int tools)
    {
        // The bound values go in order: project, factor 3.2736, test points as the text "1227.6",
        // unit-testing weight, tools, and effort 204.6, which is 1227.6 divided by the
        // productivity 6. Only the unit-testing weight and the tools value vary between projects.
        program.execMain(
            "insert into tqvzv_tstpts (fqv_zv_project_id, fqv_zv_size, fqv_zv_aptype, fqv_zv_apwt, fqv_zv_tech, "
            "fqv_zv_lang, fqv_zv_langwt, fqv_zv_convfactor, fqv_zv_vaf, fqv_zv_tstpts, fqv_ut_desc, fqv_zv_utwt, "
            "fqv_it_desc, fqv_zv_itwt, fqv_st_desc, fqv_zv_stwt, fqv_at_desc, fqv_zv_atwt, fqv_ldt_desc, "
            "fqv_zv_ldtwt, fqv_pt_desc, fqv_zv_ptwt, fqv_zv_tools, fqv_zv_toolswt, fqv_zv_productivity, "
            "fqv_zv_effort) values (?, 250, 'Web Application', 1.1, 'Function Points', 'Java', 1, 1.5, ?, ?, "
            "'Unit Testing', ?, 'Integration Testing', 0.8, 'System Testing', 1, 'Acceptance Testing', 0.5, "
            "'Security Testing', 0.4, ' ', 0, ?, 0.8, 6, ?)",
            {project, 3.2736, "1227.6", unitWeight, tools, 204.6});
    }

private slots:
    void pageText()
    {
        TestProgram program;
        program.addProject("P1", "Ledger Upgrade", "Function Points");
        program.addProject("P2", "Payroll", "Function Points");
        // P1 has a unit-testing weight and tools, so its print has the language and tools lines
        // that P2 lacks.
        saveEstimate(program, "P1", 1, 1);
        saveEstimate(program, "P2", 0, 0);

        // ok() tells whether the database work succeeded, and the value tells whether the project
        // had an estimate to print.
        DbResult<bool> filled = fillTestPointReport(program.mainDb(), program.reportDb(), "P1");
        QVERIFY(filled.ok() && *filled);
        // Table 1 of the template reads the report database's rows, and the two params fill in the
        // project name and the company name.
        const RenderedReport render =
            renderReport(ORVANE_RENDER, "rpt_tstpts.rpt",
                         {"--text", "--main", program.path() + "/orvane.db", "--report",
                          program.path() + "/orvreps.db", "--table", "1=report", "--param", "Ledger Upgrade",
                          "--param", "Orvane Test Company"});
        QVERIFY(render.finished);
        // On a non-zero exit, the renderer's error output becomes the failure message.
        QVERIFY2(render.exitCode == 0, render.errors.constData());
        QFile golden(qEnvironmentVariable("ORVANE_SOURCE_DIR") + "/tests/planning/golden/rpt_tstpts.txt");
        QVERIFY(golden.open(QIODevice::ReadOnly));
        // The print date's form follows the locale: the footer line is left out.
        auto withoutDate = [](const QString &text) {
            QStringList lines = text.split(u'\n');
            // Only lines starting with "Printed " are dropped, so every other line must match the
            // golden text exactly.
            lines.removeIf([](const QString &line) { return line.startsWith(QLatin1String("Printed ")); });
            return lines.join(u'\n');
        };
        QCOMPARE(withoutDate(render.text), withoutDate(QString::fromUtf8(golden.readAll())));

        // Another project's print replaces the lines: four locked tests and one more,
        // no language line (no unit-testing weight) and no tools line: 14.
        filled = fillTestPointReport(program.mainDb(), program.reportDb(), "P2");
        QVERIFY(filled.ok() && *filled);
        // Without the replacement, P1's rows would remain and the count would exceed 14.
        QCOMPARE(program.scalarReport("select count(*) from tqvzv_tstptrep").toInt(), 14);
        QCOMPARE(program.scalarReport("select count(*) from tqvzv_tstptrep where field1 = 'Programming Language'")
                     .toInt(), 0);
        filled = fillTestPointReport(program.mainDb(), program.reportDb(), "P9");
        // An unknown project is not an error: the call succeeds with false and still empties the
        // table, so no earlier print's rows remain.
        QVERIFY(filled.ok() && !*filled);
        QCOMPARE(program.scalarReport("select count(*) from tqvzv_tstptrep").toInt(), 0);
    }
};

QTEST_GUILESS_MAIN(TestTstptsReport)
#include "tst_tstpts_report.moc"

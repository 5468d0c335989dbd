/*
 * Renders each report template with the external renderer over one register fixture, which is
 * built once for the whole class. Each run writes text and a PDF, and the text must equal a stored
 * golden file. The date is fixed so that date-dependent text stays stable. Employee templates
 * receive sub-report arguments instead of main parameters.
 */
#include "registerfixture.h"

#include <QTest>

using namespace orvane::test;

// Each template rendered over the register fixture, its page text compared
// with tests/reports/golden/<name>.txt: every template parses, binds its
// parameters and sub-reports and prints what a user expects.
class TestRegisterTemplates : public QObject {
    Q_OBJECT

    std::unique_ptr<TestProgram> program;

    // For each name this emits "--sub" followed by three "--sub-param" values: the company, the
    // project id and the employee id. One name gives eight arguments, so four names give 32.
    static QStringList subreports(const QStringList &names, const QString &projectId, const QString &empid)
    {
        QStringList args;
        for (const QString &name : names)
            args << "--sub" << name << "--sub-param" << "Orvane Test Company" << "--sub-param" << projectId
                 << "--sub-param" << empid;
        return args;
    }

private slots:
    void initTestCase()
    {
        // Every row renders over the same databases, built here once rather than per row.
        program = std::make_unique<TestProgram>();
        addRegisterFixture(*program);
    }
    void cleanupTestCase() { program.reset(); }

    void pageText_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("golden");
        // The main parameters are the company, the project name and the project id, in that order.
        const QStringList apollo{"--param", "Orvane Test Company", "--param", "Apollo", "--param", "P1"};
        for (const char *name :
             {"rpt_wbs_register", "rpt_wbs_register_const", "rpt_wbs_register_review", "rpt_wbs_register_ut",
              "rpt_wbs_register_int", "rpt_wbs_ytba_const", "rpt_wbs_ytba_review", "rpt_wbs_ytba_ut",
              "rpt_wbs_ytba_int", "rpt_dr_register", "rpt_dr_register_Analysis", "rpt_dr_register_fixing",
              "rpt_dr_register_Review", "rpt_dr_register_testing", "rpt_dr_ytba_analysis", "rpt_dr_ytba_fixing",
              "rpt_dr_ytba_review", "rpt_dr_ytba_testing", "rpt_cm_register", "rpt_cm_register_Analysis",
              "rpt_cm_register_fixing", "rpt_cm_register_testing", "rpt_cm_ytba_analysis", "rpt_cm_ytba_fixing",
              "rpt_cm_ytba_testing"})
            QTest::newRow(name) << QString::fromLatin1(name) + ".rpt" << apollo << QString::fromLatin1(name);
        // Each employee template names its own sub-reports, in its own order, and its own employee
        // id.
        QTest::newRow("rpt_wbs_register_emp")
            << "rpt_wbs_register_emp.rpt" << subreports({"const", "review", "utst", "integ"}, "P1", "40000")
            << "rpt_wbs_register_emp";
        QTest::newRow("rpt_dr_emp") << "rpt_dr_emp.rpt" << subreports({"const", "integ", "review", "utst"}, "P1", "1")
                                    << "rpt_dr_emp";
        QTest::newRow("rpt_cm_emp") << "rpt_cm_emp.rpt" << subreports({"const", "utst", "integ"}, "P1", "2")
                                    << "rpt_cm_emp";
    }
    void pageText()
    {
        QFETCH(QString, templateName);
        QFETCH(QStringList, arguments);
        QFETCH(QString, golden);
        const QString pdf = program->path() + "/" + golden + ".pdf";
        // The renderer is run as a separate process with the main and report databases, "--text"
        // to capture page text, and a fixed "--today".
        const RenderedReport render = renderReport(
            ORVANE_RENDER, templateName,
            QStringList{"--text", "-o", pdf, "--main", program->path() + "/orvane.db", "--report",
                        program->path() + "/orvreps.db", "--today", "2026-05-04"}
                + arguments);
        QVERIFY(render.finished);
        // On a non-zero exit, the renderer's error output becomes the failure message.
        QVERIFY2(render.exitCode == 0, render.errors.constData());
        QFile expected(qEnvironmentVariable("ORVANE_SOURCE_DIR") + "/tests/reports/golden/" + golden + ".txt");
        // If the golden file is missing, the rendered text is printed as the failure message.
        QVERIFY2(expected.open(QIODevice::ReadOnly), qPrintable(render.text));
        QCOMPARE(render.text, QString::fromUtf8(expected.readAll()));
        QVERIFY(QFileInfo(pdf).size() > 1000);
    }
};

QTEST_GUILESS_MAIN(TestRegisterTemplates)
#include "tst_register_templates.moc"

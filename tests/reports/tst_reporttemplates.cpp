/*
 * Renders each report template through the command-line renderer and compares the printed page
 * text with a checked-in golden file. initTestCase builds one TestProgram for the whole run, loads
 * the shared fixtures and then adjusts rows that the templates read. pageText_data gives each row
 * a template name, a fill that writes the report tables, and the template's parameters. pageText
 * runs the fill, renders with a fixed date, and either compares the text or leaves it in the
 * temporary folder when no golden file exists.
 */
#include "reportfixtures.h"
#include "reports/activityeffort.h"
#include "reports/defectfills.h"
#include "reports/productivityfills.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <functional>
#include <memory>

using namespace orvane;
using namespace orvane::test;

using Fill = std::function<DbStatus(TestProgram &)>;
// The std::function must be a registered metatype, or QTest could not store it in a data column or
// return it through QFETCH.
Q_DECLARE_METATYPE(Fill)

// Each template's page text, as the command-line renderer prints it over the
// small organisation after the report's fill, against its checked-in
// expectation in golden/.
class TestReportTemplates : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgram> program;

private slots:
    // Runs once, so every data row shares these databases; a row's fill can see tables that
    // earlier rows' fills wrote.
    void initTestCase()
    {
        program = std::make_unique<TestProgram>();
        TestProgram &p = *program;
        people(p);
        activityFixture(p);
        productivityFixture(p);
        defectFixture(p);
        // The company name must equal the company parameter passed to the templates below.
        p.execMain("INSERT INTO tqvzv_companydetails (fqv_zv_companyname) VALUES ('Orvane Test Company')");
        // P1 is estimated by function points and P2 by LOC, so the productivity templates take
        // both paths.
        p.execMain("UPDATE project SET fqv_hv_est_tech = 'Function Points', fqv_zv_estime = 4 WHERE fqv_zv_project_id = 'P1'");
        p.execMain("UPDATE project SET fqv_hv_est_tech = 'LOC', fqv_zv_estime = 0 WHERE fqv_zv_project_id = 'P2'");
        // This goes into the report database, not the main one, beside the project rows it refers
        // to.
        p.execReport("INSERT INTO Report_EstimationData (fqvzv_prjid, fqv_zv_equi_fp) VALUES ('P1', 30), ('P2', 10)");
        // There is no WHERE clause, so every timesheet row gets the same task and a one-hour span.
        p.execMain("UPDATE timesheets SET ts_task = 'Code Modules', ts_timefrom = '09:00', ts_timeto = '10:00'");
        // Only components C1 and C3 get review dates and defects; C1 alone also gets unit-testing
        // results below.
        p.execMain("UPDATE tqvzv_pro_component SET fqv_review_act_enddate = '2026-03-20', fqv_reiview_defects = 2 "
                   "WHERE fqv_wbs_com_name IN ('C1', 'C3')");
        p.execMain("UPDATE tqvzv_pro_component SET fqv_unittesting_act_enddate = '2026-03-21', "
                   "fqv_unittesting_defects = 1 WHERE fqv_wbs_com_name = 'C1'");
    }

    void pageText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Fill>("fill");
        QTest::addColumn<QStringList>("parameters");
        // Used for templates that read existing tables directly; pageText requires filled.ok(), so
        // a default DbStatus has to count as success.
        const auto none = [](TestProgram &) { return DbStatus(); };
        // changes and defects run the same fill for P1 with different rework items, and each feeds
        // two templates.
        const auto changes = [](TestProgram &p) {
            return fillActivityEffort(p.mainDb(), p.reportDb(), ReworkItems::ChangeRequests, "P1");
        };
        const auto defects = [](TestProgram &p) {
            return fillActivityEffort(p.mainDb(), p.reportDb(), ReworkItems::Defects, "P1");
        };
        const QString company = QStringLiteral("Orvane Test Company");
        const QStringList apollo{company, "Apollo", "P1"};
        // The row name is also the template name, so the name column and the golden file name
        // always agree.
        const auto add = [&](const char *name, const Fill &fill, const QStringList &parameters) {
            QTest::newRow(name) << QString::fromLatin1(name) << fill << parameters;
        };
        add("rpt_org_prod_metrics", [](TestProgram &p) { return fillOrganisationProductivity(p.mainDb(), p.reportDb()); }, {company});
        add("rpt_prj_prod_metrics", [](TestProgram &p) { return fillProjectProductivity(p.mainDb(), p.reportDb(), "P1"); },
            {company, "Apollo"});
        // The fill takes employee id 2, and the parameter carries that employee's name for the
        // page.
        add("rpt_emp_productivity",
            [](TestProgram &p) { return fillEmployeeProductivity(p.mainDb(), p.reportDb(), 2); },
            {company, "Bruno"});
        add("rpt_attr_productivity_all", none, {company, "LOC"});
        add("rpt_prj_effort", none, apollo);
        add("rpt_mth_effort", none, {company, "2026-03-02", "2026-03-05"});
        add("rpt_timesheet_project", none, apollo + QStringList{"2026-03-01", "2026-03-06"});
        add("rpt_timesheet_employee", none, {company, "2026-03-01", "2026-03-05", "Asha", "1"});
        add("rpt_prj_effort_summary", none, apollo);
        add("rpt_Phase_effort_project", none, apollo);
        add("rpt_phase_effort_all", none, {company, "Construction"});
        add("rpt_Prj_effort_summary_emp", none, apollo);
        add("rpt_eff_cmp", none, {company});
        add("rpt_eff_cr_dtld", changes, {company, "Apollo"});
        add("rpt_eff_cr_summary", changes, {company, "Apollo"});
        add("rpt_org_rework", [](TestProgram &p) { return fillOrganisationRework(p.mainDb(), p.reportDb()); },
            {company});
        add("rpt_def_metrics", [](TestProgram &p) { return fillDefectMetrics(p.mainDb(), p.reportDb()); }, {company});
        add("rpt_def_origin", [](TestProgram &p) { return fillDefectOrigin(p.mainDb(), p.reportDb()); }, {company});
        add("rpt_def_cats", [](TestProgram &p) { return fillDefectCategories(p.mainDb(), p.reportDb()); }, {company});
        add("rpt_defects_rev_tstng", none, {company});
        add("rpt_eff_dm_dtld", defects, {company, "Apollo"});
        add("rpt_eff_dm_summary", defects, {company, "Apollo"});
    }
    void pageText()
    {
        QFETCH(QString, name);
        QFETCH(Fill, fill);
        QFETCH(QStringList, parameters);
        // The fill runs on the shared program for each row.
        const DbStatus filled = fill(*program);
        QVERIFY2(filled.ok(), filled.ok() ? "" : qPrintable(filled.error().message()));
        // A fixed --today keeps date-dependent text stable, so the golden text can be compared
        // exactly.
        QStringList arguments{"--text", "--main", program->path() + "/orvane.db", "--report",
                              program->path() + "/orvreps.db", "--today", "2026-05-04"};
        // Each parameter gets its own --param flag, in order, so their positions must match the
        // template's parameters.
        for (const QString &value : parameters)
            arguments << "--param" << value;
        const RenderedReport render = renderReport(ORVANE_RENDER, name + ".rpt", arguments);
        // Both checks are needed: a renderer that never finishes has no meaningful exit code, and
        // on failure its error output is shown.
        QVERIFY(render.finished);
        QVERIFY2(render.exitCode == 0, render.errors.constData());
        QFile golden(qEnvironmentVariable("ORVANE_SOURCE_DIR") + "/tests/reports/golden/" + name + ".txt");
        if (!golden.open(QIODevice::ReadOnly)) {
            // A new template: its text is left beside the test for review.
            QFile out(QDir::temp().filePath(name + ".txt"));
            if (out.open(QIODevice::WriteOnly))
                out.write(render.text.toUtf8());
            // QFAIL returns from the test, so the missing golden file is never read.
            QFAIL(qPrintable("no golden page for " + name + "; its text is in " + out.fileName()));
        }
        QCOMPARE(render.text, QString::fromUtf8(golden.readAll()));
    }
};

// No widgets are created, so the test can run without a GUI application.
QTEST_GUILESS_MAIN(TestReportTemplates)
#include "tst_reporttemplates.moc"

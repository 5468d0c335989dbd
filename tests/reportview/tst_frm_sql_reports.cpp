/*
 * Tests the metric print viewer. printOutRequest turns a layout name, the company and an optional
 * project into a report request, and showPrintOut renders a caller's layout into one shared viewer
 * window. Each test starts from a fresh TestProgram that holds a company row and a small layout in
 * its reports folder, with the report windows registered. pageText reads what the viewer currently
 * shows. MessageRecorder captures the messages shown, so a test can demand none or exactly one.
 */
#include "app/framework/windows.h"
#include "reportview/engine/reportdocument.h"
#include "reportview/frm_sql_reports.h"
#include "reportview/reportview.h"
#include "reportview/reportviewer.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

namespace {

// A caller as the metric windows are: its layout and, for a project window,
// the project it printed.
struct Caller : MetricPrintSource {
    // Holds the layout name and the optional project that the two MetricPrintSource overrides
    // return, so each print in a test can vary both.
    Caller(const QString &l, std::optional<QString> p) : layout(l), project(std::move(p)) {}
    QString layout;
    std::optional<QString> project;
    QString printLayout() const override { return layout; }
    std::optional<QString> printedProjectName() const override { return project; }
};

// A layout over the print table that prints its parameters and lines.
const char *kLayout = R"XML(<?xml version="1.0" encoding="UTF-8"?>
<report title="Print">
  <tables><table number="1" database="main"/></tables>
  <parameters><parameter name="company"/><parameter name="project"/></parameters>
  <query table="1">SELECT field1, field2 FROM tbl_prj_status ORDER BY line_no</query>
  <section type="reportHeader" height="12">
    <field x="0" y="0" h="5" value="'Company: ' &amp; $company"/>
    <field x="0" y="6" h="5" value="iif(isnull($project), 'No project', 'Project: ' &amp; $project)"/>
  </section>
  <section type="detail" height="5"><field x="0" value="field1 &amp; ' ' &amp; nz(field2, '')"/></section>
</report>
)XML";

} // namespace

class TestFrmSqlReports : public QObject {
    Q_OBJECT

    std::unique_ptr<TestProgram> m_program;
    std::unique_ptr<MessageRecorder> m_rec;

    // Reads only page 0 and joins its lines with newlines. With no document it returns an empty
    // string, so contains() checks fail instead of dereferencing null.
    QString pageText(frm_sql_reports *v)
    {
        const auto *doc = v->viewer()->document();
        return doc ? doc->pageText(0).join(u'\n') : QString();
    }

private slots:
    void init()
    {
        // The company row inserted next feeds the $company parameter, which the layout header
        // prints as "Company: Acme Ltd".
        m_program = std::make_unique<TestProgram>();
        m_rec = std::make_unique<MessageRecorder>();
        m_program->execMain("INSERT INTO tqvzv_companydetails (fqv_zv_companyname) VALUES ('Acme Ltd')");
        QDir().mkpath(m_program->path() + "/reports");
        // Written as rpt_test_print.rpt in the program's reports folder; callers name it with a
        // leading backslash, as "\\rpt_test_print.rpt".
        QFile f(m_program->path() + "/reports/rpt_test_print.rpt");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kLayout);
        registerReportWindows();
    }
    void cleanup()
    {
        // Windows are reset first, so the viewer is gone before the recorder and the program it
        // reads from are destroyed.
        Windows::reset();
        m_rec.reset();
        m_program.reset();
    }

    void requestOfEachCaller_data()
    {
        QTest::addColumn<bool>("hasProject");
        QTest::addColumn<QVariantList>("parameters");
        // Without a project the parameters hold only the company; with "Apollo" they hold two
        // entries, company first.
        QTest::newRow("organisational metrics") << false << QVariantList{"Acme Ltd"};
        QTest::newRow("project window") << true << QVariantList{"Acme Ltd", "Apollo"};
    }
    // The layout over the report database; the company first, the project
    // second only where the caller printed one.
    void requestOfEachCaller()
    {
        QFETCH(bool, hasProject);
        QFETCH(QVariantList, parameters);
        const ReportRequest r = frm_sql_reports::printOutRequest(
            "\\rpt_prj_status.rpt", "Acme Ltd", hasProject ? std::optional<QString>("Apollo") : std::nullopt);
        QCOMPARE(r.templateName, QStringLiteral("\\rpt_prj_status.rpt"));
        // Table number 1 of the request is bound to the report database whatever the caller.
        QCOMPARE(r.tables.value(1), ReportDatabase::Report);
        QCOMPARE(r.parameters, parameters);
    }

    // Every print shows its own print-out, also while the viewer is open.
    void eachPrintShowsItsOwnPrintOut()
    {
        Caller first("\\rpt_test_print.rpt", QString("Apollo"));
        // This row appears on the page as "1 first": the detail line joins field1, a space and
        // nz(field2, '').
        m_program->execReport("INSERT INTO tbl_prj_status (field1, field2) VALUES ('1', 'first')");
        frm_sql_reports *v = frm_sql_reports::showPrintOut(first);
        QVERIFY(v);
        QCOMPARE(v->windowTitle(), QStringLiteral("Reports"));
        QCOMPARE(v->reportName(), QStringLiteral("\\rpt_test_print.rpt"));
        QVERIFY(pageText(v).contains("Company: Acme Ltd"));
        QVERIFY(pageText(v).contains("Project: Apollo"));
        QVERIFY(pageText(v).contains("1 first"));

        Caller second("\\rpt_test_print.rpt", std::nullopt);
        m_program->execReport("DELETE FROM tbl_prj_status");
        m_program->execReport("INSERT INTO tbl_prj_status (field1, field2) VALUES ('2', 'second')");
        // The second print returns the same window pointer, and its page is rebuilt from scratch:
        // the old "1 first" line must be gone.
        QCOMPARE(frm_sql_reports::showPrintOut(second), v);
        // A nullopt project leaves $project null, so the iif picks 'No project'.
        QVERIFY(pageText(v).contains("No project"));
        QVERIFY(pageText(v).contains("2 second"));
        QVERIFY(!pageText(v).contains("first"));
        QVERIFY(m_rec->messages.isEmpty());
    }

    // Opened without a caller it stays empty, without a message.
    void openedWithoutACallerStaysEmpty()
    {
        // Opened by its window key with no caller: the window loads but gets no document.
        auto *v = qobject_cast<frm_sql_reports *>(Windows::show(kMetricPrintViewer));
        QVERIFY(v && v->isLoaded());
        QVERIFY(!v->viewer()->document());
        QVERIFY(m_rec->messages.isEmpty());
    }

    // A layout that is missing says so once; the viewer stays usable.
    void missingLayout()
    {
        Caller c("\\rpt_missing.rpt", std::nullopt);
        frm_sql_reports *v = frm_sql_reports::showPrintOut(c);
        QVERIFY(v);
        // Exactly one message, and it names the missing layout file.
        QCOMPARE(m_rec->messages.size(), 1);
        QVERIFY(m_rec->lastText().contains("rpt_missing.rpt"));
        QVERIFY(!v->viewer()->document());
    }
};

QTEST_MAIN(TestFrmSqlReports)
#include "tst_frm_sql_reports.moc"

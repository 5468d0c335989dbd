/*
 * Tests the estimation report viewer: how a technique key maps to a report request (template file,
 * the database of each table, parameters, one optional subreport), and how the frm_est_reps window
 * shows that request's report in its ReportViewer inside an MDI area. Each test makes a
 * TestProgram with migrated databases and a MessageRecorder, installs the templates it needs and
 * opens the window through openViewer. That helper shows the main frame and registers the report
 * windows before frm_est_reps::showFor. cleanup then resets the window registry and deletes the
 * frame, so the next test starts without them.
 */
#include "app/framework/windows.h"
#include "reportfixtures.h"
#include "reportview/estimationreports.h"
#include "reportview/frm_est_reps.h"
#include "reportview/reportview.h"
#include "reportview/reportservice.h"
#include "reportview/reportviewer.h"
#include "testsupport.h"

#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QToolButton>

using namespace orvane;
using namespace orvane::test;

namespace {

// Fills Report_EstimationData with one row per project, numbered from 1. Odd numbers get "Function
// Points" and even ones "LOC", and the three figures grow with the number: project 3 gets 30.0,
// 15.0 and 4.5.
void addEstimates(TestProgram &program, int projects)
{
    for (int i = 1; i <= projects; ++i) {
        // The id is padded to three digits, so 7 gives "P007" and 120 gives "P120".
        program.execReport(QStringLiteral("INSERT INTO Report_EstimationData VALUES (?, ?, ?, ?, ?, ?)"),
                           {QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("Project %1").arg(i),
                            i % 2 ? QStringLiteral("Function Points") : QStringLiteral("LOC"), 10.0 * i, 5.0 * i, 1.5 * i});
    }
}

// Extracts a PDF's text with pdftotext, written to standard output ("-"); -layout keeps each table
// row on one line, which the column regexes rely on.
QString pdfText(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // When the tool does not finish within 20 seconds the text is empty, so the caller's checks
    // fail instead of waiting on.
    if (!p.waitForFinished(20000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestReportViewer : public QObject {
    Q_OBJECT
private:
    // Created by the first showFrame of a test and destroyed in cleanup; it owns the QMdiArea set
    // as its central widget.
    std::unique_ptr<QMainWindow> m_main;

    // The main window holding the viewer, its caption the title alone (no
    // child maximised): the viewer never reads it.
    void showFrame()
    {
        // Later calls in the same test only retitle and show the frame that exists.
        if (!m_main) {
            m_main = std::make_unique<QMainWindow>();
            auto *area = new QMdiArea;
            m_main->setCentralWidget(area);
            // Report windows opened through Windows go into this area;
            // askingAgainShowsTheNewReport counts its subwindows.
            Windows::setMdiArea(area);
        }
        m_main->setWindowTitle(QStringLiteral("Orvane Delivery Studio"));
        m_main->show();
    }

    frm_est_reps *openViewer(const EstimationReportRequest &request)
    {
        showFrame();
        // Registered on every call because cleanup's Windows::reset clears the registry after each
        // test.
        registerReportWindows();
        return frm_est_reps::showFor(request);
    }

private slots:
    // Runs after every test function: the area is unset in Windows before the frame that owns it
    // is deleted, so the registry is not left pointing at a destroyed widget.
    void cleanup()
    {
        Windows::reset();
        Windows::setMdiArea(nullptr);
        m_main.reset();
    }

    // One row per technique key: template file, databases of tables 1 and 2, parameter count, and
    // the subreport name with the database of its table 1 (-1 when there is no subreport).
    void templateTable_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<int>>("tables"); // databases of tables 1, 2: 0 main, 1 report
        QTest::addColumn<int>("parameters");
        QTest::addColumn<QString>("subreport");
        QTest::addColumn<int>("subTable");
        QTest::newRow("fp") << "Function Points" << "\\rpt_fpa.rpt" << QList<int> {0} << 2 << "" << -1;
        QTest::newRow("obj") << "Object Points" << "\\rpt_obj.rpt" << QList<int> {0} << 2 << "" << -1;
        QTest::newRow("ucp") << "Use Case Points" << "\\rpt_ucp.rpt" << QList<int> {0} << 2 << "" << -1;
        QTest::newRow("task") << "Task Based Estimation" << "\\rpt_task.rpt" << QList<int> {0} << 2 << "" << -1;
        // Only LOC and FPAII carry a subreport; FPAII is also the only key reading two tables,
        // both from the main database.
        QTest::newRow("loc") << "LOC" << "\\rpt_loc.rpt" << QList<int> {0} << 2 << "Project Summary" << 0;
        QTest::newRow("fpa2") << "FPAII" << "\\rpt_fpa2.rpt" << QList<int> {0, 0} << 2 << "fpa2_summary" << 1;
        QTest::newRow("cocomo") << "COCOMO-I" << "\\rpt_cocomo.rpt" << QList<int> {0} << 2 << "" << -1;
        // The test-point and summary templates read the report database; the summary takes no
        // parameters.
        QTest::newRow("tstpts") << "Test Points Estimation" << "\\rpt_tstpts.rpt" << QList<int> {1} << 2 << "" << -1;
        QTest::newRow("summary") << "Estimation Summary" << "\\rpt_est_summary.rpt" << QList<int> {1} << 0 << "" << -1;
    }
    void templateTable()
    {
        QFETCH(QString, key);
        QFETCH(QString, file);
        QFETCH(QList<int>, tables);
        QFETCH(int, parameters);
        QFETCH(QString, subreport);
        QFETCH(int, subTable);
        // Built for project "P1" of company "Acme"; these two values are what the parameter checks
        // below expect.
        const auto request = estimationReportRequest(key, QStringLiteral("P1"), QStringLiteral("Acme"));
        QVERIFY(request);
        QCOMPARE(request->templateName, file);
        QCOMPARE(request->tables.size(), tables.size());
        // Tables are numbered from 1, so list entry i is compared with table i + 1.
        for (int i = 0; i < tables.size(); ++i)
            QCOMPARE(int(request->tables.value(i + 1)), tables[i]);
        QCOMPARE(request->parameters.size(), parameters);
        if (parameters)
            QCOMPARE(request->parameters, (QVariantList {QStringLiteral("P1"), QStringLiteral("Acme")}));
        QCOMPARE(request->subreports.size(), subreport.isEmpty() ? 0 : 1);
        if (!subreport.isEmpty()) {
            QCOMPARE(request->subreports[0].name, subreport);
            QCOMPARE(int(request->subreports[0].tables.value(1)), subTable);
            // A subreport gets only the project id, not the company.
            QCOMPARE(request->subreports[0].parameters, QVariantList {QStringLiteral("P1")});
        }
    }

    void unknownKeysHaveNoTemplate()
    {
        // Lookup is by exact key: an empty key, a key differing only in case and a key not in the
        // table all give no request.
        QVERIFY(!estimationReportRequest(QString(), QString(), QString()));
        QVERIFY(!estimationReportRequest(QStringLiteral("function points"), QString(), QString()));
        QVERIFY(!estimationReportRequest(QStringLiteral("Mark II"), QString(), QString()));
    }

    void summaryOpensOnPageOneAndExportsPdf()
    {
        TestProgram program;
        MessageRecorder messages;
        // 120 rows are enough to make the summary run past one page, which the paging checks need.
        addEstimates(program, 120);
        installTemplate(QStringLiteral("rpt_est_summary.rpt"));
        frm_est_reps *window = openViewer({kEstimationSummaryReport, {}});
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Estimation Reports"));
        auto *viewer = window->findChild<ReportViewer *>(QStringLiteral("rptview1"));
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));
        QVERIFY(viewer->pageCount() > 1);
        QCOMPARE(viewer->currentPage(), 1);
        auto *pageLabel = viewer->findChild<QLabel *>(QStringLiteral("lblPage"));
        QCOMPARE(pageLabel->text(), QStringLiteral("Page 1 of %1").arg(viewer->pageCount()));
        auto *previous = viewer->findChild<QToolButton *>(QStringLiteral("btnPrevious"));
        auto *next = viewer->findChild<QToolButton *>(QStringLiteral("btnNext"));
        QVERIFY(!previous->isEnabled());
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(viewer->currentPage(), 2);
        QTest::mouseClick(previous, Qt::LeftButton);
        QCOMPARE(viewer->currentPage(), 1);
        QTest::mouseClick(viewer->findChild<QToolButton *>(QStringLiteral("btnZoomIn")), Qt::LeftButton);
        // One zoom-in click from the opening view gives exactly 1.25.
        QCOMPARE(viewer->zoom(), 1.25);
        QVERIFY(!viewer->grab().isNull()); // paints the current page

        // The PDF is written inside the temporary program folder, which is removed with the
        // TestProgram.
        const QString pdf = QDir(program.path()).filePath(QStringLiteral("summary.pdf"));
        QVERIFY(viewer->exportPdf(pdf));
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("Summary of All Estimates")), qPrintable(text.left(400)));
        QVERIFY(text.contains(QStringLiteral("Function Points")));
        // A summary row prints 5·i, 1.5·i and 10·i in that order; for project 1 that is 5.00,
        // 1.50, 10.00.
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("P001 +Project 1 +5.00 +1.50 +10.00"))));
        // 72,600 is 10 × (1 + … + 120) = 10 × 7,260: the 10·i figure summed over all 120 rows, LOC
        // rows included.
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("Projects estimated: 120 +Total equivalent FP +72,600.00"))));
        // The footers of both the first and the last page are in the text, so the export covers
        // every page.
        QVERIFY(text.contains(QStringLiteral("Page 1 of %1").arg(viewer->pageCount())));
        QVERIFY(text.contains(QStringLiteral("Page %1 of %1").arg(viewer->pageCount())));

        // A file that cannot be written is reported; the report stays shown.
        QVERIFY(!viewer->exportPdf(QDir(program.path()).filePath(QStringLiteral("no/such/folder/x.pdf"))));
        // The failed export gives exactly one message, and that message names the file.
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY(messages.lastText().contains(QStringLiteral("x.pdf")));
        QCOMPARE(viewer->currentPage(), 1);
    }

    // The first page shows while the rest are laid out in slices: the count
    // reads "2+" until it is known; paging, the last page and an export need
    // no wait for the slices.
    void firstPageShowsBeforeTheCountIsKnown()
    {
        TestProgram program;
        MessageRecorder messages;
        // 400 rows give a report long enough to need several layout slices; the test expects more
        // than five pages.
        addEstimates(program, 400);
        installTemplate(QStringLiteral("rpt_est_summary.rpt"));
        QString error;
        // Table 1 comes from the report database; there are no parameters or subreports.
        auto document = ReportService::build({QStringLiteral("rpt_est_summary.rpt"), {{1, ReportDatabase::Report}}, {}, {}, {}},
                                             &error);
        QVERIFY2(document, qPrintable(error));
        QVERIFY(!document->isLaidOut());
        // Only the first page is laid out when build returns.
        QCOMPARE(document->pagesLaidOut(), 1);
        ReportViewer viewer;
        viewer.setDocument(std::move(document));
        auto *pageLabel = viewer.findChild<QLabel *>(QStringLiteral("lblPage"));
        auto *next = viewer.findChild<QToolButton *>(QStringLiteral("btnNext"));
        auto *last = viewer.findChild<QToolButton *>(QStringLiteral("btnLast"));
        QCOMPARE(pageLabel->text(), QStringLiteral("Page 1 of 2+"));
        // With the count still unknown, Next and Last stay enabled.
        QVERIFY(next->isEnabled() && last->isEnabled());
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(viewer.currentPage(), 2);

        // QTRY_VERIFY keeps processing events, which lets the remaining slices run until the
        // layout is complete.
        QTRY_VERIFY(viewer.document()->isLaidOut());
        const int pages = viewer.document()->pageCount();
        QVERIFY2(pages > 5, qPrintable(QString::number(pages)));
        QCOMPARE(pageLabel->text(), QStringLiteral("Page 2 of %1").arg(pages));
        QTest::mouseClick(last, Qt::LeftButton);
        QCOMPARE(viewer.currentPage(), pages);
        // On the last page both forward buttons are disabled.
        QVERIFY(!next->isEnabled() && !last->isEnabled());

        // Asked for at once, the count is right away the whole report's.
        document = ReportService::build({QStringLiteral("rpt_est_summary.rpt"), {{1, ReportDatabase::Report}}, {}, {}, {}},
                                        &error);
        viewer.setDocument(std::move(document));
        // pageCount() on a document that has not been laid out yet gives the final total, with no
        // wait for the slices.
        QCOMPARE(viewer.pageCount(), pages);
        QCOMPARE(pageLabel->text(), QStringLiteral("Page 1 of %1").arg(pages));
        QVERIFY(messages.messages.isEmpty());
    }

    void viewerAsAWindowOfItsOwn()
    {
        TestProgram program;
        MessageRecorder messages;
        installTemplate(QStringLiteral("params.rpt"));
        // A request with a parameter and no tables, shown as a top-level window instead of inside
        // an MDI child.
        QPointer<ReportViewer> viewer = ReportService::showWindow({QStringLiteral("params.rpt"), {}, {QStringLiteral("P1")}, {}, {}});
        QVERIFY(viewer && viewer->isWindow() && viewer->isVisible());
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Parameters"));
        QCOMPARE(viewer->currentPage(), 1);
        viewer->close();
        // The QPointer only becomes null when the viewer is deleted, so this checks that closing
        // deletes it.
        QTRY_VERIFY(!viewer);
        // A template that cannot be found gives a null viewer and one message.
        QVERIFY(!ReportService::showWindow({QStringLiteral("nothing.rpt"), {}, {}, {}, {}}));
        QCOMPARE(messages.messages.size(), 1);
    }

    void requestPicksTheTechniqueTemplate()
    {
        TestProgram program;
        MessageRecorder messages;
        // The ampersand in the company name must come through unchanged in the report text.
        program.execMain(QStringLiteral("INSERT INTO tqvzv_companydetails (fqv_zv_companyname) VALUES ('Acme & Co')"));
        program.addProject(QStringLiteral("P7"), QStringLiteral("Payroll"), QStringLiteral("Function Points"));
        // The parameters template is installed under the Function Points template's name, so the
        // page text shows the parameters the request passed.
        installTemplate(QStringLiteral("params.rpt"), QStringLiteral("rpt_fpa.rpt"));
        frm_est_reps *window = openViewer({QStringLiteral("Function Points"), QStringLiteral("P7")});
        auto *viewer = window->findChild<ReportViewer *>(QStringLiteral("rptview1"));
        QVERIFY(viewer->document());
        const QStringList text = viewer->document()->pageText(0);
        QVERIFY2(text.contains(QStringLiteral("Project: P7")), qPrintable(text.join(u'\n')));
        QVERIFY(text.contains(QStringLiteral("Company: Acme & Co")));

        // Shown again while open: brought forward, its report kept.
        const auto *before = viewer->document();
        // Showing the registered window again returns the open one, and its report is not rebuilt.
        QCOMPARE(Windows::show(QStringLiteral("frm_est_reps")), window);
        QCOMPARE(viewer->document(), before);
    }

    void askingAgainShowsTheNewReport()
    {
        TestProgram program;
        MessageRecorder messages;
        program.addProject(QStringLiteral("P7"), QStringLiteral("Payroll"), QStringLiteral("Function Points"));
        program.addProject(QStringLiteral("P8"), QStringLiteral("Ledger"), QStringLiteral("Function Points"));
        installTemplate(QStringLiteral("params.rpt"), QStringLiteral("rpt_fpa.rpt"));
        frm_est_reps *window = openViewer({QStringLiteral("Function Points"), QStringLiteral("P7")});
        QVERIFY(window);
        auto *viewer = window->findChild<ReportViewer *>(QStringLiteral("rptview1"));
        QVERIFY(viewer->document()->pageText(0).contains(QStringLiteral("Project: P7")));

        // Print Report of another project's window while the viewer is open.
        QCOMPARE(frm_est_reps::showFor({QStringLiteral("Function Points"), QStringLiteral("P8")}), window);
        QVERIFY(viewer->document());
        const QStringList text = viewer->document()->pageText(0);
        QVERIFY2(text.contains(QStringLiteral("Project: P8")), qPrintable(text.join(u'\n')));
        QVERIFY(!text.contains(QStringLiteral("Project: P7")));
        // The second request reuses the one subwindow instead of opening another.
        QCOMPARE(Windows::mdiArea()->subWindowList().size(), 1);
        QVERIFY(messages.messages.isEmpty());
    }

    // The test-point report is made with the project's name.
    void testPointsReportTakesTheProjectName()
    {
        TestProgram program;
        MessageRecorder messages;
        installTemplate(QStringLiteral("params.rpt"), QStringLiteral("rpt_tstpts.rpt"));
        // For test points the request carries the project's name where other keys carry its id.
        auto *viewer = openViewer({kTestPointsReport, QStringLiteral("Payroll")})
                           ->findChild<ReportViewer *>(QStringLiteral("rptview1"));
        QVERIFY(viewer->document());
        QVERIFY(viewer->document()->pageText(0).contains(QStringLiteral("Project: Payroll")));
    }

    void keyWithoutTemplateLeavesTheWindowEmpty_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("no technique") << QString();
        QTest::newRow("unknown technique") << QStringLiteral("Mark II");
    }
    // An unknown or empty key is silent: the window shows, but the viewer stays hidden with no
    // document and no message. A missing template, by contrast, gives a message.
    void keyWithoutTemplateLeavesTheWindowEmpty()
    {
        QFETCH(QString, key);
        TestProgram program;
        MessageRecorder messages;
        frm_est_reps *window = openViewer({key, QStringLiteral("P9")});
        QVERIFY(window && window->isVisible());
        auto *viewer = window->findChild<ReportViewer *>(QStringLiteral("rptview1"));
        QVERIFY(!viewer->isVisible());
        QVERIFY(!viewer->document());
        QVERIFY(messages.messages.isEmpty());
    }

    void missingTemplateGivesOneMessage()
    {
        TestProgram program;
        MessageRecorder messages;
        program.addProject(QStringLiteral("P3"), QStringLiteral("Portal"), QStringLiteral("COCOMO-I"));
        frm_est_reps *window = openViewer({QStringLiteral("COCOMO-I"), QStringLiteral("P3")});
        QCOMPARE(messages.messages.size(), 1);
        // Only the start of the text is checked.
        QVERIFY2(messages.lastText().startsWith(QStringLiteral("The report template \"rpt_cocomo.rpt\" was not found in")),
                 qPrintable(messages.lastText()));
        auto *viewer = window->findChild<ReportViewer *>(QStringLiteral("rptview1"));
        QVERIFY(viewer->isVisible());
        // The viewer shows the same text as the message box, and export is disabled while there is
        // no report.
        QCOMPARE(viewer->findChild<QLabel *>(QStringLiteral("lblMessage"))->text(), messages.lastText());
        QVERIFY(!viewer->findChild<QToolButton *>(QStringLiteral("btnExport"))->isEnabled());

        // The window stays usable: the next report shows.
        installTemplate(QStringLiteral("params.rpt"), QStringLiteral("rpt_cocomo.rpt"));
        // ReportService::show loads a new request into the existing viewer; the template name
        // keeps the leading backslash used in the request table.
        QVERIFY(ReportService::show(viewer, {QStringLiteral("\\rpt_cocomo.rpt"), {}, {QStringLiteral("P3")}, {}, {}}));
        QCOMPARE(viewer->currentPage(), 1);
        QVERIFY(window->close());
        // Closing the window releases the viewer's document.
        QVERIFY(!viewer->document());
    }
};

QTEST_MAIN(TestReportViewer)
#include "tst_reportviewer.moc"

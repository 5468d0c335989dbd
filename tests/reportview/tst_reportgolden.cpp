/*
 * Golden-text tests for the command-line renderer. Each test builds a TestProgram database, runs
 * the ORVANE_RENDER binary with --text, and compares its standard output with a stored golden
 * file. The two fixture tests create their own sales table and name .rpt files under
 * ORVANE_SOURCE_DIR. The delivered layouts share addDefinitionFixture and go through renderReport
 * and matchesGolden, with kGoldenToday passed as --today so that date-dependent text can match the
 * stored file.
 */
#include "testsupport.h"

#include <QFile>
#include <QProcess>
#include <QTest>

using namespace orvane::test;

namespace {

// What the layouts that no window shows read: time entries of two projects,
// two employees of one name, a phase plan, the effort comparison, a printed
// costing, printed test-point lines and an ISBSG benchmark.
void addDefinitionFixture(TestProgram &p)
{
    p.execMain(QStringLiteral("INSERT INTO tqvzv_companydetails VALUES ('Orvane Test Ltd', 'Main Street 1')"));
    // Employees 2 and 4 share the name Ben Cole but have different userids, so DR5, run with "Ben
    // Cole", meets both.
    p.execMain(QStringLiteral("INSERT INTO emptable (empid, ename, userid, empgroup, status) VALUES "
                              "(1, 'Asha Rao', 'asha', 'Project Leader', 'A'), (2, 'Ben Cole', 'ben', 'Team Member', 'A'),"
                              "(4, 'Ben Cole', 'ben2', 'Team Member', 'A')"));
    // P2 has an estimate of 0 and P3 has NULL type and estimate, so the layouts meet both zero and
    // null estimates.
    p.execMain(QStringLiteral("INSERT INTO project (fqv_zv_project_id, fqv_zv_project_name, fqv_zv_project_type, "
                              "fqv_zv_estime) VALUES ('P1', 'Apollo', 'SDP', 2.5), ('P2', 'Borealis', 'SDP', 0), "
                              "('P3', 'Cygnus', NULL, NULL)"));
    // Values follow the insert column order, and the last one equals the from-to span in hours,
    // e.g. 09:00 to 11:30 gives 2.5.
    const QList<QVariantList> entries = {
        {1, "P1", "2020-03-02", "Billing", "Invoice", "Construction", "Code Modules", "09:00", "11:30", 2.5},
        {1, "P1", "2020-03-02", "Billing", "Ledger", "Review", "Review Code", "13:00", "14:15", 1.25},
        {1, "P1", "2020-03-03", "Billing", "Invoice", "Construction", "Code Modules", "09:00", "12:00", 3},
        {2, "P1", "2020-03-02", "Billing", "Invoice", "Unit Testing", "Execute Unit Tests", "14:00", "16:00", 2},
        {2, "P1", "2020-03-04", "Billing", "Invoice", "Construction", "Code Modules", "10:00", "17:30", 7.5},
        {4, "P2", "2020-03-05", "Support", "Tickets", "Construction", "Code Modules", "08:00", "09:00", 1},
    };
    // Each row's values bind to the ? placeholders in order.
    for (const QVariantList &e : entries)
        p.execMain(QStringLiteral("INSERT INTO timesheets (ts_empid, ts_prjid, ts_fordate, ts_module, ts_component, "
                                  "ts_description, ts_task, ts_timefrom, ts_timeto, ts_totaltime) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   e);
    // A planned phase of 0 person-days has no efficiency or variance percentage.
    p.execMain(QStringLiteral("INSERT INTO tqvorv_eff_dist VALUES ('P1', 'Construction', 2, 1.5625), "
                              "('P1', 'Review', 0.5, 0.15625), ('P1', 'Unit Testing', 0, 0.25)"));
    // P1's construction figure of 13 is its three Construction timesheet hours, 2.5 + 3 + 7.5;
    // review is 1.25 and unit testing 2. P2 has only construction, 1.
    p.execMain(QStringLiteral("INSERT INTO tqvhv_rp_effcmp (fqvhv_prjid, fqvhv_ph_con, fqvhv_ph_rev, fqvhv_ph_uni) "
                              "VALUES ('P1', 13, 1.25, 2), ('P2', 1, NULL, NULL)"));
    // Each amount is rate times quantity: 1200*2 = 2400 and 350.5*4 = 1402. The effort cost is
    // 2500*2.5 = 6250, and the total is 2400 + 1402 + 6250 = 10052.
    p.execMain(QStringLiteral("INSERT INTO Report_costing (fqv_zv_project_id, fqv_zv_cost1, fqv_zv_utrt1, fqv_zv_qt1, "
                              "fqv_zv_amt1, fqv_zv_cost2, fqv_zv_utrt2, fqv_zv_qt2, fqv_zv_amt2, fqv_zv_pd_cost, "
                              "fqv_zv_estime, fqv_zv_eff_cost, fqv_zv_tot_cost) VALUES "
                              "('P1', 'Licences', 1200, 2, 2400, 'Travel', 350.5, 4, 1402, 2500, 2.5, 6250, 10052)"));
    // Unlike the other rows, this one goes through execReport, while the test passes both
    // orvane.db and orvreps.db to the renderer. The NULL cells in each column check blank output.
    p.execReport(QStringLiteral("INSERT INTO tqvzv_tstptrep (field1, field2, field3) VALUES "
                                "('Development Size', 'Function Points', 120), ('Conversion Factor', NULL, 1.2), "
                                "(NULL, 'Tests Included', NULL), ('Unit Testing', NULL, 0.5), "
                                "('Testing Effort in PD', NULL, 14.4)"));
    // The benchmark figures are stored as quoted text, not as numbers.
    p.execMain(QStringLiteral("INSERT INTO tqvzv_isbsg VALUES ('P1', 'Apollo', '120', 4, '10.25', '12.50', '9.75', "
                              "'8.00', '11.10', '7.45', '6.30', '13.05')"));
}

} // namespace

// The command-line renderer's text of the grouped fixture report, compared
// line by line with tests/reportview/golden/grouped.txt.
class TestReportGolden : public QObject {
    Q_OBJECT
private slots:
    void groupedFixtureText()
    {
        TestProgram program;
        // NOCASE columns make the grouping columns compare without regard to case.
        program.execMain(QStringLiteral("CREATE TABLE sales (region TEXT COLLATE NOCASE, team TEXT COLLATE NOCASE, member TEXT COLLATE NOCASE, amount REAL)"));
        program.execMain(QStringLiteral(
            "INSERT INTO sales VALUES ('North','Alpha','Ann',10), ('North','Alpha','Bob',20), ('North','Beta','Cid',5),"
            "('South','Alpha','Dee',7.5), ('South','Gamma','Eve',2.5), ('South','Gamma','Fay',15)"));
        const QString root = qEnvironmentVariable("ORVANE_SOURCE_DIR");
        const QString pdf = QDir(program.path()).filePath(QStringLiteral("grouped.pdf"));
        QProcess render;
        // --table 1=main maps the layout's table to the main database. The two --param values are
        // passed in order, and -o also writes a PDF.
        render.start(QStringLiteral(ORVANE_RENDER),
                     {root + QStringLiteral("/tests/reportview/fixtures/grouped.rpt"), QStringLiteral("--main"),
                      QDir(program.path()).filePath(QStringLiteral("orvane.db")),
                      QStringLiteral("--table"), QStringLiteral("1=main"), QStringLiteral("--param"),
                      QStringLiteral("North"), QStringLiteral("--param"), QStringLiteral("Acme Ltd"),
                      QStringLiteral("--text"), QStringLiteral("-o"), pdf});
        // Waits up to 60 seconds; a timeout fails here before the exit code is read.
        QVERIFY(render.waitForFinished(60000));
        // A nonzero exit fails with the renderer's stderr as the message.
        QVERIFY2(render.exitCode() == 0, render.readAllStandardError().constData());
        const QStringList actual = QString::fromUtf8(render.readAllStandardOutput()).split(u'\n');
        QFile golden(root + QStringLiteral("/tests/reportview/golden/grouped.txt"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        const QStringList expected = QString::fromUtf8(golden.readAll()).split(u'\n');
        QCOMPARE(actual.join(u'\n'), expected.join(u'\n'));
        // A PDF over 1000 bytes shows that -o wrote a real file alongside the text output.
        QVERIFY(QFile(pdf).size() > 1000);
    }

    // A layout bound to a report command (a grand total over a grouping with
    // a parameter), against tests/reportview/golden/commands.txt.
    void commandFixtureText()
    {
        // Same sales data as the grouped test, but this run passes no --table or -o and only one
        // parameter.
        TestProgram program;
        program.execMain(QStringLiteral("CREATE TABLE sales (region TEXT COLLATE NOCASE, team TEXT COLLATE NOCASE, member TEXT COLLATE NOCASE, amount REAL)"));
        program.execMain(QStringLiteral(
            "INSERT INTO sales VALUES ('North','Alpha','Ann',10), ('North','Alpha','Bob',20), ('North','Beta','Cid',5),"
            "('South','Alpha','Dee',7.5), ('South','Gamma','Eve',2.5), ('South','Gamma','Fay',15)"));
        const QString root = qEnvironmentVariable("ORVANE_SOURCE_DIR");
        QProcess render;
        render.start(QStringLiteral(ORVANE_RENDER),
                     {root + QStringLiteral("/tests/reportview/fixtures/commands.rpt"), QStringLiteral("--main"),
                      QDir(program.path()).filePath(QStringLiteral("orvane.db")), QStringLiteral("--param"),
                      QStringLiteral("5"), QStringLiteral("--text")});
        QVERIFY(render.waitForFinished(60000));
        QVERIFY2(render.exitCode() == 0, render.readAllStandardError().constData());
        QFile golden(root + QStringLiteral("/tests/reportview/golden/commands.txt"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        // Compares the raw texts exactly, trailing newline included.
        QCOMPARE(QString::fromUtf8(render.readAllStandardOutput()), QString::fromUtf8(golden.readAll()));
    }

    // The layouts that no window shows, each rendered from its command by the
    // renderer, against tests/reportview/golden/<layout>.txt.
    void deliveredLayouts_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("parameters");
        // Columns: the golden file's base name, the .rpt file, and the parameters, passed in order
        // as repeated --param arguments.
        QTest::newRow("DR2") << "DR2" << "DR2.rpt" << QStringList{"Apollo"};
        QTest::newRow("DR5") << "DR5" << "DR5.rpt" << QStringList{"Ben Cole"};
        QTest::newRow("DR6") << "DR6" << "DR6.rpt" << QStringList{"P1", "1"};
        QTest::newRow("DR8") << "DR8" << "DR8.rpt" << QStringList{"Code Modules", "Apollo"};
        QTest::newRow("DR9") << "DR9" << "DR9.rpt" << QStringList{};
        QTest::newRow("DataReport9") << "DataReport9" << "DataReport9.rpt" << QStringList{"P1"};
        QTest::newRow("DataReport11") << "DataReport11" << "DataReport11.rpt" << QStringList{"P1"};
        QTest::newRow("DataReport14") << "DataReport14" << "DataReport14.rpt" << QStringList{};
        QTest::newRow("DataReport15") << "DataReport15" << "DataReport15.rpt" << QStringList{};
        QTest::newRow("DataReport30") << "DataReport30" << "DataReport30.rpt"
                                      << QStringList{"P1", "Billing", "Invoice"};
        QTest::newRow("rep_costing") << "rep_costing" << "rep_costing.rpt" << QStringList{"P1"};
        // This row's name differs from its layout, whose name also picks the golden file
        // rpt_tstpts_set1.txt.
        QTest::newRow("rpt_tstpts") << "rpt_tstpts_set1" << "rpt_tstpts_set1.rpt" << QStringList{};
        QTest::newRow("rep_isbsg") << "rep_isbsg" << "rep_isbsg.rpt" << QStringList{"P1"};
    }

    void deliveredLayouts()
    {
        QFETCH(QString, layout);
        QFETCH(QString, file);
        QFETCH(QStringList, parameters);
        // Each row gets a fresh database filled by the same fixture.
        TestProgram program;
        addDefinitionFixture(program);
        QStringList arguments{QStringLiteral("--main"), QDir(program.path()).filePath(QStringLiteral("orvane.db")),
                              QStringLiteral("--report"), QDir(program.path()).filePath(QStringLiteral("orvreps.db")),
                              QStringLiteral("--today"), kGoldenToday, QStringLiteral("--text")};
        for (const QString &p : parameters)
            arguments << QStringLiteral("--param") << p;
        // Only the .rpt file name is given here, not a path built from ORVANE_SOURCE_DIR as in the
        // fixture tests.
        const RenderedReport rendered = renderReport(QStringLiteral(ORVANE_RENDER), file, arguments);
        QVERIFY(rendered.finished);
        QVERIFY2(rendered.exitCode == 0, rendered.errors.constData());
        QString difference;
        // On a mismatch, matchesGolden fills difference, which QVERIFY2 prints.
        QVERIFY2(matchesGolden(rendered.text, QStringLiteral("tests/reportview/golden/%1.txt").arg(layout), &difference),
                 qPrintable(difference));
    }
};

QTEST_GUILESS_MAIN(TestReportGolden)
#include "tst_reportgolden.moc"

#include "estimation/core/estimateframe.h"
#include "testsupport.h"

#include <QDir>
#include <QProcess>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

// The task report, rendered by the command-line renderer, holds the saved
// figures of the project it is printed for, and nothing of other projects.
class TestTaskReport : public QObject {
    Q_OBJECT
private slots:
    void reportHoldsTheFigures()
    {
        TestProgram program;
        program.addProject(QStringLiteral("P1"), QStringLiteral("Billing System"), technique::TaskBased);
        program.addProject(QStringLiteral("P2"), QStringLiteral("Payroll"), technique::TaskBased);
        program.execMain(QStringLiteral("update project set fqv_zv_estime = 9.09, fqv_zv_perdays_fp = 0.66, "
                                        "fqv_zv_equi_fp = 13.77 where fqv_zv_project_id = 'P1'"));
        program.execMain(QStringLiteral(
            "insert into tqvzv_task_values values "
            "('P1', 'BILLING', 'Design', 'Prepare High Level Design', 1, 2, 4, 2.17), "
            "('P2', 'PAY', 'Design', 'Payroll Only Task', 5, 5, 5, 5), "
            "('P1', 'REPORTS', 'Construction', 'Code Modules', 2.5, 3, 9, 3.92), "
            "('P1', 'BILLING', 'Design', 'Prepare Detailed Design', 2, 3, 4, 3)"));
        program.execMain(QStringLiteral("insert into Report_TaskEstimator (Project_Id, EPI, ERA, ESRS, EDesg, EPP, "
                                        "EConst, ETP, EUT, EInteg, EIT, ETraining, EReview, est, EPC, EDoc, EUAccep, EPD) "
                                        "values ('P1', 0, 0, 0, 5.17, 0, 3.92, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)"));
        const QString root = qEnvironmentVariable("ORVANE_SOURCE_DIR");
        QProcess render;
        render.start(QStringLiteral(ORVANE_RENDER),
                     {root + QStringLiteral("/templates/rpt_task.rpt"), QStringLiteral("--main"),
                      QDir(program.path()).filePath(QStringLiteral("orvane.db")), QStringLiteral("--param"),
                      QStringLiteral("P1"), QStringLiteral("--param"), QStringLiteral("Kestrel Software"),
                      QStringLiteral("--text"), QStringLiteral("-o"),
                      QDir(program.path()).filePath(QStringLiteral("task.pdf"))});
        QVERIFY(render.waitForFinished(60000));
        QVERIFY2(render.exitCode() == 0, render.readAllStandardError().constData());
        const QStringList lines = QString::fromUtf8(render.readAllStandardOutput()).split(u'\n');
        auto has = [&lines](const QString &line) { return lines.contains(line); };
        QVERIFY2(has(QStringLiteral("Kestrel Software")), qPrintable(lines.join(u'\n')));
        QVERIFY(has(QStringLiteral("Project Id  P1  Project Name  Billing System")));
        QVERIFY(has(QStringLiteral("BILLING  Prepare High Level Design  1  2  4  2.17")));
        QVERIFY(has(QStringLiteral("BILLING  Prepare Detailed Design  2  3  4  3.00")));
        QVERIFY(has(QStringLiteral("REPORTS  Code Modules  2.5  3  9  3.92")));
        QVERIFY(has(QStringLiteral("Activities: 2  Expected Time  5.17")));
        QVERIFY(has(QStringLiteral("Total Effort in Person Days  9.09")));
        QVERIFY(has(QStringLiteral("Equivalent Function Points  13.77")));
        QVERIFY(has(QStringLiteral("Design  5.17")));
        QVERIFY(has(QStringLiteral("Construction  3.92")));
        QVERIFY(!lines.join(u'\n').contains(QLatin1String("Payroll Only Task")));
        // Design was estimated first, so its tasks come first.
        QVERIFY(lines.indexOf(QStringLiteral("Design")) < lines.indexOf(QStringLiteral("Construction")));
    }
};

QTEST_GUILESS_MAIN(TestTaskReport)
#include "tst_task_report.moc"

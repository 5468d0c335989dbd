/*
 * Data-driven checks of the task-based estimate's free functions: the three-point average, the
 * entry check that names a message, caption and control, the phase summary with its seventeen
 * report sums, and the per-days divisor with the equivalent function points. Each `_data` slot
 * feeds rows to the slot of the same name through QFETCH, and each function is called directly
 * with its inputs, so no window or database is opened. Doubles are compared with QCOMPARE, which
 * allows for floating-point noise, so the expected values are the rounded figures the functions
 * return.
 */
#include "core/session.h"
#include "estimation/core/estimateframe.h"
#include "estimation/taskbased/taskestimate.h"

#include <QTest>

using namespace orvane;
using namespace orvane::taskbased;

class TestTaskEstimate : public QObject {
    Q_OBJECT
private slots:
    void average_data()
    {
        QTest::addColumn<double>("o");
        QTest::addColumn<double>("m");
        QTest::addColumn<double>("p");
        QTest::addColumn<double>("average");
        // The expected averages fit (o + 4m + p) / 6 rounded to two places: 1, 2, 4 gives 13 / 6 =
        // 2.1667, shown as 2.17, and 2.5, 3, 9 gives 23.5 / 6 = 3.9167, shown as 3.92.
        QTest::newRow("1 2 4") << 1.0 << 2.0 << 4.0 << 2.17;
        QTest::newRow("2 3 4") << 2.0 << 3.0 << 4.0 << 3.0;
        QTest::newRow("decimals") << 2.5 << 3.0 << 9.0 << 3.92;
        // Exact halves round to the even digit: 0.75, 1, 2 gives 6.75 / 6 = 1.125, which becomes
        // 1.12, while 0.25, 1, 4 gives 8.25 / 6 = 1.375, which becomes 1.38.
        QTest::newRow("half down to even") << 0.75 << 1.0 << 2.0 << 1.12;
        QTest::newRow("half up to even") << 0.25 << 1.0 << 4.0 << 1.38;
        // Three equal points average to themselves.
        QTest::newRow("largest entry") << 999.0 << 999.0 << 999.0 << 999.0;
    }
    void average()
    {
        QFETCH(double, o);
        QFETCH(double, m);
        QFETCH(double, p);
        QFETCH(double, average);
        QCOMPARE(threePointAverage(o, m, p), average);
    }

    // Rows pin which check fires and its exact text, caption and control. The module-length rule
    // has an empty caption. The name checks use "INFORMATION" and the number checks use
    // "Information". The Most Likely blank message starts with a blank. All these strings must be
    // kept character for character.
    void entryChecks_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("task");
        QTest::addColumn<QString>("phase");
        QTest::addColumn<QString>("o");
        QTest::addColumn<QString>("m");
        QTest::addColumn<QString>("p");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("control");
        // One character over the 50 allowed for a module name.
        const QString longName(51, u'x');
        QTest::newRow("valid") << "Billing" << "Code Modules" << "Construction" << "1" << "2" << "4" << "" << "" << "";
        QTest::newRow("decimals pass") << "Billing" << "Code Modules" << "Construction" << ".5" << "2.5" << "3." << "" << "" << "";
        QTest::newRow("module of 51") << longName << "T" << "P" << "1" << "2" << "4"
            << "Module name can not be more than 50 characters" << "" << "cmb_module";
        // 48 letters and two trailing blanks make exactly 50 characters, which passes.
        QTest::newRow("module of 50 with blanks") << (QString(48, u'x') + "  ") << "T" << "P" << "1" << "2" << "4" << "" << "" << "";
        QTest::newRow("module blank") << "  " << "T" << "P" << "1" << "2" << "4"
            << "Please Enter the Module name" << "INFORMATION" << "cmb_module";
        QTest::newRow("task blank") << "M" << " " << "P" << "1" << "2" << "4"
            << "Please Enter the Task name" << "INFORMATION" << "cmb_task_name";
        QTest::newRow("phase blank") << "M" << "T" << "" << "1" << "2" << "4"
            << "Please Enter the Phase name" << "INFORMATION" << "cmb_phase";
        QTest::newRow("optimistic empty") << "M" << "T" << "P" << "" << "2" << "4"
            << "Optimistic PD can not be Blank or Zero!!" << "Information" << "txt_optimistic";
        // A lone point reads as zero, so it gets the blank-or-zero message, not the not-a-number
        // one.
        QTest::newRow("optimistic lone point") << "M" << "T" << "P" << "." << "2" << "4"
            << "Optimistic PD can not be Blank or Zero!!" << "Information" << "txt_optimistic";
        QTest::newRow("most likely zero") << "M" << "T" << "P" << "1" << "0" << "4"
            << " Most Likely PD can not be Blank or Zero!!" << "Information" << "txt_mostlikely";
        QTest::newRow("pessimistic zero") << "M" << "T" << "P" << "1" << "2" << "0.0"
            << "Pessimistic can not be Blank or Zero!!" << "Information" << "txt_pessimistic";
        // "1a" reads as non-zero but is not all numeric, so the not-a-number message fires.
        // Decimals still pass, despite the word "Integers".
        QTest::newRow("optimistic not a number") << "M" << "T" << "P" << "1a" << "2" << "4"
            << "Please Enter Integers" << "Information" << "txt_optimistic";
        QTest::newRow("pessimistic not a number") << "M" << "T" << "P" << "1" << "2" << "4.." 
            << "Please Enter Integers" << "Information" << "txt_pessimistic";
        // Negative values fall under the blank-or-zero message.
        QTest::newRow("optimistic negative") << "M" << "T" << "P" << "-1" << "2" << "4"
            << "Optimistic PD can not be Blank or Zero!!" << "Information" << "txt_optimistic";
        QTest::newRow("pessimistic negative") << "M" << "T" << "P" << "1" << "2" << "-4"
            << "Pessimistic can not be Blank or Zero!!" << "Information" << "txt_pessimistic";
        // Equal points pass, so the order checks only refuse o greater than m and m greater than
        // p.
        QTest::newRow("three equal points pass") << "M" << "T" << "P" << "3" << "3" << "3" << "" << "" << "";
        QTest::newRow("optimistic above most likely") << "M" << "T" << "P" << "5" << "2" << "9"
            << "Optimistic PD can not be more than Most Likely PD" << "Information" << "txt_optimistic";
        QTest::newRow("most likely above pessimistic") << "M" << "T" << "P" << "1" << "5" << "4.5"
            << "Most Likely PD can not be more than Pessimistic PD" << "Information" << "txt_mostlikely";
        // The not-a-number check runs before the order check: "5x" is above 2, yet the message is
        // about the characters.
        QTest::newRow("not a number before order") << "M" << "T" << "P" << "5x" << "2" << "9"
            << "Please Enter Integers" << "Information" << "txt_optimistic";
        // A most likely of "x" reads as zero, so the blank-or-zero check runs ahead of the
        // not-a-number check for that box.
        QTest::newRow("blank before zero check") << "M" << "T" << "P" << "1" << "x" << "4"
            << " Most Likely PD can not be Blank or Zero!!" << "Information" << "txt_mostlikely";
    }
    void entryChecks()
    {
        QFETCH(QString, module);
        QFETCH(QString, task);
        QFETCH(QString, phase);
        QFETCH(QString, o);
        QFETCH(QString, m);
        QFETCH(QString, p);
        QFETCH(QString, message);
        QFETCH(QString, caption);
        QFETCH(QString, control);
        const EntryProblem problem = checkEntry(module, task, phase, o, m, p);
        QCOMPARE(problem.message, message);
        QCOMPARE(problem.caption, caption);
        QCOMPARE(problem.control, control);
        // ok() is true exactly when no message is set.
        QCOMPARE(problem.ok(), message.isEmpty());
    }

    void summaryAndReportRow()
    {
        // "Design" and "design" group under the first spelling, while "Post Delivery" and
        // "post-delivery" stay apart. Groups keep the order in which their phase first appears.
        const QList<TaskRow> rows = {{"Design", 2.17}, {"Construction", 3.0}, {"design", 1.5},
                                     {"Post Delivery", 4.25}, {"post-delivery", 0.1}, {"Design", 0.2}};
        const PhaseSummary summary = summarise(rows);
        QCOMPARE(summary.phases.size(), 4);
        QCOMPARE(summary.phases[0].phase, QStringLiteral("Design"));
        QCOMPARE(summary.phases[0].tasks, 3);
        // 2.17 + 1.5 + 0.2 = 3.87, from the two "Design" rows and the "design" row.
        QCOMPARE(summary.phases[0].sum, 3.87);
        QCOMPARE(summary.phases[1].phase, QStringLiteral("Construction"));
        QCOMPARE(summary.phases[1].tasks, 1);
        QCOMPARE(summary.phases[2].phase, QStringLiteral("Post Delivery"));
        QCOMPARE(summary.phases[3].phase, QStringLiteral("post-delivery"));
        // The summary total is a float, so the expectation adds the same averages as floats in row
        // order rather than comparing with a double sum.
        float total = 0.0f;
        for (const TaskRow &r : rows)
            total += static_cast<float>(r.average);
        QCOMPARE(summary.total, total);

        const QList<double> sums = reportSums(rows);
        // One sum per report column; column 3 is the design column "EDesg".
        QCOMPARE(sums.size(), 17);
        QCOMPARE(reportColumns().at(3).column, QStringLiteral("EDesg"));
        QCOMPARE(sums[3], 3.87);                // Design, any case
        QCOMPARE(sums[5], 3.0);                 // Construction
        QCOMPARE(sums[16], 0.1);                // Post-Delivery; "Post Delivery" counts nowhere
        // 3.87 + 3.0 + 0.1 = 6.97. The 0.1 of "post-delivery" counts but the 4.25 of "Post
        // Delivery" does not, so only phases matching a report column name, in any case, are
        // summed.
        double all = 0.0;
        for (double s : sums)
            all += s;
        QCOMPARE(all, 6.97);
        // An empty task list gives no phases and a zero total.
        QVERIFY(summarise({}).phases.isEmpty());
        QCOMPARE(summarise({}).total, 0.0f);
    }

    void equivalentFunctionPoints_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("box");
        QTest::addColumn<double>("perDays");
        QTest::addColumn<double>("fp");
        // perDaysForDivision keeps a positive box value and falls back to 0.66 for zero or
        // negative. equivalentFp divides the total by that divisor and rounds to two places: 10 /
        // 2 = 5.
        QTest::newRow("box value") << 10.0 << 2.0 << 2.0 << 5.0;
        // 6.6 / 0.66 = 10 and 3.3 / 0.66 = 5 with the fallback divisor.
        QTest::newRow("empty or zero box") << 6.6 << 0.0 << 0.66 << 10.0;
        QTest::newRow("negative box") << 3.3 << -1.0 << 0.66 << 5.0;
        // 0.125 / 1 is an exact half at the third place and rounds to the even 0.12.
        QTest::newRow("rounded to even") << 0.125 << 1.0 << 1.0 << 0.12;
        // A zero total stays zero whatever the divisor.
        QTest::newRow("no tasks") << 0.0 << 0.66 << 0.66 << 0.0;
    }
    void equivalentFunctionPoints()
    {
        QFETCH(double, total);
        QFETCH(double, box);
        QFETCH(double, perDays);
        QFETCH(double, fp);
        QCOMPARE(perDaysForDivision(box), perDays);
        QCOMPARE(equivalentFp(total, false, perDaysForDivision(box)), fp);
    }
};

QTEST_GUILESS_MAIN(TestTaskEstimate)
#include "tst_task_estimate.moc"

/*
 * Data-driven Qt tests for the scheduling rules: moving a start off a weekend, stretching a span
 * for weekends and holidays, the default effort split, phase durations, chained phase dates, the
 * detailed task schedule and cleaning a project name into a file name. Each `_data` slot fills a
 * table that QTest runs row by row through the slot of the same name, which fetches the columns by
 * name and compares results. The helpers build dates from ISO strings, a full task list of shares
 * and a fixed phase plan for the detailed-schedule tests. The expected dates are worked out by
 * hand against the 2026 calendar, so a changed rule shows up as a failing row.
 */
#include "planning/detailedschedule.h"
#include "planning/scheduleexport.h"
#include "planning/scheduleplan.h"
#include "planning/workingdays.h"

#include <QTest>

using namespace orvane;

namespace {
// A string that is not yyyy-MM-dd yields an invalid QDate rather than an error, and invalid dates
// compare equal to each other, so a typo can hide a failure.
QDate day(const char *iso) { return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate); }

using Dates = QList<QDate>;

// A task list with every share at 10 per cent except those given.
QList<ScheduleTask> taskList(const QHash<int, double> &shares)
{
    QList<ScheduleTask> tasks;
    // Tasks are numbered from 1, so the hash keys are task numbers and any number missing from the
    // hash gets 10.0.
    for (int n = 1; n <= kScheduleTasks; ++n)
        tasks.append({QStringLiteral("Task %1").arg(n), shares.value(n, 10.0)});
    return tasks;
}

// A phase plan with the kick-off, requirements, design and close-out the
// detailed schedule reads.
PhasePlan knownPlan()
{
    PhasePlan plan;
    // Judging by the detailed schedule, the third value is the duration that the tasks' lengths
    // are taken from: kick-off 3 becomes task 1's 3 days.
    plan[KickOff] = {phaseNames()[KickOff], 3, 3, day("2026-03-02"), day("2026-03-04")};
    plan[Requirements] = {phaseNames()[Requirements], 20, 10, day("2026-03-05"), day("2026-03-18")};
    plan[Design] = {phaseNames()[Design], 12, 6, day("2026-04-06"), day("2026-04-13")};
    // Close-out gets no dates; task 54 takes its start from the tasks before it and its 5 days
    // from here.
    plan[CloseOut] = {phaseNames()[CloseOut], 5, 5, QDate(), QDate()};
    return plan;
}
} // namespace

class TestScheduleRules : public QObject {
    Q_OBJECT
private slots:
    // Each row names the rule that rules() applies, its start, end and holidays, and the date it
    // must produce.
    void rules_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<Dates>("holidays");
        QTest::addColumn<QDate>("expected");

        // 2026-03-02 is a Monday.
        QTest::newRow("Saturday start moves to Monday") << "shift" << day("2026-03-07") << QDate() << Dates{} << day("2026-03-09");
        QTest::newRow("Sunday start moves to Monday") << "shift" << day("2026-03-08") << QDate() << Dates{} << day("2026-03-09");
        QTest::newRow("weekday start stays") << "shift" << day("2026-03-04") << QDate() << Dates{} << day("2026-03-04");
        // The Monday is a holiday but the result is still that Monday, because shifting looks only
        // at the weekday.
        QTest::newRow("shift ignores holidays") << "shift" << day("2026-03-07") << QDate() << Dates{day("2026-03-09")} << day("2026-03-09");
        // Thursday 5th to Monday 9th holds Saturday and Sunday, so the end grows by two days to
        // Wednesday 11th.
        QTest::newRow("Thursday span of 5 days") << "weekends" << day("2026-03-05") << day("2026-03-09") << Dates{} << day("2026-03-11");
        QTest::newRow("span without weekend") << "weekends" << day("2026-03-02") << day("2026-03-06") << Dates{} << day("2026-03-06");
        // The span 2nd to 11th holds one weekend, so the end moves two days to Friday 13th, which
        // is not a weekend and needs no further step.
        QTest::newRow("ten working days over two weekends") << "weekends" << day("2026-03-02") << day("2026-03-11") << Dates{} << day("2026-03-13");
        // One holiday inside moves the end one day onto the Saturday; the holiday rule does not
        // skip weekends.
        QTest::newRow("holiday inside ends on the Saturday") << "holidays" << day("2026-03-02") << day("2026-03-06") << Dates{day("2026-03-04")} << day("2026-03-07");
        QTest::newRow("consecutive holidays add two days") << "holidays" << day("2026-03-02") << day("2026-03-06") << Dates{day("2026-03-03"), day("2026-03-04")} << day("2026-03-08");
        // The holiday on the 6th moves the end to the 7th, which is also a holiday and now inside
        // the span, so the end moves again to the 8th.
        QTest::newRow("holiday reached by the growing end") << "holidays" << day("2026-03-02") << day("2026-03-06") << Dates{day("2026-03-06"), day("2026-03-07")} << day("2026-03-08");
        // Holidays before the start or after the end add nothing.
        QTest::newRow("holiday outside the span") << "holidays" << day("2026-03-02") << day("2026-03-06") << Dates{day("2026-03-10"), day("2026-03-01")} << day("2026-03-06");
        QTest::newRow("a date stored twice counts twice") << "holidays" << day("2026-03-02") << day("2026-03-06") << Dates{day("2026-03-04"), day("2026-03-04")} << day("2026-03-08");
        // The weekends step first takes the end from the 9th to the 11th; the Saturday holiday is
        // then inside the span and adds a day, giving the 12th.
        QTest::newRow("holiday on a Saturday inside a span") << "span" << day("2026-03-05") << day("2026-03-09") << Dates{day("2026-03-07")} << day("2026-03-12");
        QTest::newRow("start on a holiday moves a day") << "start" << day("2026-03-04") << QDate() << Dates{day("2026-03-04")} << day("2026-03-05");
        QTest::newRow("start past two holidays") << "start" << day("2026-03-03") << QDate() << Dates{day("2026-03-03"), day("2026-03-04")} << day("2026-03-05");
        // The date moves one day onto the Saturday and stays there, because this rule does not
        // shift off weekends.
        QTest::newRow("start on a holiday stays on the Saturday") << "start" << day("2026-03-06") << QDate() << Dates{day("2026-03-06")} << day("2026-03-07");
        QTest::newRow("working start stays") << "start" << day("2026-03-05") << QDate() << Dates{day("2026-03-06")} << day("2026-03-05");
        // When the end is before the start the span is empty and the end is left as given.
        QTest::newRow("empty span is not extended for weekends") << "weekends" << day("2026-03-07") << day("2026-03-06") << Dates{} << day("2026-03-06");
        QTest::newRow("empty span is not extended for holidays") << "holidays" << day("2026-03-02") << day("2026-03-01") << Dates{day("2026-03-02")} << day("2026-03-01");
    }
    // result starts as the end so the extension rules change it in place; the shift and start
    // rules first replace it with the start.
    void rules()
    {
        QFETCH(QString, rule);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(Dates, holidays);
        QFETCH(QDate, expected);
        const HolidayCalendar calendar(holidays);
        QDate result = end;
        if (rule == QLatin1String("shift")) {
            result = start;
            shift_off_weekend(result);
        } else if (rule == QLatin1String("weekends")) {
            extend_for_weekends(start, result);
        } else if (rule == QLatin1String("holidays")) {
            extend_for_holidays(calendar, start, result);
        } else if (rule == QLatin1String("start")) {
            // The schedule passes one date as both start and end.
            result = start;
            // Passing one variable as both start and end makes the span grow while its start moves
            // with it, so a run of holidays is skipped day by day.
            extend_for_holidays(calendar, result, result);
        } else {
            // Any other rule name, here "span", applies weekends before holidays; row 62 depends
            // on that order.
            extend_for_weekends(start, result);
            extend_for_holidays(calendar, start, result);
        }
        QCOMPARE(result, expected);
    }

    void defaultSplit_data()
    {
        QTest::addColumn<double>("estimate");
        QTest::addColumn<QList<double>>("split");
        QTest::addColumn<long long>("total");
        // 50 splits into 7.5, 12.5, 17.5, 10 and 2.5, rounded half to even to 8, 12, 18, 10 and 2;
        // with the fixed 3, 5 and 5 the total is 63.
        QTest::newRow("50 with halves to even") << 50.0 << QList<double>{3, 8, 12, 18, 10, 2, 5, 5} << 63LL;
        QTest::newRow("100") << 100.0 << QList<double>{3, 15, 25, 35, 20, 5, 5, 5} << 113LL;
        // Without an estimate only the fixed kick-off 3 and the two closing 5s remain, 13 in all.
        QTest::newRow("zero") << 0.0 << QList<double>{3, 0, 0, 0, 0, 0, 5, 5} << 13LL;
        QTest::newRow("negative is split as 0") << -40.0 << QList<double>{3, 0, 0, 0, 0, 0, 5, 5} << 13LL;
    }
    void defaultSplit()
    {
        QFETCH(double, estimate);
        QFETCH(QList<double>, split);
        QFETCH(long long, total);
        const PhaseEfforts efforts = orvane::defaultSplit(estimate);
        // The effort container is copied into a QList so it can be compared with the expected
        // split.
        QCOMPARE(QList<double>(efforts.begin(), efforts.end()), split);
        QCOMPARE(totalPersonDays(efforts), total);
    }

    void durations_data()
    {
        QTest::addColumn<double>("personDays");
        QTest::addColumn<double>("people");
        QTest::addColumn<int>("duration");
        // 15 / 2 = 7.5 rounds up to 8, while 5 / 2 = 2.5 rounds down to 2: halves go to the even
        // number.
        QTest::newRow("15 by 2 analysts") << 15.0 << 2.0 << 8;
        QTest::newRow("5 by 2 analysts") << 5.0 << 2.0 << 2;
        // With no people the duration is just the person-days, rounded the same way, as the next
        // two rows show for 2.5 and 2.6.
        QTest::newRow("nobody: the person-days") << 15.0 << 0.0 << 15;
        QTest::newRow("fractional person-days are whole days") << 2.5 << 0.0 << 2;
        QTest::newRow("fraction above the half") << 2.6 << 0.0 << 3;
        QTest::newRow("10 by 3 programmers") << 10.0 << 3.0 << 3;
    }
    void durations()
    {
        QFETCH(double, personDays);
        QFETCH(double, people);
        QFETCH(int, duration);
        QCOMPARE(phaseDuration(personDays, people), duration);
    }

    // Estimate 50, two analysts, three programmers, start on a Thursday;
    // holidays on a construction start and inside testing.
    void chainedPhases_data()
    {
        QTest::addColumn<Dates>("holidays");
        QTest::addColumn<Dates>("starts");
        QTest::addColumn<Dates>("ends");
        // The kick-off starts on Friday 6th, the day after the given Thursday, and each phase
        // starts the working day after the one before it ends; documentation starts with testing,
        // and training waits for testing to end.
        QTest::newRow("no holidays")
            << Dates{}
            << Dates{day("2026-03-06"), day("2026-03-11"), day("2026-03-17"), day("2026-03-25"),
                     day("2026-04-02"), day("2026-04-02"), day("2026-04-07"), day("2026-04-14")}
            << Dates{day("2026-03-10"), day("2026-03-16"), day("2026-03-24"), day("2026-04-01"),
                     day("2026-04-06"), day("2026-04-02"), day("2026-04-13"), day("2026-04-20")};
        // The holiday on Wednesday 25th pushes construction to the 26th, and the Easter Monday
        // holiday inside testing makes it end on the 8th; every later phase moves with them.
        QTest::newRow("holidays")
            << Dates{day("2026-03-25"), day("2026-04-06")}
            << Dates{day("2026-03-06"), day("2026-03-11"), day("2026-03-17"), day("2026-03-26"),
                     day("2026-04-03"), day("2026-04-03"), day("2026-04-09"), day("2026-04-16")}
            << Dates{day("2026-03-10"), day("2026-03-16"), day("2026-03-24"), day("2026-04-02"),
                     day("2026-04-08"), day("2026-04-03"), day("2026-04-15"), day("2026-04-22")};
    }
    void chainedPhases()
    {
        QFETCH(Dates, holidays);
        QFETCH(Dates, starts);
        QFETCH(Dates, ends);
        // defaultSplit(50) gives 3, 8, 12, 18, 10, 2, 5, 5 person-days for two analysts and three
        // programmers.
        const PhasePlan plan = computePlan(orvane::defaultSplit(50), 2, 3, day("2026-03-05"), HolidayCalendar(holidays));
        // Requirements 8 / 2 = 4, design 12 / 2 = 6, construction 18 / 3 = 6, testing 10 / 3 =
        // 3.33, rounded to 3, and documentation 2 / 2 = 1.
        const QList<int> durations{3, 4, 6, 6, 3, 1, 5, 5};
        for (int p = 0; p < PhaseCount; ++p) {
            QCOMPARE(plan[p].name, phaseNames()[p]);
            QCOMPARE(plan[p].duration, durations[p]);
            QCOMPARE(plan[p].start, starts[p]);
            QCOMPARE(plan[p].end, ends[p]);
        }
    }

    void zeroPhaseAndFridayStart()
    {
        // A zero estimate leaves only the fixed 3, 5 and 5; with 0 people each duration equals its
        // person-days.
        PhaseEfforts efforts = orvane::defaultSplit(0);
        // A Friday start begins the kick-off on Monday and ends it Wednesday;
        // phases of 0 days end the day before they start and pass their day on.
        const PhasePlan plan = computePlan(efforts, 0, 0, day("2026-03-06"), HolidayCalendar());
        QCOMPARE(plan[KickOff].start, day("2026-03-09"));
        QCOMPARE(plan[KickOff].end, day("2026-03-11"));
        // Each of these five phases has 0 days.
        for (int p : {Requirements, Design, Construction, Testing, Documentation}) {
            QCOMPARE(plan[p].start, day("2026-03-12"));
            QCOMPARE(plan[p].end, day("2026-03-11"));
        }
        // Training's 5 days, Thursday 12th to Wednesday 18th, step over one weekend.
        QCOMPARE(plan[Training].start, day("2026-03-12"));
        QCOMPARE(plan[Training].end, day("2026-03-18"));
    }

    void detailedSchedule()
    {
        // Requirements last 10 days: 25 per cent is 2 days, 35 per cent 4.
        const QList<ScheduleTask> tasks = taskList({{2, 25}, {3, 35}, {4, 0}, {50, 35}, {52, 25}, {53, 35}});
        // The analysts' count is passed with blanks around it and shows trimmed in "Analysts -2";
        // the programmers' count is empty, giving "Programmers -".
        const QList<DetailedTask> rows = buildDetailedSchedule(tasks, knownPlan(), QStringLiteral(" 2 "),
                                                               QString(), HolidayCalendar({day("2026-03-16")}));
        // There is one row per task, whatever its duration.
        QCOMPARE(rows.size(), kScheduleTasks);
        struct Expected {
            int task;
            int duration;
            const char *start;
            const char *end;
            const char *predecessor;
            const char *resources;
        };
        // Only some rows are checked; task numbers are 1-based and rows are 0-based.
        const Expected expected[] = {
            {1, 3, "2026-03-02", "2026-03-04", "", ""},
            {2, 2, "2026-03-05", "2026-03-06", "1", "Analysts -2"},
            // Starts on the Saturday after task 2: moved to the Monday.
            {3, 4, "2026-03-09", "2026-03-12", "2", "Analysts -2"},
            // 0 days: ends the day before it starts; the next starts that day.
            {4, 0, "2026-03-13", "2026-03-12", "3", "Analysts -2"},
            {5, 1, "2026-03-13", "2026-03-13", "4", "Analysts -2"},
            // A holiday on the start day lengthens the task instead.
            {6, 1, "2026-03-16", "2026-03-17", "5", "Analysts -2"},
            {7, 1, "2026-03-18", "2026-03-18", "6", "Analysts -2"},
            {28, 1, "2026-04-16", "2026-04-16", "27", "Analysts -2"},
            {29, 1, "2026-04-06", "2026-04-06", "28", "Programmers -"},
            {49, 1, "2026-05-04", "2026-05-04", "48", "Programmers -"},
            {50, 4, "2026-05-05", "2026-05-08", "49", "Programmers -"},
            // Task 50 ends on a Friday: the closing tasks start on the Monday.
            {51, 1, "2026-05-11", "2026-05-11", "46", "Analysts -2"},
            {52, 2, "2026-05-11", "2026-05-12", "47", "Analysts -2"},
            {53, 4, "2026-05-11", "2026-05-14", "48", "Analysts -2"},
            // Task 53 ends after task 50: close-out waits for it.
            {54, 5, "2026-05-15", "2026-05-21", "50, 53", ""},
        };
        for (const Expected &e : expected) {
            const DetailedTask &row = rows[e.task - 1];
            QCOMPARE(row.activity, QStringLiteral("Task %1").arg(e.task));
            QCOMPARE(row.duration, e.duration);
            QCOMPARE(row.start, day(e.start));
            QCOMPARE(row.end, day(e.end));
            QCOMPARE(row.predecessor, QString::fromLatin1(e.predecessor));
            QCOMPARE(row.resources, QString::fromLatin1(e.resources));
        }
    }

    void closeOutWithEmptyClosingTasks()
    {
        // The closing tasks take 0 days and end before task 50.
        const QList<DetailedTask> rows = buildDetailedSchedule(taskList({{50, 35}, {51, 0}, {52, 0}, {53, 0}}),
                                                               knownPlan(), QString(), QString(), HolidayCalendar());
        // Task 50 ends on Friday 8th; the 0-day closing tasks start on Monday 11th and so end on
        // Sunday 10th.
        QCOMPARE(rows[49].end, day("2026-05-08"));
        QCOMPARE(rows[52].end, day("2026-05-10"));
        QCOMPARE(rows[53].start, day("2026-05-11"));
        // The predecessor text is "50, 53" here too, although task 53 now ends before task 50;
        // close-out still starts after the later end.
        QCOMPARE(rows[53].predecessor, QStringLiteral("50, 53"));
        QCOMPARE(rows[0].resources, QString());
        // An empty analysts' count leaves nothing after the dash, and task 1 has no resources.
        QCOMPARE(rows[1].resources, QStringLiteral("Analysts -"));
    }

    void safeFileNames_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "Billing System" << "Billing System";
        // Slashes and backslashes are removed; the dots then left at the front are stripped,
        // leaving "etcBilling2026".
        QTest::newRow("path separators") << "../etc/Billing\\2026" << "etcBilling2026";
        // Leading dots and blanks would hide the file.
        QTest::newRow("up two folders") << "../../x" << "x";
        QTest::newRow("leading dot") << ".profile" << "profile";
        // Blanks and dots are stripped only from the front; the dots inside and at the end stay.
        QTest::newRow("dots and blanks first") << " . .. Billing v1.2." << "Billing v1.2.";
        // Tab, newline and the U+0001 control character are all removed.
        QTest::newRow("control characters") << QStringLiteral("Bill\ting\n\u0001") << "Billing";
        // When nothing is left, the name falls back to "Schedule".
        QTest::newRow("nothing left") << " / " << "Schedule";
        QTest::newRow("dots only") << ".." << "Schedule";
    }
    void safeFileNames()
    {
        QFETCH(QString, project);
        QFETCH(QString, file);
        QCOMPARE(safeFileName(project), file);
    }

    void wrongTaskCount()
    {
        QList<ScheduleTask> tasks = taskList({});
        tasks.removeLast();
        // A task list one short of kScheduleTasks yields no rows at all, not a partial schedule.
        QVERIFY(buildDetailedSchedule(tasks, knownPlan(), QString(), QString(), HolidayCalendar()).isEmpty());
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestScheduleRules)
#include "tst_schedulerules.moc"

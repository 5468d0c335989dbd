/*
 * Checks the time-sheet rules that work on TimeEntry values: entry durations and their display,
 * day totals, stable sorting by start time, overlap detection between neighbouring rows and its
 * message text. It also covers field and time validation, including which widget gets focus, and
 * freezing by lock date. The helpers entry and day build entries with fixed project, module,
 * component, phase and task names, so only the times vary between cases.
 */
#include "tracking/timesheet_rules.h"

#include <QTest>

using namespace orvane;

namespace {
TimeEntry entry(const QString &from, const QString &to)
{
    return {QStringLiteral("P1"), QStringLiteral("Billing"), QStringLiteral("Core"), QStringLiteral("Ledger"),
            QStringLiteral("Design"), QStringLiteral("Prepare Detailed Design"), from, to};
}
QList<TimeEntry> day(const QStringList &spans)
{
    QList<TimeEntry> entries;
    for (const QString &s : spans)
        entries.append(entry(s.section(u'-', 0, 0), s.section(u'-', 1, 1)));
    return entries;
}
} // namespace

class TestTimeSheetRules : public QObject {
    Q_OBJECT
private slots:
    void duration_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("shown");
        // Hours are shown with at most two decimals and trailing zeros dropped. 8h30 shows as 8.5,
        // ten minutes (0.1666…) as 0.17, five minutes as 0.08 and eight whole hours as 8.
        QTest::newRow("half hour") << "09:00" << "17:30" << "8.5";
        QTest::newRow("ten minutes") << "10:00" << "10:10" << "0.17";
        QTest::newRow("five minutes") << "10:00" << "10:05" << "0.08";
        QTest::newRow("one minute") << "09:00" << "09:01" << "0.02";
        QTest::newRow("whole day") << "00:00" << "23:59" << "23.98";
        QTest::newRow("whole hours") << "08:00" << "16:00" << "8";
    }
    void duration()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, shown);
        QCOMPARE(durationText(entryDuration(from, to)), shown);
    }

    void totalAddsSinglePrecision()
    {
        // The expected 0.51 is three times the 0.17 shown for ten minutes, not the exact 0.5; an
        // empty day totals 0.
        QCOMPARE(dayTotal(day({"09:00-09:10", "09:10-09:20", "09:20-09:30"})), 0.51f);
        QCOMPARE(dayTotal({}), 0.0f);
    }

    void sortKeepsEqualStartsInOrder()
    {
        QList<TimeEntry> entries = day({"13:00-14:00", "08:00-09:00", "13:00-13:30"});
        sortByFromTime(entries);
        QCOMPARE(entries.at(0).from, QStringLiteral("08:00"));
        // The two 13:00 entries keep their input order, so the sort must be stable.
        QCOMPARE(entries.at(1).to, QStringLiteral("14:00"));
        QCOMPARE(entries.at(2).to, QStringLiteral("13:30"));
    }

    void overlaps_data()
    {
        QTest::addColumn<QStringList>("spans");
        QTest::addColumn<QString>("pairs");
        QTest::newRow("single row") << QStringList{"08:00-12:00"} << "";
        // Ending at the same minute the next row starts is not an overlap.
        QTest::newRow("touching") << QStringList{"08:00-12:00", "12:00-13:00"} << "";
        QTest::newRow("adjacent overlap") << QStringList{"08:00-12:00", "11:30-13:00"} << "1-2";
        // Only neighbours in the given order are compared, and they are reported by 1-based row
        // number. Row 1 also covers row 3, but rows 1 and 3 are not adjacent and rows 2 and 3
        // don't overlap, so only 1-2 is found.
        QTest::newRow("only adjacent pairs named")
            << QStringList{"09:00-17:00", "10:00-11:00", "12:00-13:00"} << "1-2";
        QTest::newRow("same start") << QStringList{"09:00-09:30", "09:00-10:00"} << "1-2";
        QTest::newRow("two pairs") << QStringList{"08:00-09:30", "09:00-10:30", "10:00-11:00"} << "1-2 2-3";
        QTest::newRow("gap") << QStringList{"08:00-09:00", "10:00-11:00"} << "";
    }
    void overlaps()
    {
        QFETCH(QStringList, spans);
        QFETCH(QString, pairs);
        QStringList found;
        for (const auto &[a, b] : overlappingRows(day(spans)))
            found.append(QStringLiteral("%1-%2").arg(a).arg(b));
        QCOMPARE(found.join(u' '), pairs);
    }

    void overlapMessageText()
    {
        // Each pair gives one line; lines are joined by newlines, with none after the last.
        QCOMPARE(overlapMessage({{1, 2}}), QStringLiteral("Times are overlapping in rows :1 and 2"));
        // Every pair in one message, a line each.
        QCOMPARE(overlapMessage({{1, 2}, {2, 3}, {5, 6}}),
                 QStringLiteral("Times are overlapping in rows :1 and 2\nTimes are overlapping in rows :2 and 3\n"
                                "Times are overlapping in rows :5 and 6"));
    }

    void entryChecks_data()
    {
        QTest::addColumn<int>("blank"); // which choice is blanked, -1 none
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("valid") << -1 << "09:00" << "09:01" << "" << "";
        QTest::newRow("project") << 0 << "09:00" << "10:00" << "Project Name is blank" << "cmbprojectname";
        QTest::newRow("module") << 1 << "09:00" << "10:00" << "Module Name is blank" << "cmb_module";
        QTest::newRow("component") << 2 << "09:00" << "10:00" << "Component Name is blank" << "cmb_component";
        QTest::newRow("phase") << 3 << "09:00" << "10:00" << "Phase Name is blank" << "cmbactivitytm";
        QTest::newRow("task") << 4 << "09:00" << "10:00" << "Task Name is blank" << "cmb_task";
        // A blank field is reported before the times are checked, even when the times are wrong
        // too.
        QTest::newRow("blank before times") << 2 << "10:00" << "09:00" << "Component Name is blank"
                                           << "cmb_component";
        // The to time must be strictly later than the from time; equal times fail with focus on
        // dt_totime.
        QTest::newRow("equal times") << -1 << "09:00" << "09:00" << "To Time should be greater than From Time"
                                     << "dt_totime";
        QTest::newRow("to before from") << -1 << "12:00" << "11:59"
                                        << "To Time should be greater than From Time" << "dt_totime";
    }
    void entryChecks()
    {
        QFETCH(int, blank);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        TimeEntry e = entry(from, to);
        // The order matches the blank column: index 0 is the project name through 4 for the task.
        QString *fields[] = {&e.projectName, &e.module, &e.component, &e.phase, &e.task};
        if (blank >= 0)
            *fields[blank] = QStringLiteral("   ");
        const auto problem = entryProblem(e);
        QCOMPARE(problem ? problem->message : QString(), message);
        QCOMPARE(problem ? problem->focus : QString(), focus);
    }

    void frozenDays()
    {
        const QDate lock(2026, 3, 10);
        // A day on or before the lock date is frozen; with no lock date, no day is frozen.
        QVERIFY(isFrozen(lock, lock));
        QVERIFY(isFrozen(lock.addDays(-1), lock));
        QVERIFY(!isFrozen(lock.addDays(1), lock));
        QVERIFY(!isFrozen(lock, std::nullopt));
    }
};

// QTEST_GUILESS_MAIN runs without a widget application, since these rules need no widgets.
QTEST_GUILESS_MAIN(TestTimeSheetRules)
#include "tst_timesheet_rules.moc"

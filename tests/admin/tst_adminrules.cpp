/*
 * Data-driven tests of the pure checks in admin/adminrules.h: the employee and project form
 * checks, the project date check, the estimated hours parser, the lock date rules, the box length
 * limits and the new password check. Each `_data` function builds rows of inputs together with the
 * expected message, caption or focus name. The paired test function fetches one row, calls the
 * rule once and compares the result. An empty expected message means the rule must return no
 * problem at all. No database or window is used, so the tests run without a GUI.
 */
#include "admin/adminrules.h"

#include <QTest>

using namespace orvane;

// Registering LockOption as a metatype is what lets it serve as a QTest column type in
// lockRules_data; addColumn<LockOption> would not compile without it.
Q_DECLARE_METATYPE(orvane::LockOption)

class TestAdminRules : public QObject {
    Q_OBJECT
private slots:
    void employeeCheckOrder_data()
    {
        QTest::addColumn<QStringList>("fields"); // id, name, user id, password, group, designation, location, status
        QTest::addColumn<bool>("adding");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // A complete entry that passes every check; each row below starts from it and blanks some
        // fields.
        const QStringList full{"8", "Asha", "asha", "pw-12345", "Project Leader", "Engineer", "Pune", "A"};
        // Blanked fields get two spaces rather than an empty string, so every row also checks that
        // a field of only spaces counts as missing.
        auto without = [&](std::initializer_list<int> blanks) {
            QStringList f = full;
            for (int i : blanks)
                f[i] = QStringLiteral("  ");
            return f;
        };
        // Most rows blank a field and every later one, so the message that comes back shows which
        // field is checked first. For example, blanking 1 to 3 with the id present must report the
        // name, not the user id.
        QTest::newRow("all blank: id first") << without({0, 1, 2, 3, 4, 5, 6, 7}) << true << "Enter Employee ID" << "txtempid";
        QTest::newRow("name before user id") << without({1, 2, 3}) << true << "Enter Employee Name" << "txtempname";
        QTest::newRow("user id before password") << without({2, 3, 4}) << true << "Enter User ID" << "txtempuid";
        // Rows 215 and 216 blank the same fields. When adding, the password is asked for; on a
        // change it is skipped, and the group is the next field reported.
        QTest::newRow("password when adding") << without({3, 4}) << true << "Enter Password" << "txtpass";
        QTest::newRow("no password asked on change") << without({3, 4}) << false << "Enter/Select the Employee group" << "cmbgroup";
        QTest::newRow("designation") << without({5, 6, 7}) << true << "Enter/Select Employee Designation" << "cmbdesg";
        QTest::newRow("location") << without({6, 7}) << false << "Enter/Select Employee Location" << "cmbloc";
        // A missing status reports a message but gives an empty focus name.
        QTest::newRow("status keeps focus") << without({7}) << true << "Select Employee status" << "";
        QTest::newRow("complete") << full << true << "" << "";
        QTest::newRow("complete change without password") << without({3}) << false << "" << "";
        QStringList shortPassword = full;
        // This text is 9 characters long but 7 after trimming, so the row proves that the length
        // rule measures trimmed text; on a change (row 226) the length is not checked at all.
        shortPassword[3] = QStringLiteral(" 1234567 ");
        QTest::newRow("new password under 8 after trimming") << shortPassword << true
            << "The password must have at least 8 characters" << "txtpass";
        QTest::newRow("short password not asked on change") << shortPassword << false << "" << "";
    }
    void employeeCheckOrder()
    {
        QFETCH(QStringList, fields);
        QFETCH(bool, adding);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        // The entry is built by position, in the field order given at the column declaration
        // above.
        const EmployeeEntry e{fields[0], fields[1], fields[2], fields[3],
                              fields[4], fields[5], fields[6], fields[7]};
        const auto problem = missingEmployeeField(e, adding);
        // A problem must be returned exactly when a message is expected; the other fields are
        // compared only when one comes back.
        QCOMPARE(problem.has_value(), !message.isEmpty());
        if (problem) {
            QCOMPARE(problem->message, message);
            QCOMPARE(problem->caption, QStringLiteral("Information"));
            QCOMPARE(problem->focus, focus);
        }
    }

    void projectCheckOrder_data()
    {
        // Fields from index blankFrom to the end become one space, so each row reports the first
        // blank field. A value of 7 leaves all fields filled.
        QTest::addColumn<int>("blankFrom");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("caption");
        // Only the missing project ID comes with the "Information" caption; every later field uses
        // "Orvane".
        QTest::newRow("id") << 0 << "Enter the Project ID" << "Information";
        QTest::newRow("name") << 1 << "Enter the Project Name" << "Orvane";
        QTest::newRow("type") << 2 << "Select the Project Type" << "Orvane";
        QTest::newRow("leader") << 3 << "Select the Project Leader" << "Orvane";
        QTest::newRow("technique") << 4 << "Select the Estimation Technique" << "Orvane";
        QTest::newRow("manager") << 5 << "Select the Project Manager" << "Orvane";
        QTest::newRow("group leader") << 6 << "Select the Group Leader" << "Orvane";
        QTest::newRow("complete") << 7 << "" << "";
    }
    void projectCheckOrder()
    {
        QFETCH(int, blankFrom);
        QFETCH(QString, message);
        QFETCH(QString, caption);
        // The fields are, in order: id, name, type, leader, estimation technique, manager and
        // group leader.
        QStringList f{"P1", "Billing", "SDP", "Asha", "LOC", "Mira", "Gopal"};
        for (int i = blankFrom; i < f.size(); ++i)
            f[i] = QStringLiteral(" ");
        const auto problem = missingProjectField({f[0], f[1], f[2], f[3], f[4], f[5], f[6]});
        QCOMPARE(problem.has_value(), !message.isEmpty());
        if (problem) {
            QCOMPARE(problem->message, message);
            QCOMPARE(problem->caption, caption);
        }
    }

    void projectDates_data()
    {
        QTest::addColumn<int>("startOffset");
        QTest::addColumn<int>("endOffset");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // Offsets count days from a fixed "today" of 2026-06-15, so the rows never depend on the
        // clock. A start in the past is allowed, as long as it is not after the end.
        QTest::newRow("start equals end, today") << 0 << 0 << "" << "";
        QTest::newRow("end in future") << -30 << 30 << "" << "";
        QTest::newRow("start after end") << 5 << 4 << "Start date should be less than the end date" << "DTPicker6";
        // An end of yesterday with a start of today breaks both rules; the start rule is reported,
        // so it is checked first.
        QTest::newRow("start rule first") << 0 << -1 << "Start date should be less than the end date" << "DTPicker6";
        QTest::newRow("end yesterday") << -10 << -1 << "End date should be greater than or equal to system date" << "DTPicker7";
    }
    void projectDates()
    {
        QFETCH(int, startOffset);
        QFETCH(int, endOffset);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        const QDate today(2026, 6, 15);
        const auto problem = projectDateProblem(today.addDays(startOffset), today.addDays(endOffset), today);
        QCOMPARE(problem ? problem->message : QString(), message);
        QCOMPARE(problem ? problem->focus : QString(), focus);
    }

    void estimatedHoursLimit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        // Blank text parses as 0 and passes. 32767, the largest signed 16-bit value, passes, while
        // 32768 and six digits fail with a value of 0. "12.5" gives 12, rounding half to even.
        QTest::newRow("blank is 0") << "  " << true << 0;
        QTest::newRow("plain") << "120" << true << 120;
        QTest::newRow("largest") << "32767" << true << 32767;
        QTest::newRow("one over") << "32768" << false << 0;
        QTest::newRow("six digits") << "999999" << false << 0;
        QTest::newRow("half to even") << "12.5" << true << 12;
    }
    void estimatedHoursLimit()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        const EstimatedHours h = estimatedHours(text);
        QCOMPARE(h.ok, ok);
        QCOMPARE(h.value, value);
    }

    void lockRules_data()
    {
        QTest::addColumn<LockOption>("option");
        QTest::addColumn<int>("picked"); // day of the month
        // A stored day of 0 is passed as an invalid QDate, meaning no date has been locked yet.
        QTest::addColumn<int>("stored"); // 0 = nothing stored
        QTest::addColumn<QString>("message");
        const QString future = QStringLiteral("Selected date to should be less than today's date");
        const QString forward = QStringLiteral("Next locked date should be greater than the Locked date");
        const QString back = QStringLiteral("Next locked date should be lesser than the Locked date");
        // Today is the 20th.
        QTest::newRow("lock today") << LockOption::Lock << 20 << 10 << future;
        QTest::newRow("unlock today") << LockOption::Unlock << 20 << 0 << future;
        QTest::newRow("lock tomorrow") << LockOption::Lock << 21 << 0 << future;
        QTest::newRow("first lock") << LockOption::Lock << 3 << 0 << "";
        QTest::newRow("first unlock") << LockOption::Unlock << 19 << 0 << "";
        QTest::newRow("lock before stored") << LockOption::Lock << 9 << 10 << forward;
        QTest::newRow("lock on stored") << LockOption::Lock << 10 << 10 << "";
        QTest::newRow("lock after stored") << LockOption::Lock << 11 << 10 << "";
        QTest::newRow("unlock after stored") << LockOption::Unlock << 11 << 10 << back;
        QTest::newRow("unlock on stored") << LockOption::Unlock << 10 << 10 << "";
        QTest::newRow("unlock before stored") << LockOption::Unlock << 9 << 10 << "";
    }
    void lockRules()
    {
        QFETCH(LockOption, option);
        QFETCH(int, picked);
        QFETCH(int, stored);
        QFETCH(QString, message);
        const auto problem = lockDateProblem(option, QDate(2026, 3, picked),
                                             stored ? QDate(2026, 3, stored) : QDate(),
                                             QDate(2026, 3, 20));
        // Each failure carries the "Information" caption.
        QCOMPARE(problem ? problem->message : QString(), message);
        if (problem)
            QCOMPARE(problem->caption, QStringLiteral("Information"));
    }

    void boxLimits_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("caption");
        QTest::newRow("id 6 digits pass") << "txtempid" << 6 << "" << "";
        QTest::newRow("id 7 digits") << "txtempid" << 7 << "Maximum You can Enter 6 Numbers only" << "Employee ID";
        QTest::newRow("password 10 pass") << "txtpass" << 10 << "" << "";
        QTest::newRow("password 64") << "txtpass" << 64 << "" << "";
        QTest::newRow("password 65") << "txtpass" << 65 << "Maximum You can Enter 64 Characters only...!" << "Password";
        QTest::newRow("name 31") << "txtempname" << 31 << "Maximum You can Enter 30 Characters only...!" << "Employee Name";
        QTest::newRow("designation 51") << "cmbdesg" << 51 << "Maximum You can Enter 50 Characters only...!" << "Employee Designation";
        QTest::newRow("location 21") << "cmbloc" << 21 << "Maximum You can Enter 20 Characters only...!" << "Employee Location";
        QTest::newRow("computer 31") << "txtcname" << 31 << "Maximum You can Enter 30 Characters only...!" << "Computer Name";
    }
    void boxLimits()
    {
        QFETCH(QString, box);
        QFETCH(int, length);
        QFETCH(QString, message);
        QFETCH(QString, caption);
        // The text is exactly `length` characters long. The rows show these limits: id 6 (reported
        // in "Numbers"), password 64, name 30, designation 50, location 20 and computer name 30;
        // one over the limit fails.
        const auto limit = exceededLimit(employeeBoxLimits(), box, QString(length, u'x'));
        QCOMPARE(limit ? limit->message : QString(), message);
        QCOMPARE(limit ? limit->caption : QString(), caption);
        // Every row also checks the project table's group leader box, whose limit is 50,
        // independently of the row's data.
        const auto project = exceededLimit(projectBoxLimits(), QStringLiteral("cmb_GL"), QString(51, u'x'));
        QVERIFY(project);
        QCOMPARE(project->message, QStringLiteral("Maximum You can Enter 50 Characters only...!"));
        QCOMPARE(project->caption, QStringLiteral("Group Leader"));
    }

    void newPasswords_data()
    {
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("message");
        // The rows follow the order of the checks: new blank, confirm blank, under 8, over 64, and
        // then a mismatch. Each row trips only the first rule it breaks.
        QTest::newRow("new blank") << " " << "x" << "Enter the new password";
        QTest::newRow("confirm blank") << "abc" << "" << "Enter the confirm password";
        QTest::newRow("under 8") << "abcdefg" << "abcdefg" << "The password must have at least 8 characters";
        QTest::newRow("over 64") << QString(65, u'a') << QString(65, u'a') << "Maximum You can Enter 64 Characters only...!";
        QTest::newRow("differ") << "abcdefgh" << "abcdefgx" << "Error: The New password and the Confirm password are not matching";
        // The comparison ignores letter case and outer blanks, so these two texts count as
        // matching.
        QTest::newRow("same in other case and blanks") << " abcdefgh" << "ABCDEFGH " << "";
        QTest::newRow("64") << QString(64, u'a') << QString(64, u'a') << "";
    }
    void newPasswords()
    {
        QFETCH(QString, newPassword);
        QFETCH(QString, confirm);
        QFETCH(QString, message);
        // Only the message is compared; the last two arguments are fixed and their effect is not
        // checked here.
        const auto problem = newPasswordProblem(newPassword, confirm, QStringLiteral("n"), QStringLiteral("c"));
        QCOMPARE(problem ? problem->message : QString(), message);
    }
};

QTEST_GUILESS_MAIN(TestAdminRules)
#include "tst_adminrules.moc"

/*
 * Tests employeeLoading, fillLoadingList, emploading_list and the frm_emp_load window against a
 * fresh program whose init adds employees Asha Rao and Ravi Das and project P1 "Payroll". Work
 * elements are inserted with addElement, which gets a stage member through byOne or an explicit
 * empid column and scheduled dates through scheduled(). Each test then asks for one employee's
 * loading over a date range and compares the row count or the rows as "|"-joined text. The
 * data-driven overlap test fixes the range to 1–10 March and varies the dates of one Review stage.
 */
#include "core/conventions.h"
#include "app/framework/windows.h"
#include "tracking/emploading.h"
#include "tracking/frm_emp_load.h"
#include "tracking/trackingwindows.h"
#include "trackingfixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QTest>
#include <QTreeWidget>

using namespace orvane;
using namespace orvane::test;

namespace {
QDate march(int day) { return QDate(2026, 3, day); }
QDate february(int day) { return QDate(2026, 2, day); }
// An invalid date becomes a null QVariant, so a missing date is bound as null rather than as text.
QVariant iso(const QDate &d) { return d.isValid() ? QVariant(isoDate(d)) : QVariant(); }

// The stage's columns with its scheduled dates.
QVariantMap scheduled(const QString &stage, const QDate &start, const QDate &end)
{
    // Both column names are built from the stage prefix: fqv_review gives fqv_review_sch_startdate
    // and fqv_review_sch_enddate.
    return {{stage + QStringLiteral("_sch_startdate"), iso(start)}, {stage + QStringLiteral("_sch_enddate"), iso(end)}};
}

QVariantMap merged(QVariantMap a, const QVariantMap &b)
{
    // On a shared key the value from b wins, because QMap::insert(map) replaces existing keys.
    a.insert(b);
    return a;
}

QStringList listed(QTreeWidget *list)
{
    QStringList rows = rowTexts(list);
    return rows;
}
} // namespace

class TestEmpLoading : public FreshProgramTest {
    Q_OBJECT
    const QVariantMap byOne{{QStringLiteral("fqv_construction_empid"), 1}};

private slots:
    void init()
    {
        // start() is given id 1 for Asha Rao; the addEmployee calls that follow are expected to
        // produce ids 1 and 2, which byOne and the later employeeId comparisons depend on.
        start(QStringLiteral("Asha Rao"), QStringLiteral("asha"), 1, QStringLiteral("Project Leader"));
        program->addEmployee(QStringLiteral("Asha Rao"), QStringLiteral("asha"), QString(),
                             QStringLiteral("Project Leader"));
        program->addEmployee(QStringLiteral("Ravi Das"), QStringLiteral("ravi"), QString(),
                             QStringLiteral("Team Member"));
        program->addProject(QStringLiteral("P1"), QStringLiteral("Payroll"), QStringLiteral("LOC"));
    }
    void cleanup()
    {
        // Windows are reset before finish(), so no registered window carries over into the next
        // test.
        Windows::reset();
        finish();
    }

    // Range 1 to 10 March, every comparison including equality.
    void overlap_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<bool>("shown");
        // The rule the rows encode: with an end date, a stage is listed when its start is on or
        // before 10 March and its end on or after 1 March; without an end, only when its start
        // falls inside the range; without a start, never.
        QTest::newRow("starts before, ends inside") << february(25) << march(5) << true;
        QTest::newRow("starts inside, ends after") << march(5) << march(20) << true;
        QTest::newRow("covers the range") << february(25) << march(20) << true;
        QTest::newRow("the range itself") << march(1) << march(10) << true;
        QTest::newRow("before") << february(20) << february(28) << false;
        QTest::newRow("after") << march(11) << march(15) << false;
        QTest::newRow("ends on the first day") << february(20) << march(1) << true;
        QTest::newRow("starts on the last day") << march(10) << march(15) << true;
        QTest::newRow("start inside, no end") << march(4) << QDate() << true;
        QTest::newRow("start before, no end") << february(4) << QDate() << false;
        QTest::newRow("no start") << QDate() << march(5) << false;
    }
    void overlap()
    {
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(bool, shown);
        // Employee 1 holds the element's Construction, but only the Review stage gets dates, so
        // any listed row must come from Review.
        addElement(*program, QStringLiteral("P1"), QStringLiteral("M"), QStringLiteral("C"),
                   merged(byOne, scheduled(QStringLiteral("fqv_review"), start, end)));
        const DbResult<QList<LoadingRow>> rows = employeeLoading(program->mainDb(), 1, march(1), march(10));
        QVERIFY(rows.ok());
        QCOMPARE(rows->size(), shown ? 1 : 0);
        if (shown) {
            QTreeWidget list;
            // The five columns match the expected row: number, project name, stage, start and end.
            list.setColumnCount(5);
            fillLoadingList(&list, rows.value());
            // A missing end date shows as a single blank, not an empty cell.
            QCOMPARE(listed(&list).first(), QStringLiteral("1|Payroll|Review|%1|%2")
                                                .arg(shortDateText(start), end.isValid() ? shortDateText(end)
                                                                                         : QStringLiteral(" ")));
        }
    }

    void oneDayRange()
    {
        addElement(*program, QStringLiteral("P1"), QStringLiteral("M"), QStringLiteral("C"),
                   merged(byOne, scheduled(QStringLiteral("fqv_construction"), march(1), march(10))));
        addElement(*program, QStringLiteral("P1"), QStringLiteral("M"), QStringLiteral("D"),
                   merged(byOne, scheduled(QStringLiteral("fqv_construction"), march(6), march(10))));
        // The range is 5 March alone: C (1–10 March) contains it, while D starts on the 6th, so
        // one row is returned.
        QCOMPARE(employeeLoading(program->mainDb(), 1, march(5), march(5))->size(), 1);
    }

    // The Construction member selects the element, for every stage that has
    // scheduled dates, whatever its flag and whoever holds it; each fill
    // numbers from 1.
    void constructionMemberSelects()
    {
        // Element 1 has Construction by employee 1, Review by employee 2 and Integration with no
        // member, all with dates, and Unit Testing without dates, which is therefore not listed.
        QVariantMap columns = merged(byOne, scheduled(QStringLiteral("fqv_construction"), march(1), march(3)));
        columns.insert(scheduled(QStringLiteral("fqv_review"), march(4), march(5)));
        columns.insert(scheduled(QStringLiteral("fqv_integration"), march(8), march(9)));
        columns.insert(QStringLiteral("fqv_review_empid"), 2);
        addElement(*program, QStringLiteral("P1"), QStringLiteral("M"), QStringLiteral("C"), columns);
        // Held by employee 2 except its Construction: not employee 2's loading.
        addElement(*program, QStringLiteral("P2"), QStringLiteral("M"), QStringLiteral("C"),
                   {{QStringLiteral("fqv_construction_empid"), 3},
                    {QStringLiteral("fqv_review_empid"), 2},
                    {QStringLiteral("fqv_review_sch_startdate"), isoDate(march(2))},
                    {QStringLiteral("fqv_review_sch_enddate"), isoDate(march(3))}});
        QTreeWidget list;
        list.setColumnCount(5);
        // The same list is filled twice, so the second fill must replace the first rather than
        // append, and must restart numbering at 1.
        for (int fill = 0; fill < 2; ++fill) {
            QVERIFY(emploading_list(program->mainDb(), 1, march(1), march(10), &list).ok());
            QStringList activities;
            for (const QString &row : listed(&list))
                activities.append(row.section(u'|', 0, 2));
            QCOMPARE(activities, (QStringList{"1|Payroll|Construction", "2|Payroll|Review", "3|Payroll|Integration"}));
        }
        // The list still held three rows from employee 1, so a count of 0 shows that the fill
        // clears it first.
        QVERIFY(emploading_list(program->mainDb(), 2, march(1), march(10), &list).ok());
        QCOMPARE(list.topLevelItemCount(), 0);
        // An element of a project without a row shows no project name.
        QVERIFY(emploading_list(program->mainDb(), 3, march(1), march(10), &list).ok());
        // Employee 3 holds P2's Construction, which has no dates, so only its Review stage is
        // listed, numbered 1.
        QCOMPARE(listed(&list), QStringList{QStringLiteral("1||Review|%1|%2")
                                                .arg(shortDateText(march(2)), shortDateText(march(3)))});
    }

    void window()
    {
        addElement(*program, QStringLiteral("P1"), QStringLiteral("M"), QStringLiteral("C"),
                   {{QStringLiteral("fqv_construction_empid"), 2},
                    {QStringLiteral("fqv_construction_sch_startdate"), isoDate(march(1))},
                    {QStringLiteral("fqv_construction_sch_enddate"), isoDate(march(3))}});
        registerTrackingWindows();
        auto *w = Windows::instance<frm_emp_load>(QStringLiteral("frm_emp_load"));
        w->ensureLoaded();
        // Loading with a known signed-in user raises no message.
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(w->windowTitle(), QStringLiteral("Employee Work Load Details"));
        auto *names = child<QComboBox>(w, QStringLiteral("cmb_emp_name"));
        QCOMPARE(comboTexts(names), (QStringList{"Asha Rao", "Ravi Das"}));
        // Index 0 is Asha Rao, employee 1, the signed-in user.
        QCOMPARE(w->employeeId(), 1);
        // The From box starts at today's date.
        QCOMPARE(child<QDateEdit>(w, QStringLiteral("dt_est_stdt"))->date(), QDate::currentDate());
        names->setCurrentIndex(1);
        QCOMPARE(w->employeeId(), 2);
        auto *from = child<QDateEdit>(w, QStringLiteral("dt_est_stdt"));
        auto *to = child<QDateEdit>(w, QStringLiteral("dt_est_enddt"));
        auto *list = child<QTreeWidget>(w, QStringLiteral("lst_emploading"));
        // 3 March alone meets the element's 1–3 March Construction stage, so one row is shown.
        from->setDate(march(3));
        to->setDate(march(3));
        click(w, QStringLiteral("cmd_emp_load"));
        QCOMPARE(list->topLevelItemCount(), 1);
        // From later than To: the message, and the list keeps its rows.
        from->setDate(march(4));
        click(w, QStringLiteral("cmd_emp_load"));
        QCOMPARE(rec->texts(), QStringList{"Start Date is greater than End Date - Please rectify"});
        QCOMPARE(rec->messages.first().caption, kAppTitle);
        QCOMPARE(w->focusWidget(), from);
        QCOMPARE(list->topLevelItemCount(), 1);
    }

    // Two employees of one name are both listed; choosing the second shows
    // the second's stages.
    void sharedNameLoadsTheChosenEmployee()
    {
        // The second Ravi Das is added here, so its id comes after the two created in init.
        const int second = program->addEmployee(QStringLiteral("Ravi Das"), QStringLiteral("ravi2"), QString(),
                                                QStringLiteral("Team Member"));
        addElement(*program, QStringLiteral("P1"), QStringLiteral("M"), QStringLiteral("First"),
                   merged({{QStringLiteral("fqv_construction_empid"), 2}},
                          scheduled(QStringLiteral("fqv_construction"), march(1), march(3))));
        addElement(*program, QStringLiteral("P1"), QStringLiteral("M"), QStringLiteral("Second"),
                   merged({{QStringLiteral("fqv_construction_empid"), second}},
                          scheduled(QStringLiteral("fqv_construction"), march(2), march(3))));
        registerTrackingWindows();
        auto *w = Windows::instance<frm_emp_load>(QStringLiteral("frm_emp_load"));
        w->ensureLoaded();
        auto *names = child<QComboBox>(w, QStringLiteral("cmb_emp_name"));
        // The combo holds one entry per employee row, duplicates included, so the index rather
        // than the text identifies the chosen employee.
        QCOMPARE(comboTexts(names), (QStringList{"Asha Rao", "Ravi Das", "Ravi Das"}));
        names->setCurrentIndex(2);
        QCOMPARE(w->employeeId(), second);
        child<QDateEdit>(w, QStringLiteral("dt_est_stdt"))->setDate(march(1));
        child<QDateEdit>(w, QStringLiteral("dt_est_enddt"))->setDate(march(3));
        click(w, QStringLiteral("cmd_emp_load"));
        // Only the second employee's element (2–3 March) is listed; First belongs to employee 2.
        QCOMPARE(listed(child<QTreeWidget>(w, QStringLiteral("lst_emploading"))),
                 QStringList{QStringLiteral("1|Payroll|Construction|%1|%2")
                                 .arg(shortDateText(march(2)), shortDateText(march(3)))});
        // Going back to index 1 gives employee 2 again, so the two same-named entries stay apart.
        names->setCurrentIndex(1);
        QCOMPARE(w->employeeId(), 2);
    }

    // Without an employee row the user is told, and the window works.
    void windowForUnknownUser()
    {
        // Employee id 9 has no employee row.
        signIn(QStringLiteral("Nobody"), QStringLiteral("nobody"), 9, QStringLiteral("Team Member"));
        registerTrackingWindows();
        auto *w = Windows::instance<frm_emp_load>(QStringLiteral("frm_emp_load"));
        w->ensureLoaded();
        QCOMPARE(rec->texts(), QStringList{"User Id not found - contact Administrator"});
        // The combo still lists both employees added in init.
        QCOMPARE(child<QComboBox>(w, QStringLiteral("cmb_emp_name"))->count(), 2);
    }
};

QTEST_MAIN(TestEmpLoading)
#include "tst_emploading.moc"

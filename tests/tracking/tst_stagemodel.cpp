/*
 * Checks the stage rules for work elements: how a member and an actual end decide a stage's state,
 * which stages an element is listed for under Make and Update, and the per-stage progress table
 * with its percentage text. One TestProgram serves the whole test case. Each data-driven test
 * therefore calls reset, which deletes every tqvzv_pro_component row, before seeding its own
 * elements. listing cross-checks listedFor against the SQL from listedForCondition on the same
 * stored row. progress reads the cells that fill_progress_table writes into a QTreeWidget.
 */
#include "tracking/stagemodel.h"
#include "tracking/stageprogress.h"
#include "trackingfixture.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QTreeWidget>

using namespace orvane;
using namespace orvane::test;

namespace {
const QString kP = QStringLiteral("P1");
} // namespace

class TestStageModel : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgram> program;

    // Clears only the work-element table; rows in other tables stay for the next data row.
    void reset()
    {
        program->execMain(QStringLiteral("delete from tqvzv_pro_component"));
    }

private slots:
    void initTestCase() { program = std::make_unique<TestProgram>(); }
    void cleanupTestCase() { program.reset(); }

    void stageState_data()
    {
        QTest::addColumn<QVariant>("member");
        QTest::addColumn<QVariant>("actualEnd");
        QTest::addColumn<int>("state");
        const auto to = int(StageState::ToBeAllocated), al = int(StageState::Allocated),
                   done = int(StageState::Completed);
        // A null member and a member of 0 both mean nobody is allocated.
        QTest::newRow("no member") << QVariant() << QVariant() << to;
        QTest::newRow("member 0") << QVariant(0) << QVariant() << to;
        QTest::newRow("member set") << QVariant(4) << QVariant() << al;
        QTest::newRow("ended") << QVariant(4) << QVariant(QStringLiteral("2026-03-02")) << done;
        // A non-blank actual end marks the stage completed even without a member. An end holding
        // only a space counts as not ended, so that stage stays allocated.
        QTest::newRow("ended without member") << QVariant() << QVariant(QStringLiteral("2026-03-02")) << done;
        QTest::newRow("blank end") << QVariant(4) << QVariant(QStringLiteral(" ")) << al;
    }
    void stageState()
    {
        QFETCH(QVariant, member);
        QFETCH(QVariant, actualEnd);
        QFETCH(int, state);
        QCOMPARE(int(orvane::stageState(member, actualEnd)), state);
    }

    // Which stages an element is listed for under Make and Update; the rule
    // and its SQL condition must agree on every case.
    void listing_data()
    {
        QTest::addColumn<QString>("spec");
        QTest::addColumn<QString>("make");
        QTest::addColumn<QString>("update");
        QTest::newRow("new element") << "R U I" << "Construction" << "";
        QTest::newRow("construction allocated") << "R cm3 cs" << "" << "Construction";
        QTest::newRow("scheduled but no member") << "cs" << "Construction" << "";
        QTest::newRow("construction completed") << "R U cm3 cs ce" << "Review,Unit Testing" << "";
        QTest::newRow("review allocated") << "R U I cm3 ce rm4" << "Unit Testing,Integration" << "Review";
        QTest::newRow("review completed") << "R cm3 ce rm4 re" << "" << "";
        QTest::newRow("flag cleared after allocation") << "cm3 ce rm4 um5" << "" << "";
        QTest::newRow("review member before construction ends") << "R cm3 rm4" << "" << "Construction";
        QTest::newRow("later stages wait for construction only") << "R U I cm3 ce rm4 re" << "Unit Testing,Integration"
                                                                   << "";
    }
    void listing()
    {
        QFETCH(QString, spec);
        QFETCH(QString, make);
        QFETCH(QString, update);
        reset();
        // element(spec) turns the spec into column values for one P1 work element, which is the
        // only row in the table after reset.
        addElement(*program, kP, QStringLiteral("M"), QStringLiteral("C"), element(spec));
        QSqlQuery q(program->mainDb());
        q.exec(QStringLiteral("select * from tqvzv_pro_component"));
        QVERIFY(q.next());
        const QSqlRecord row = q.record();
        for (const auto action : {AllocationAction::Make, AllocationAction::Update}) {
            QStringList byRule, bySql;
            for (const StageColumns &s : workElements().stages) {
                StageValues v;
                // Stages without a flag or waits-for column leave those values unset in
                // StageValues instead of reading a field that isn't named.
                if (!s.flag.isEmpty())
                    v.flag = row.value(s.flag);
                if (!s.waitsFor.isEmpty())
                    v.waitedForEnd = row.value(s.waitsFor);
                v.member = row.value(s.member);
                v.schStart = row.value(s.schStart);
                v.actEnd = row.value(s.actEnd);
                if (listedFor(s, v, action))
                    byRule.append(s.caption);
                // With one row stored, the count is 1 exactly when that row meets the stage's
                // condition. bySql therefore matches byRule only when the SQL and the rule agree.
                const int n = program
                                  ->scalarMain(QStringLiteral("select count(*) from tqvzv_pro_component where "
                                                              "fqv_wbs_id = ? and ")
                                                   + listedForCondition(s, action),
                                               {kP})
                                  .toInt();
                if (n == 1)
                    bySql.append(s.caption);
            }
            const QString expected = action == AllocationAction::Make ? make : update;
            // Captions are gathered in workElements() stage order, so the expected strings also
            // fix the order, as in "Review,Unit Testing".
            QCOMPARE(byRule.join(u','), expected);
            QCOMPARE(bySql.join(u','), expected);
        }
    }

    // Change requests know an allocated stage by its scheduled start.
    void allocatedByScheduledStart()
    {
        const StageColumns s{QStringLiteral("Analysis"), {}, {}, QStringLiteral("m"), QStringLiteral("s"),
                             {}, {}, QStringLiteral("e")};
        StageValues v;
        v.schStart = QStringLiteral("2026-03-02");
        // A scheduled start with no member counts as allocated only under
        // AllocatedBy::ScheduledStart, so the stage is listed for Update there but not under
        // Member.
        QVERIFY(listedFor(s, v, AllocationAction::Update, AllocatedBy::ScheduledStart));
        QVERIFY(!listedFor(s, v, AllocationAction::Update, AllocatedBy::Member));
        v.member = 3;
        v.schStart = QVariant();
        // A member without a scheduled start does not count as allocated under ScheduledStart.
        QVERIFY(!listedFor(s, v, AllocationAction::Update, AllocatedBy::ScheduledStart));
    }

    // Each element is given as a spec; expected rows as
    // "defined|completed|under progress|to be allocated|% completed" per stage.
    void progress_data()
    {
        QTest::addColumn<QStringList>("elements");
        QTest::addColumn<QStringList>("rows");
        const QString none = QStringLiteral("0|0|0|0| ");
        // With no elements every stage still gets a row: four zero counts and a single space as
        // the percentage, since nothing is defined.
        QTest::newRow("no elements") << QStringList{} << QStringList{none, none, none, none};
        // In the first stage row "4|2|1|2|50", two of the four defined elements are completed, so
        // the percentage is 2 / 4 = 50.
        QTest::newRow("one of each state")
            << QStringList{"R", "R cm1 cs", "R cm1 cs ce rm2 rs", "U ce"}
            << QStringList{"4|2|1|2|50", "3|0|1|2|0", "1|0|0|1|0", none};
        QTest::newRow("flag 0 hides stage columns") << QStringList{"cs ce rm2 rs re"}
                                                    << QStringList{"1|1|0|0|100", none, none, none};
        QTest::newRow("under progress without actual start") << QStringList{"cs", "cs", "", ""}
                                                             << QStringList{"4|0|2|2|0", none, none, none};
        QTest::newRow("construction not finished")
            << QStringList{"R U I cm1 cs"} << QStringList{"1|0|1|0|0", "1|0|0|1|0", "1|0|0|1|0", "1|0|0|1|0"};
        QTest::newRow("all completed") << QStringList{"I cs ce is ie", "I cs ce is ie"}
                                       << QStringList{"2|2|0|0|100", none, none, "2|2|0|0|100"};
    }
    void progress()
    {
        QFETCH(QStringList, elements);
        QFETCH(QStringList, rows);
        reset();
        int n = 0;
        for (const QString &spec : elements)
            addElement(*program, kP, QStringLiteral("M"), QStringLiteral("C%1").arg(++n), element(spec));
        // Another project's elements never count.
        addElement(*program, QStringLiteral("P2"), QStringLiteral("M"), QStringLiteral("X"), element("R U I cs ce"));

        QTreeWidget list;
        list.setColumnCount(7);
        QVERIFY(fill_progress_table(&list, program->mainDb(), workElements(), kP).ok());
        QStringList shown;
        for (int i = 0; i < list.topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = list.topLevelItem(i);
            // Column 0 holds the 1-based row number and column 1 the caption of the stage at the
            // same position in workElements().stages, so the table rows come out in stage order.
            QCOMPARE(item->text(0), QString::number(i + 1));
            QCOMPARE(item->text(1), workElements().stages.at(i).caption);
            QStringList cells;
            for (int c = 2; c < 7; ++c)
                cells.append(item->text(c));
            shown.append(cells.join(u'|'));
        }
        QCOMPARE(shown, rows);
    }

    void percent_data()
    {
        QTest::addColumn<int>("completed");
        QTest::addColumn<int>("defined");
        QTest::addColumn<QString>("text");
        // The percentage is rounded to two places with trailing zeros dropped: 1/3 gives 33.33,
        // 1/8 gives 12.5 and 3/3 gives 100.
        QTest::newRow("1 of 3") << 1 << 3 << "33.33";
        QTest::newRow("2 of 3") << 2 << 3 << "66.67";
        QTest::newRow("3 of 3") << 3 << 3 << "100";
        QTest::newRow("1 of 8") << 1 << 8 << "12.5";
        // 1/32 is exactly 3.125 percent, and rounding half to even gives 3.12, not 3.13.
        QTest::newRow("1 of 32, half to even") << 1 << 32 << "3.12";
        // With nothing defined the text is a single space instead of the result of dividing by
        // zero.
        QTest::newRow("none defined") << 0 << 0 << " ";
    }
    void percent()
    {
        QFETCH(int, completed);
        QFETCH(int, defined);
        QFETCH(QString, text);
        ProgressRow row;
        row.completed = completed;
        row.defined = defined;
        QCOMPARE(percentCompletedText(row), text);
    }
};

QTEST_MAIN(TestStageModel)
#include "tst_stagemodel.moc"

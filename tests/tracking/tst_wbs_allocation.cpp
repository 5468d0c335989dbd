/*
 * Tests the WBS work-allocation window against a fresh program. init seeds three employees,
 * project P1, two allocation rows and two attributes, then registers the tracking windows. Each
 * test adds one or more elements to tqvzv_pro_component, opens the window and drives its combo
 * boxes, element list, date pickers and save button by object name. It then checks the recorded
 * messages and the stored columns. cleanup resets the windows and finishes the fixture before the
 * next test's init runs.
 */
#include "core/conventions.h"
#include "app/framework/windows.h"
#include "tracking/frm_wbs_allocation.h"
#include "tracking/trackingwindows.h"
#include "trackingfixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

using namespace orvane;
using namespace orvane::test;

namespace {
// The filter entries that stagesListed walks, in this order, so its joined result always lists
// stages in this order, e.g. "Review,Integration".
const QStringList kStages{"Construction", "Review", "Unit Testing", "Integration"};

// findText with default flags matches the whole text, case-sensitively. A missing entry aborts the
// whole run through qFatal instead of failing one test, so a misspelt entry cannot leave the
// previous selection in place unnoticed.
void choose(QWidget *w, const QString &combo, const QString &text)
{
    auto *box = child<QComboBox>(w, combo);
    const int i = box->findText(text);
    if (i < 0)
        qFatal("%s not in %s", qPrintable(text), qPrintable(combo));
    box->setCurrentIndex(i);
}

// Lookups by object name through the fixture's child<> helper.
QTreeView *elementList(QWidget *w) { return child<QTreeView>(w, QStringLiteral("wbslist")); }
QDateEdit *picker(QWidget *w, const QString &name) { return child<QDateEdit>(w, name); }
QPushButton *saveButton(QWidget *w) { return child<QPushButton>(w, QStringLiteral("cmd_save_def")); }

// The stages under which the window lists the project's one element.
QString stagesListed(QWidget *w, const QString &action)
{
    // The action is set first. When the filter already shows a stage, setCurrentIndex emits no
    // change signal, so the row count then reflects whatever listing the action choice left.
    choose(w, QStringLiteral("cmb_action"), action);
    QStringList stages;
    // Each stage counts when the list's model has at least one row under it. With no matching
    // stage, join of the empty list gives an empty string, which the data rows write as "".
    for (const QString &stage : kStages) {
        choose(w, QStringLiteral("cmb_filter"), stage);
        if (elementList(w)->model()->rowCount() > 0)
            stages.append(stage);
    }
    return stages.join(u',');
}

// Picks the first listed element of the stage under the action.
void pick(QWidget *w, const QString &action, const QString &stage)
{
    choose(w, QStringLiteral("cmb_action"), action);
    choose(w, QStringLiteral("cmb_filter"), stage);
    QVERIFY(elementList(w)->model()->rowCount() > 0);
    // Row 0 is the first listed element.
    doubleClickRow(elementList(w), 0);
}

// The edit text is set directly, without typing, so a blank " " or a text not in the list can be
// put in the box.
void setAttribute(QWidget *w, const QString &text)
{
    child<QComboBox>(w, QStringLiteral("cmb_attr"))->setEditText(text);
}
} // namespace

// Uses the fixture's program, rec, start and finish. kMake and kUpdate are the action texts that
// choose looks up in cmb_action.
class TestWbsAllocation : public FreshProgramTest {
    Q_OBJECT
    const QString kMake = QStringLiteral("Make Allocation");
    const QString kUpdate = QStringLiteral("Update Allocation");

    // The window is found under the name that registerTrackingWindows, called in init, registers
    // it with.
    frm_wbs_allocation *open() { return openRegistered<frm_wbs_allocation>(QStringLiteral("frm_wbs_allocation")); }

    // Reads one column of the named element, Post by default. The column name is pasted into the
    // SQL text and only the component name is bound. A NULL column comes back as a null QVariant,
    // which refusals checks with isNull.
    QVariant column(const QString &name, const QString &component = QStringLiteral("Post"))
    {
        return program->scalarMain(QStringLiteral("select %1 from tqvzv_pro_component where fqv_wbs_com_name = ?")
                                       .arg(name),
                                   {component});
    }

    // The columns from element(spec) are merged with more, whose keys win. The fixed type,
    // estimated size 10 and effort 4 are inserted last, so more cannot change those three. The
    // element goes into module Ledger of P1, with phase Design and task Prepare Detailed Design.
    void addPost(const QString &spec, const QVariantMap &more = {})
    {
        QVariantMap columns = element(spec);
        columns.insert(more);
        columns.insert(QStringLiteral("fqv_wbs_com_type"), QStringLiteral("Screen"));
        columns.insert(QStringLiteral("fqv_wbs_com_est_size"), QStringLiteral("10"));
        columns.insert(QStringLiteral("fqv_wbs_com_effort"), QStringLiteral("4"));
        addElement(*program, QStringLiteral("P1"), QStringLiteral("Ledger"), QStringLiteral("Post"), columns,
                   QStringLiteral("Design"), QStringLiteral("Prepare Detailed Design"));
    }

private slots:
    // The tests rely on the employees getting ids 1, 2 and 3 in this order. Ravi Das is member 2,
    // and Meera Iyer, who has no allocation row, is 3.
    void init()
    {
        start(QStringLiteral("Asha Rao"), QStringLiteral("asha"), 1, QStringLiteral("Project Leader"));
        program->addEmployee(QStringLiteral("Asha Rao"), QStringLiteral("asha"), QString(),
                             QStringLiteral("Project Leader"));
        program->addEmployee(QStringLiteral("Ravi Das"), QStringLiteral("ravi"), QString(),
                             QStringLiteral("Team Member"));
        program->addEmployee(QStringLiteral("Meera Iyer"), QStringLiteral("meera"), QString(),
                             QStringLiteral("Team Member"));
        program->addProject(QStringLiteral("P1"), QStringLiteral("Payroll"), QStringLiteral("LOC"));
        // Employee 1 gets a NULL allocated date and employee 2 an ended one. Meera has no row, so
        // she never appears in the team box.
        const QString allocate = QStringLiteral("insert into allocation (fqv_zv_project_id, fqv_zv_empid, "
                                                "fqv_zv_de_allocated_date) values ('P1', ?, ?)");
        program->execMain(allocate, {1, QVariant()});
        // An ended allocation still offers the member.
        program->execMain(allocate, {2, QStringLiteral("2026-01-31")});
        // LOC and Pages are the attributes the attribute combo offers.
        for (const char *a : {"LOC", "Pages"})
            program->execMain(QStringLiteral("insert into tqvzv_attributes values (?)"), {QString::fromLatin1(a)});
        registerTrackingWindows();
    }
    void cleanup()
    {
        // The windows are reset before the fixture is finished.
        Windows::reset();
        finish();
    }

    void opening()
    {
        auto *w = open();
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(w->windowTitle(), QStringLiteral("WBS- Work Allocation"));
        QCOMPARE(comboTexts(child<QComboBox>(w, QStringLiteral("cmb_projname"))), QStringList{"Payroll"});
        QCOMPARE(w->projectId(), QStringLiteral("P1"));
        // Meera Iyer is left out for want of an allocation row for P1.
        QCOMPARE(comboTexts(child<QComboBox>(w, QStringLiteral("cmb_tm"))), (QStringList{"Asha Rao", "Ravi Das"}));
        QCOMPARE(w->memberId(), 1);
        QCOMPARE(child<QComboBox>(w, QStringLiteral("cmb_action"))->currentText(), kMake);
        QCOMPARE(child<QComboBox>(w, QStringLiteral("cmb_filter"))->currentText(), QStringLiteral("Construction"));
        QVERIFY(child<QWidget>(w, QStringLiteral("Frame_alloc"))->isEnabled());
        QVERIFY(!child<QWidget>(w, QStringLiteral("frame_updt"))->isEnabled());
        QVERIFY(!saveButton(w)->isEnabled());
        // All five pickers start at today's date.
        for (const char *name : {"dt_est_stdt", "dt_est_enddt", "dt_act_stdt", "dt_act_enddt", "dt_def_closed"})
            QCOMPARE(picker(w, QString::fromLatin1(name))->date(), QDate::currentDate());
        // Choosing Make again lists every attribute once.
        choose(w, QStringLiteral("cmb_action"), kUpdate);
        choose(w, QStringLiteral("cmb_action"), kMake);
        QCOMPARE(comboTexts(child<QComboBox>(w, QStringLiteral("cmb_attr"))), (QStringList{"LOC", "Pages"}));
    }

    // Which stages list the element under Make and under Update, by its state.
    void listing_data()
    {
        QTest::addColumn<QString>("spec");
        QTest::addColumn<QString>("make");
        QTest::addColumn<QString>("update");
        QTest::newRow("new") << "R U I" << "Construction" << "";
        QTest::newRow("construction allocated") << "R cm2 cs" << "" << "Construction";
        QTest::newRow("construction completed") << "R I cm2 cs ce" << "Review,Integration" << "";
        QTest::newRow("review allocated") << "R U cm2 ce rm2 rs" << "Unit Testing" << "Review";
        QTest::newRow("review flag cleared") << "cm2 ce rm2 rs" << "" << "";
        QTest::newRow("all completed") << "R cm2 ce rm2 re" << "" << "";
    }
    void listing()
    {
        QFETCH(QString, spec);
        QFETCH(QString, make);
        QFETCH(QString, update);
        addPost(spec);
        auto *w = open();
        QCOMPARE(stagesListed(w, kMake), make);
        QCOMPARE(stagesListed(w, kUpdate), update);
        // Double-clicking an empty list enables nothing.
        choose(w, QStringLiteral("cmb_filter"), QStringLiteral("Integration"));
        // The action here is Update, left by the second stagesListed. No data row lists
        // Integration under Update, so this check runs for every row. Row 0 does not exist at this
        // point.
        if (elementList(w)->model()->rowCount() == 0) {
            doubleClickRow(elementList(w), 0);
            QVERIFY(!saveButton(w)->isEnabled());
        }
    }

    // Each refusal names its rule, takes the focus to its box and writes nothing.
    void refusals_data()
    {
        QTest::addColumn<QString>("spec");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("actualSize");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("defects");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("scheduled end before start") << "" << kMake << "Construction" << "" << "LOC" << "" << true
                                                    << "Scheduled end date is earlier than scheduled start date"
                                                    << "dt_est_enddt";
        // Equal start and end dates, 10 March both, are accepted.
        QTest::newRow("scheduled dates equal") << "" << kMake << "Construction" << "" << "LOC" << "" << false << ""
                                               << "";
        // A single space counts as a blank actual size.
        QTest::newRow("actual size blank") << "cm1 cs" << kUpdate << "Construction" << " " << "LOC" << "" << false
                                           << "Actual size is blank" << "txt_act_size";
        // Both "0" and "0.0" are refused, so the zero check is numeric, not a text comparison.
        QTest::newRow("actual size 0") << "cm1 cs" << kUpdate << "Construction" << "0" << "LOC" << "" << false
                                       << "Actual size should be more than zero" << "txt_act_size";
        QTest::newRow("actual size 0.0") << "cm1 cs" << kUpdate << "Construction" << "0.0" << "LOC" << "" << false
                                         << "Actual size should be more than zero" << "txt_act_size";
        QTest::newRow("actual end before start") << "cm1 cs" << kUpdate << "Construction" << "3" << "LOC" << ""
                                                 << true << "Actual end date is earlier than scheduled start date"
                                                 << "dt_act_enddt";
        QTest::newRow("attribute blank") << "cm1 cs" << kUpdate << "Construction" << "3" << " " << "" << false
                                         << "Attribute is blank" << "cmb_attr";
        // At Review the defect count is checked instead of the actual size, which is left empty.
        QTest::newRow("review defects blank") << "R cm1 ce rm1 rs" << kUpdate << "Review" << "" << "LOC" << " "
                                              << false << "Number of Defects is blank" << "txt_defects";
        // The attribute is asked for only where it is shown, at Construction.
        QTest::newRow("review attribute blank, box hidden")
            << "R cm1 ce rm1 rs" << kUpdate << "Review" << "" << "" << "2" << false << "" << "";
        // At Integration an empty actual size and an empty defect count still save.
        QTest::newRow("integration needs no results") << "I cm1 ce im1 is" << kUpdate << "Integration" << "" << "LOC"
                                                      << "" << false << "" << "";
    }
    void refusals()
    {
        QFETCH(QString, spec);
        QFETCH(QString, action);
        QFETCH(QString, stage);
        QFETCH(QString, actualSize);
        QFETCH(QString, attribute);
        QFETCH(QString, defects);
        QFETCH(bool, reversed);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        addPost(spec);
        auto *w = open();
        pick(w, action, stage);
        QVERIFY(saveButton(w)->isEnabled());
        // The actual size is typed, so it passes through the box's input rules.
        typeInto(w, QStringLiteral("txt_act_size"), actualSize);
        setAttribute(w, attribute);
        child<QLineEdit>(w, QStringLiteral("txt_defects"))->setText(defects);
        // Make checks the scheduled pickers and Update the actual ones. Start is 2026-03-10, and
        // end is either 03-09 (reversed) or the same day.
        const bool make = action == kMake;
        QDateEdit *start = picker(w, make ? QStringLiteral("dt_est_stdt") : QStringLiteral("dt_act_stdt"));
        QDateEdit *end = picker(w, make ? QStringLiteral("dt_est_enddt") : QStringLiteral("dt_act_enddt"));
        start->setDate(QDate(2026, 3, 10));
        end->setDate(reversed ? QDate(2026, 3, 9) : QDate(2026, 3, 10));
        // Messages shown while picking are dropped, so only the save's messages are counted.
        rec->clear();
        click(w, QStringLiteral("cmd_save_def"));
        // The column the save should write: the scheduled Construction end under Make, or the
        // stage's actual end under Update. For example, stage Review gives fqv_review_act_enddate.
        const QString endColumn = make ? QStringLiteral("fqv_construction_sch_enddate")
                                       : QStringLiteral("fqv_%1_act_enddate")
                                             .arg(stage == QLatin1String("Construction") ? "construction"
                                                  : stage == QLatin1String("Review")     ? "review"
                                                                                          : "integration");
        if (message.isEmpty()) {
            QVERIFY(rec->messages.isEmpty());
            // The stored end must be the date set on the end picker, 2026-03-10.
            QCOMPARE(column(endColumn).toString(), QStringLiteral("2026-03-10"));
            return;
        }
        // Exactly one message with the expected text and the application title as caption.
        QCOMPARE(rec->texts(), QStringList{message});
        QCOMPARE(rec->messages.first().caption, kAppTitle);
        // The end column is still NULL, so the refused save wrote nothing there.
        QVERIFY(column(endColumn).isNull());
        // A hidden box cannot take the focus.
        QWidget *target = child<QWidget>(w, focus);
        if (target->isVisible())
            QVERIFY(w->focusWidget() == target || target->isAncestorOf(w->focusWidget()));
        // The save button stays enabled after a refusal.
        QVERIFY(saveButton(w)->isEnabled());
    }

    // Make hands out Construction; Update completes it, which opens the
    // flagged later stages for allocation.
    void makeThenUpdate()
    {
        // The spec "R U" is given to addPost. After Construction is completed, Make is expected to
        // list Review and Unit Testing.
        addPost(QStringLiteral("R U"));
        auto *w = open();
        pick(w, kMake, QStringLiteral("Construction"));
        // Choosing Ravi Das switches the window's member id to 2.
        choose(w, QStringLiteral("cmb_tm"), QStringLiteral("Ravi Das"));
        QCOMPARE(w->memberId(), 2);
        typeInto(w, QStringLiteral("txt_size"), QStringLiteral("12"));
        typeInto(w, QStringLiteral("txt_effort"), QStringLiteral("5.5"));
        picker(w, QStringLiteral("dt_est_stdt"))->setDate(QDate(2026, 3, 2));
        picker(w, QStringLiteral("dt_est_enddt"))->setDate(QDate(2026, 3, 6));
        // Before the save, Ravi's loading list is empty.
        QCOMPARE(child<QTreeWidget>(w, QStringLiteral("lst_emploading"))->topLevelItemCount(), 0);
        click(w, QStringLiteral("cmd_save_def"));
        QVERIFY(rec->messages.isEmpty());
        // The typed size 12 and effort 5.5 replace the element's stored 10 and 4.
        QCOMPARE(column(QStringLiteral("fqv_construction_empid")).toInt(), 2);
        QCOMPARE(column(QStringLiteral("fqv_construction_sch_startdate")).toString(), QStringLiteral("2026-03-02"));
        QCOMPARE(column(QStringLiteral("fqv_construction_sch_enddate")).toString(), QStringLiteral("2026-03-06"));
        QCOMPARE(column(QStringLiteral("fqv_wbs_com_est_size")).toString(), QStringLiteral("12"));
        QCOMPARE(column(QStringLiteral("fqv_wbs_com_effort")).toString(), QStringLiteral("5.5"));
        // After the save the button disables, Construction lists nothing under Make, and the
        // effort box is cleared.
        QVERIFY(!saveButton(w)->isEnabled());
        QCOMPARE(elementList(w)->model()->rowCount(), 0);
        QCOMPARE(text(w, QStringLiteral("txt_effort")), QString());

        // The member's loading now shows the stage.
        choose(w, QStringLiteral("cmb_tm"), QStringLiteral("Asha Rao"));
        choose(w, QStringLiteral("cmb_tm"), QStringLiteral("Ravi Das"));
        QCOMPARE(rowTexts(child<QTreeWidget>(w, QStringLiteral("lst_emploading"))),
                 QStringList{QStringLiteral("1|Payroll|Construction|%1|%2")
                                 .arg(shortDateText(QDate(2026, 3, 2)), shortDateText(QDate(2026, 3, 6)))});

        // Update: the stage's member and dates come with the element.
        choose(w, QStringLiteral("cmb_tm"), QStringLiteral("Asha Rao"));
        pick(w, kUpdate, QStringLiteral("Construction"));
        QCOMPARE(child<QComboBox>(w, QStringLiteral("cmb_tm"))->currentText(), QStringLiteral("Ravi Das"));
        QCOMPARE(picker(w, QStringLiteral("dt_est_stdt"))->date(), QDate(2026, 3, 2));
        // The loading list shows Ravi's one open stage.
        QCOMPARE(child<QTreeWidget>(w, QStringLiteral("lst_emploading"))->topLevelItemCount(), 1);
        typeInto(w, QStringLiteral("txt_act_size"), QStringLiteral("2.5"));
        setAttribute(w, QStringLiteral("Pages"));
        picker(w, QStringLiteral("dt_act_stdt"))->setDate(QDate(2026, 3, 3));
        picker(w, QStringLiteral("dt_act_enddt"))->setDate(QDate(2026, 3, 9));
        click(w, QStringLiteral("cmd_save_def"));
        QVERIFY(rec->messages.isEmpty());
        // Actual size, attribute and actual dates are written, while the member and scheduled
        // start made earlier are left unchanged.
        QCOMPARE(column(QStringLiteral("fqv_wbs_com_act_size")).toDouble(), 2.5);
        QCOMPARE(column(QStringLiteral("fqv_wbs_com_act_attribute")).toString(), QStringLiteral("Pages"));
        QCOMPARE(column(QStringLiteral("fqv_construction_act_startdate")).toString(), QStringLiteral("2026-03-03"));
        QCOMPARE(column(QStringLiteral("fqv_construction_act_enddate")).toString(), QStringLiteral("2026-03-09"));
        QCOMPARE(column(QStringLiteral("fqv_construction_empid")).toInt(), 2);
        QCOMPARE(column(QStringLiteral("fqv_construction_sch_startdate")).toString(), QStringLiteral("2026-03-02"));
        // Once the stage is completed, it leaves Ravi's loading list.
        QCOMPARE(child<QTreeWidget>(w, QStringLiteral("lst_emploading"))->topLevelItemCount(), 0);
        QVERIFY(!saveButton(w)->isEnabled());
        QCOMPARE(stagesListed(w, kMake), QStringLiteral("Review,Unit Testing"));
        QCOMPARE(stagesListed(w, kUpdate), QString());

        // Review: the defect count as a number (a text without one gives 0)
        // and the closing date.
        pick(w, kMake, QStringLiteral("Review"));
        click(w, QStringLiteral("cmd_save_def"));
        pick(w, kUpdate, QStringLiteral("Review"));
        child<QLineEdit>(w, QStringLiteral("txt_defects"))->setText(QStringLiteral("x3"));
        picker(w, QStringLiteral("dt_def_closed"))->setDate(QDate(2026, 3, 12));
        click(w, QStringLiteral("cmd_save_def"));
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(column(QStringLiteral("fqv_reiview_defects")).toDouble(), 0.0);
        QCOMPARE(column(QStringLiteral("fqv_review_def_closed")).toString(), QStringLiteral("2026-03-12"));
        // Review is stored against member 2 even though no member was chosen in this step.
        QCOMPARE(column(QStringLiteral("fqv_review_empid")).toInt(), 2);
    }

    // Blank estimate boxes keep the element's stored size and effort; a
    // filled one is written.
    void makeKeepsStoredEstimateForBlankBoxes_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("effort");
        QTest::addColumn<QString>("storedSize");
        QTest::addColumn<QString>("storedEffort");
        QTest::newRow("both blank") << "" << " " << "10" << "4";
        QTest::newRow("size blank") << "" << "6" << "10" << "6";
        QTest::newRow("effort blank") << "8" << "" << "8" << "4";
    }
    void makeKeepsStoredEstimateForBlankBoxes()
    {
        QFETCH(QString, size);
        QFETCH(QString, effort);
        addPost(QString());
        auto *w = open();
        pick(w, kMake, QStringLiteral("Construction"));
        // Picking the element loads its stored size, 10, into the size box.
        QCOMPARE(text(w, QStringLiteral("txt_size")), QStringLiteral("10"));
        // setText bypasses typing, so the blank and space texts reach the save unchanged.
        child<QLineEdit>(w, QStringLiteral("txt_size"))->setText(size);
        child<QLineEdit>(w, QStringLiteral("txt_effort"))->setText(effort);
        rec->clear();
        click(w, QStringLiteral("cmd_save_def"));
        QVERIFY(rec->messages.isEmpty());
        // A member id above zero shows the allocation itself was written even with blank boxes.
        QVERIFY(column(QStringLiteral("fqv_construction_empid")).toInt() > 0);
        QTEST(column(QStringLiteral("fqv_wbs_com_est_size")).toString(), "storedSize");
        QTEST(column(QStringLiteral("fqv_wbs_com_effort")).toString(), "storedEffort");
    }

    // A stage held by someone who cannot be chosen in the team box (no
    // allocation row for the project) stays with that member on update.
    void updateKeepsStoredMember()
    {
        // The stored Construction member, 3 in the later check, has no entry in the team box.
        addPost(QStringLiteral("cm3 cs"));
        auto *w = open();
        choose(w, QStringLiteral("cmb_tm"), QStringLiteral("Ravi Das"));
        pick(w, kUpdate, QStringLiteral("Construction"));
        // With the stored member not in the box, the box keeps Ravi and memberId reports 2. The
        // save below must still leave 3 in place.
        QCOMPARE(w->memberId(), 2);
        typeInto(w, QStringLiteral("txt_act_size"), QStringLiteral("4"));
        setAttribute(w, QStringLiteral("LOC"));
        click(w, QStringLiteral("cmd_save_def"));
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(column(QStringLiteral("fqv_construction_empid")).toInt(), 3);
        QVERIFY(!column(QStringLiteral("fqv_construction_act_enddate")).isNull());
    }

    // Picking an element empties every box it has no value for, so nothing
    // of the element viewed before is saved with it.
    void pickClearsMissingValues()
    {
        // Post carries an actual size of 7.5 and attribute Pages. Close, added next, has neither
        // and no component type.
        addPost(QStringLiteral("cm1 cs"), {{QStringLiteral("fqv_wbs_com_act_size"), 7.5},
                                           {QStringLiteral("fqv_wbs_com_act_attribute"), QStringLiteral("Pages")}});
        addElement(*program, QStringLiteral("P1"), QStringLiteral("Ledger"), QStringLiteral("Close"), element("cm1 cs"));
        auto *w = open();
        choose(w, QStringLiteral("cmb_action"), kUpdate);
        // Post's row is found by its text because the test does not fix the list order. With two
        // rows, 1 - post is the other one.
        const int post = rowTexts(elementList(w)).indexOf(QRegularExpression(QStringLiteral(".*\\|Post\\|.*")));
        doubleClickRow(elementList(w), post);
        QCOMPARE(text(w, QStringLiteral("txt_act_size")), QStringLiteral("7.5"));
        QCOMPARE(child<QComboBox>(w, QStringLiteral("cmb_attr"))->currentText(), QStringLiteral("Pages"));
        // Screen is the component type that addPost gives Post.
        QCOMPARE(text(w, QStringLiteral("txt_comp_type")), QStringLiteral("Screen"));
        doubleClickRow(elementList(w), 1 - post);
        QCOMPARE(text(w, QStringLiteral("txt_comp_name")), QStringLiteral("Close"));
        QCOMPARE(text(w, QStringLiteral("txt_act_size")), QString());
        QCOMPARE(child<QComboBox>(w, QStringLiteral("cmb_attr"))->currentText(), QString());
        QCOMPARE(text(w, QStringLiteral("txt_comp_type")), QString());
        QCOMPARE(text(w, QStringLiteral("txt_size")), QString());
        // The refusal for a blank actual size proves Post's 7.5 did not carry over to Close.
        click(w, QStringLiteral("cmd_save_def"));
        QCOMPARE(rec->texts(), QStringList{"Actual size is blank"});
    }

    // Two members of one name are both listed; the second one chosen gets
    // the stage, and picking the stage back shows the second again.
    void sharedMemberName()
    {
        // The second Ravi Das gets his own id, returned here.
        const int second = program->addEmployee(QStringLiteral("Ravi Das"), QStringLiteral("ravi2"), QString(),
                                                QStringLiteral("Team Member"));
        // Omitting the allocated date leaves it NULL, an open allocation.
        program->execMain(QStringLiteral("insert into allocation (fqv_zv_project_id, fqv_zv_empid) values ('P1', ?)"),
                          {second});
        addPost(QString());
        auto *w = open();
        auto *members = child<QComboBox>(w, QStringLiteral("cmb_tm"));
        QCOMPARE(comboTexts(members), (QStringList{"Asha Rao", "Ravi Das", "Ravi Das"}));
        pick(w, kMake, QStringLiteral("Construction"));
        // The entry is picked by position because findText would return the first Ravi Das, at
        // index 1.
        members->setCurrentIndex(2);
        QCOMPARE(w->memberId(), second);
        typeInto(w, QStringLiteral("txt_size"), QStringLiteral("12"));
        typeInto(w, QStringLiteral("txt_effort"), QStringLiteral("5"));
        click(w, QStringLiteral("cmd_save_def"));
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(column(QStringLiteral("fqv_construction_empid")).toInt(), second);
        // Index 0 is set before the pick, so the later check shows the pick restored index 2 by
        // the stored id, not by the name.
        members->setCurrentIndex(0);
        pick(w, kUpdate, QStringLiteral("Construction"));
        QCOMPARE(members->currentIndex(), 2);
        QCOMPARE(w->memberId(), second);
    }

    // Two projects of one name are both listed; the second one chosen lists
    // and writes its own elements.
    void sharedProjectName()
    {
        // P2 shares the name Payroll with P1.
        program->addProject(QStringLiteral("P2"), QStringLiteral("Payroll"), QStringLiteral("LOC"));
        // Employee 1 is the only member allocated to P2.
        program->execMain(QStringLiteral("insert into allocation (fqv_zv_project_id, fqv_zv_empid) values ('P2', 1)"));
        addPost(QString());
        addElement(*program, QStringLiteral("P2"), QStringLiteral("Ledger"), QStringLiteral("Close"), element(QString()));
        auto *w = open();
        auto *projects = child<QComboBox>(w, QStringLiteral("cmb_projname"));
        QCOMPARE(comboTexts(projects), (QStringList{"Payroll", "Payroll"}));
        // P1, the first entry, is the default.
        QCOMPARE(w->projectId(), QStringLiteral("P1"));
        projects->setCurrentIndex(1);
        QCOMPARE(w->projectId(), QStringLiteral("P2"));
        // Both choices may already be current. In that case no signal fires, and the list shown is
        // the one the project switch left.
        choose(w, QStringLiteral("cmb_action"), kMake);
        choose(w, QStringLiteral("cmb_filter"), QStringLiteral("Construction"));
        QCOMPARE(elementList(w)->model()->rowCount(), 1);
        QVERIFY(rowTexts(elementList(w)).first().contains(QStringLiteral("|Close|")));
        // Only Asha Rao is allocated to P2, so she alone is listed.
        QCOMPARE(comboTexts(child<QComboBox>(w, QStringLiteral("cmb_tm"))), QStringList{"Asha Rao"});
    }

    // An element deleted after the listing is not picked: the save stays
    // disabled, so nothing lands in the element shown before.
    void goneElement()
    {
        addPost(QString());
        // Open is added with no extra columns.
        addElement(*program, QStringLiteral("P1"), QStringLiteral("Ledger"), QStringLiteral("Open"));
        auto *w = open();
        const QStringList rows = rowTexts(elementList(w));
        const int post = rows.indexOf(QRegularExpression(QStringLiteral(".*\\|Post\\|.*")));
        // Picking Post enables the save button and fills the form with Post.
        doubleClickRow(elementList(w), post);
        QVERIFY(saveButton(w)->isEnabled());
        // Filtering away and back relists Construction while Open still exists, so the list holds
        // a row for it.
        choose(w, QStringLiteral("cmb_filter"), QStringLiteral("Review"));
        choose(w, QStringLiteral("cmb_filter"), QStringLiteral("Construction"));
        // Open is deleted straight from the database, and the list still shows it.
        program->execMain(QStringLiteral("delete from tqvzv_pro_component where fqv_wbs_com_name = 'Open'"));
        doubleClickRow(elementList(w), 1 - post);
        // The pick is refused with a message, the save disables, and the form still shows Post.
        QCOMPARE(rec->texts(), QStringList{"The selected WBS element no longer exists"});
        QVERIFY(!saveButton(w)->isEnabled());
        QCOMPARE(text(w, QStringLiteral("txt_comp_name")), QStringLiteral("Post"));
    }
};

// QTEST_MAIN creates the application and runs the private slots. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestWbsAllocation)
#include "tst_wbs_allocation.moc"

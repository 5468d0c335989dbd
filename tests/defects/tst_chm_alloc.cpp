/*
 * Tests the change manager allocation window against a fresh program database. Each test seeds
 * change requests in tqvcm_chgmgr, opens the registered window, drives its boxes and buttons, and
 * checks both what the window lists and shows and what a save writes back. A short spec string
 * sets each request's stage columns. The fixture's helpers (stagesListed, pickListed,
 * setStageDates, checkSave) do the clicking, and the local helpers find the window's children by
 * object name. The listing and refusals tests take their cases from the matching _data functions,
 * one row per run.
 */
#include "core/conventions.h"
#include "app/framework/windows.h"
#include "defects/defectwindows.h"
#include "defects/frm_chm_alloc.h"
#include "trackingfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

using namespace orvane;
using namespace orvane::test;

namespace {
// Stage names in the order the filter box lists them; listing and opening compare against this
// exact order.
const QStringList kStages{"Analysis", "Fixing", "Testing"};
// Texts of the two entries of the action box; Make lists stages still to allocate, Update the
// allocated ones.
const QString kMake = QStringLiteral("Make Allocation");
const QString kUpdate = QStringLiteral("Update Allocation");

// A request's stage columns from a short spec, parts separated by blanks: a
// stage letter (a, f, t) followed by m and an employee id sets its person,
// by s its scheduled start (5 March 2026), by e its actual end (9 March
// 2026); C marks the request cancelled.
QVariantMap stages(const QString &spec)
{
    // For each stage letter the person, scheduled start and actual end columns, in that order; the
    // spec's second character picks index 0, 1 or 2.
    const QMap<QChar, QStringList> columns{
        {u'a', {"fqvcm_analyzedby", "fqvcm_analyzed_est_stdate", "fqvcm_analyzed_act_enddate"}},
        {u'f', {"fqvcm_fixedby", "fqvcm_fixed_estt_stdate", "fqvcm_fixed_act_enddate"}},
        {u't', {"fqvcm_chmtestedby", "fqvcm_Test_est_stdt", "fqvcm_Test_act_enddt"}}};
    QVariantMap values;
    // Skipping empty parts lets an empty spec give no stage columns at all, as the raised row
    // needs.
    for (const QString &part : spec.split(u' ', Qt::SkipEmptyParts)) {
        // C is checked before the stage lookup because it is not a stage letter and has no second
        // character.
        if (part == QLatin1String("C")) {
            values[QStringLiteral("fqvcm_cancelled")] = 1;
            continue;
        }
        // Every other part must start with a, f or t and have a second character, since at(0),
        // at(1) and c.at() are read unchecked.
        const QStringList &c = columns.value(part.at(0));
        // For example "am2" sets fqvcm_analyzedby to 2 and "fs" sets fqvcm_fixed_estt_stdate; any
        // second letter other than m or s sets the actual end.
        if (part.at(1) == u'm')
            values[c.at(0)] = part.mid(2).toInt();
        else if (part.at(1) == u's')
            values[c.at(1)] = QStringLiteral("2026-03-05");
        else
            values[c.at(2)] = QStringLiteral("2026-03-09");
    }
    return values;
}

// Each lookup finds the window's child by object name, so renaming a widget in the form breaks
// these helpers.
QTreeView *requestList(QWidget *w) { return child<QTreeView>(w, QStringLiteral("wbslist")); }
QDateEdit *picker(QWidget *w, const QString &name) { return child<QDateEdit>(w, name); }
QPushButton *saveButton(QWidget *w) { return child<QPushButton>(w, QStringLiteral("cmd_save_def")); }
QComboBox *box(QWidget *w, const QString &name) { return child<QComboBox>(w, name); }
QCheckBox *tick(QWidget *w, const QString &name) { return child<QCheckBox>(w, name); }
QPlainTextEdit *description(QWidget *w) { return child<QPlainTextEdit>(w, QStringLiteral("txt_bug_desc")); }
} // namespace

// Each test function starts a fresh program through init and ends it through cleanup, so no rows
// carry over between tests or data rows.
class TestChmAlloc : public FreshProgramTest {
    Q_OBJECT

    frm_chm_alloc *open() { return openRegistered<frm_chm_alloc>(QStringLiteral("frm_chm_alloc")); }

    // A change request of Payroll reported on 2 March 2026.
    qint64 addRequest(const QString &crId, const QString &spec = QString(), const QVariantMap &more = {})
    {
        // Spec columns go in first, then the caller's extras, then the fixed columns; QMap::insert
        // replaces on a clash, so the fixed project, id, module, category, description and
        // reporting date always win.
        QVariantMap columns = stages(spec);
        columns.insert(more);
        columns.insert(QVariantMap{{QStringLiteral("fqvcm_project_id"), QStringLiteral("P1")},
                                   {QStringLiteral("fqvm_chm_id"), crId},
                                   {QStringLiteral("fqvcm_module"), QStringLiteral("Ledger")},
                                   {QStringLiteral("fqvcm_chmcategory"), QStringLiteral("Design Change")},
                                   {QStringLiteral("fqvm_chm_desc"), QStringLiteral("Close on the last working day")},
                                   {QStringLiteral("fqvcm_reportingdate"), QStringLiteral("2026-03-02")}});
        // keys() and values() of one QMap come in the same key order, so the column list and the
        // bound values line up with the matching count of placeholders.
        program->execMain(QStringLiteral("insert into tqvcm_chgmgr (%1) values (%2)")
                              .arg(columns.keys().join(u','), QStringList(columns.size(), QStringLiteral("?")).join(u',')),
                          columns.values());
        // The new row's id is taken as the largest fqvcm_id, which holds while ids only grow.
        return program->scalarMain(QStringLiteral("select max(fqvcm_id) from tqvcm_chgmgr")).toLongLong();
    }

    QVariant column(const QString &name, qint64 id)
    {
        // The column name is formatted into the text, so only the fixed names used in this class
        // are passed here.
        return program->scalarMain(QStringLiteral("select %1 from tqvcm_chgmgr where fqvcm_id = ?").arg(name), {id});
    }

    // Everything a save may write, as one text.
    QString stored(qint64 id)
    {
        // Joining every column a save may touch lets checkSave compare one text before and after a
        // refused save.
        QStringList values;
        for (const char *name : {"fqvm_chm_id", "fqvcm_module", "fqvcm_chmcategory", "fqvm_chm_desc", "fqvcm_cancelled",
                                 "fqvcm_chmclosedon", "fqvcm_act_attr", "fqvcm_analyzedby", "fqvcm_analyzed_est_stdate",
                                 "fqvcm_analyzed_est_enddate", "fqvcm_analyzed_act_stdate", "fqvcm_analyzed_act_enddate"})
            values.append(column(QString::fromLatin1(name), id).toString());
        return values.join(u'|');
    }

private slots:
    void init()
    {
        // A fresh program logged in as a project leader, with the Payroll team and the defect
        // windows registered, before every test and data row.
        start(QStringLiteral("Asha Rao"), QStringLiteral("asha"), 1, QStringLiteral("Project Leader"));
        addPayrollTeam(*program);
        registerDefectWindows();
    }
    void cleanup()
    {
        // Open windows are dropped before the program is finished, so none outlives its database.
        Windows::reset();
        finish();
    }

    void opening()
    {
        addRequest(QStringLiteral("CR-1"));
        auto *w = open();
        // Opening must raise no message box.
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(w->windowTitle(), QStringLiteral("Change Manager Allocation"));
        QCOMPARE(comboTexts(box(w, QStringLiteral("cmb_mod_name"))), QStringList{"Ledger"});
        // The category box starts on Requirement Change even though the seeded request is a Design
        // Change; nothing is chosen until a request is picked.
        QCOMPARE(box(w, QStringLiteral("cmb_cats"))->currentText(), QStringLiteral("Requirement Change"));
        QCOMPARE(comboTexts(box(w, QStringLiteral("cmb_filter"))), kStages);
        QCOMPARE(box(w, QStringLiteral("cmb_action"))->currentText(), kMake);
        QCOMPARE(box(w, QStringLiteral("cmb_filter"))->currentText(), QStringLiteral("Analysis"));
        QCOMPARE(rowTexts(requestList(w)), QStringList{"1|CR-1|Ledger|Close on the last working day| | | "});
        QVERIFY(!saveButton(w)->isEnabled());
        // The scheduled end defaults to tomorrow and every other picker to today.
        QCOMPARE(picker(w, QStringLiteral("dt_est_enddt"))->date(), QDate::currentDate().addDays(1));
        for (const char *name : {"dt_est_stdt", "dt_act_stdt", "dt_act_enddt", "dt_closdt"})
            QCOMPARE(picker(w, QString::fromLatin1(name))->date(), QDate::currentDate());
        // The categories are read once: a type added meanwhile waits for reopening.
        program->execMain(QStringLiteral("insert into tqvcm_chmcategory values ('Late Type', 'Minimal')"));
        // Switching the action reloads the request list but not the categories read at opening.
        chooseEntry(w, QStringLiteral("cmb_action"), kUpdate);
        QVERIFY(!comboTexts(box(w, QStringLiteral("cmb_cats"))).contains(QStringLiteral("Late Type")));
    }

    // Each stage waits for the actual end of the one before; an allocated
    // stage is known by its scheduled start; a cancelled request is listed
    // nowhere.
    void listing_data()
    {
        // Each row gives a spec and the stages that list the request under Make and under Update;
        // an empty text means no stage lists it.
        QTest::addColumn<QString>("spec");
        QTest::addColumn<QString>("make");
        QTest::addColumn<QString>("update");
        QTest::newRow("raised") << "" << "Analysis" << "";
        QTest::newRow("analysis allocated") << "am2 as" << "" << "Analysis";
        // A person alone is not an allocation, and no actual end exists yet, so neither action
        // lists the request.
        QTest::newRow("person without scheduled start") << "am2" << "" << "";
        // With the analysis actually ended, Fixing becomes the stage to allocate and Analysis
        // leaves the Update list.
        QTest::newRow("analysis completed") << "am2 as ae" << "Fixing" << "";
        QTest::newRow("fixing allocated") << "am2 as ae fm1 fs" << "" << "Fixing";
        QTest::newRow("fixing completed") << "am2 as ae fm1 fs fe" << "Testing" << "";
        QTest::newRow("testing allocated") << "am2 as ae fm1 fs fe tm2 ts" << "" << "Testing";
        QTest::newRow("all completed") << "am2 as ae fm1 fs fe tm2 ts te" << "" << "";
        // Cancelling hides a request even from the stage its dates would put it in.
        QTest::newRow("cancelled") << "am2 as ae C" << "" << "";
    }
    void listing()
    {
        QFETCH(QString, spec);
        QFETCH(QString, make);
        QFETCH(QString, update);
        addRequest(QStringLiteral("CR-1"), spec);
        auto *w = open();
        QCOMPARE(stagesListed(w, kMake, kStages), make);
        QCOMPARE(stagesListed(w, kUpdate, kStages), update);
    }

    // Each refusal names its rule, takes the focus to its box and writes nothing.
    void refusals_data()
    {
        // emptied names a box to clear before saving; message is the expected refusal, empty when
        // the save goes through; focus is the box expected to get the focus, empty when none does.
        QTest::addColumn<QString>("spec");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("emptied");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QDate d10(2026, 3, 10), d9(2026, 3, 9), d2(2026, 3, 2), d1(2026, 3, 1);
        QTest::newRow("module blank") << "" << kMake << "cmb_mod_name" << d10 << d10 << "No Module is selected"
                                      << "cmb_mod_name";
        // The trailing blank is part of the window's message text and must match exactly.
        QTest::newRow("CR id blank") << "" << kMake << "txt_chmid" << d10 << d10 << "Change Request Id is blank "
                                     << "txt_chmid";
        QTest::newRow("category blank") << "" << kMake << "cmb_cats" << d10 << d10 << "Change Category is not selected"
                                        << "cmb_cats";
        QTest::newRow("description blank") << "" << kMake << "txt_bug_desc" << d10 << d10
                                           << "Change Description is blank" << "txt_bug_desc";
        QTest::newRow("scheduled end before start") << "" << kMake << "" << d10 << d9
                                                    << "Scheduled end date is earlier than scheduled start date"
                                                    << "dt_est_enddt";
        QTest::newRow("team member blank") << "" << kMake << "cmb_tm" << d10 << d10 << "Team Member is blank"
                                           << "cmb_tm";
        // A start before the reporting date (1 against 2 March) is refused but moves the focus
        // nowhere.
        QTest::newRow("scheduled start before reporting") << "" << kMake << "" << d1 << d10
                                                          << "Scheduled Start date should be greater than Reporting Date"
                                                          << "";
        // A start on the reporting day itself is accepted, so the rule is "not earlier than",
        // despite the message's wording.
        QTest::newRow("scheduled start on reporting day") << "" << kMake << "" << d2 << d2 << "" << "";
        // Update rows start from an allocated analysis ("am2 as"), so the request is listed under
        // Update.
        QTest::newRow("actual end before start") << "am2 as" << kUpdate << "" << d10 << d9
                                                 << "Actual end date is earlier than scheduled start date"
                                                 << "dt_act_enddt";
        QTest::newRow("attribute blank") << "am2 as" << kUpdate << "cmb_attr" << d10 << d10
                                         << "Actual Attribute is blank" << "cmb_attr";
        QTest::newRow("actual start before reporting") << "am2 as" << kUpdate << "" << d1 << d10
                                                       << "Scheduled Start date should be greater than Reporting Date"
                                                       << "";
        QTest::newRow("actual dates equal") << "am2 as" << kUpdate << "" << d10 << d10 << "" << "";
    }
    void refusals()
    {
        QFETCH(QString, spec);
        QFETCH(QString, action);
        QFETCH(QString, emptied);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        // The attribute is preset to LOC so the Update save finds its attribute box filled unless
        // the row empties it.
        const qint64 id = addRequest(QStringLiteral("CR-1"), spec, {{QStringLiteral("fqvcm_act_attr"), QStringLiteral("LOC")}});
        auto *w = open();
        pickListed(w, action, QStringLiteral("Analysis"));
        QVERIFY(saveButton(w)->isEnabled());
        if (!emptied.isEmpty())
            emptyBox(w, emptied);
        // true sets the scheduled pickers for Make; false sets the actual ones for Update.
        setStageDates(w, action == kMake, start, end);
        // checkSave clicks save, checks the message and focus, and on a refusal that stored(id)
        // did not change.
        checkSave(w, *rec, message, focus, [this, id] { return stored(id); });
    }

    // One request through its three stages. Make writes the person and the
    // scheduled dates, Update the actual dates and the attribute; both write
    // the description and category, neither the CR Id nor the module.
    void throughEveryStage()
    {
        const qint64 id = addRequest(QStringLiteral("CR-1"));
        // A component of the Ledger module given to employee 2 makes the loading list show one
        // item once that member is chosen.
        program->execMain(QStringLiteral("insert into tqvzv_pro_component (fqv_wbs_id, fqv_wbs_module, "
                                         "fqv_wbs_com_name, fqv_construction_empid, fqv_construction_sch_startdate, "
                                         "fqv_construction_sch_enddate) values ('P1', 'Ledger', 'Post', 2, "
                                         "'2026-03-04', '2026-03-12')"));
        auto *w = open();
        auto *loading = child<QTreeWidget>(w, QStringLiteral("lst_emploading"));
        const struct {
            QString stage;
            QStringList columns; // person, scheduled start, scheduled end, actual start, actual end
        } order[] = {{"Analysis",
                      {"fqvcm_analyzedby", "fqvcm_analyzed_est_stdate", "fqvcm_analyzed_est_enddate",
                       "fqvcm_analyzed_act_stdate", "fqvcm_analyzed_act_enddate"}},
                     {"Fixing",
                      {"fqvcm_fixedby", "fqvcm_fixed_estt_stdate", "fqvcm_fixed_est_enddate", "fqvcm_fixed_act_stdate",
                       "fqvcm_fixed_act_enddate"}},
                     {"Testing",
                      {"fqvcm_chmtestedby", "fqvcm_Test_est_stdt", "fqvcm_Test_est_enddt", "fqvcm_Test_act_stdt",
                       "fqvcm_Test_act_enddt"}}};
        for (int i = 0; i < 3; ++i) {
            const QString stage = order[i].stage;
            const QStringList &c = order[i].columns;
            // Stages get 3, 5 and 7 March, all after the 2 March reporting date and each after the
            // previous stage's actual end.
            const QDate day = QDate(2026, 3, 3 + 2 * i);
            QCOMPARE(stagesListed(w, kMake, kStages), stage);
            pickListed(w, kMake, stage);
            QCOMPARE(text(w, QStringLiteral("txt_chmid")), QStringLiteral("CR-1"));
            // The chosen member is stored as employee 2, as the person column check shows.
            chooseEntry(w, QStringLiteral("cmb_tm"), QStringLiteral("Ravi Das"));
            setStageDates(w, true, day, day.addDays(1));
            QCOMPARE(loading->topLevelItemCount(), 1);
            // The CR id and module are changed on purpose: Make must not write them, as the checks
            // on CR-1 and Ledger prove.
            typeInto(w, QStringLiteral("txt_chmid"), QStringLiteral("CR-9"));
            box(w, QStringLiteral("cmb_mod_name"))->setEditText(QStringLiteral("Payslips"));
            description(w)->setPlainText(QStringLiteral("Planned in %1").arg(stage));
            chooseEntry(w, QStringLiteral("cmb_cats"), QStringLiteral("Scope Addition"));
            click(w, QStringLiteral("cmd_save_def"));
            QVERIFY2(rec->messages.isEmpty(), qPrintable(rec->texts().join(u';')));
            QCOMPARE(column(c.at(0), id).toInt(), 2);
            QCOMPARE(column(c.at(1), id).toString(), isoDate(day));
            QCOMPARE(column(c.at(2), id).toString(), isoDate(day.addDays(1)));
            QCOMPARE(column(QStringLiteral("fqvm_chm_desc"), id).toString(), QStringLiteral("Planned in %1").arg(stage));
            QCOMPARE(column(QStringLiteral("fqvcm_chmcategory"), id).toString(), QStringLiteral("Scope Addition"));
            QCOMPARE(column(QStringLiteral("fqvm_chm_id"), id).toString(), QStringLiteral("CR-1"));
            QCOMPARE(column(QStringLiteral("fqvcm_module"), id).toString(), QStringLiteral("Ledger"));
            // The attribute box is the update's: Make leaves it alone.
            QVERIFY(column(QStringLiteral("fqvcm_act_attr"), id).isNull() || i > 0);
            // A successful save clears the form and disables save until another request is picked.
            QCOMPARE(loading->topLevelItemCount(), 0);
            QCOMPARE(description(w)->toPlainText(), QString());
            QVERIFY(!saveButton(w)->isEnabled());
            // The allocated stage now waits under Update.
            QCOMPARE(stagesListed(w, kUpdate, kStages), stage);

            // Picking the request must restore its stored member, whatever the box held before.
            chooseEntry(w, QStringLiteral("cmb_tm"), QStringLiteral("Asha Rao"));
            pickListed(w, kUpdate, stage);
            QCOMPARE(box(w, QStringLiteral("cmb_tm"))->currentText(), QStringLiteral("Ravi Das"));
            QCOMPARE(picker(w, QStringLiteral("dt_est_stdt"))->date(), day);
            QCOMPARE(loading->topLevelItemCount(), 1);
            box(w, QStringLiteral("cmb_attr"))->setEditText(QStringLiteral("Pages"));
            setStageDates(w, false, day, day.addDays(1));
            click(w, QStringLiteral("cmd_save_def"));
            QVERIFY2(rec->messages.isEmpty(), qPrintable(rec->texts().join(u';')));
            QCOMPARE(column(c.at(3), id).toString(), isoDate(day));
            QCOMPARE(column(c.at(4), id).toString(), isoDate(day.addDays(1)));
            QCOMPARE(column(c.at(0), id).toInt(), 2);
            QCOMPARE(column(c.at(1), id).toString(), isoDate(day));
            QCOMPARE(column(QStringLiteral("fqvcm_act_attr"), id).toString(), QStringLiteral("Pages"));
            // Once the stage actually ends it leaves Update, and the next pass expects the
            // following stage under Make.
            QCOMPARE(stagesListed(w, kUpdate, kStages), QString());
        }
        // After testing ends, no action lists the request.
        QCOMPARE(stagesListed(w, kMake, kStages), QString());
    }

    // The two check boxes and the closing date show the chosen request's
    // stored values, so a tick given to one request is not saved into the
    // next; "Change Cancelled" takes a request out of every list, "Change
    // Closed?" stores its date and changes no list.
    void checkBoxesFollowTheRequest()
    {
        const qint64 first = addRequest(QStringLiteral("CR-1"));
        const qint64 second = addRequest(QStringLiteral("CR-2"), QString(),
                                         {{QStringLiteral("fqvcm_chmclosedon"), QStringLiteral("2026-03-20")}});
        auto *w = open();
        QCOMPARE(requestList(w)->model()->rowCount(), 2);
        // Row 0 is CR-1, the first request added.
        doubleClickRow(requestList(w), 0);
        QCOMPARE(text(w, QStringLiteral("txt_chmid")), QStringLiteral("CR-1"));
        QVERIFY(!tick(w, QStringLiteral("chk_closed"))->isChecked());
        tick(w, QStringLiteral("chk_cancelled"))->setChecked(true);
        setStageDates(w, true, QDate(2026, 3, 3), QDate(2026, 3, 4));
        click(w, QStringLiteral("cmd_save_def"));
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(column(QStringLiteral("fqvcm_cancelled"), first).toInt(), 1);
        // Only CR-2 remains listed, under Make for Analysis; the cancelled CR-1 appears under no
        // action.
        QCOMPARE(stagesListed(w, kMake, kStages) + stagesListed(w, kUpdate, kStages), QStringLiteral("Analysis"));

        // With CR-1 gone from the lists, picking Analysis under Make opens CR-2.
        pickListed(w, kMake, QStringLiteral("Analysis"));
        QCOMPARE(text(w, QStringLiteral("txt_chmid")), QStringLiteral("CR-2"));
        QVERIFY(!tick(w, QStringLiteral("chk_cancelled"))->isChecked());
        // The closed tick and date come from CR-2's stored closing date, and the cancel tick given
        // to CR-1 is cleared.
        QVERIFY(tick(w, QStringLiteral("chk_closed"))->isChecked());
        QCOMPARE(picker(w, QStringLiteral("dt_closdt"))->date(), QDate(2026, 3, 20));
        picker(w, QStringLiteral("dt_closdt"))->setDate(QDate(2026, 3, 21));
        setStageDates(w, true, QDate(2026, 3, 3), QDate(2026, 3, 4));
        click(w, QStringLiteral("cmd_save_def"));
        QVERIFY(rec->messages.isEmpty());
        // CR-2 stays uncancelled, so the tick was not carried from the first request.
        QCOMPARE(column(QStringLiteral("fqvcm_cancelled"), second).toInt(), 0);
        QCOMPARE(column(QStringLiteral("fqvcm_chmclosedon"), second).toString(), QStringLiteral("2026-03-21"));
        // The saved scheduled dates allocate CR-2, so it moves to Update; closing it changes no
        // list.
        QCOMPARE(stagesListed(w, kUpdate, kStages), QStringLiteral("Analysis"));
    }

    // The save is enabled only once the double-clicked request is found.
    void goneRequest()
    {
        addRequest(QStringLiteral("CR-1"));
        const qint64 gone = addRequest(QStringLiteral("CR-2"));
        auto *w = open();
        doubleClickRow(requestList(w), 0);
        QVERIFY(saveButton(w)->isEnabled());
        // Switching the filter away and back reloads the list while both requests still exist.
        chooseEntry(w, QStringLiteral("cmb_filter"), QStringLiteral("Fixing"));
        chooseEntry(w, QStringLiteral("cmb_filter"), QStringLiteral("Analysis"));
        // The row is deleted after the list was read, so the list still shows it.
        program->execMain(QStringLiteral("delete from tqvcm_chgmgr where fqvcm_id = ?"), {gone});
        // Row 1 is CR-2; picking it after the delete must refuse and disable the save that row 0
        // had enabled.
        doubleClickRow(requestList(w), 1);
        QCOMPARE(rec->texts(), QStringList{"The selected change request no longer exists"});
        QVERIFY(!saveButton(w)->isEnabled());
    }
};

// QTEST_MAIN builds a full widget application, which the window's widgets need.
QTEST_MAIN(TestChmAlloc)
#include "tst_chm_alloc.moc"

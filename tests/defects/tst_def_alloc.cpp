/*
 * Tests the defect allocation window frm_def_alloc. Each test puts tqvbm_bug rows straight into
 * the database with SQL, opens the registered window, and drives its combo boxes, date pickers and
 * save button. It then reads the columns back to see what was written. A defect passes through
 * Analysis, Fixing, Review and Testing: "Make Allocation" sets a stage's member and scheduled
 * dates, and "Update Allocation" records its actual dates and completes it. The tests check which
 * stage each action offers at each point. init signs in a Project Leader and seeds the team and
 * module, while cleanup resets the windows before finish, so each test opens its own window.
 */
#include "core/conventions.h"
#include "app/framework/windows.h"
#include "defects/defectwindows.h"
#include "defects/frm_def_alloc.h"
#include "trackingfixture.h"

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
// The stage names passed to stagesListed, in pipeline order. Every expected result below names at
// most one of them, or is empty.
const QStringList kStages{"Analysis", "Fixing", "Review", "Testing"};
// The two cmb_action entries. Make assigns a stage and Update completes it.
const QString kMake = QStringLiteral("Make Allocation");
const QString kUpdate = QStringLiteral("Update Allocation");

// A defect's stage columns from a short spec, parts separated by blanks: a
// stage letter (a, f, r, t) followed by m and an employee id sets its
// member, by s its scheduled start (5 March 2026), by e its actual end
// (9 March 2026).
QVariantMap stages(const QString &spec)
{
    // Maps each stage letter to its column prefix. QMap::value gives an empty prefix for any other
    // letter, which would produce bare names such as "_empid".
    const QMap<QChar, QString> prefix{{u'a', QStringLiteral("fqvbm_analyzed")},
                                      {u'f', QStringLiteral("fqvbm_fixed")},
                                      {u'r', QStringLiteral("fqvbm_review")},
                                      {u't', QStringLiteral("fqvbm_unittesting")}};
    QVariantMap columns;
    // SkipEmptyParts makes an empty spec yield no columns, which is a freshly reported defect.
    // Each part needs at least two characters, because part.at(1) is read.
    for (const QString &part : spec.split(u' ', Qt::SkipEmptyParts)) {
        const QString p = prefix.value(part.at(0));
        // Any second letter other than m or s falls through to the actual end date. For example,
        // "am2 ae" gives fqvbm_analyzed_empid = 2 and fqvbm_analyzed_act_enddate = "2026-03-09".
        if (part.at(1) == u'm')
            columns[p + QStringLiteral("_empid")] = part.mid(2).toInt();
        else if (part.at(1) == u's')
            columns[p + QStringLiteral("_sch_startdate")] = QStringLiteral("2026-03-05");
        else
            columns[p + QStringLiteral("_act_enddate")] = QStringLiteral("2026-03-09");
    }
    return columns;
}

// columns is taken by value, so the caller's map is left alone. QVariantMap::insert(map) lets keys
// in more replace keys already present.
QVariantMap with(QVariantMap columns, const QVariantMap &more)
{
    columns.insert(more);
    return columns;
}

// Lookups of the window's children by object name, which the tests repeat often.
QTreeView *defectList(QWidget *w) { return child<QTreeView>(w, QStringLiteral("wbslist")); }
QDateEdit *picker(QWidget *w, const QString &name) { return child<QDateEdit>(w, name); }
QPushButton *saveButton(QWidget *w) { return child<QPushButton>(w, QStringLiteral("cmd_save_def")); }
QComboBox *box(QWidget *w, const QString &name) { return child<QComboBox>(w, name); }
QPlainTextEdit *description(QWidget *w) { return child<QPlainTextEdit>(w, QStringLiteral("txt_bug_desc")); }
} // namespace

// Each private slot runs between init and cleanup, and helpers without a slot run inside them.
class TestDefAlloc : public FreshProgramTest {
    Q_OBJECT

    frm_def_alloc *open() { return openRegistered<frm_def_alloc>(QStringLiteral("frm_def_alloc")); }

    // A defect of Payroll reported on 2 March 2026.
    qint64 addDefect(const QString &component, const QVariantMap &more = {},
                     const QString &desc = QStringLiteral("Totals wrong"))
    {
        // more is copied first and the fixed columns are inserted over it. Project, module,
        // component, type, description and reporting date therefore always win over the same keys
        // in more.
        QVariantMap columns = more;
        columns.insert(QVariantMap{{QStringLiteral("fqvbm_projectid"), QStringLiteral("P1")},
                        {QStringLiteral("fqvbm_module"), QStringLiteral("Ledger")},
                        {QStringLiteral("fqvbm_componentname"), component},
                        {QStringLiteral("fqvbm_com_type"), QStringLiteral("Report")},
                        {QStringLiteral("fqv_bm_bug_desc"), desc},
                        {QStringLiteral("fqvbm_reportingdate"), QStringLiteral("2026-03-02")}});
        // The column list and an equal count of "?" placeholders are built from the same map.
        // keys() and values() of a QMap follow the same key order, so each value binds to its own
        // column.
        program->execMain(QStringLiteral("insert into tqvbm_bug (%1) values (%2)")
                              .arg(columns.keys().join(u','), QStringList(columns.size(), QStringLiteral("?")).join(u',')),
                          columns.values());
        // The new id is taken as the largest fqvbm_id, so the defect just inserted must get the
        // highest id.
        return program->scalarMain(QStringLiteral("select max(fqvbm_id) from tqvbm_bug")).toLongLong();
    }

    // The column name is spliced into the SQL text and only the id is bound, so name must be a
    // real column of tqvbm_bug.
    QVariant column(const QString &name, qint64 id)
    {
        return program->scalarMain(QStringLiteral("select %1 from tqvbm_bug where fqvbm_id = ?").arg(name), {id});
    }

private slots:
    // After init, cmb_projname lists Payroll and cmb_tm lists Asha Rao and Ravi Das, as opening
    // confirms. The member id 2 used in the specs is the one throughEveryStage shows for Ravi Das.
    void init()
    {
        // Signs Asha Rao in as employee 1, with the Project Leader role.
        start(QStringLiteral("Asha Rao"), QStringLiteral("asha"), 1, QStringLiteral("Project Leader"));
        addPayrollTeam(*program);
        // This module row supplies the single "Ledger" entry of cmb_mod_name for project P1.
        program->execMain(QStringLiteral("insert into tqvzv_loc (projid, fqv_zv_mod_name) values ('P1', 'Ledger')"));
        // Registration has to come before open, because openRegistered looks the window up by the
        // name "frm_def_alloc".
        registerDefectWindows();
    }
    void cleanup()
    {
        // Windows are reset before finish, so no window built on this test's program survives into
        // the next one.
        Windows::reset();
        finish();
    }

    // Checks the default state with no defects: allocation frame on, update frame off, size
    // hidden, save disabled, and every date picker on today.
    void opening()
    {
        auto *w = open();
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(w->windowTitle(), QStringLiteral("Defect Resolution"));
        QCOMPARE(comboTexts(box(w, QStringLiteral("cmb_projname"))), QStringList{"Payroll"});
        QCOMPARE(comboTexts(box(w, QStringLiteral("cmb_mod_name"))), QStringList{"Ledger"});
        QCOMPARE(comboTexts(box(w, QStringLiteral("cmb_tm"))), (QStringList{"Asha Rao", "Ravi Das"}));
        QCOMPARE(box(w, QStringLiteral("cmb_action"))->currentText(), kMake);
        QCOMPARE(box(w, QStringLiteral("cmb_filter"))->currentText(), QStringLiteral("Analysis"));
        QCOMPARE(box(w, QStringLiteral("cmb_def_type"))->currentIndex(), 0);
        QVERIFY(comboTexts(box(w, QStringLiteral("cmb_def_type"))).contains(QStringLiteral("Not a Defect")));
        QCOMPARE(box(w, QStringLiteral("cmb_comp_type"))->currentIndex(), 0);
        QVERIFY(child<QWidget>(w, QStringLiteral("Frame_alloc"))->isEnabled());
        QVERIFY(!child<QWidget>(w, QStringLiteral("frame_updt"))->isEnabled());
        QVERIFY(!child<QWidget>(w, QStringLiteral("txt_act_size"))->isVisible());
        QVERIFY(!saveButton(w)->isEnabled());
        for (const char *name : {"dt_est_stdt", "dt_est_enddt", "dt_act_stdt", "dt_act_enddt"})
            QCOMPARE(picker(w, QString::fromLatin1(name))->date(), QDate::currentDate());
        // Make lists every attribute once and selects the first again.
        chooseEntry(w, QStringLiteral("cmb_filter"), QStringLiteral("Fixing"));
        QVERIFY(child<QWidget>(w, QStringLiteral("cmb_attr"))->isVisible());
        box(w, QStringLiteral("cmb_attr"))->setCurrentIndex(1);
        chooseEntry(w, QStringLiteral("cmb_action"), kUpdate);
        chooseEntry(w, QStringLiteral("cmb_action"), kMake);
        QCOMPARE(comboTexts(box(w, QStringLiteral("cmb_attr"))), (QStringList{"LOC", "Pages"}));
        QCOMPARE(box(w, QStringLiteral("cmb_attr"))->currentText(), QStringLiteral("LOC"));
    }

    // A user without an employee row has no projects, not those of the
    // allocation rows that name nobody.
    void userWithoutEmployeeRow()
    {
        // Guest has employee id 0. The allocation row below also names employee 0 for P1, so a
        // lookup that matched on id alone would wrongly show P1.
        signIn(QStringLiteral("Guest"), QStringLiteral("guest"), 0, QStringLiteral("Team Member"));
        program->execMain(QStringLiteral("insert into allocation (fqv_zv_project_id, fqv_zv_empid) values ('P1', 0)"));
        addDefect(QStringLiteral("Payslip"));
        auto *w = open();
        // Exactly one message is raised on opening, and the project combo and defect list both
        // stay empty.
        QCOMPARE(rec->texts(), QStringList{"User Id not found - contact Administrator"});
        QCOMPARE(box(w, QStringLiteral("cmb_projname"))->count(), 0);
        QCOMPARE(defectList(w)->model()->rowCount(), 0);
    }

    // Each stage waits for the one before; "Not a Defect", in any letter
    // case, is listed nowhere.
    void listing_data()
    {
        // spec and category build the defect. make and update name the one stage each action
        // should list, and empty means that action lists nothing.
        QTest::addColumn<QString>("spec");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("make");
        QTest::addColumn<QString>("update");
        QTest::newRow("reported") << "" << "" << "Analysis" << "";
        // The member and scheduled start are set but there is no end, so Analysis is ready to
        // update and nothing is ready to make.
        QTest::newRow("analysis allocated") << "am2 as" << "" << "" << "Analysis";
        QTest::newRow("analysis completed") << "am2 ae" << "" << "Fixing" << "";
        // A Fixing member alone does not open Fixing while Analysis has no actual end. The defect
        // stays on Analysis for update.
        QTest::newRow("fixing held before analysis ended") << "am2 fm2" << "" << "" << "Analysis";
        QTest::newRow("fixing completed") << "am2 ae fm2 fe" << "" << "Review" << "";
        // A category that is not "Not a Defect" does not change listing, so Review stays open for
        // update here.
        QTest::newRow("review allocated") << "am2 ae fm2 fe rm1" << "Logic Error" << "" << "Review";
        QTest::newRow("review completed") << "am2 ae fm2 fe rm1 re" << "" << "Testing" << "";
        QTest::newRow("testing allocated") << "am2 ae fm2 fe rm1 re tm2" << "" << "" << "Testing";
        QTest::newRow("all completed") << "am2 ae fm2 fe rm1 re tm2 te" << "" << "" << "";
        // With analysis completed, Fixing would be offered, but the "Not a Defect" category
        // removes the defect from both actions.
        QTest::newRow("not a defect") << "am2 ae" << "Not a Defect" << "" << "";
        // Upper case with no stage data still removes the defect, so the category match ignores
        // letter case.
        QTest::newRow("not a defect, other case") << "" << "NOT A DEFECT" << "" << "";
    }
    void listing()
    {
        QFETCH(QString, spec);
        QFETCH(QString, category);
        QFETCH(QString, make);
        QFETCH(QString, update);
        // The category is inserted only when given, so fqvbm_bugcategory stays NULL in the other
        // rows.
        QVariantMap columns = stages(spec);
        if (!category.isEmpty())
            columns.insert(QStringLiteral("fqvbm_bugcategory"), category);
        addDefect(QStringLiteral("Payslip"), columns);
        auto *w = open();
        QCOMPARE(stagesListed(w, kMake, kStages), make);
        QCOMPARE(stagesListed(w, kUpdate, kStages), update);
    }

    // Each refusal names its rule, takes the focus to its box and writes nothing.
    void refusals_data()
    {
        // emptied names the box cleared just before saving, or none. actualSize is typed into
        // txt_act_size. An empty message means the save is accepted, and an empty focus means no
        // focus is checked.
        QTest::addColumn<QString>("spec");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("emptied"); // the box emptied before the save
        QTest::addColumn<QString>("actualSize");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // The defect is reported on d2 (2 March). d1 falls before it, and d9 falls before d10.
        const QDate d10(2026, 3, 10), d9(2026, 3, 9), d2(2026, 3, 2), d1(2026, 3, 1);
        QTest::newRow("module blank") << "" << kMake << "Analysis" << "cmb_mod_name" << "" << d10 << d10
                                      << "No Module is selected" << "cmb_mod_name";
        QTest::newRow("component blank") << "" << kMake << "Analysis" << "txt_comp_name" << "" << d10 << d10
                                         << "No component is selected" << "txt_comp_name";
        QTest::newRow("component type blank") << "" << kMake << "Analysis" << "cmb_comp_type" << "" << d10 << d10
                                              << "No component type is selected" << "cmb_comp_type";
        QTest::newRow("scheduled end before start") << "" << kMake << "Analysis" << "" << "" << d10 << d9
                                                    << "Scheduled end date is earlier than scheduled start date"
                                                    << "dt_est_enddt";
        // Dates earlier than the reporting date are refused without a focus target, so focus is
        // left empty.
        QTest::newRow("scheduled start before reporting") << "" << kMake << "Analysis" << "" << "" << d1 << d10
                                                          << "Scheduled Start date should be greater than Reporting Date"
                                                          << "";
        // A start on the reporting day itself is accepted, so "greater than" here means "not
        // earlier".
        QTest::newRow("scheduled start on reporting day") << "" << kMake << "Analysis" << "" << "" << d2 << d2 << ""
                                                          << "";
        // From here on, each row first allocates Analysis, so Update has a stage to complete.
        QTest::newRow("actual end before start") << "am2 as" << kUpdate << "Analysis" << "" << "" << d10 << d9
                                                 << "Actual end date is earlier than scheduled start date"
                                                 << "dt_act_enddt";
        QTest::newRow("category blank") << "am2 as" << kUpdate << "Analysis" << "cmb_def_type" << "" << d10 << d10
                                        << "Defect Type is blank" << "cmb_def_type";
        QTest::newRow("description blank") << "am2 as" << kUpdate << "Analysis" << "txt_bug_desc" << "" << d10 << d10
                                           << "Defect Description is blank" << "txt_bug_desc";
        QTest::newRow("actual start before reporting") << "am2 as" << kUpdate << "Analysis" << "" << "" << d1 << d10
                                                       << "Actual Start date should be greater than Reporting Date"
                                                       << "";
        // An empty cmb_attr is accepted for Analysis, because only Fixing asks for size and
        // attribute.
        QTest::newRow("analysis needs no size or attribute")
            << "am2 as" << kUpdate << "Analysis" << "cmb_attr" << "" << d10 << d10 << "" << "";
        // A single blank counts as a blank size.
        QTest::newRow("fixing size blank") << "am2 ae fm2 fs" << kUpdate << "Fixing" << "" << " " << d10 << d10
                                           << "Actual Size is blank" << "txt_act_size";
        QTest::newRow("fixing size 0") << "am2 ae fm2 fs" << kUpdate << "Fixing" << "" << "0" << d10 << d10
                                       << "Actual size should be more than zero" << "txt_act_size";
        // A size that is not a number ("x5") gets the same refusal as zero.
        QTest::newRow("fixing size a letter") << "am2 ae fm2 fs" << kUpdate << "Fixing" << "" << "x5" << d10 << d10
                                              << "Actual size should be more than zero" << "txt_act_size";
        // A valid size of 2 with the attribute emptied isolates the attribute check.
        QTest::newRow("fixing attribute blank") << "am2 ae fm2 fs" << kUpdate << "Fixing" << "cmb_attr" << "2" << d10
                                                << d10 << "Actual Attribute is blank" << "cmb_attr";
    }
    void refusals()
    {
        QFETCH(QString, spec);
        QFETCH(QString, action);
        QFETCH(QString, stage);
        QFETCH(QString, emptied);
        QFETCH(QString, actualSize);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        // Each defect starts with the category "Logic Error". The category blank row can then only
        // come from emptying cmb_def_type.
        const qint64 id = addDefect(QStringLiteral("Payslip"), with(stages(spec), {{QStringLiteral("fqvbm_bugcategory"),
                                                                                   QStringLiteral("Logic Error")}}));
        auto *w = open();
        pickListed(w, action, stage);
        QVERIFY(saveButton(w)->isEnabled());
        // Size and attribute are always filled in first, so the emptied box is the only blank one
        // in its row.
        child<QLineEdit>(w, QStringLiteral("txt_act_size"))->setText(actualSize);
        box(w, QStringLiteral("cmb_attr"))->setEditText(QStringLiteral("LOC"));
        if (!emptied.isEmpty())
            emptyBox(w, emptied);
        // action == kMake selects the scheduled pickers, and Update selects the actual ones.
        setStageDates(w, action == kMake, start, end);
        // The lambda joins the Analysis and Fixing stage columns, plus description, category, size
        // and attribute, into one "|" separated string. A write to any of them changes its result.
        checkSave(w, *rec, message, focus, [this, id] {
            QStringList values;
            for (const QString &prefix : {QStringLiteral("fqvbm_analyzed"), QStringLiteral("fqvbm_fixed")}) {
                for (const char *suffix : {"_empid", "_sch_startdate", "_sch_enddate", "_act_startdate", "_act_enddate"})
                    values.append(column(prefix + QLatin1String(suffix), id).toString());
            }
            for (const char *name : {"fqv_bm_bug_desc", "fqvbm_bugcategory", "fqvbm_com_act_size", "fqvbm_com_act_attribute"})
                values.append(column(QString::fromLatin1(name), id).toString());
            return values.join(u'|');
        });
    }

    // One defect through its four stages: each Make hands the stage to the
    // chosen member, each Update completes it and opens the next.
    void throughEveryStage()
    {
        // No stage columns are set, so the first Make offers Analysis.
        const qint64 id = addDefect(QStringLiteral("Payslip"));
        // Ravi's loading: a work element whose Construction he holds.
        program->execMain(QStringLiteral("insert into tqvzv_pro_component (fqv_wbs_id, fqv_wbs_module, "
                                         "fqv_wbs_com_name, fqv_construction_empid, fqv_construction_sch_startdate, "
                                         "fqv_construction_sch_enddate) values ('P1', 'Ledger', 'Post', 2, "
                                         "'2026-03-04', '2026-03-12')"));
        auto *w = open();
        auto *loading = child<QTreeWidget>(w, QStringLiteral("lst_emploading"));
        const struct {
            QString stage;
            QString prefix;
        } order[] = {{"Analysis", "fqvbm_analyzed"}, {"Fixing", "fqvbm_fixed"}, {"Review", "fqvbm_review"},
                     {"Testing", "fqvbm_unittesting"}};
        for (int i = 0; i < 4; ++i) {
            const QString stage = order[i].stage;
            const QString prefix = order[i].prefix;
            // Each stage gets its own day: i = 0 to 3 gives 3, 5, 7 and 9 March, each ending a day
            // later and all after the 2 March report.
            const QDate day = QDate(2026, 3, 3 + 2 * i);
            QCOMPARE(stagesListed(w, kMake, kStages), stage);
            pickListed(w, kMake, stage);
            QCOMPARE(text(w, QStringLiteral("txt_comp_name")), QStringLiteral("Payslip"));
            chooseEntry(w, QStringLiteral("cmb_tm"), QStringLiteral("Ravi Das"));
            setStageDates(w, true, day, day.addDays(1));
            // The loading list shows one entry once Ravi is chosen with these dates.
            QCOMPARE(loading->topLevelItemCount(), 1);
            click(w, QStringLiteral("cmd_save_def"));
            QVERIFY2(rec->messages.isEmpty(), qPrintable(rec->texts().join(u';')));
            QCOMPARE(column(prefix + "_empid", id).toInt(), 2);
            QCOMPARE(column(prefix + "_sch_startdate", id).toString(), isoDate(day));
            QCOMPARE(column(prefix + "_sch_enddate", id).toString(), isoDate(day.addDays(1)));
            // A successful Make empties the loading list and disables save until the next pick.
            QCOMPARE(loading->topLevelItemCount(), 0);
            QVERIFY(!saveButton(w)->isEnabled());
            QCOMPARE(stagesListed(w, kUpdate, kStages), stage);

            // The update picks the stage's member and dates up with the defect.
            chooseEntry(w, QStringLiteral("cmb_tm"), QStringLiteral("Asha Rao"));
            pickListed(w, kUpdate, stage);
            QCOMPARE(box(w, QStringLiteral("cmb_tm"))->currentText(), QStringLiteral("Ravi Das"));
            QCOMPARE(picker(w, QStringLiteral("dt_est_stdt"))->date(), day);
            QCOMPARE(loading->topLevelItemCount(), 1);
            description(w)->setPlainText(QStringLiteral("Totals wrong after %1").arg(stage));
            chooseEntry(w, QStringLiteral("cmb_def_type"), QStringLiteral("Logic Error"));
            // Only Fixing needs size and attribute. A size of 2.5 checks that a fractional value
            // is stored.
            if (stage == QLatin1String("Fixing")) {
                typeInto(w, QStringLiteral("txt_act_size"), QStringLiteral("2.5"));
                box(w, QStringLiteral("cmb_attr"))->setEditText(QStringLiteral("Pages"));
            }
            setStageDates(w, false, day, day.addDays(1));
            click(w, QStringLiteral("cmd_save_def"));
            QVERIFY2(rec->messages.isEmpty(), qPrintable(rec->texts().join(u';')));
            QCOMPARE(column(prefix + "_act_startdate", id).toString(), isoDate(day));
            QCOMPARE(column(prefix + "_act_enddate", id).toString(), isoDate(day.addDays(1)));
            QCOMPARE(column(prefix + "_empid", id).toInt(), 2);
            QCOMPARE(column(prefix + "_sch_startdate", id).toString(), isoDate(day));
            QCOMPARE(column(QStringLiteral("fqv_bm_bug_desc"), id).toString(),
                     QStringLiteral("Totals wrong after %1").arg(stage));
            QCOMPARE(column(QStringLiteral("fqvbm_bugcategory"), id).toString(), QStringLiteral("Logic Error"));
            QCOMPARE(loading->topLevelItemCount(), 0);
            QVERIFY(!saveButton(w)->isEnabled());
            // A successful Update clears the component, size and description, and the completed
            // stage leaves the Update list.
            for (const char *emptied : {"txt_comp_name", "txt_act_size"})
                QCOMPARE(text(w, QString::fromLatin1(emptied)), QString());
            QCOMPARE(description(w)->toPlainText(), QString());
            QCOMPARE(stagesListed(w, kUpdate, kStages), QString());
        }
        // After Testing is completed, no stage remains for Make either.
        QCOMPARE(stagesListed(w, kMake, kStages), QString());
        // Fixing gave the size and attribute; the later stages kept them.
        QCOMPARE(column(QStringLiteral("fqvbm_com_act_size"), id).toDouble(), 2.5);
        QCOMPARE(column(QStringLiteral("fqvbm_com_act_attribute"), id).toString(), QStringLiteral("Pages"));
    }

    // Choosing a defect empties every box it has no value for, so the
    // category, size and attribute of the defect viewed before are never
    // written into it; a category no longer in the catalogue must be chosen
    // again. Two defects alike in every shown column stay apart.
    void pickLoadsOnlyTheChosenDefect()
    {
        // The three defects all have Fixing allocated. The first has category, size and attribute,
        // the second has none, and the third has a category missing from the catalogue.
        const qint64 first = addDefect(QStringLiteral("Payslip"),
                                       with(stages(QStringLiteral("am2 ae fm2 fs")),
                                            {{QStringLiteral("fqvbm_bugcategory"), QStringLiteral("Logic Error")},
                                             {QStringLiteral("fqvbm_com_act_size"), 4},
                                             {QStringLiteral("fqvbm_com_act_attribute"), QStringLiteral("LOC")}}));
        const qint64 second = addDefect(QStringLiteral("Payslip"), stages(QStringLiteral("am2 ae fm2 fs")));
        const qint64 retired = addDefect(QStringLiteral("Payslip"),
                                         with(stages(QStringLiteral("am2 ae fm2 fs")),
                                              {{QStringLiteral("fqvbm_bugcategory"), QStringLiteral("Old Type")}}));
        auto *w = open();
        chooseEntry(w, QStringLiteral("cmb_action"), kUpdate);
        chooseEntry(w, QStringLiteral("cmb_filter"), QStringLiteral("Fixing"));
        // All three are waiting for the Fixing update.
        QCOMPARE(defectList(w)->model()->rowCount(), 3);
        const QStringList rows = rowTexts(defectList(w));
        // section(u'|', 1) drops the first field. Rows 0 and 1 match in every later field, so the
        // pick must tell them apart by something other than the shown text.
        QCOMPARE(rows.at(0).section(u'|', 1), rows.at(1).section(u'|', 1));
        doubleClickRow(defectList(w), 0);
        QCOMPARE(box(w, QStringLiteral("cmb_def_type"))->currentText(), QStringLiteral("Logic Error"));
        QCOMPARE(text(w, QStringLiteral("txt_act_size")), QStringLiteral("4"));
        QCOMPARE(box(w, QStringLiteral("cmb_attr"))->currentText(), QStringLiteral("LOC"));

        // The second defect has no category, size or attribute, so the first defect's values must
        // not carry over.
        doubleClickRow(defectList(w), 1);
        QCOMPARE(box(w, QStringLiteral("cmb_def_type"))->currentText(), QString());
        QCOMPARE(text(w, QStringLiteral("txt_act_size")), QString());
        QCOMPARE(box(w, QStringLiteral("cmb_attr"))->currentText(), QString());
        // The save is refused on the blank category before anything is written.
        click(w, QStringLiteral("cmd_save_def"));
        QCOMPARE(rec->texts(), QStringList{"Defect Type is blank"});
        // Clearing the recorder makes the later empty check cover only the second save.
        rec->clear();
        chooseEntry(w, QStringLiteral("cmb_def_type"), QStringLiteral("Design Flaw"));
        typeInto(w, QStringLiteral("txt_act_size"), QStringLiteral("3"));
        box(w, QStringLiteral("cmb_attr"))->setEditText(QStringLiteral("Pages"));
        setStageDates(w, false, QDate(2026, 3, 10), QDate(2026, 3, 11));
        click(w, QStringLiteral("cmd_save_def"));
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(column(QStringLiteral("fqvbm_bugcategory"), second).toString(), QStringLiteral("Design Flaw"));
        QCOMPARE(column(QStringLiteral("fqvbm_fixed_act_enddate"), second).toString(), QStringLiteral("2026-03-11"));
        // The first defect's Fixing stays open and its category unchanged, so only the picked
        // defect was written.
        QVERIFY(column(QStringLiteral("fqvbm_fixed_act_enddate"), first).isNull());
        QCOMPARE(column(QStringLiteral("fqvbm_bugcategory"), first).toString(), QStringLiteral("Logic Error"));

        // The retired category shows blank; the pick alone changes nothing.
        QCOMPARE(defectList(w)->model()->rowCount(), 2);
        doubleClickRow(defectList(w), 1);
        QCOMPARE(box(w, QStringLiteral("cmb_def_type"))->currentText(), QString());
        // Viewing the retired defect shows a blank category but leaves the stored "Old Type"
        // unchanged.
        QCOMPARE(column(QStringLiteral("fqvbm_bugcategory"), retired).toString(), QStringLiteral("Old Type"));
    }

    // Closing a defect as "Not a Defect" takes it out of every list here,
    // while the register keeps it.
    void notADefect()
    {
        // Analysis is allocated, so Update can close it straight away.
        const qint64 id = addDefect(QStringLiteral("Payslip"), stages(QStringLiteral("am2 as")));
        auto *w = open();
        pickListed(w, kUpdate, QStringLiteral("Analysis"));
        chooseEntry(w, QStringLiteral("cmb_def_type"), QStringLiteral("Not a Defect"));
        setStageDates(w, false, QDate(2026, 3, 3), QDate(2026, 3, 3));
        click(w, QStringLiteral("cmd_save_def"));
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(column(QStringLiteral("fqvbm_bugcategory"), id).toString(), QStringLiteral("Not a Defect"));
        // After saving as "Not a Defect", neither action lists any stage.
        QCOMPARE(stagesListed(w, kMake, kStages), QString());
        QCOMPARE(stagesListed(w, kUpdate, kStages), QString());
        // The row itself is still in tqvbm_bug.
        QCOMPARE(program->scalarMain(QStringLiteral("select count(*) from tqvbm_bug")).toInt(), 1);
    }

    // A defect deleted in the register after the listing is not picked, and
    // a save of one deleted after the pick writes nothing.
    void goneDefect()
    {
        const qint64 id = addDefect(QStringLiteral("Payslip"));
        auto *w = open();
        // The defect is picked while it exists, then deleted behind the window before saving.
        pickListed(w, kMake, QStringLiteral("Analysis"));
        program->execMain(QStringLiteral("delete from tqvbm_bug where fqvbm_id = ?"), {id});
        setStageDates(w, true, QDate(2026, 3, 3), QDate(2026, 3, 4));
        click(w, QStringLiteral("cmd_save_def"));
        // The only message is the one for the missing defect. The row count stays 0, so the save
        // did not insert a new row.
        QCOMPARE(rec->texts(), QStringList{"The selected defect no longer exists"});
        QCOMPARE(program->scalarMain(QStringLiteral("select count(*) from tqvbm_bug")).toInt(), 0);
        QVERIFY(!saveButton(w)->isEnabled());
    }
};

// QTEST_MAIN supplies main, which creates the application and runs every private slot.
QTEST_MAIN(TestDefAlloc)
#include "tst_def_alloc.moc"

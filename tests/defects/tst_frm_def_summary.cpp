/*
 * Drives the defect summary window through its widgets against a fresh program database, and
 * checks what it writes to the defect table and what its defect list and stage progress list show.
 * Each test starts from init, which signs in one Project Leader allocated to two projects that
 * have work elements, and ends in cleanup. Helpers seed rows directly with SQL, open the window
 * through open, and read results back from widgets or through stored and count. Tests that pick a
 * row check the window's remembered key, which decides whether a save updates that defect or
 * inserts a new one.
 */
#include "trackingfixture.h"

#include "core/conventions.h"
#include "defects/frm_def_summary.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QApplication>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTreeView>

using namespace orvane;
using namespace orvane::test;

class TestFrmDefSummary : public FreshProgramTest {
    Q_OBJECT

    int emp = 0;
    // The window under test. open replaces it and cleanup resets it, so each test works on a
    // window of its own.
    std::unique_ptr<frm_def_summary> w;

    // Allocates the signed-in employee to a project; the tests depend on this for the project to
    // be offered in the project box.
    void allocate(const QString &project)
    {
        program->execMain("INSERT INTO allocation (fqv_zv_project_id, fqv_zv_empid) VALUES (?, ?)", {project, emp});
    }
    // Adds one work element for a project and module. These modules are what the module box
    // offers: opensOnTheFirstProject expects Core and Reports for P1.
    void element(const QString &project, const QString &module)
    {
        program->execMain("INSERT INTO tqvzv_pro_component (fqv_wbs_id, fqv_wbs_module, fqv_wbs_com_name, "
                          "fqv_wbs_com_phase, fqv_wbs_com_task) VALUES (?, ?, 'Ledger', 'Design', '')",
                          {project, module});
    }
    // A defect with its Analysis stage at the given point.
    qint64 defect(const QString &project, const QString &desc, const QVariant &schStart = {},
                  const QVariant &actEnd = {}, const QString &category = QString())
    {
        // The type comes from firstType so that it is one the type box can hold. An empty category
        // is stored as NULL. The analysis holder is set to the user only when a scheduled start is
        // given, so a defect without schStart has no holder.
        program->execMain("INSERT INTO tqvbm_bug (fqvbm_projectid, fqvbm_module, fqvbm_componentname, fqvbm_com_type, "
                          "fqvbm_com_phase, fqvbm_com_task, fqv_bm_bug_desc, fqvbm_reportedby, fqvbm_reportingdate, "
                          "fqvbm_analyzed_sch_startdate, fqvbm_analyzed_act_enddate, fqvbm_bugcategory, "
                          "fqvbm_analyzed_empid) VALUES (?, 'Core', 'Ledger', ?, 'Design', 'Prepare Detailed Design', "
                          "?, 'Tester', '2026-03-02', ?, ?, ?, ?)",
                          {project, firstType(), desc, schStart, actEnd, category.isEmpty() ? QVariant() : category,
                           schStart.isNull() ? QVariant() : QVariant(emp)});
        // Relies on each insert getting a higher id than the rows before it, so the newest defect
        // has the largest id.
        return program->scalarMain("SELECT max(fqvbm_id) FROM tqvbm_bug").toLongLong();
    }
    QString firstType() { return program->scalarMain("SELECT * FROM tqvzv_comp_types LIMIT 1").toString(); }
    // Also accepts focus on a direct child of the named widget, so a widget that hands focus to an
    // inner editor still passes.
    bool focusIn(const QString &name)
    {
        const QWidget *f = QApplication::focusWidget();
        return f && (f->objectName() == name || (f->parentWidget() && f->parentWidget()->objectName() == name));
    }
    QString stored(qint64 id)
    {
        // In SQL a NULL anywhere in a || chain makes the whole result NULL, so every column that
        // may be empty is wrapped in coalesce with '-'. A defect with no analysis end and no
        // category therefore ends in |-|-.
        return program
            ->scalarMain("SELECT fqvbm_projectid || '|' || fqvbm_module || '|' || fqvbm_componentname || '|' || "
                         "coalesce(fqvbm_com_type, '-') || '|' || fqv_bm_bug_desc || '|' || fqvbm_reportedby || '|' || "
                         "fqvbm_reportingdate || '|' || coalesce(fqvbm_com_phase, '-') || '|' || "
                         "coalesce(fqvbm_com_task, '-') || '|' || coalesce(fqvbm_analyzed_act_enddate, '-') || '|' || "
                         "coalesce(fqvbm_bugcategory, '-') FROM tqvbm_bug WHERE fqvbm_id = ?",
                         {id})
            .toString();
    }
    int count(const QString &project)
    {
        return program->scalarMain("SELECT count(*) FROM tqvbm_bug WHERE fqvbm_projectid = ?", {project}).toInt();
    }

    frm_def_summary *open()
    {
        // Loading is requested before the window is shown, and the tests read its boxes and lists
        // as soon as this returns.
        w = std::make_unique<frm_def_summary>();
        w->ensureLoaded();
        w->show();
        return w.get();
    }
    QTreeView *list() { return child<QTreeView>(w.get(), "wbslist"); }
    QStringList listRows() { return rowTexts(list()); }
    QStringList progress() { return rowTexts(child<QTreeWidget>(w.get(), "summarylist")); }
    // A double click picks the row for editing (see correctThePickedDefect). A single click only
    // selects it, and that is what enables delete.
    void rowClick(int row, bool twice) { twice ? doubleClickRow(list(), row) : clickRow(list(), row); }
    void pickProject(const QString &name) { pickEntry(w.get(), "cmb_projname", name); }
    void fill(const QString &module, const QString &component, const QString &desc, const QString &by)
    {
        // The module box takes free text, so a module outside its list can be entered, as
        // moduleNoElementHasIsAccepted does.
        child<QComboBox>(w.get(), "cmb_mod_name")->setEditText(module);
        typeInto(w.get(), "txt_comp_name", component);
        typeInto(w.get(), "txt_bug_desc", desc);
        typeInto(w.get(), "txt_reportedby", by);
    }

private slots:
    // P1 gets the modules Core and Reports and P2 only Storage, so a change of project shows up in
    // the module box.
    void init()
    {
        start("Ana", "ana", 1, "Project Leader");
        emp = program->addEmployee("Ana", "ana", QString(), "Project Leader");
        signIn("Ana", "ANA", emp, "Project Leader");
        program->addProject("P1", "Billing");
        program->addProject("P2", "Archive");
        allocate("P1");
        allocate("P2");
        element("P1", "Core");
        element("P1", "Reports");
        element("P2", "Storage");
    }
    void cleanup()
    {
        w.reset();
        finish();
    }

    void opensOnTheFirstProject()
    {
        open();
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(child<QComboBox>(w.get(), "cmb_projname")->currentText(), QStringLiteral("Billing"));
        QCOMPARE(comboTexts(child<QComboBox>(w.get(), "cmb_mod_name")), (QStringList{"Core", "Reports"}));
        QVERIFY(child<QComboBox>(w.get(), "cmb_comp_type")->count() > 0);
        const QStringList phases = comboTexts(child<QComboBox>(w.get(), "cmb_phase"));
        // Comparing the count with that of a set built from the same entries checks that no phase
        // is listed twice.
        QCOMPARE(phases.size(), QSet<QString>(phases.begin(), phases.end()).size());
        QVERIFY(child<QComboBox>(w.get(), "cmb_task")->count() > 0);
        QCOMPARE(listRows(), QStringList{});
        // With no defects, each stage row ends in a blank where a percentage would stand, not in
        // 0.
        QCOMPARE(progress(), (QStringList{"1|Analysis|0|0|0|0| ", "2|Fixing|0|0|0|0| ", "3|Review|0|0|0|0| ",
                                          "4|Testing|0|0|0|0| "}));
        // Delete stays disabled until a row is selected.
        QVERIFY(!child<QPushButton>(w.get(), "cmd_delete")->isEnabled());
    }

    void unknownUserHasNoProjects()
    {
        // Id 99 has no employee row, so the window reports it and offers no projects.
        signIn("Zed", "zed", 99, "Project Leader");
        open();
        QCOMPARE(rec->texts(), QStringList{"User Id not found - contact Administrator"});
        QCOMPARE(child<QComboBox>(w.get(), "cmb_projname")->count(), 0);
        // A save without a project is refused rather than stored without one.
        rec->clear();
        fill("Core", "Ledger", "Totals wrong", "Tester");
        click(w.get(), "cmd_save_def");
        QCOMPARE(rec->texts(), QStringList{"Project Name is blank"});
        QCOMPARE(program->scalarMain("SELECT count(*) FROM tqvbm_bug").toInt(), 0);
    }

    void reportADefect()
    {
        open();
        auto *date = child<QDateEdit>(w.get(), "dt_repdt");
        date->setDate(QDate(2026, 3, 9));
        fill("Core", "Ledger", "Totals wrong", "Tester");
        const QString phase = child<QComboBox>(w.get(), "cmb_phase")->currentText();
        const QString type = child<QComboBox>(w.get(), "cmb_comp_type")->currentText();
        click(w.get(), "cmd_save_def");
        QVERIFY(rec->messages.isEmpty());
        const qint64 id = program->scalarMain("SELECT max(fqvbm_id) FROM tqvbm_bug").toLongLong();
        // stored joins the columns with '|', so this prefix fixes project, module, component,
        // type, description, reporter, date and phase. The task follows and is not checked.
        QVERIFY(stored(id).startsWith("P1|Core|Ledger|" + type + "|Totals wrong|Tester|2026-03-09|" + phase + "|"));
        QVERIFY(stored(id).endsWith("|-|-"));
        QCOMPARE(listRows().size(), 1);
        QVERIFY(listRows().first().startsWith("1|Core|Ledger|" + type + "|Totals wrong|Tester|" +
                                              shortDateText(QDate(2026, 3, 9)) + "|" + phase));
        // One defect with no analysis dates reads as one counted, none finished, none started, one
        // waiting and 0 percent.
        QCOMPARE(progress().first(), QStringLiteral("1|Analysis|1|0|0|1|0"));
        // The item's texts are emptied; module, type, phase and date stay.
        QCOMPARE(text(w.get(), "txt_comp_name"), QString());
        QCOMPARE(text(w.get(), "txt_bug_desc"), QString());
        QCOMPARE(text(w.get(), "txt_reportedby"), QString());
        QCOMPARE(child<QComboBox>(w.get(), "cmb_mod_name")->currentText(), QStringLiteral("Core"));
        QCOMPARE(date->date(), QDate(2026, 3, 9));
        // The next save without a pick adds another.
        fill("Core", "Ledger", "Rounding", "Tester");
        click(w.get(), "cmd_save_def");
        QCOMPARE(count("P1"), 2);
    }

    void saveChecks_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("desc");
        QTest::addColumn<QString>("by");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // A value made only of spaces counts as blank, as the module, component and reported-by
        // rows show. Fifty-one characters is one more than the module allows.
        QTest::newRow("module") << " " << "Ledger" << "Wrong" << "Tester" << "Module Name is blank" << "cmb_mod_name";
        QTest::newRow("module too long") << QString(51, u'M') << "Ledger" << "Wrong" << "Tester"
                                         << "Module Name can not have more than 50 characters" << "cmb_mod_name";
        QTest::newRow("component") << "Core" << "  " << "Wrong" << "Tester" << "Component Name is blank"
                                   << "txt_comp_name";
        QTest::newRow("description") << "Core" << "Ledger" << "" << "Tester" << "Defect Description is blank"
                                     << "txt_bug_desc";
        QTest::newRow("reported by") << "Core" << "Ledger" << "Wrong" << " " << "Reported By is blank"
                                     << "txt_reportedby";
    }
    void saveChecks()
    {
        QFETCH(QString, module);
        QFETCH(QString, component);
        QFETCH(QString, desc);
        QFETCH(QString, by);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        open();
        activate(w.get());
        fill(module, component, desc, by);
        click(w.get(), "cmd_save_def");
        // Exactly one message is shown, naming the failing field.
        QCOMPARE(rec->texts(), QStringList{message});
        QVERIFY(focusIn(focus));
        QCOMPARE(count("P1"), 0);
        // The typed values survive a refused save, unlike the emptying that follows a good one.
        QCOMPARE(text(w.get(), "txt_comp_name"), component);
    }

    void moduleNoElementHasIsAccepted()
    {
        open();
        // No element of P1 has this module, and the defect is stored anyway.
        fill("Invented", "Ledger", "Wrong", "Tester");
        click(w.get(), "cmd_save_def");
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(count("P1"), 1);
    }

    void correctThePickedDefect()
    {
        defect("P1", "First");
        // The second defect has finished analysis and has a category, so the save below can show
        // that those columns are left alone.
        const qint64 second = defect("P1", "Second", "2026-03-03", "2026-03-04", "Logic Error");
        open();
        // Row 1 is the second defect.
        rowClick(1, true);
        QCOMPARE(text(w.get(), "txt_bug_desc"), QStringLiteral("Second"));
        QCOMPARE(child<QDateEdit>(w.get(), "dt_repdt")->date(), QDate(2026, 3, 2));
        QCOMPARE(child<QComboBox>(w.get(), "cmb_task")->currentText(), QStringLiteral("Prepare Detailed Design"));
        QCOMPARE(w->rememberedKey(), second);
        typeInto(w.get(), "txt_bug_desc", "Second, corrected");
        // With a remembered key the save updates that row, so the count stays at 2.
        click(w.get(), "cmd_save_def");
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(count("P1"), 2);
        // The stages and the category stay as they were.
        QVERIFY(stored(second).contains("|Second, corrected|"));
        QVERIFY(stored(second).endsWith("|2026-03-04|Logic Error"));
        QVERIFY(program->scalarMain("SELECT count(*) FROM tqvbm_bug WHERE fqv_bm_bug_desc = 'First'").toInt() == 1);
        // The key is cleared after the save, so a further save would insert.
        QCOMPARE(w->rememberedKey(), 0);
    }

    void projectChoiceForgetsThePickedDefect()
    {
        const qint64 first = defect("P1", "First");
        const QString before = stored(first);
        open();
        rowClick(0, true);
        QCOMPARE(w->rememberedKey(), first);
        // Changing project clears the pick and the item texts, and reloads the modules for
        // Archive.
        pickProject("Archive");
        QCOMPARE(w->rememberedKey(), 0);
        QCOMPARE(text(w.get(), "txt_bug_desc"), QString());
        QCOMPARE(comboTexts(child<QComboBox>(w.get(), "cmb_mod_name")), QStringList{"Storage"});
        fill("Storage", "Disk", "Full", "Tester");
        click(w.get(), "cmd_save_def");
        // The save in the other project leaves the earlier pick untouched and inserts a new P2 row
        // instead.
        QCOMPARE(stored(first), before);
        QCOMPARE(count("P2"), 1);
    }

    void storedValuesTheListsLackAreKept()
    {
        const qint64 id = defect("P1", "Odd");
        // These values match no entry of the type, phase or task lists.
        program->execMain("UPDATE tqvbm_bug SET fqvbm_com_type = 'Retired Type', fqvbm_com_phase = 'Old Phase', "
                          "fqvbm_com_task = 'Old Task' WHERE fqvbm_id = ?",
                          {id});
        open();
        rowClick(0, true);
        QCOMPARE(child<QComboBox>(w.get(), "cmb_comp_type")->currentText(), QStringLiteral("Retired Type"));
        QCOMPARE(child<QComboBox>(w.get(), "cmb_phase")->currentText(), QStringLiteral("Old Phase"));
        QCOMPARE(child<QComboBox>(w.get(), "cmb_task")->currentText(), QStringLiteral("Old Task"));
        // Saving without edits writes the shown values back, so the unlisted values remain stored.
        click(w.get(), "cmd_save_def");
        QVERIFY(stored(id).contains("|Retired Type|Odd|"));
        QVERIFY(stored(id).contains("|Old Phase|Old Task|"));
    }

    void deleteAsksAndRemovesOnlyTheSelected()
    {
        defect("P1", "First");
        defect("P1", "Second");
        open();
        auto *del = child<QPushButton>(w.get(), "cmd_delete");
        rowClick(1, false);
        QVERIFY(del->isEnabled());
        // The No answer is queued for the confirmation box.
        rec->answers = {MsgAnswer::No};
        click(w.get(), "cmd_delete");
        QCOMPARE(rec->lastText(), QStringLiteral("Are You sure to delete the selected Item?"));
        QCOMPARE(rec->messages.last().buttons, MsgButtons::YesNo);
        QCOMPARE(count("P1"), 2);
        // Delete becomes disabled again after the refusal, so row 1 is clicked again before the
        // second try.
        QVERIFY(!del->isEnabled());
        rowClick(1, false);
        // No answer is queued this time, and the delete goes ahead.
        click(w.get(), "cmd_delete");
        QCOMPARE(count("P1"), 1);
        QVERIFY(listRows().first().contains("|First|"));
        // Only First is left: one defect, not started, 0 percent.
        QCOMPARE(progress().first(), QStringLiteral("1|Analysis|1|0|0|1|0"));
    }

    void progressOverTheDefectStages()
    {
        defect("P1", "Done", "2026-03-03", "2026-03-05");
        defect("P1", "Going", "2026-03-03");
        defect("P1", "Waiting");
        defect("P1", "Not one", QVariant(), QVariant(), "Not a Defect");
        defect("P2", "Elsewhere", "2026-03-03", "2026-03-05");
        open();
        // P1 has four defects. Done has a start and an end, Going only a start, and Waiting and
        // Not one neither. Analysis therefore reads 4, 1, 1, 2 and 25 for one in four. The Not a
        // Defect category still counts here, and P2's defect is left out. No defect has dates for
        // the later stages, so all four are waiting there.
        QCOMPARE(progress(), (QStringList{"1|Analysis|4|1|1|2|25", "2|Fixing|4|0|0|4|0", "3|Review|4|0|0|4|0",
                                          "4|Testing|4|0|0|4|0"}));
        // The list shows the same four P1 defects.
        QCOMPARE(listRows().size(), 4);
    }
};

QTEST_MAIN(TestFrmDefSummary)
#include "tst_frm_def_summary.moc"

/*
 * Tests the change-request summary window frm_chm_summary. init signs in employee Ana, allocates
 * her projects P1 "Billing" and P2 "Archive", and adds components so P1 has module Core and P2 has
 * Storage. Tests add tqvcm_chgmgr rows straight into the database. They then drive the window's
 * fields and buttons and compare the stored row, the request list "wbslist" and the three-row
 * progress list "summarylist". Every child lookup goes through w, so open must run before any
 * helper that reads the window. cleanup destroys the window before finish.
 */
#include "trackingfixture.h"

#include "core/conventions.h"
#include "defects/frm_chm_summary.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QApplication>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTreeView>

using namespace orvane;
using namespace orvane::test;

class TestFrmChmSummary : public FreshProgramTest {
    Q_OBJECT

    int emp = 0;
    // The test owns the window. cleanup resets it before finish, and each open replaces it.
    std::unique_ptr<frm_chm_summary> w;

    // Ties the project to emp, so emp must already hold Ana's id from init.
    void allocate(const QString &project)
    {
        program->execMain("INSERT INTO allocation (fqv_zv_project_id, fqv_zv_empid) VALUES (?, ?)", {project, emp});
    }
    // testEnd goes into every stage's start and end column, so one date makes all three stages
    // started and completed. cancelled is stored as given, and both default to NULL.
    qint64 request(const QString &project, const QString &crId, const QString &category,
                   const QVariant &testEnd = {}, const QVariant &cancelled = {})
    {
        program->execMain("INSERT INTO tqvcm_chgmgr (fqvcm_project_id, fqvm_chm_id, fqvcm_module, fqvcm_chmcategory, "
                          "fqvm_chm_desc, fqvcm_reportedby, fqvcm_reportingdate, fqvcm_analyzed_est_stdate, "
                          "fqvcm_analyzed_act_enddate, fqvcm_fixed_estt_stdate, fqvcm_fixed_act_enddate, "
                          "fqvcm_Test_est_stdt, fqvcm_Test_act_enddt, fqvcm_cancelled) "
                          "VALUES (?, ?, 'Core', ?, 'Add a field', 'Customer', '2026-02-10', ?, ?, ?, ?, ?, ?, ?)",
                          {project, crId, category, testEnd, testEnd, testEnd, testEnd, testEnd, testEnd, cancelled});
        return program->scalarMain("SELECT max(fqvcm_id) FROM tqvcm_chgmgr").toLongLong();
    }
    // coalesce turns a NULL test end or cancel flag into "-". With || concatenation, any other
    // NULL column would make the whole result NULL.
    QString stored(qint64 id)
    {
        return program
            ->scalarMain("SELECT fqvcm_project_id || '|' || fqvm_chm_id || '|' || fqvcm_module || '|' || "
                         "fqvcm_chmcategory || '|' || fqvm_chm_desc || '|' || fqvcm_reportedby || '|' || "
                         "fqvcm_reportingdate || '|' || coalesce(fqvcm_Test_act_enddt, '-') || '|' || "
                         "coalesce(fqvcm_cancelled, '-') FROM tqvcm_chgmgr WHERE fqvcm_id = ?",
                         {id})
            .toString();
    }
    int count(const QString &project)
    {
        return program->scalarMain("SELECT count(*) FROM tqvcm_chgmgr WHERE fqvcm_project_id = ?", {project}).toInt();
    }
    frm_chm_summary *open()
    {
        // ensureLoaded runs before show, so the combos and lists are filled when a test starts
        // reading them.
        w = std::make_unique<frm_chm_summary>();
        w->ensureLoaded();
        w->show();
        return w.get();
    }
    QTreeView *list() { return child<QTreeView>(w.get(), "wbslist"); }
    QStringList listRows() { return rowTexts(list()); }
    QStringList progress() { return rowTexts(child<QTreeWidget>(w.get(), "summarylist")); }
    void rowClick(int row, bool twice) { twice ? doubleClickRow(list(), row) : clickRow(list(), row); }
    void pickProject(const QString &name) { pickEntry(w.get(), "cmb_projname", name); }
    void fill(const QString &crId, const QString &module, const QString &desc, const QString &by)
    {
        typeInto(w.get(), "txt_chmid", crId);
        child<QComboBox>(w.get(), "cmb_mod_name")->setEditText(module);
        child<QPlainTextEdit>(w.get(), "txt_bug_desc")->setPlainText(desc);
        typeInto(w.get(), "txt_reportedby", by);
    }

private slots:
    void init()
    {
        start("Ana", "ana", 1, "Project Leader");
        // The id from addEmployee replaces the 1 passed to start, and the sign-in and allocations
        // use it.
        emp = program->addEmployee("Ana", "ana", QString(), "Project Leader");
        signIn("Ana", "ana", emp, "Project Leader");
        program->addProject("P1", "Billing");
        program->addProject("P2", "Archive");
        allocate("P1");
        allocate("P2");
        program->execMain("INSERT INTO tqvzv_pro_component (fqv_wbs_id, fqv_wbs_module, fqv_wbs_com_name) "
                          "VALUES ('P1', 'Core', 'Ledger'), ('P1', 'Core', 'Invoice'), ('P2', 'Storage', 'Disk')");
    }
    void cleanup()
    {
        w.reset();
        finish();
    }

    void opensOnTheFirstProject()
    {
        open();
        QCOMPARE(child<QComboBox>(w.get(), "cmb_projname")->currentText(), QStringLiteral("Billing"));
        QCOMPARE(comboTexts(child<QComboBox>(w.get(), "cmb_mod_name")), QStringList{"Core"});
        QCOMPARE(child<QComboBox>(w.get(), "cmb_cats")->currentText(), QStringLiteral("Requirement Change"));
        // With no requests, each stage row shows zero counts and a blank last column.
        QCOMPARE(progress(), (QStringList{"1|Analysis|0|0|0|0| ", "2|Fixing|0|0|0|0| ", "3|Testing|0|0|0|0| "}));
        // Choosing projects again lists each change type once.
        pickProject("Archive");
        pickProject("Billing");
        const QStringList cats = comboTexts(child<QComboBox>(w.get(), "cmb_cats"));
        QCOMPARE(cats.size(), QSet<QString>(cats.begin(), cats.end()).size());
    }

    void raiseCorrectAndDelete()
    {
        open();
        child<QDateEdit>(w.get(), "dt_repdt")->setDate(QDate(2026, 4, 1));
        fill("CR-7", "Core", "Export to CSV", "Customer");
        click(w.get(), "cmd_save_def");
        QVERIFY(rec->messages.isEmpty());
        const qint64 id = program->scalarMain("SELECT max(fqvcm_id) FROM tqvcm_chgmgr").toLongLong();
        // The default category is "Requirement Change". NULL test end and cancel flag appear as
        // "-".
        QCOMPARE(stored(id), QStringLiteral("P1|CR-7|Core|Requirement Change|Export to CSV|Customer|2026-04-01|-|-"));
        QCOMPARE(listRows(), QStringList{"1|CR-7|Core|Export to CSV|Customer|" + shortDateText(QDate(2026, 4, 1)) +
                                         "|Requirement Change"});
        // One open request gives Analysis a total of 1 and a last column of 0.
        QCOMPARE(progress().first(), QStringLiteral("1|Analysis|1|0|0|1|0"));
        QCOMPARE(text(w.get(), "txt_chmid"), QString());
        QCOMPARE(child<QPlainTextEdit>(w.get(), "txt_bug_desc")->toPlainText(), QString());

        // A double click loads the request into the fields. The save below then updates it rather
        // than inserting, so the count stays 1.
        rowClick(0, true);
        QCOMPARE(text(w.get(), "txt_chmid"), QStringLiteral("CR-7"));
        child<QComboBox>(w.get(), "cmb_cats")->setCurrentIndex(1);
        click(w.get(), "cmd_save_def");
        QCOMPARE(count("P1"), 1);
        QVERIFY(stored(id).startsWith("P1|CR-7|Core|Scope Addition|"));

        rowClick(0, false);
        // Answering No keeps the row but still disables delete until another row is clicked.
        rec->answers = {MsgAnswer::No};
        click(w.get(), "cmd_delete");
        QCOMPARE(count("P1"), 1);
        QVERIFY(!child<QPushButton>(w.get(), "cmd_delete")->isEnabled());
        rowClick(0, false);
        click(w.get(), "cmd_delete");
        QCOMPARE(count("P1"), 0);
        QCOMPARE(listRows(), QStringList{});
    }

    void saveChecks_data()
    {
        QTest::addColumn<QString>("crId");
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("desc");
        QTest::addColumn<QString>("by");
        QTest::addColumn<QString>("message");
        QTest::newRow("module") << "CR-1" << "" << "Text" << "Customer" << "Module Name is blank";
        // 51 characters is one more than the allowed 50.
        QTest::newRow("module too long") << "CR-1" << QString(51, u'x') << "Text" << "Customer"
                                         << "Module Name can not have more than 50 characters";
        // A single blank counts as a blank id.
        QTest::newRow("cr id") << " " << "Core" << "Text" << "Customer" << "Change Request Id is blank";
        QTest::newRow("description") << "CR-1" << "Core" << "  " << "Customer" << "Change Request Description is blank";
        QTest::newRow("requested by") << "CR-1" << "Core" << "Text" << "" << "Change Requested By is blank";
    }
    void saveChecks()
    {
        QFETCH(QString, crId);
        QFETCH(QString, module);
        QFETCH(QString, desc);
        QFETCH(QString, by);
        QFETCH(QString, message);
        open();
        fill(crId, module, desc, by);
        click(w.get(), "cmd_save_def");
        QCOMPARE(rec->texts(), QStringList{message});
        QCOMPARE(count("P1"), 0);
    }

    void emptyCatalogueRefusesTheSave()
    {
        // With no categories in the catalogue, cmb_cats has nothing to save and the save is
        // refused.
        program->execMain("DELETE FROM tqvcm_chmcategory");
        open();
        fill("CR-1", "Core", "Text", "Customer");
        click(w.get(), "cmd_save_def");
        QCOMPARE(rec->texts(), QStringList{"Change Category is blank"});
    }

    void projectChoiceForgetsThePickedRequest()
    {
        const qint64 id = request("P1", "CR-1", "Design Change");
        const QString before = stored(id);
        open();
        rowClick(0, true);
        // rememberedKey holds the picked request's id. Choosing another project resets it to 0, so
        // the next save inserts into P2 and leaves the P1 row alone.
        QCOMPARE(w->rememberedKey(), id);
        pickProject("Archive");
        QCOMPARE(w->rememberedKey(), 0);
        QCOMPARE(text(w.get(), "txt_chmid"), QString());
        fill("CR-9", "Storage", "Bigger disks", "Ops");
        click(w.get(), "cmd_save_def");
        QCOMPARE(stored(id), before);
        QCOMPARE(count("P2"), 1);
    }

    void retiredCategoryIsKept()
    {
        // The category is not in the catalogue, yet it still shows and survives a save of another
        // field.
        const qint64 id = request("P1", "CR-1", "Retired Kind");
        open();
        rowClick(0, true);
        QCOMPARE(child<QComboBox>(w.get(), "cmb_cats")->currentText(), QStringLiteral("Retired Kind"));
        typeInto(w.get(), "txt_reportedby", "Sales");
        click(w.get(), "cmd_save_def");
        QVERIFY(stored(id).startsWith("P1|CR-1|Core|Retired Kind|Add a field|Sales|"));
    }

    void progressCountsCancelledRequests()
    {
        // The three requests are one completed (with the test end set), one cancelled and one
        // untouched.
        request("P1", "CR-1", "Design Change", "2026-02-20");
        request("P1", "CR-2", "Design Change", QVariant(), 1);
        request("P1", "CR-3", "Design Change");
        open();
        // All three count in each stage's total, and 1 of 3 shows as 33.33, rounded to two places.
        // The cancelled request still appears in the list.
        QCOMPARE(progress(), (QStringList{"1|Analysis|3|1|0|2|33.33", "2|Fixing|3|1|0|2|33.33",
                                          "3|Testing|3|1|0|2|33.33"}));
        QCOMPARE(listRows().size(), 3);
    }
};

// QTEST_MAIN supplies main, which creates the application and runs every private slot.
QTEST_MAIN(TestFrmChmSummary)
#include "tst_frm_chm_summary.moc"

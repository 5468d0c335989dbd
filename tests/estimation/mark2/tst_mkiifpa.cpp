/*
 * Drives the mkiifpa window through its named child widgets and checks both what it shows and what
 * it writes: transactions in tqvzv_fpamk2, ratings in tqvzv_tcaf, project figures in project, and
 * the printed summary in report_fpa2. One TestProgram lives for the whole run. Before each slot,
 * init signs in an administrator, empties those tables and adds project M1 again. After each slot,
 * cleanup closes every opened window, deletes them and resets Windows. Local helpers type into
 * boxes, pick combo items and move focus the way a user would.
 */
#include "app/framework/windows.h"
#include "estimation/core/estimateframe.h"
#include "estimation/mark2/mkiifpa.h"
#include "estimatefixture.h"
#include "testsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

using namespace orvane;
using namespace orvane::test;

namespace {
QLineEdit *box(QWidget *w, const char *name) { return child<QLineEdit>(w, name); }
void choose(QComboBox *combo, const QString &item)
{
    combo->setCurrentIndex(combo->findText(item));
    // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so the
    // signal is emitted by hand to run the window's handler.
    emit combo->activated(combo->currentIndex());
}
// Twenty rating box names. Setting all of them to 3 gives a sum of 60 and the 0.95 factor checked
// below.
const char *const kRatingBoxes[] = {
    "Txt_Data_Comm", "Txt_Distri_Data_Proc", "Txt_Performance", "Txt_Trans_Rate", "Txt_Heavy_Used_Config",
    "Txt_Online_Data_Entry", "Txt_EUE", "Txt_Online_Update", "Txt_Comp_Proc", "Txt_Reuse", "Txt_Inst_Ease",
    "Txt_Ops_Ease", "Txt_Multi_Sites", "Txt_Facil_Chng", "txt_security", "txt_docs", "txt_usr_defs",
    "txt_third", "txt_trgs", "txt_other_apps"};
} // namespace

class TestMkiifpa : public QObject {
    Q_OBJECT

    std::unique_ptr<TestProgram> program;
    EstimateWindows opened;

    // Opens the window through EstimateWindows so cleanup can close it, and activates it so focus
    // changes and key clicks reach its widgets.
    mkiifpa *open(const QString &id = QStringLiteral("M1"), const QString &name = QStringLiteral("Ledger"))
    {
        auto *w = opened.open<mkiifpa>(name, id);
        activate(w);
        return w;
    }

    void addEtrs(QWidget *w, const QStringList &names)
    {
        for (const QString &n : names) {
            box(w, "txt_etrs")->setText(n);
            click(w, "cmd_etrs_add");
        }
    }

    // Fills the description, adds each ETR, sets both DET counts and presses Cmd_Save. It checks
    // no outcome, so callers read the recorded messages afterwards.
    void addTransaction(QWidget *w, const QString &name, const QStringList &etrs, const QString &inputs,
                        const QString &outputs)
    {
        box(w, "Txt_comp_Desc")->setText(name);
        addEtrs(w, etrs);
        box(w, "txt_ipdets")->setText(inputs);
        box(w, "txt_opdets")->setText(outputs);
        click(w, "Cmd_Save");
    }

    // Column 1 holds each ETR name, and rows for empty slots come back as empty strings.
    QStringList listedEtrs(QWidget *w)
    {
        QStringList names;
        auto *list = child<QTreeWidget>(w, "lvw_etrs");
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            names.append(list->topLevelItem(i)->text(1));
        return names;
    }

    // Focuses the named box, then moves focus to Txt_comp_Desc and processes events, so the box's
    // focus-loss handling has run before the test reads results.
    void leave(QWidget *w, const char *name)
    {
        box(w, name)->setFocus();
        box(w, "Txt_comp_Desc")->setFocus();
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() { program = std::make_unique<TestProgram>(); }
    void cleanupTestCase() { program.reset(); }

    void init()
    {
        signIn("Asha Rao", "asha", 1, "Administrator");
        registerMarkII();
        for (const char *table : {"project", "tqvzv_fpamk2", "tqvzv_tcaf"})
            program->execMain(QStringLiteral("delete from %1").arg(table));
        program->execReport("delete from report_fpa2");
        // M1 is recreated each time with "ravi" passed to addProject, which editRights relies on.
        program->addProject("M1", "Ledger", "FPAII", "ravi");
    }
    void cleanup()
    {
        opened.closeAll();
        // Closed windows are deleted later, so the deferred deletes are flushed before
        // Windows::reset to keep them out of the next slot.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Windows::reset();
    }

    void emptyProject()
    {
        MessageRecorder messages;
        auto *w = open();
        QCOMPARE(w->windowTitle(), QStringLiteral("Ledger"));
        QCOMPARE(text(w, "txt_etrstot"), QStringLiteral("0"));
        QCOMPARE(text(w, "txt_idets"), QStringLiteral("0"));
        QCOMPARE(text(w, "txt_odets"), QStringLiteral("0"));
        // With no ratings stored, both factor boxes show 0.65, and productivity defaults to 0.66
        // per person hour.
        QCOMPARE(text(w, "txt_tcaf"), QStringLiteral("0.65"));
        QCOMPARE(text(w, "Txt_Zv_Vaf"), QStringLiteral("0.65"));
        QCOMPARE(text(w, "txt_fpi"), QStringLiteral("0"));
        QCOMPARE(text(w, "txt_effort"), QStringLiteral("0"));
        QCOMPARE(text(w, "txt_productivity"), QStringLiteral("0.66"));
        QCOMPARE(text(w, "TxtPdFp"), QStringLiteral("0.66"));
        QCOMPARE(child<QComboBox>(w, "cmb_productivity")->currentText(), QStringLiteral("PH per FP"));
        QCOMPARE(child<QLabel>(w, "Label37")->text(), QStringLiteral("Effort in PH"));
        // Printing stays disabled until the project is saved, and the transaction delete button
        // shows only while a stored transaction is being edited.
        QVERIFY(!child<QPushButton>(w, "cmd_rep")->isEnabled());
        QVERIFY(child<QPushButton>(w, "cmd_trans_del")->isHidden());
        QVERIFY(messages.messages.isEmpty());
    }

    void wrongProject()
    {
        // The project went away after it was made the current one.
        MessageRecorder messages;
        makeCurrentProject("Ledger", "nope");
        // Built directly rather than through open, so loading happens in ensureLoaded after the
        // current project points at an id with no row.
        auto w = std::make_unique<mkiifpa>();
        w->ensureLoaded();
        QCOMPARE(messages.texts(), QStringList{"Wrong Project Name selected"});
        QCOMPARE(text(w.get(), "txt_tcaf"), QStringLiteral("0.65"));
        // Loading stops at the message: the factor box keeps its 0.65 default, but the index box
        // stays empty.
        QVERIFY(text(w.get(), "txt_fpi").isEmpty());
    }

    void transactionTotals()
    {
        MessageRecorder messages;
        auto *w = open();
        addTransaction(w, "Create invoice", {"Customer", "Invoice"}, "10", "5");
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join('|')));
        QCOMPARE(text(w, "txt_etrstot"), QStringLiteral("2"));
        QCOMPARE(text(w, "txt_idets"), QStringLiteral("10"));
        QCOMPARE(text(w, "txt_odets"), QStringLiteral("5"));
        // (0.58 × 10 + 1.66 × 2 + 0.26 × 5) × 0.65 = 6.773. Then 6.773 × 0.66 shows as 4.47, and
        // 4.47 / (0.66 × 8) = 0.85 equivalent points.
        QCOMPARE(text(w, "txt_fpi"), QStringLiteral("6.773"));
        QCOMPARE(text(w, "txt_effort"), QStringLiteral("4.47"));
        QCOMPARE(text(w, "TxtEqFps"), QStringLiteral("0.85"));
        // A successful save empties the entry boxes, the ETR list and the window's ETR slots.
        for (const char *name : {"Txt_comp_Desc", "txt_etrs", "txt_ipdets", "txt_opdets"})
            QVERIFY(text(w, name).isEmpty());
        QCOMPARE(child<QTreeWidget>(w, "lvw_etrs")->topLevelItemCount(), 0);
        QCOMPARE(mark2::etrCount(w->etrSlots()), 0);

        QSqlQuery q(program->mainDb());
        QVERIFY(q.exec("select fqv_zv_proj_id, fqv_zv_trans_desc, fqv_zv_idets, fqv_zv_odets, fqv_zv_etr1, "
                       "fqv_zv_etr2, fqv_zv_etr3 from tqvzv_fpamk2"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("M1"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("Create invoice"));
        QCOMPARE(q.value(2).toDouble(), 10.0);
        QCOMPARE(q.value(3).toDouble(), 5.0);
        QCOMPARE(q.value(4).toString(), QStringLiteral("Customer"));
        QCOMPARE(q.value(5).toString(), QStringLiteral("Invoice"));
        QCOMPARE(q.value(6).toString(), QString());
        // The unused third ETR column holds an empty string rather than NULL.
        QVERIFY(!q.value(6).isNull());
        QVERIFY(!q.next());
        q.finish();

        // The same name in other capitals is the same transaction.
        addTransaction(w, "CREATE INVOICE", {"Customer"}, "4", "4");
        QCOMPARE(program->scalarMain("select count(*) from tqvzv_fpamk2").toInt(), 1);
        // The second save replaces the first row instead of adding one, so the totals show only
        // the new transaction's one ETR and 4 inputs.
        QCOMPARE(text(w, "txt_etrstot"), QStringLiteral("1"));
        QCOMPARE(text(w, "txt_idets"), QStringLiteral("4"));

        // After Clear no ETR is left.
        box(w, "txt_etrs")->setText("Order");
        click(w, "cmd_etrs_add");
        // Clear drops the Order ETR just added, so the next save has no ETR, reports it and puts
        // focus on the ETR box.
        click(w, "cmd_clear");
        addTransaction(w, "Cancel order", {}, "1", "1");
        QCOMPARE(messages.texts(), QStringList{"No ETRs entered"});
        QCOMPARE(QApplication::focusWidget(), box(w, "txt_etrs"));
    }

    void detLimits()
    {
        MessageRecorder messages;
        auto *w = open();
        auto *inputs = box(w, "txt_ipdets");
        inputs->setFocus();
        // The input filter keeps digits only and stops at five characters, so "1a.2-345678"
        // becomes 12345.
        QTest::keyClicks(inputs, "1a.2-345678");
        QCOMPARE(inputs->text(), QStringLiteral("12345"));

        // 999 inputs pass but 1000 outputs fail, and the description is kept so that only the
        // output count needs correcting.
        addTransaction(w, "Post", {"Ledger"}, "999", "1000");
        QCOMPARE(messages.texts(), QStringList{"Output DET quantity can not be greater than 999"});
        QCOMPARE(QApplication::focusWidget(), box(w, "txt_opdets"));
        QCOMPARE(text(w, "Txt_comp_Desc"), QStringLiteral("Post"));
        box(w, "txt_opdets")->setText("999");
        click(w, "Cmd_Save");
        // No second message appears: the corrected save succeeds and stores 999 + 999.
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(program->scalarMain("select fqv_zv_idets + fqv_zv_odets from tqvzv_fpamk2").toDouble(), 1998.0);
    }

    void etrSlots()
    {
        MessageRecorder messages;
        auto *w = open();
        addEtrs(w, {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"});
        // The eleventh ETR is refused with a message, and the list still ends at J.
        addEtrs(w, {"K"});
        QCOMPARE(messages.texts(), QStringList{"Maximum ten ETRs only allowed"});
        QCOMPARE(listedEtrs(w).last(), QStringLiteral("J"));

        messages.clear();
        // Unlike the transaction description, a name made only of spaces is treated as empty here.
        box(w, "txt_etrs")->setText("  ");
        click(w, "cmd_etrs_add");
        QCOMPARE(messages.texts(), QStringList{"Enter name of ETR"});

        auto *list = child<QTreeWidget>(w, "lvw_etrs");
        messages.clear();
        // The recorder answers the confirmation with Cancel, so B stays.
        messages.answers = {MsgAnswer::Cancel};
        list->setCurrentItem(list->topLevelItem(1));
        click(w, "cmd_etrs_del");
        QCOMPARE(messages.texts(), QStringList{"You are Deleting : B"});
        QCOMPARE(listedEtrs(w).value(1), QStringLiteral("B"));

        list->setCurrentItem(list->topLevelItem(1));
        // The second delete, with no answer queued, removes B. The rest move up, and the tenth row
        // is left empty.
        click(w, "cmd_etrs_del");
        QCOMPARE(listedEtrs(w), (QStringList{"A", "C", "D", "E", "F", "G", "H", "I", "J", ""}));
    }

    void editStoredTransaction()
    {
        MessageRecorder messages;
        // Transfer has a gap in etr2 and Close year sets only etr1, so three ETRs are counted in
        // all: Account, Journal and Ledger.
        program->execMain("insert into tqvzv_fpamk2 (fqv_zv_proj_id, fqv_zv_trans_desc, fqv_zv_idets, fqv_zv_odets, "
                          "fqv_zv_etr1, fqv_zv_etr2, fqv_zv_etr3) values ('M1', 'Transfer', 3, 4, 'Account', '', "
                          "'Journal')");
        program->execMain("insert into tqvzv_fpamk2 (fqv_zv_proj_id, fqv_zv_trans_desc, fqv_zv_idets, fqv_zv_odets, "
                          "fqv_zv_etr1) values ('M1', 'Close year', 1, 1, 'Ledger')");
        auto *w = open();
        QCOMPARE(text(w, "txt_etrstot"), QStringLiteral("3"));
        auto *tabs = child<QTabWidget>(w, "SSTab1");
        tabs->setCurrentIndex(1);
        auto *list = child<QTreeWidget>(w, "Lvw_EI");
        QCOMPARE(list->topLevelItemCount(), 2);
        // Column 2 counts Transfer's two non-empty ETRs, and column 3 shows its 3 inputs.
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("1"));
        QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("2"));
        QCOMPARE(list->topLevelItem(0)->text(3), QStringLiteral("3"));

        list->setCurrentItem(list->topLevelItem(0));
        // Double-clicking loads the row into the entry tab, switches to that tab and shows the
        // delete button. The empty middle slot stays in place.
        emit list->itemDoubleClicked(list->topLevelItem(0), 0);
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(!child<QPushButton>(w, "cmd_trans_del")->isHidden());
        QCOMPARE(text(w, "Txt_comp_Desc"), QStringLiteral("Transfer"));
        QCOMPARE(text(w, "txt_ipdets"), QStringLiteral("3"));
        QCOMPARE(listedEtrs(w).mid(0, 3), (QStringList{"Account", "", "Journal"}));

        box(w, "txt_opdets")->setText("6");
        click(w, "Cmd_Save");
        QVERIFY(messages.messages.isEmpty());
        // The edit keeps Journal in the third column and stores the outputs as a real number,
        // which gives "Journal6.0".
        QCOMPARE(program->scalarMain("select fqv_zv_etr3 || fqv_zv_odets from tqvzv_fpamk2 "
                                     "where fqv_zv_trans_desc = 'Transfer'")
                     .toString(),
                 QStringLiteral("Journal6.0"));
        QVERIFY(child<QPushButton>(w, "cmd_trans_del")->isHidden());

        // Deleting: Cancel keeps the row but empties the entry; OK removes it.
        for (MsgAnswer answer : {MsgAnswer::Cancel, MsgAnswer::Ok}) {
            tabs->setCurrentIndex(1);
            list->setCurrentItem(list->topLevelItem(0));
            emit list->itemDoubleClicked(list->topLevelItem(0), 0);
            messages.clear();
            messages.answers = {answer};
            click(w, "cmd_trans_del");
            QCOMPARE(messages.texts(), QStringList{"You are Deleting Transaction : Transfer"});
            QVERIFY(text(w, "Txt_comp_Desc").isEmpty());
            QCOMPARE(listedEtrs(w), QStringList());
            QVERIFY(child<QPushButton>(w, "cmd_trans_del")->isHidden());
        }
        QCOMPARE(program->scalarMain("select count(*) from tqvzv_fpamk2").toInt(), 1);
        QCOMPARE(text(w, "txt_etrstot"), QStringLiteral("1"));
    }

    void technicalComplexity()
    {
        MessageRecorder messages;
        auto *w = open();
        addTransaction(w, "Create invoice", {"Customer", "Invoice"}, "10", "5");
        auto *tabs = child<QTabWidget>(w, "SSTab1");
        tabs->setCurrentIndex(2);
        for (const char *name : kRatingBoxes)
            box(w, name)->setText("3");
        box(w, "txt_docs")->setText("6");
        // A rating of 6 stops the save with an Information message, puts focus on that box and
        // writes no row.
        click(w, "cmd_Vsave");
        QCOMPARE(messages.texts(), QStringList{"Please enter less than 5 only"});
        QCOMPARE(messages.messages[0].caption, QStringLiteral("Information"));
        QCOMPARE(QApplication::focusWidget(), box(w, "txt_docs"));
        QCOMPARE(program->scalarMain("select count(*) from tqvzv_tcaf").toInt(), 0);

        box(w, "txt_docs")->setText("3");
        click(w, "cmd_Vsave");
        // Twenty ratings of 3 sum to 60, so 0.65 + 0.005 × 60 = 0.95.
        QCOMPARE(text(w, "Txt_Zv_Vaf"), QStringLiteral("0.95"));
        QCOMPARE(text(w, "txt_tcaf"), QStringLiteral("0.95"));
        QCOMPARE(program->scalarMain("select fqv_zv_other_apps + fqv_zv_data_comm from tqvzv_tcaf "
                                     "where fqv_zv_projectid = 'M1'")
                     .toDouble(),
                 6.0);
        // FPI keeps its value until the next recomputation.
        QCOMPARE(text(w, "txt_fpi"), QStringLiteral("6.773"));
        leave(w, "txt_productivity");
        // Leaving the productivity box recomputes the figures: 10.42 × 0.95 = 9.899, and 9.899 ×
        // 0.66 = 6.53334, which is shown unrounded.
        QCOMPARE(text(w, "txt_fpi"), QStringLiteral("9.899"));
        QCOMPARE(text(w, "txt_effort"), QStringLiteral("6.53334"));

        // Unsaved ratings give way to the stored ones on the next visit.
        tabs->setCurrentIndex(0);
        // The rating is changed while another tab is current, and returning to the ratings tab
        // reloads the stored 3.
        box(w, "Txt_Data_Comm")->setText("5");
        tabs->setCurrentIndex(2);
        QCOMPARE(text(w, "Txt_Data_Comm"), QStringLiteral("3"));

        auto *rating = box(w, "Txt_Reuse");
        rating->setFocus();
        rating->clear();
        // The rating filter drops the letter but keeps the digit, so a value above 5 can still be
        // typed and is caught only when saving.
        QTest::keyClicks(rating, "x7");
        QCOMPARE(rating->text(), QStringLiteral("7"));
    }

    void unitAndProductivity()
    {
        MessageRecorder messages;
        auto *w = open();
        auto *unit = child<QComboBox>(w, "cmb_productivity");
        box(w, "txt_productivity")->clear();
        // Choosing a unit fills a blank productivity with that unit's default, 0.7 for days, and
        // the label follows the unit.
        choose(unit, "PD per FP");
        QCOMPARE(text(w, "txt_productivity"), QStringLiteral("0.7"));
        QCOMPARE(child<QLabel>(w, "Label37")->text(), QStringLiteral("Effort in PD"));
        choose(unit, "PH per FP");
        // A filled box keeps its value when the unit changes, and only after clearing does
        // choosing hours bring 10.
        QCOMPARE(text(w, "txt_productivity"), QStringLiteral("0.7"));
        box(w, "txt_productivity")->clear();
        choose(unit, "PH per FP");
        QCOMPARE(text(w, "txt_productivity"), QStringLiteral("10"));

        box(w, "txt_productivity")->setText("0");
        leave(w, "txt_productivity");
        // Zero is rejected when focus leaves the box: the box is reset to 0.66 and focus returns
        // to it.
        QCOMPARE(messages.texts(), QStringList{"Productivity can't be zero!!"});
        QCOMPARE(text(w, "txt_productivity"), QStringLiteral("0.66"));
        QCOMPARE(QApplication::focusWidget(), box(w, "txt_productivity"));

        messages.clear();
        // Focus moves off the restored box first, so its focus-loss handling finishes before the
        // box is blanked for the save check.
        box(w, "Txt_comp_Desc")->setFocus();
        QCoreApplication::processEvents();
        box(w, "txt_productivity")->clear();
        click(w, "Save_Project");
        QCOMPARE(messages.texts(), QStringList{"Productivity can not be blank"});
        // A failed project save leaves printing disabled.
        QVERIFY(!child<QPushButton>(w, "cmd_rep")->isEnabled());
    }

    void saveAndPrint()
    {
        MessageRecorder messages;
        registerViewerStub();
        auto *w = open();
        addTransaction(w, "Create invoice", {"Customer", "Invoice"}, "10", "5");
        choose(child<QComboBox>(w, "cmb_productivity"), "PH per FP");
        box(w, "txt_productivity")->setText("8");
        leave(w, "txt_productivity");
        // 6.773 × 8 = 54.184 before saving, and the project save then rounds the shown effort to
        // 54.18.
        QCOMPARE(text(w, "txt_effort"), QStringLiteral("54.184"));
        click(w, "Save_Project");
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join('|')));
        QCOMPARE(text(w, "txt_effort"), QStringLiteral("54.18"));
        QSqlQuery p(program->mainDb());
        QVERIFY(p.exec("select fqv_zv_productivity, fqv_zv_estime, fqv_zv_equi_fp, fqv_zv_perdays_fp, "
                       "fqv_zv_prod_type from project"));
        QVERIFY(p.next());
        QCOMPARE(p.value(0).toDouble(), 8.0);
        QCOMPARE(p.value(1).toDouble(), 54.18);
        // 54.18 / (0.66 × 8) = 10.26 equivalent points, and the unit is stored as Person Hours.
        QCOMPARE(p.value(2).toDouble(), 10.26);
        QCOMPARE(p.value(3).toDouble(), 0.66);
        QCOMPARE(p.value(4).toString(), QStringLiteral("Person Hours"));
        p.finish();

        auto *print = child<QPushButton>(w, "cmd_rep");
        QVERIFY(print->isEnabled());
        // A row for another project is inserted first, and after printing only M1's row is left,
        // so printing replaces rows rather than adding them.
        program->execReport("insert into report_fpa2 (fqv_zv_projid) values ('OTHER')");
        QTest::mouseClick(print, Qt::LeftButton);
        // Printing disables the button again and loads the viewer once, with the FPAII report key
        // and project M1.
        QVERIFY(!print->isEnabled());
        QCOMPARE(ViewerStub::loads, 1);
        QCOMPARE(viewerRequest().reportKey, QStringLiteral("FPAII"));
        QCOMPARE(viewerRequest().project, QStringLiteral("M1"));
        QSqlQuery r(program->reportDb());
        QVERIFY(r.exec("select fqv_zv_projid, fqv_zv_etrs, fqv_zv_idets, fqv_zv_odets, fqv_zv_prod, fqv_zv_tcaf, "
                       "fqv_zv_fpi, fqv_zv_pd from report_fpa2"));
        QVERIFY(r.next());
        QCOMPARE(r.value(0).toString(), QStringLiteral("M1"));
        QCOMPARE(r.value(1).toInt(), 2);
        QCOMPARE(r.value(2).toInt(), 10);
        QCOMPARE(r.value(3).toInt(), 5);
        QCOMPARE(r.value(4).toDouble(), 8.0);
        // The stored factor is 0.65 because no ratings were saved in this slot.
        QCOMPARE(r.value(5).toDouble(), 0.65);
        QCOMPARE(r.value(6).toDouble(), 6.773);
        QCOMPARE(r.value(7).toDouble(), 54.18);
        QVERIFY(!r.next());
        r.finish();

        // The window opens its connections again when next used.
        addTransaction(w, "Pay invoice", {"Invoice"}, "2", "2");
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(text(w, "txt_etrstot"), QStringLiteral("3"));
    }

    void editRights_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("userid");
        QTest::addColumn<bool>("mayEdit");
        QTest::newRow("administrator") << "Administrator" << "asha" << true;
        // "Ravi" differs only in case from the "ravi" given to addProject in init, and may still
        // edit.
        QTest::newRow("person in charge") << "Project Leader" << "Ravi" << true;
        // ole is set as fqv_hv_pm above, yet this group is expected to get a read-only window.
        QTest::newRow("project manager") << "Project Manager" << "ole" << false;
    }
    void editRights()
    {
        QFETCH(QString, group);
        QFETCH(QString, userid);
        QFETCH(bool, mayEdit);
        // Sets pm and gl on every project row before signing in as this row's user.
        program->execMain("update project set fqv_hv_pm = 'ole', fqv_hv_gl = 'kim'");
        signIn("Some One", userid, 7, group);
        auto *w = open();
        QCOMPARE(w->isEnabled(), mayEdit);
        // The window and all three save buttons follow the same rule.
        for (const char *name : {"Cmd_Save", "cmd_Vsave", "Save_Project"})
            QCOMPARE(child<QPushButton>(w, name)->isEnabled(), mayEdit);
    }
};

QTEST_MAIN(TestMkiifpa)
#include "tst_mkiifpa.moc"

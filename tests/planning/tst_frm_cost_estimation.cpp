/*
 * Drives the cost estimation window through Qt Test. Each test starts from init's fresh program
 * folder: a signed-in administrator and two COCOMO projects, Alpha with 12 person-days and Beta
 * with 20. The folder also holds catalogue items "Item 01" to "Item 11" at rates 10 to 110, plus
 * Licence and Server, a company name and a stale consolidation row. Helpers choose combo entries,
 * add items through txt_qty and savematl, select tree rows with the mouse and read rows as
 * '|'-joined text. Tests check the shown figures, the recorded message texts, and what ends up in
 * the project table and Report_costing. cleanup resets Windows and the program between tests.
 */
#include "app/framework/windows.h"
#include "estimation/core/estimateframe.h"
#include "planning/frm_cost_estimation.h"
#include "reportview/engine/reportdocument.h"
#include "reportview/reportviewer.h"
#include "testsupport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace orvane;
using namespace orvane::test;

// The cost estimation window on a fresh program folder. Effort comes from
// COCOMO estimates: Alpha 12 person-days, Beta 20.
class TestFrmCostEstimation : public FreshProgramTest {
    Q_OBJECT

    QWidget *w = nullptr;

    QTreeWidget *list() const { return child<QTreeWidget>(w, "lvw_cost"); }
    // Each row reads as its five columns joined by '|': row number, description, quantity, rate
    // and amount. For example, "1|Server|2|1200|2400.00".
    QStringList rows() const
    {
        QStringList texts;
        for (int i = 0; i < list()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = list()->topLevelItem(i);
            texts << QStringList{item->text(0), item->text(1), item->text(2), item->text(3), item->text(4)}.join('|');
        }
        return texts;
    }
    // QVERIFY inside this helper returns only from the helper, so a missing entry fails the test
    // but the caller keeps running. activated is emitted by hand because setCurrentIndex does not
    // emit it.
    static void choose(QWidget *w, const QString &box, const QString &text)
    {
        auto *combo = child<QComboBox>(w, box);
        const int index = combo->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    // Follows a user's order: pick the item, type the quantity, then press Add item.
    void add(const QString &item, const QString &quantity)
    {
        choose(w, "txt_costitem", item);
        typeInto(w, "txt_qty", quantity);
        click(w, "savematl");
    }
    void selectRow(int row)
    {
        // Clicks the centre of the row's rectangle so the selection goes through the same mouse
        // path a user takes.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualItemRect(list()->topLevelItem(row)).center());
    }
    void enterCostPerPd(const QString &value)
    {
        typeInto(w, "txt_cost_pd", value);
        // leave() follows typing, and costArithmetic expects the cost of effort and total to be
        // updated once it returns.
        leave(child<QLineEdit>(w, "txt_cost_pd"));
    }
    QVariant projectValue(const QString &id, const QString &column)
    {
        // The column name is spliced into the SQL, while the id is bound. A null column comes back
        // as a null QVariant.
        return program->scalarMain(QString("select %1 from project where fqv_zv_project_id = ?").arg(column), {id});
    }
    QWidget *open()
    {
        // Every test uses the returned widget, so a window that fails to open stops the whole run
        // through qFatal.
        QWidget *opened = Windows::show(kCostEstimationWindow);
        if (!opened)
            qFatal("the cost window did not open");
        return opened;
    }

private slots:
    void init()
    {
        start("Asha Rao", "asha", 2, "Administrator");
        registerCostWindows();
        program->addProject("P1", "Alpha", "COCOMO-I");
        program->addProject("P2", "Beta", "COCOMO-I");
        program->execMain("insert into tqvzv_cocomo1 (fqv_zv_prjno, fqv_zv_prj_type, fqv_zv_loc, fqv_zv_effort) values "
                          "('P1', 'ORGANIC', 1000, 12), ('P2', 'ORGANIC', 2000, 20)");
        // arg(i, 2, 10, '0') gives "Item 01" to "Item 11", each with rate i x 10 stored as text.
        // That is eleven items, one more than a costing's ten rows.
        for (int i = 1; i <= 11; ++i)
            program->execMain("insert into tqvzv_cost_items (fqv_zv_cst_itm_desc, fqv_zv_cst_itm_utrt) values (?, ?)",
                              {QString("Item %1").arg(i, 2, 10, QChar('0')), QString::number(i * 10)});
        program->execMain("insert into tqvzv_cost_items (fqv_zv_cst_itm_desc, fqv_zv_cst_itm_utrt) values "
                          "('Licence', '12.5'), ('Server', '1200')");
        program->execMain("insert into tqvzv_companydetails (fqv_zv_companyname) values ('Orvane Test Company')");
        // A stale consolidation: the window must not show it.
        program->execReport("insert into Report_EstimationData (fqvzv_prjid, fqvzv_prjname, fqvzv_pd) "
                            "values ('P1', 'Alpha', 99)");
    }
    void cleanup()
    {
        // Windows are reset before finish(), so no window is left on the program that finish()
        // tears down.
        Windows::reset();
        finish();
    }

    // A consolidation that fails is reported once, and no project is offered:
    // its effort would be the stale one.
    void failedConsolidationShowsNoFigures()
    {
        failConsolidation(*program);
        w = open();
        // Exactly one message: the failure is not repeated by the project list or the figure
        // boxes.
        QCOMPARE(rec->messages.size(), 1);
        QVERIFY2(rec->lastText().contains(kFullDisk), qPrintable(rec->lastText()));
        QCOMPARE(child<QComboBox>(w, "cmb_proj_name")->count(), 0);
        for (const char *box : {"txt_pd", "txt_cost_eff", "txt_amt"})
            QCOMPARE(text(w, box), QString());
        // With no project loaded, Save stays disabled.
        QVERIFY(!child<QPushButton>(w, "Command1")->isEnabled());
    }

    void neverSavedProjectShowsDefaults()
    {
        w = open();
        QCOMPARE(child<QComboBox>(w, "cmb_proj_name")->currentText(), QString("Alpha"));
        // The consolidation ran before the first project was read.
        QCOMPARE(text(w, "txt_pd"), QString("12"));
        QCOMPARE(text(w, "txt_cost_pd"), QString("2500"));
        QCOMPARE(text(w, "txt_cost_eff"), QString("30000"));
        QCOMPARE(text(w, "txt_amt"), QString("30000"));
        QCOMPARE(rows().size(), 10);
        // On first load, empty rows show amount "0". After an add, they show ".00" (see
        // costArithmetic).
        QCOMPARE(rows().first(), QString("1||||0"));
        QCOMPARE(rows().last(), QString("10||||0"));
        // Print stays disabled until a costing has been saved.
        QVERIFY(!child<QPushButton>(w, "cmd_prntcost")->isEnabled());
        QVERIFY(child<QPushButton>(w, "Command1")->isEnabled());
        // The first catalogue item is chosen with its rate.
        QCOMPARE(child<QComboBox>(w, "txt_costitem")->currentText(), QString("Item 01"));
        QCOMPARE(text(w, "txt_utrt"), QString("10"));
        QVERIFY(rec->messages.isEmpty());
    }

    void costArithmetic()
    {
        w = open();
        add("Server", "2");
        QCOMPARE(rows().at(0), QString("1|Server|2|1200|2400.00"));
        // Row amounts are shown with two decimals after an add, while txt_amt shows the total
        // without trailing zeros.
        QCOMPARE(rows().at(1), QString("2||||.00"));
        QCOMPARE(text(w, "txt_amt"), QString("32400")); // 30000 + 2 x 1200
        QCOMPARE(text(w, "txt_qty"), QString());
        QCOMPARE(text(w, "txt_utrt"), QString("1200")); // the chosen item's rate again
        add("Licence", "5.5");
        // 5.5 x 12.5 = 68.75.
        QCOMPARE(rows().at(1), QString("2|Licence|5.5|12.5|68.75"));
        // The same item again replaces its row's quantity in place.
        add("Server", "3");
        // The new quantity replaces the old one rather than adding to it: 3 x 1200 = 3600, and row
        // 3 is still free.
        QCOMPARE(rows().at(0), QString("1|Server|3|1200|3600.00"));
        QCOMPARE(rows().at(2), QString("3||||.00"));
        QCOMPARE(text(w, "txt_amt"), QString("33668.75")); // 30000 + 3600 + 68.75
        // A new cost per PD changes the cost of effort and the project cost at once.
        enterCostPerPd("3000");
        QCOMPARE(text(w, "txt_cost_eff"), QString("36000")); // 12 x 3000
        QCOMPARE(text(w, "txt_amt"), QString("39668.75"));
        QCOMPARE(rows().at(0), QString("1|Server|3|1200|3600.00"));
    }

    void addRefusals_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("message");
        QTest::newRow("blank quantity") << "" << "Quantity is blank";
        QTest::newRow("only a point") << "." << "Quantity should be numeric only";
    }
    void addRefusals()
    {
        w = open();
        QFETCH(QString, quantity);
        add("Server", quantity);
        QTEST(rec->lastText(), "message");
        // A refused add leaves the rows as they loaded.
        QCOMPARE(rows().first(), QString("1||||0"));
    }

    // Figures that got into the boxes otherwise than by typing are refused by
    // the save and by Add item, naming the box; nothing is stored. A paste
    // that is not a figure does not get into the box at all.
    void figuresCheckedAgain_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("cost per PD negative") << "txt_cost_pd" << "-1000" << "Cost per PD must be a number from 0 to 999999999999999";
        QTest::newRow("cost per PD exponent") << "txt_cost_pd" << "1e308" << "Cost per PD must be a number from 0 to 999999999999999";
        QTest::newRow("cost per PD two points") << "txt_cost_pd" << "1.2.3" << "Cost per PD must be a number from 0 to 999999999999999";
        QTest::newRow("quantity negative") << "txt_qty" << "-2" << "Quantity must be a number from 0 to 999999999999999";
        QTest::newRow("catalogue rate negative") << "txt_utrt" << "-100" << "Unit cost must be a number from 0 to 999999999999999";
        QTest::newRow("stored row negative") << "row" << "-3" << "Quantity of item 1 must be a number from 0 to 999999999999999";
    }
    // Each path puts a value into a box without typing. A paste into txt_cost_pd or txt_qty is
    // refused, and setText then forces the value in. A stored negative quantity arrives by
    // loading. The save or Add item must then refuse with the one expected message.
    void figuresCheckedAgain()
    {
        QFETCH(QString, box);
        QFETCH(QString, value);
        QFETCH(QString, message);
        if (box == QLatin1String("row"))
            program->execMain("update project set fqv_zv_pd_cost = 3000, fqv_zv_cost1 = 'Server', fqv_zv_qt1 = ?, "
                              "fqv_zv_utrt1 = 1200 where fqv_zv_project_id = 'P1'", {value.toDouble()});
        w = open();
        if (box == QLatin1String("txt_cost_pd")) {
            auto *edit = child<QLineEdit>(w, box);
            QGuiApplication::clipboard()->setText(value);
            // Everything is selected so an accepted paste would replace all of 2500. The text
            // staying 2500 shows the paste was refused.
            edit->selectAll();
            edit->paste();
            QCOMPARE(edit->text(), QString("2500"));
            edit->setText(value);
            click(w, "Command1");
        } else if (box == QLatin1String("row")) {
            // The stored -3 loads as shown, giving -3 x 1200 = -3600.
            QCOMPARE(rows().first(), QString("1|Server|-3|1200|-3600"));
            click(w, "Command1");
        } else {
            choose(w, "txt_costitem", "Server");
            auto *edit = child<QLineEdit>(w, box);
            if (box == QLatin1String("txt_qty")) {
                QGuiApplication::clipboard()->setText(value);
                edit->paste();
                QCOMPARE(edit->text(), QString());
            }
            edit->setText(value);
            if (box != QLatin1String("txt_qty"))
                typeInto(w, "txt_qty", "2");
            click(w, "savematl");
            QCOMPARE(rows().first(), QString("1||||0"));
        }
        QCOMPARE(rec->texts(), QStringList{message});
        QVERIFY(!child<QPushButton>(w, "cmd_prntcost")->isEnabled());
        QCOMPARE(projectValue("P1", "fqv_zv_pd_cost").toDouble(), box == QLatin1String("row") ? 3000.0 : 0.0);
    }

    void tenItemsAtMost()
    {
        w = open();
        for (int i = 1; i <= 10; ++i)
            add(QString("Item %1").arg(i, 2, 10, QChar('0')), "1");
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(rows().last(), QString("10|Item 10|1|100|100.00"));
        add("Item 11", "1");
        // The eleventh new item is refused with this exact text.
        QCOMPARE(rec->lastText(), QString("You can enter maximum of only ten materials per Category Item"));
        QCOMPARE(text(w, "txt_amt"), QString("30550")); // 30000 + 10 + 20 + ... + 100
        // An item already in the rows is changed in place all the same.
        rec->clear();
        add("Item 03", "7");
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(rows().at(2), QString("3|Item 03|7|30|210.00"));
        QCOMPARE(rows().size(), 10);
        // 7 x 30 = 210 replaces the earlier 1 x 30.
        QCOMPARE(text(w, "txt_amt"), QString("30730")); // 6 more of Item 03 at 30
    }

    void deleteMovesRowsUp()
    {
        w = open();
        for (int i = 1; i <= 5; ++i)
            add(QString("Item %1").arg(i, 2, 10, QChar('0')), "2");
        selectRow(2);
        // The queued Ok answers the delete confirmation, which is why two messages appear.
        rec->answers = {MsgAnswer::Ok};
        click(w, "Command2");
        QCOMPARE(rec->texts(), QStringList({"You are Deleting : Item 03",
                                            "You need to Save project Costing for the changes to take effect"}));
        QCOMPARE(rows().at(2), QString("3|Item 04|2|40|80.00"));
        QCOMPARE(rows().at(3), QString("4|Item 05|2|50|100.00"));
        QCOMPARE(rows().at(4), QString("5||||.00"));
        QCOMPARE(text(w, "txt_amt"), QString("30240")); // 30000 + 2 x (10 + 20 + 40 + 50)
        // After a delete the rate box is emptied.
        QCOMPARE(text(w, "txt_utrt"), QString());

        // Cancel deletes nothing but still says a save is needed.
        rec->clear();
        selectRow(0);
        // Cancel answers the confirmation. Only the save reminder follows it.
        rec->answers = {MsgAnswer::Cancel};
        click(w, "Command2");
        QCOMPARE(rec->lastText(), QString("You need to Save project Costing for the changes to take effect"));
        QCOMPARE(rows().at(0), QString("1|Item 01|2|10|20.00"));
    }

    void saveAndReload()
    {
        w = open();
        add("Server", "3");
        add("Licence", "5.50");
        // A zero quantity is accepted and saved. After reload it shows as an empty quantity with
        // amount 0.
        add("Item 01", "0");
        enterCostPerPd("3000");
        click(w, "Command1");
        QVERIFY(child<QPushButton>(w, "cmd_prntcost")->isEnabled());
        QCOMPARE(projectValue("P1", "fqv_zv_pd_cost").toDouble(), 3000.0);
        QCOMPARE(projectValue("P1", "fqv_zv_cost1").toString(), QString("Server"));
        QCOMPARE(projectValue("P1", "fqv_zv_qt2").toDouble(), 5.5);
        QCOMPARE(projectValue("P1", "fqv_zv_utrt2").toDouble(), 12.5);
        // Unused slots are stored as an empty description and a quantity of 0.
        QCOMPARE(projectValue("P1", "fqv_zv_cost4").toString(), QString());
        QCOMPARE(projectValue("P1", "fqv_zv_qt10").toDouble(), 0.0);
        // Saving P1 leaves P2's columns untouched and still null.
        QVERIFY(projectValue("P2", "fqv_zv_pd_cost").isNull());

        // The catalogue's later change does not touch the saved rate.
        program->execMain(
            "update tqvzv_cost_items set fqv_zv_cst_itm_utrt = '1300' where fqv_zv_cst_itm_desc = 'Server'");
        choose(w, "cmb_proj_name", "Beta");
        QCOMPARE(text(w, "txt_pd"), QString("20"));
        QCOMPARE(text(w, "txt_cost_pd"), QString("2500"));
        choose(w, "cmb_proj_name", "Alpha");
        QCOMPARE(text(w, "txt_cost_pd"), QString("3000"));
        // Reloaded amounts show without trailing zeros ("3600"), unlike rows just added
        // ("3600.00").
        QCOMPARE(rows().at(0), QString("1|Server|3|1200|3600"));
        QCOMPARE(rows().at(1), QString("2|Licence|5.5|12.5|68.75"));
        QCOMPARE(rows().at(2), QString("3|Item 01||10|0")); // a quantity of 0 shows empty
        QCOMPARE(rows().at(3), QString("4||||0"));
        // 12 x 3000 = 36000, plus 3600 + 68.75 + 0, gives 39668.75.
        QCOMPARE(text(w, "txt_amt"), QString("39668.75"));

        // A cost per PD saved as 0 shows as 2500.
        enterCostPerPd("0");
        click(w, "Command1");
        QCOMPARE(projectValue("P1", "fqv_zv_pd_cost").toDouble(), 0.0);
        choose(w, "cmb_proj_name", "Alpha");
        QCOMPARE(text(w, "txt_cost_pd"), QString("2500"));

        // Typing an empty string clears the box, and the save is refused.
        typeInto(w, "txt_cost_pd", "");
        click(w, "Command1");
        QCOMPARE(rec->lastText(), QString("Cost Per PD Canot Be Blank...!"));
    }

    void wrongProjectNameClearsAndRefusesSave()
    {
        w = open();
        add("Server", "3");
        click(w, "Command1");
        // Beta goes away after the window listed it.
        program->execMain("delete from project where fqv_zv_project_id = 'P2'");
        choose(w, "cmb_proj_name", "Beta");
        QCOMPARE(rec->lastText(), QString("Wrong Project Name"));
        QCOMPARE(text(w, "txt_cost_pd"), QString());
        QCOMPARE(text(w, "txt_amt"), QString());
        QCOMPARE(list()->topLevelItemCount(), 0);
        QVERIFY(!child<QPushButton>(w, "Command1")->isEnabled());
        // Save is disabled, so this click does nothing, and P1's saved costing below stays as it
        // was.
        click(w, "Command1");
        QVERIFY(projectValue("P2", "fqv_zv_pd_cost").isNull());
        QCOMPARE(projectValue("P1", "fqv_zv_cost1").toString(), QString("Server"));
        // Delete with no rows does nothing.
        rec->clear();
        click(w, "Command2");
        QVERIFY(rec->messages.isEmpty());
        // Choosing a project that loads makes Save available again.
        choose(w, "cmb_proj_name", "Alpha");
        QVERIFY(child<QPushButton>(w, "Command1")->isEnabled());
        QCOMPARE(rows().at(0), QString("1|Server|3|1200|3600"));
    }

    void printShowsTheSavedCosting()
    {
        // The print reads its template from the program folder's reports directory.
        QVERIFY(QDir().mkpath(program->path() + "/reports"));
        QVERIFY(QFile::copy(qEnvironmentVariable("ORVANE_SOURCE_DIR") + "/templates/rpt_costing.rpt",
                            program->path() + "/reports/rpt_costing.rpt"));
        w = open();
        add("Server", "3");
        add("Licence", "5.5");
        click(w, "Command1");
        const QString windowTotal = text(w, "txt_amt");
        // Unsaved changes are not printed.
        add("Item 05", "100");
        click(w, "cmd_prntcost");
        // Printing makes P1 the current project.
        QCOMPARE(currentProject().current_project_id, QString("P1"));
        QVERIFY2(rec->messages.isEmpty(), qPrintable(rec->texts().join('\n')));
        QCOMPARE(program->scalarMain("select count(*) from Report_costing").toInt(), 1);
        // The report prices the project's estimated effort (12) at the saved 2500.
        QCOMPARE(program->scalarMain("select fqv_zv_eff_cost from Report_costing").toDouble(), 30000.0);
        // The window total is text, so the report total is formatted with 'g' and 15 digits before
        // comparing. Both must read 33668.75, the saved costing.
        QCOMPARE(QString::number(program->scalarMain("select fqv_zv_tot_cost from Report_costing").toDouble(), 'g', 15),
                 windowTotal);
        QCOMPARE(program->scalarMain("select fqv_zv_amt3 from Report_costing").toDouble(), 0.0);

        auto *viewer = child<ReportViewer>(w, "RptView");
        QVERIFY(viewer->isVisible());
        QVERIFY(!child<QWidget>(w, "costPage")->isVisible());
        QVERIFY(child<QPushButton>(w, "Cmdrepexit")->isVisible());
        QVERIFY(viewer->document());
        const QString page = viewer->document()->pageText(0).join('\n');
        // The report page shows thousands separators, unlike the window boxes.
        for (const char *expected : {"Orvane Test Company", "Alpha (P1)", "Server", "3,600.00", "68.75", "30,000.00",
                                     "33,668.75"})
            QVERIFY2(page.contains(QLatin1String(expected)),
                     qPrintable(QString("%1 missing in\n%2").arg(expected, page)));
        QVERIFY(!page.contains("Item 05"));

        click(w, "Cmdrepexit");
        QVERIFY(!viewer->isVisible());
        QVERIFY(child<QWidget>(w, "costPage")->isVisible());
        // After leaving the report, print is disabled again.
        QVERIFY(!child<QPushButton>(w, "cmd_prntcost")->isEnabled());
        QCOMPARE(text(w, "txt_amt"), QString("38668.75")); // as they were: 33668.75 + 100 x 50

        // A cost per PD saved as 0 prints a cost of effort of 0, while the
        // window shows 2500 for the project again.
        enterCostPerPd("0");
        click(w, "Command1");
        click(w, "cmd_prntcost");
        // The saved cost per PD, 0, is printed as is. The window only substitutes 2500 when
        // showing the project.
        QCOMPARE(program->scalarMain("select fqv_zv_eff_cost from Report_costing").toDouble(), 0.0);
        click(w, "Cmdrepexit");
        choose(w, "cmb_proj_name", "Alpha");
        QCOMPARE(text(w, "txt_cost_eff"), QString("30000"));

        // Another project never costed prints empty figures.
        choose(w, "cmb_proj_name", "Beta");
        // Saving Beta first gives it a costing. The nulls written next then leave the report's
        // total and first amount empty.
        click(w, "Command1");
        program->execMain("update project set fqv_zv_pd_cost = null, fqv_zv_qt1 = null, fqv_zv_utrt1 = null "
                          "where fqv_zv_project_id = 'P2'");
        click(w, "cmd_prntcost");
        QCOMPARE(program->scalarMain("select fqv_zv_project_id from Report_costing").toString(), QString("P2"));
        QVERIFY(program->scalarMain("select fqv_zv_tot_cost from Report_costing").isNull());
        QVERIFY(program->scalarMain("select fqv_zv_amt1 from Report_costing").isNull());
    }
};

QTEST_MAIN(TestFrmCostEstimation)
#include "tst_frm_cost_estimation.moc"

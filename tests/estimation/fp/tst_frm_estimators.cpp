/*
 * Drives the Function Points estimating window as a user would, through its named child widgets,
 * and checks what it shows and what it writes to the component, project and report_fp tables. Each
 * test starts a fresh program with a signed-in user and two Function Points projects, P1 and P2.
 * It opens P1 through openEstimate, and cleanup closes every estimate window. The helpers fill and
 * save the component entry frame, rate one general system characteristic, choose the productivity
 * unit and leave the time box, sending the signals and events the window reacts to. Messages from
 * the window are caught by rec, so a test can check their text, caption and buttons and give
 * scripted answers.
 */
#include "app/framework/windows.h"
#include "estimation/core/estimateframe.h"
#include "reportview/frm_est_reps.h"
#include "estimation/fp/fpwindows.h"
#include "estimation/fp/frm_estimators.h"
#include "estimatefixture.h"
#include "testsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

using namespace orvane;
using namespace orvane::test;

namespace {

// One entry in the component frame, held as the texts typed into its boxes.
struct Component {
    QString module;
    QString name;
    int type; // index in the type combo
    QString ftrs;
    QString dets;
};

// Fills every entry box, including notes so that earlier notes never carry over, then presses
// save. The module is given as text and the type as the combo index.
void enterComponent(QWidget *w, const Component &c, const QString &notes = QString())
{
    child<QComboBox>(w, QStringLiteral("cmb_module_name"))->setCurrentText(c.module);
    typeInto(w, QStringLiteral("Txt_comp_Desc"), c.name);
    child<QComboBox>(w, QStringLiteral("cbo_comp_Type"))->setCurrentIndex(c.type);
    typeInto(w, QStringLiteral("txt_ftrs"), c.ftrs);
    typeInto(w, QStringLiteral("txt_dets"), c.dets);
    child<QPlainTextEdit>(w, QStringLiteral("txt_notes"))->setPlainText(notes);
    click(w, QStringLiteral("cmd_save"));
}

// Chooses the characteristic by name and the degree by combo index, then stores the rating. The
// index is the degree itself: index 3 for Performance moves the factor from 0.65 to 0.68.
void rate(QWidget *w, const QString &gsc, int degree)
{
    child<QComboBox>(w, QStringLiteral("cmb_gsc"))->setCurrentText(gsc);
    child<QComboBox>(w, QStringLiteral("cmb_deg_inf"))->setCurrentIndex(degree);
    click(w, QStringLiteral("cmd_Vsave"));
}

// setCurrentIndex does not emit activated, because Qt sends that signal only for a user's choice.
// The signal is therefore emitted here so the window's unit handler runs.
void chooseUnit(QWidget *w, int index)
{
    auto *unit = child<QComboBox>(w, QStringLiteral("cmb_productivity"));
    unit->setCurrentIndex(index);
    emit unit->activated(index);
}

// A focus-out event is sent straight to the time box, so the box's leave handling runs without any
// real focus change.
void leaveTimeBox(QWidget *w)
{
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(child(w, QStringLiteral("txt_productivity")), &out);
}
} // namespace

class TestFrmEstimators : public FreshProgramTest {
    Q_OBJECT

    QWidget *open(const QString &id = QStringLiteral("P1"), const QString &name = QStringLiteral("Billing"))
    {
        // qFatal stops the whole run, since every caller uses the window without checking for
        // null.
        QWidget *w = openEstimate(name, id);
        if (!w)
            qFatal("the Function Points window did not open");
        return w;
    }
    // Reads one column of P1's summary row; the column name is put into the query text as given.
    QVariant reportFp(const QString &column)
    {
        return program->scalarMain(QStringLiteral("SELECT %1 FROM report_fp WHERE projectid = 'P1'").arg(column));
    }
    QVariant projectColumn(const QString &column)
    {
        return program->scalarMain(
            QStringLiteral("SELECT %1 FROM project WHERE fqv_zv_project_id = 'P1'").arg(column));
    }
    // Counts the components of all projects, not only those of P1.
    int componentRows()
    {
        return program->scalarMain(QStringLiteral("SELECT count(*) FROM tqvzv_component")).toInt();
    }

private slots:
    void init()
    {
        // Signs in a Project Leader, whose rights let the tests save components and projects.
        start(QStringLiteral("Asha Rao"), QStringLiteral("asha"), 2, QStringLiteral("Project Leader"));
        program->addProject(QStringLiteral("P1"), QStringLiteral("Billing"), QStringLiteral("Function Points"),
                            QStringLiteral("Asha Rao"));
        program->addProject(QStringLiteral("P2"), QStringLiteral("Payroll"), QStringLiteral("Function Points"),
                            QStringLiteral("Ravi Menon"));
        // Registering the viewer lets the print button open a report window within the test.
        registerFunctionPointsWindow();
        registerViewerStub();
    }
    void cleanup()
    {
        dropEstimateWindows();
        finish();
    }

    void opensOnTheCurrentProject()
    {
        QWidget *w = open();
        // The window takes its project's name as its title. The project combo lists both projects
        // but is locked to this one.
        QCOMPARE(w->windowTitle(), QStringLiteral("Billing"));
        auto *projects = child<QComboBox>(w, QStringLiteral("cmb_projname"));
        QCOMPARE(projects->currentText(), QStringLiteral("Billing"));
        QCOMPARE(projects->count(), 2);
        QVERIFY(!projects->isEnabled());
        QCOMPARE(static_cast<Frm_Estimators *>(w)->projectId(), QStringLiteral("P1"));
        QCOMPARE(child<QComboBox>(w, QStringLiteral("cbo_comp_Type"))->currentText(),
                 QStringLiteral("External Input"));
        QCOMPARE(child<QLabel>(w, QStringLiteral("Label31"))->text(), QStringLiteral("FTRs"));
        QCOMPARE(child<QComboBox>(w, QStringLiteral("cmb_productivity"))->currentText(),
                 QStringLiteral("PD per FP")); // no unit stored yet
        // With no unit stored yet, the time box starts at 10.
        QCOMPARE(text(w, QStringLiteral("txt_productivity")), QStringLiteral("10"));
        QCOMPARE(child<QTabWidget>(w, QStringLiteral("SSTab1"))->currentIndex(), 0);
        // The delete button is shown only while an existing component is being edited.
        QVERIFY(!child(w, QStringLiteral("cmd_delete"))->isVisible());
        QVERIFY(!child(w, QStringLiteral("cmd_rep"))->isEnabled());
        // Without a saved degree the factor is empty, so nothing is adjusted.
        QCOMPARE(text(w, QStringLiteral("txt_vaf")), QString());
        QCOMPARE(text(w, QStringLiteral("Txt_Adj_FP")), QStringLiteral("0"));
        // There are 14 general system characteristics and 6 degrees of influence, 0 to 5.
        QCOMPARE(child<QComboBox>(w, QStringLiteral("cmb_gsc"))->count(), 14);
        QCOMPARE(child<QComboBox>(w, QStringLiteral("cmb_deg_inf"))->count(), 6);
        QVERIFY(rec->messages.isEmpty());
    }

    void wholeCount_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("timePerFp");
        QTest::addColumn<QString>("effort");
        QTest::addColumn<QString>("prodType");
        // Unit index 0 is person-hours and 1 is person-days. The effort column holds the expected
        // days for 30 adjusted FP.
        QTest::newRow("person-hours") << 0 << "10" << "37.5" << "Person Hours";
        QTest::newRow("person-days") << 1 << "0.5" << "15" << "Person Days";
    }
    void wholeCount()
    {
        QFETCH(int, unit);
        QFETCH(QString, timePerFp);
        QFETCH(QString, effort);
        QFETCH(QString, prodType);
        QWidget *w = open();
        const QList<Component> components = {
            {"Accounts", "Add invoice", 0, "1", "4"},      // EI Low 3
            {"Accounts", "Cancel invoice", 0, "1", "15"},  // EI Low 3
            {"Accounts", "Edit invoice", 0, "2", "5"},     // EI Average 4
            {"Accounts", "Invoice print", 1, "4", "6"},    // EO High 7
            {"Enquiry", "Find customer", 2, "1", "1"},     // EQ Low 3
            {"Accounts", "Invoice file", 3, "1", "51"},    // ILF Average 10
            {"Enquiry", "Bank rates", 4, "6", "20"},       // EIF High 10
        };
        // Each save empties the entry boxes, so the next component goes into an empty frame.
        for (const Component &c : components)
            enterComponent(w, c, QStringLiteral("from the order form"));
        QVERIFY2(rec->messages.isEmpty(), qPrintable(rec->texts().join(u'|')));
        QCOMPARE(componentRows(), 7);
        // The expected tallies are: EI 3+3+4 = 10, EO one High = 7, EQ one Low = 3, ILF one
        // Average = 10 and EIF one High = 10, so the unadjusted size is 10+7+3+10+10 = 40.
        QCOMPARE(text(w, QStringLiteral("Txt_Low")), QStringLiteral("2"));
        QCOMPARE(text(w, QStringLiteral("Txt_Avg")), QStringLiteral("1"));
        QCOMPARE(text(w, QStringLiteral("Txt_Total")), QStringLiteral("10"));
        QCOMPARE(text(w, QStringLiteral("Txt_High1")), QStringLiteral("1"));
        QCOMPARE(text(w, QStringLiteral("Txt_Total1")), QStringLiteral("7"));
        QCOMPARE(text(w, QStringLiteral("Txt_Total2")), QStringLiteral("3"));
        QCOMPARE(text(w, QStringLiteral("Txt_Avg3")), QStringLiteral("1"));
        QCOMPARE(text(w, QStringLiteral("Txt_Total3")), QStringLiteral("10"));
        QCOMPARE(text(w, QStringLiteral("Txt_High4")), QStringLiteral("1"));
        QCOMPARE(text(w, QStringLiteral("Txt_Total4")), QStringLiteral("10"));
        QCOMPARE(text(w, QStringLiteral("Txt_total_UFP")), QStringLiteral("40"));
        // The size stays unadjusted at 0 until a factor exists.
        QCOMPARE(text(w, QStringLiteral("Txt_Adj_FP")), QStringLiteral("0"));
        // The entry boxes are emptied; module and type stay.
        QCOMPARE(text(w, QStringLiteral("Txt_comp_Desc")), QString());
        // Index 4 is the type of the last component entered, External Interface File.
        QCOMPARE(child<QComboBox>(w, QStringLiteral("cbo_comp_Type"))->currentIndex(), 4);

        // Ratings: 3 + 5 + 2 = 10, so the factor is 0.75.
        auto *tabs = child<QTabWidget>(w, QStringLiteral("SSTab1"));
        tabs->setCurrentIndex(6);
        rate(w, QStringLiteral("Performance"), 3);
        // After one rating, Performance at 3, the factor is 0.65 + 0.03 = 0.68.
        QCOMPARE(text(w, QStringLiteral("Txt_Zv_Vaf")), QStringLiteral("0.68"));
        rate(w, QStringLiteral("Online Data Entry"), 5);
        rate(w, QStringLiteral("Complex Processing"), 2);
        QCOMPARE(text(w, QStringLiteral("Txt_Zv_Vaf")), QStringLiteral("0.75"));
        auto *vafList = child<QTreeWidget>(w, QStringLiteral("Lvw_vaf"));
        QCOMPARE(vafList->topLevelItemCount(), 14);
        // Row 5 of the list is Online Data Entry, with its degree in column 1 and its name in
        // column 2.
        QCOMPARE(vafList->topLevelItem(5)->text(1), QStringLiteral("5"));
        QCOMPARE(vafList->topLevelItem(5)->text(2), QStringLiteral("Online Data Entry"));
        // Stored at once, shown on the summary only when its tab is chosen.
        QCOMPARE(reportFp(QStringLiteral("VAF_Total")).toDouble(), 0.75);
        QCOMPARE(text(w, QStringLiteral("Txt_Adj_FP")), QStringLiteral("0"));
        tabs->setCurrentIndex(0);
        QCOMPARE(text(w, QStringLiteral("txt_vaf")), QStringLiteral("0.75"));
        // Going back to the summary tab refreshes it: 40 × 0.75 = 30 adjusted FP.
        QCOMPARE(text(w, QStringLiteral("Txt_Adj_FP")), QStringLiteral("30"));

        chooseUnit(w, unit);
        typeInto(w, QStringLiteral("txt_productivity"), timePerFp);
        leaveTimeBox(w);
        // In person-hours, 30 × 10 = 300 PH, which at 8 hours a day is 37.5 days. In person-days,
        // 30 × 0.5 = 15 days.
        QCOMPARE(text(w, QStringLiteral("Txt_Per_Days")), effort);
        // Printing stays off until the project itself is saved, even with a complete estimate on
        // screen.
        QVERIFY(!child(w, QStringLiteral("cmd_rep"))->isEnabled());
        click(w, QStringLiteral("Save_Project"));
        QVERIFY(rec->messages.isEmpty());
        QVERIFY(child(w, QStringLiteral("cmd_rep"))->isEnabled());

        const QStringList counts = {"eilow", "eiavg", "eihigh", "eolow", "eoavg", "eohigh", "eqlow", "eqavg",
                                    "eqhigh", "ilflow", "ilfavg", "ilfhigh", "eiflow", "eifavg", "eifhigh"};
        // These are the per-type, per-rating counts written by Save project, in the order of the
        // counts list. They match the tallies shown in the window.
        const QList<int> expectedCounts = {2, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1};
        for (int i = 0; i < counts.size(); ++i)
            QCOMPARE(reportFp(counts.at(i)).toInt(), expectedCounts.at(i));
        QCOMPARE(reportFp(QStringLiteral("eitotal")).toDouble(), 10.0);
        QCOMPARE(reportFp(QStringLiteral("ilftotal")).toDouble(), 10.0);
        QCOMPARE(reportFp(QStringLiteral("T_UnadjFP")).toDouble(), 40.0);
        QCOMPARE(reportFp(QStringLiteral("VAF_Total")).toDouble(), 0.75);
        QCOMPARE(reportFp(QStringLiteral("T_AdjFP")).toDouble(), 30.0);
        QCOMPARE(reportFp(QStringLiteral("FP_PD")).toDouble(), timePerFp.toDouble());
        QCOMPARE(reportFp(QStringLiteral("PerDays")).toString(), effort);
        QCOMPARE(reportFp(QStringLiteral("fqv_zv_prod_type")).toString(), prodType);
        // Every save so far has written to the same single summary row for P1; none has added a
        // second row.
        QCOMPARE(program->scalarMain(QStringLiteral("SELECT count(*) FROM report_fp")).toInt(), 1);

        // The project row gets the adjusted size both as its estimated size and as equivalent FP,
        // and the effort in days as its time estimate. The per-day FP column stays empty.
        QCOMPARE(projectColumn(QStringLiteral("fqv_zv_est_size")).toDouble(), 30.0);
        QCOMPARE(projectColumn(QStringLiteral("fqv_zv_estime")).toString(), effort);
        QCOMPARE(projectColumn(QStringLiteral("fqv_zv_productivity")).toDouble(), timePerFp.toDouble());
        QCOMPARE(projectColumn(QStringLiteral("fqv_zv_prod_type")).toString(), prodType);
        QCOMPARE(projectColumn(QStringLiteral("fqv_zv_equi_fp")).toDouble(), 30.0);
        QVERIFY(projectColumn(QStringLiteral("fqv_zv_perdays_fp")).isNull());

        // Opened again, the window shows the stored unit and time per FP.
        w->close();
        // A new window reads back the stored unit and time per FP instead of the defaults.
        QWidget *again = open();
        QCOMPARE(child<QComboBox>(again, QStringLiteral("cmb_productivity"))->currentIndex(), unit);
        QCOMPARE(text(again, QStringLiteral("txt_productivity")), timePerFp);
        QCOMPARE(text(again, QStringLiteral("Txt_Adj_FP")), QStringLiteral("30"));
        QCOMPARE(text(again, QStringLiteral("Txt_Per_Days")), effort);
    }

    void printReportOnlyAfterASave()
    {
        QWidget *w = open();
        auto *print = child<QPushButton>(w, QStringLiteral("cmd_rep"));
        // The tooltip tells the user why the button is off.
        QCOMPARE(print->toolTip(), QStringLiteral("Save Project to print Report"));
        QVERIFY(!print->isEnabled());
        click(w, QStringLiteral("Save_Project"));
        QVERIFY(print->isEnabled());
        click(w, QStringLiteral("cmd_rep"));
        // Printing uses up the save: the button stays off until the next save.
        QVERIFY(!print->isEnabled());
        ChildWindow *viewer = Windows::find(kEstimationReportViewer);
        QVERIFY(viewer && viewer->isVisible());
        // A project with a saved estimate still opens with the button disabled.
        w->close();
        // The enabled state is not restored from a stored estimate, so every window starts with
        // print off.
        QVERIFY(!child(open(), QStringLiteral("cmd_rep"))->isEnabled());
    }

    void unitAndTimeBox()
    {
        QWidget *w = open();
        auto *label = child<QLabel>(w, QStringLiteral("Lbl_EFF_Per_Days"));
        // With the box emptied, choosing person-days fills it with 0.7.
        child<QLineEdit>(w, QStringLiteral("txt_productivity"))->clear();
        chooseUnit(w, 1);
        QCOMPARE(text(w, QStringLiteral("txt_productivity")), QStringLiteral("0.7"));
        QCOMPARE(label->text(), QStringLiteral("Effort in PD"));
        // Leaving an empty box gives 10 under either unit.
        child<QLineEdit>(w, QStringLiteral("txt_productivity"))->clear();
        leaveTimeBox(w);
        // A blank box and a zero both fall back to 10, whichever unit is chosen.
        QCOMPARE(text(w, QStringLiteral("txt_productivity")), QStringLiteral("10"));
        typeInto(w, QStringLiteral("txt_productivity"), QStringLiteral("0"));
        leaveTimeBox(w);
        QCOMPARE(text(w, QStringLiteral("txt_productivity")), QStringLiteral("10"));
        auto *tabs = child<QTabWidget>(w, QStringLiteral("SSTab1"));
        tabs->setCurrentIndex(6);
        tabs->setCurrentIndex(0);
        // After a tab round trip the label reads per FP, and choosing a unit sets it again.
        QCOMPARE(label->text(), QStringLiteral("Effort in PD per FP"));
        chooseUnit(w, 0);
        QCOMPARE(label->text(), QStringLiteral("Effort in PH"));
    }

    void entryChecks_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ftrs");
        QTest::addColumn<QString>("dets");
        QTest::addColumn<QString>("message");
        // A module or name made only of blanks counts as blank. The FTR check treats an empty box
        // and 0 alike.
        QTest::newRow("module") << "  " << "Add invoice" << "1" << "1" << "Module Name is blank";
        QTest::newRow("name") << "Accounts" << " " << "1" << "1" << "Function Point Name is blank";
        QTest::newRow("empty FTRs") << "Accounts" << "Add invoice" << "" << "1" << "FTRs box is blank or zero";
        QTest::newRow("zero FTRs") << "Accounts" << "Add invoice" << "0" << "1" << "FTRs box is blank or zero";
        QTest::newRow("zero DETs") << "Accounts" << "Add invoice" << "1" << "0" << "DETs box is blank or zero";
    }
    void entryChecks()
    {
        QFETCH(QString, module);
        QFETCH(QString, name);
        QFETCH(QString, ftrs);
        QFETCH(QString, dets);
        QFETCH(QString, message);
        QWidget *w = open();
        enterComponent(w, {module, name, 0, ftrs, dets});
        // Each failed entry raises exactly one message with the program's caption. Nothing is
        // saved, and the typed name stays in its box to be corrected.
        QCOMPARE(rec->texts(), QStringList{message});
        QCOMPARE(rec->messages.first().caption, QStringLiteral("Orvane"));
        QCOMPARE(componentRows(), 0);
        QCOMPARE(text(w, QStringLiteral("Txt_comp_Desc")), name);
    }

    void boxesTakeOnlyDigits()
    {
        QWidget *w = open();
        typeInto(w, QStringLiteral("txt_ftrs"), QStringLiteral("1a2"));
        // Letters are dropped as they are typed, and the DET box holds at most three digits.
        QCOMPARE(text(w, QStringLiteral("txt_ftrs")), QStringLiteral("12"));
        typeInto(w, QStringLiteral("txt_dets"), QStringLiteral("12345"));
        QCOMPARE(text(w, QStringLiteral("txt_dets")), QStringLiteral("123"));
    }

    void fileTypesCountRecordElements()
    {
        QWidget *w = open();
        auto *type = child<QComboBox>(w, QStringLiteral("cbo_comp_Type"));
        auto *label = child<QLabel>(w, QStringLiteral("Label31"));
        // Index 3 is Internal Logical File. File types count record element types, so the label
        // and tooltip change; index 2, External Query, goes back to FTRs.
        type->setCurrentIndex(3);
        QCOMPARE(label->text(), QStringLiteral("RETs"));
        QCOMPARE(child(w, QStringLiteral("txt_ftrs"))->toolTip(), QStringLiteral("Record Element Types"));
        type->setCurrentIndex(2);
        QCOMPARE(label->text(), QStringLiteral("FTRs"));
        QCOMPARE(label->toolTip(), QStringLiteral("No. of File Types Referenced"));
    }

    void editMovesAComponentAndDeleteAsksFirst()
    {
        QWidget *w = open();
        enterComponent(w, {"Accounts", "Add invoice", 0, "2", "16"}, QStringLiteral("one screen"));
        // An EI with 2 FTRs and 16 DETs rates High, and the rating is stored with the component.
        QCOMPARE(program->scalarMain(QStringLiteral("SELECT fqv_zv_comp_complexity FROM tqvzv_component")).toString(),
                 QStringLiteral("High"));
        auto *tabs = child<QTabWidget>(w, QStringLiteral("SSTab1"));
        tabs->setCurrentIndex(1);
        auto *ei = child<QTreeWidget>(w, QStringLiteral("Lvw_EI"));
        QCOMPARE(ei->topLevelItemCount(), 1);
        QTreeWidgetItem *row = ei->topLevelItem(0);
        // The list row shows the module in column 1, the rating in column 3 and the notes in
        // column 4.
        QCOMPARE(row->text(0), QStringLiteral("1"));
        QCOMPARE(row->text(1), QStringLiteral("Accounts"));
        QCOMPARE(row->text(3), QStringLiteral("High"));
        QCOMPARE(row->text(4), QStringLiteral("one screen"));

        // Double-click: the component comes back into the entry frame.
        ei->setCurrentItem(row);
        emit ei->itemDoubleClicked(row, 0);
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(child(w, QStringLiteral("cmd_delete"))->isVisible());
        QCOMPARE(text(w, QStringLiteral("Txt_comp_Desc")), QStringLiteral("Add invoice"));
        QCOMPARE(text(w, QStringLiteral("txt_ftrs")), QStringLiteral("2"));
        QCOMPARE(text(w, QStringLiteral("txt_dets")), QStringLiteral("16"));
        QCOMPARE(child<QPlainTextEdit>(w, QStringLiteral("txt_notes"))->toPlainText(), QStringLiteral("one screen"));

        // Saved under another type it moves to that type's list.
        child<QComboBox>(w, QStringLiteral("cbo_comp_Type"))->setCurrentIndex(1);
        // Saving an edited component updates its row instead of adding a new one, and ends the
        // edit.
        click(w, QStringLiteral("cmd_save"));
        QVERIFY(!child(w, QStringLiteral("cmd_delete"))->isVisible());
        QCOMPARE(componentRows(), 1);
        QCOMPARE(text(w, QStringLiteral("Txt_Total")), QStringLiteral("0"));
        QCOMPARE(text(w, QStringLiteral("Txt_Avg1")), QStringLiteral("1")); // EO 2 x 16: Average
        tabs->setCurrentIndex(1);
        QCOMPARE(ei->topLevelItemCount(), 0);
        tabs->setCurrentIndex(2);
        auto *eo = child<QTreeWidget>(w, QStringLiteral("Lvw_EO"));
        QCOMPARE(eo->topLevelItemCount(), 1);

        eo->setCurrentItem(eo->topLevelItem(0));
        emit eo->itemDoubleClicked(eo->topLevelItem(0), 0);
        // Only the first confirmation is answered Cancel, so that click keeps the component and
        // the second click deletes it.
        rec->answers = {MsgAnswer::Cancel};
        click(w, QStringLiteral("cmd_delete"));
        QCOMPARE(rec->texts(), QStringList{QStringLiteral("You are Deleting :Add invoice")});
        QCOMPARE(rec->messages.first().buttons, MsgButtons::OkCancel);
        QCOMPARE(componentRows(), 1);
        click(w, QStringLiteral("cmd_delete"));
        QCOMPARE(componentRows(), 0);
        QVERIFY(!child(w, QStringLiteral("cmd_delete"))->isVisible());
        // Deleting rewrites the totals both on screen and in the summary row.
        QCOMPARE(text(w, QStringLiteral("Txt_total_UFP")), QStringLiteral("0"));
        QCOMPARE(reportFp(QStringLiteral("T_UnadjFP")).toDouble(), 0.0);
    }

    void longModuleNamesFindTheirComponentAgain()
    {
        QWidget *w = open();
        const QString module(60, u'M');
        enterComponent(w, {module, "Add invoice", 0, "1", "1"});
        // Same module and name as the first entry, so its row is updated instead of a second one
        // being added. This holds only if the lookup uses the module name as cut to 50 characters.
        enterComponent(w, {module, "Add invoice", 0, "3", "20"});
        QCOMPARE(componentRows(), 1);
        QCOMPARE(program->scalarMain(QStringLiteral("SELECT fqv_zv_comp_module FROM tqvzv_component")).toString(),
                 module.left(50));
        QCOMPARE(program->scalarMain(QStringLiteral("SELECT fqv_zv_dets FROM tqvzv_component")).toInt(), 20);
        // Names differing by blanks are different components.
        enterComponent(w, {module, "Add invoice ", 0, "1", "1"});
        // Names are not trimmed, so the trailing blank makes a second component.
        QCOMPARE(componentRows(), 2);
    }

    void componentSaveWritesTheEstimate()
    {
        QWidget *w = open();
        // A degree is written directly to the table, and the window is reopened so it reads it:
        // 0.65 + 0.05 gives 0.7.
        program->execMain(QStringLiteral("INSERT INTO tqvzv_VAF (fqv_zv_projectid, fqv_zv_performance) "
                                         "VALUES ('P1', 5)"));
        w->close();
        w = open();
        QCOMPARE(text(w, QStringLiteral("txt_vaf")), QStringLiteral("0.7"));
        enterComponent(w, {"Accounts", "Invoice file", 3, "2", "20"}); // ILF Average 10
        // One Average ILF is 10 unadjusted FP, and 10 × 0.7 gives 7.
        QCOMPARE(projectColumn(QStringLiteral("fqv_zv_est_size")).toDouble(), 7.0);
        // No unit stored yet: 10 PD per FP.
        QCOMPARE(projectColumn(QStringLiteral("fqv_zv_estime")).toDouble(), 70.0);
        // The time estimate is 7 FP × 10 = 70, stored with a time per FP of 10.
        QCOMPARE(projectColumn(QStringLiteral("fqv_zv_productivity")).toDouble(), 10.0);
        QCOMPARE(reportFp(QStringLiteral("ilfavg")).toInt(), 1);
        QCOMPARE(reportFp(QStringLiteral("T_AdjFP")).toDouble(), 7.0);
        // Only Save project writes the unit and the equivalent function points.
        QVERIFY(reportFp(QStringLiteral("fqv_zv_prod_type")).isNull());
        QVERIFY(projectColumn(QStringLiteral("fqv_zv_equi_fp")).isNull());
    }

    // A save whose last write fails is reported once and leaves every row
    // as it was: the component, the project's size and the summary.
    void failedSaveRollsBack_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("component") << QStringLiteral("cmd_save");
        QTest::newRow("project") << QStringLiteral("Save_Project");
    }
    void failedSaveRollsBack()
    {
        QFETCH(QString, button);
        QWidget *w = open();
        // The trigger makes every update of the unadjusted total in the summary fail with this
        // message.
        program->execMain(QStringLiteral("CREATE TRIGGER refuse_fp BEFORE UPDATE OF T_UnadjFP ON report_fp "
                                         "BEGIN SELECT raise(abort, 'database or disk is full'); END"));
        child<QComboBox>(w, QStringLiteral("cmb_module_name"))->setCurrentText(QStringLiteral("Accounts"));
        typeInto(w, QStringLiteral("Txt_comp_Desc"), QStringLiteral("Invoice file"));
        typeInto(w, QStringLiteral("txt_ftrs"), QStringLiteral("2"));
        typeInto(w, QStringLiteral("txt_dets"), QStringLiteral("20"));
        click(w, button);
        // The failure is reported once with the database's text. The component, the project's size
        // and the summary row are all left unwritten.
        QCOMPARE(rec->messages.size(), 1);
        QVERIFY2(rec->lastText().contains(QLatin1String("database or disk is full")), qPrintable(rec->lastText()));
        QCOMPARE(componentRows(), 0);
        QVERIFY(projectColumn(QStringLiteral("fqv_zv_est_size")).isNull());
        QCOMPARE(program->scalarMain(QStringLiteral("SELECT count(*) FROM report_fp")).toInt(), 0);
        // Dropping the trigger lets later writes to the summary succeed again.
        program->execMain(QStringLiteral("DROP TRIGGER refuse_fp"));
    }

    void anEarlierWindowKeepsItsProject()
    {
        QWidget *billing = open();
        // Opening P2 gives a second, separate window and makes P2 the current project.
        QWidget *payroll = open(QStringLiteral("P2"), QStringLiteral("Payroll"));
        QVERIFY(billing != payroll);
        QCOMPARE(currentProject().current_project_id, QStringLiteral("P2"));
        // The first window still saves under P1 and updates its own tally, even though P2 is now
        // current.
        enterComponent(billing, {"Accounts", "Add invoice", 0, "1", "1"});
        QCOMPARE(program->scalarMain(QStringLiteral("SELECT fqv_zv_projectid FROM tqvzv_component")).toString(),
                 QStringLiteral("P1"));
        QCOMPARE(text(billing, QStringLiteral("Txt_Low")), QStringLiteral("1"));
        QCOMPARE(child<QComboBox>(payroll, QStringLiteral("cmb_projname"))->currentText(),
                 QStringLiteral("Payroll"));
        QCOMPARE(payroll->windowTitle(), QStringLiteral("Payroll"));
    }

    void userWithoutRightsCannotWrite_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("rights");
        QTest::newRow("team member") << "Team Member" << false;
        QTest::newRow("administrator") << "Administrator" << true;
    }
    void userWithoutRightsCannotWrite()
    {
        QFETCH(QString, group);
        QFETCH(bool, rights);
        // A second user signs in with this row's group, and the window then follows that user's
        // rights.
        signIn(QStringLiteral("Kiran Das"), QStringLiteral("kiran"), 3, group);
        QWidget *w = open();
        // All four write buttons are on or off together, following the group's rights.
        for (const char *name : {"Save_Project", "cmd_save", "cmd_Vsave", "cmd_delete"})
            QCOMPARE(child(w, QString::fromLatin1(name))->isEnabled(), rights);
        // Cancel and the window itself stay usable either way, so a user without rights can still
        // read the estimate.
        QVERIFY(child(w, QStringLiteral("cmd_Cancel"))->isEnabled());
        QVERIFY(w->isEnabled());
    }
};

QTEST_MAIN(TestFrmEstimators)
#include "tst_frm_estimators.moc"

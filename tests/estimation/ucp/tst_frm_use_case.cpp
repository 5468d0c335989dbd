/*
 * Widget tests of Frm_Use_Case, the Use Case Points estimate window, run against a fresh program
 * database with an Administrator signed in and a project P1 named Shop. Tests open the window for
 * the current project and enter use cases and factor ratings through its named boxes and buttons.
 * They then check both the figures shown and the rows written to tqvzv_usecase_list, tqvzv_tf,
 * tqvzv_ef, Report_UseCase and project. Actor and use case weights give UUCP, the technical and
 * environmental tabs give TCF and ECF, and AUCP is their product. The productivity and per-days
 * boxes turn AUCP into effort and equivalent function points. Refused entries are checked through
 * the recorded message text and caption and the box left holding the focus, and every window
 * opened is tracked so cleanup can delete it.
 */
#include "core/session.h"
#include "app/framework/windows.h"
#include "app/mdi_timesheet.h"
#include "estimation/core/estimateframe.h"
#include "estimation/ucp/frm_ucwts.h"
#include "estimation/ucp/frm_use_case.h"
#include "estimation/ucp/ucpwindows.h"
#include "estimatefixture.h"
#include "testsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

using namespace orvane;
using namespace orvane::test;

namespace {

void setText(QWidget *w, const QString &name, const QString &value) { child<QLineEdit>(w, name)->setText(value); }
bool enabled(QWidget *w, const QString &name) { return child<QWidget>(w, name)->isEnabled(); }
QTabWidget *tabs(QWidget *w) { return child<QTabWidget>(w, "UseTab"); }

// The user moves on from a box (as with Tab).
void leave(QWidget *w, const QString &name) { test::leave(child(w, name)); }

// Fills the entry fields of the first tab and presses Cmd_Usave. The complexity is picked by its
// shown text, so an unknown text gives index -1 and leaves no choice.
void addUseCase(QWidget *w, const QString &module, const QString &name, const QString &complexity,
                const QString &simple, const QString &average, const QString &complex)
{
    child<QComboBox>(w, "cmb_module")->setEditText(module);
    setText(w, "Txt_Usename_Desc", name);
    auto *c = child<QComboBox>(w, "Cbo_Complexity");
    c->setCurrentIndex(c->findText(complexity));
    setText(w, "Txt_simp", simple);
    setText(w, "Txt_Aver", average);
    setText(w, "Txt_Complex", complex);
    click(w, "Cmd_Usave");
}

// Puts one rating into every box of the technical tab (thirteen) or the environmental tab (eight).
// The twelfth technical box is spelled Txt_AV12, unlike Txt_Av1 to Txt_Av13.
void rateAll(QWidget *w, bool technical, const QString &rating)
{
    for (int i = 1; i <= (technical ? 13 : 8); ++i) {
        const QString name = technical ? (i == 12 ? QStringLiteral("Txt_AV12") : QStringLiteral("Txt_Av%1").arg(i))
                                       : QStringLiteral("Txt_Eav%1").arg(i);
        setText(w, name, rating);
    }
}

// True when the focus is on the named widget, on a direct child of it such as an editable combo
// box's line edit, or on its focus proxy.
bool hasFocusIn(QWidget *w, const QString &name)
{
    QWidget *f = w->focusWidget();
    QWidget *c = child<QWidget>(w, name);
    return f == c || (f && f->parentWidget() == c) || (c->focusProxy() && f == c->focusProxy());
}

} // namespace

class TestFrmUseCase : public FreshProgramTest {
    Q_OBJECT

    QList<QPointer<QWidget>> windows;

    // The project is made current before the window is built, so the window loads that project's
    // figures. Each instance is tracked for cleanup.
    Frm_Use_Case *open(const QString &projectName = QStringLiteral("Shop"))
    {
        makeCurrentProject(projectName);
        auto *w = new Frm_Use_Case;
        windows.append(w);
        Windows::showInstance(w);
        return w;
    }

    QVariant reportValue(const QString &column, const QString &project = QStringLiteral("P1"))
    {
        // The project id is bound as a parameter; only the column name is put into the text.
        return program->scalarMain(
            QStringLiteral("select %1 from Report_UseCase where Project_Id = ?").arg(column), {project});
    }
    QVariant projectValue(const QString &column, const QString &project = QStringLiteral("P1"))
    {
        return program->scalarMain(
            QStringLiteral("select %1 from project where fqv_zv_project_id = ?").arg(column), {project});
    }
    int useCaseRows()
    {
        return program->scalarMain(QStringLiteral("select count(*) from tqvzv_usecase_list")).toInt();
    }
    // Every row of the tables the saves write, as text.
    QString storedRows()
    {
        QStringList rows;
        for (const QString table : {"tqvzv_usecase_list", "Report_UseCase", "project"}) {
            QSqlQuery q(program->mainDb());
            // A failed query returns its error text, which then differs from any earlier dump.
            if (!q.exec(QStringLiteral("select * from %1 order by rowid").arg(table)))
                return q.lastError().text();
            while (q.next()) {
                QStringList values{table};
                for (int c = 0; c < q.record().count(); ++c)
                    values << (q.isNull(c) ? QStringLiteral("NULL") : q.value(c).toString());
                rows << values.join(u'|');
            }
        }
        return rows.join(u'\n');
    }

private slots:
    void init()
    {
        // The Administrator group is signed in, which enables the save buttons in tests that do
        // not set rights.
        start(QStringLiteral("Admin"), QStringLiteral("admin"), 1, QStringLiteral("Administrator"));
        program->addProject(QStringLiteral("P1"), QStringLiteral("Shop"), QStringLiteral("Use Case Points"));
    }
    void cleanup()
    {
        // A QPointer is null once its window was deleted elsewhere, for example by Close Project,
        // and deleting null does nothing.
        for (const QPointer<QWidget> &w : std::as_const(windows))
            delete w.data();
        windows.clear();
        Windows::reset();
        finish();
    }

    void newProjectOpensWithEmptyEstimate()
    {
        Frm_Use_Case *w = open();
        QCOMPARE(w->ucp_project_id, QStringLiteral("P1"));
        QCOMPARE(tabs(w)->currentIndex(), 0);
        QCOMPARE(child<QComboBox>(w, "Cbo_Complexity")->currentText(), QStringLiteral("Simple"));
        // A new project has no modules yet.
        QCOMPARE(child<QComboBox>(w, "cmb_module")->count(), 0);
        for (const char *box : {"Txt_Simple", "Txt_Avg", "Txt_Compl", "Txt_UAW1", "Txt_UAW2",
                                "Txt_UAW3", "Txt_UAW6", "Txt_UAW7", "Txt_UAW8", "Txt_simp"})
            QCOMPARE(text(w, box), QStringLiteral("0"));
        // With no ratings the factors start from their bases: TCF 0.6 and ECF 1.4.
        QCOMPARE(text(w, "Txt_UAW4"), QStringLiteral("0.6"));
        QCOMPARE(text(w, "Txt_UAW5"), QStringLiteral("1.4"));
        QCOMPARE(text(w, "TxtPdFp"), QStringLiteral("0.66"));
        QVERIFY(!enabled(w, "cmd_rep"));
        QCOMPARE(child<QComboBox>(w, "cmb_productivity")->currentIndex(), -1);

        // Opening the window already wrote P1's summary row, holding zero counts and the two base
        // factors.
        QCOMPARE(program->scalarMain("select count(*) from Report_UseCase").toInt(), 1);
        for (const char *column : {"Actors_Simple", "UseCase_Complex", "Actors_UAW", "UseCase_UAW",
                                   "Total_UUCP", "AUCP", "Product", "Effort_Req"})
            QCOMPARE(reportValue(column).toDouble(), 0.0);
        QCOMPARE(reportValue("Tech_Factors").toDouble(), 0.6);
        QCOMPARE(reportValue("Envi_Factors").toDouble(), 1.4);

        tabs(w)->setCurrentIndex(1);
        QCOMPARE(child<QTreeWidget>(w, "Lvw_UseCase")->topLevelItemCount(), 0);
        QVERIFY(rec->messages.isEmpty());
    }

    void smallEstimateEndToEnd()
    {
        Frm_Use_Case *w = open();
        tabs(w)->setCurrentIndex(2);
        QCOMPARE(child<QLabel>(w, "lbl_tf1")->text(), QStringLiteral("Distributed System"));
        // Rating 3 everywhere: T6 weighs 0.5, so its line shows 1.5. TCF 1.02 is 0.6 + 0.01 × 42,
        // 42 being the sum of weight × rating.
        rateAll(w, true, "3");
        click(w, "Cmd_TSvae");
        QCOMPARE(text(w, "Txt_CF6"), QStringLiteral("1.5"));
        QCOMPARE(text(w, "Txt_TCF"), QStringLiteral("1.02"));
        tabs(w)->setCurrentIndex(3);
        // E7 weighs -1, so its line shows -3. ECF 0.995 is 1.4 - 0.03 × 13.5.
        rateAll(w, false, "3");
        click(w, "Cmd_Esave");
        QCOMPARE(text(w, "Txt_Ecf7"), QStringLiteral("-3"));
        QCOMPARE(text(w, "Txt_EF"), QStringLiteral("0.995"));
        // The summary tab shows the factors just saved.
        tabs(w)->setCurrentIndex(0);
        QCOMPARE(text(w, "Txt_UAW4"), QStringLiteral("1.02"));
        QCOMPARE(text(w, "Txt_UAW5"), QStringLiteral("0.995"));

        addUseCase(w, "shop", "Login", "Simple", "1", "0", "0");
        addUseCase(w, "shop", "Checkout", "Average", "2", "1", "0");
        addUseCase(w, "billing", "Reporting", "Complex", "0", "1", "2");
        QVERIFY2(rec->messages.isEmpty(), qPrintable(rec->texts().join('|')));
        QCOMPARE(useCaseRows(), 3);
        // Module texts are stored in capitals: "billing" becomes BILLING.
        QCOMPARE(program->scalarMain("select fqv_zv_use_module from tqvzv_usecase_list where "
                                     "fqv_zv_Usecase_Desc = 'Reporting'").toString(),
                 QStringLiteral("BILLING"));

        // Actors 3 simple, 2 average and 2 complex give UAW 3×1 + 2×2 + 2×3 = 13. One use case of
        // each complexity gives 5 + 10 + 15 = 30. So UUCP is 43, and AUCP is 43 × 1.02 × 0.995 =
        // 43.64.
        const QList<std::pair<const char *, const char *>> summary = {
            {"Txt_Simple", "3"},  {"Txt_Avg", "2"},    {"Txt_Compl", "2"},    {"Txt_UAW1", "13"},
            {"Txt_Simple1", "1"}, {"Txt_Avg1", "1"},   {"Txt_Compl1", "1"},   {"Txt_UAW2", "30"},
            {"Txt_UAW3", "43"},   {"Txt_UAW4", "1.02"}, {"Txt_UAW5", "0.995"}, {"Txt_UAW6", "43.64"}};
        for (const auto &[box, shown] : summary)
            QCOMPARE(text(w, box), QString::fromLatin1(shown));

        // Person-hours: 10 PH per AUCP.
        child<QComboBox>(w, "cmb_productivity")->setCurrentIndex(0);
        QCOMPARE(child<QLabel>(w, "lbl_effort")->text(), QStringLiteral("Effort in PH"));
        QCOMPARE(text(w, "Txt_UAW7"), QStringLiteral("0")); // a box showing 0 is not replaced
        setText(w, "Txt_UAW7", "10");
        leave(w, "Txt_UAW7");
        // 43.64 × 10 = 436.4 person-hours, and 436.4 / 8 / 0.66 = 82.65 equivalent function
        // points.
        QCOMPARE(text(w, "Txt_UAW8"), QStringLiteral("436.4"));
        QCOMPARE(text(w, "TxtEqFps"), QStringLiteral("82.65"));
        // Command1 saves the project figures and enables the report button.
        click(w, "Command1");
        QVERIFY2(rec->messages.isEmpty(), qPrintable(rec->texts().join('|')));
        QVERIFY(enabled(w, "cmd_rep"));

        const QList<std::pair<const char *, double>> stored = {
            {"Actors_Simple", 3}, {"Actors_Avg", 2},      {"Actors_Complex", 2},  {"UseCase_Simple", 1},
            {"UseCase_Avg", 1},   {"UseCase_Complex", 1}, {"Actors_UAW", 13},     {"UseCase_UAW", 30},
            {"Total_UUCP", 43},   {"Tech_Factors", 1.02}, {"Envi_Factors", 0.995}, {"AUCP", 43.64},
            {"Product", 10},      {"Effort_Req", 436.4}};
        for (const auto &[column, value] : stored)
            QCOMPARE(reportValue(column).toDouble(), value);
        // Stored as shown: no single-precision or binary noise.
        QCOMPARE(program->scalarMain("select cast(Envi_Factors as text) from Report_UseCase").toString(),
                 QStringLiteral("0.995"));
        QCOMPARE(projectValue("fqv_zv_equi_fp").toDouble(), 82.65);
        QCOMPARE(projectValue("fqv_zv_perdays_fp").toDouble(), 0.66);
        QCOMPARE(projectValue("fqv_zv_prod_type").toString(), QStringLiteral("Person Hours"));
        QVERIFY(projectValue("fqv_zv_estime").toDouble() == 0.0); // left to the consolidation

        // Person-days: the unit change relabels, then 0.7 PD per AUCP.
        child<QComboBox>(w, "cmb_productivity")->setCurrentIndex(1);
        QCOMPARE(child<QLabel>(w, "lbl_effort")->text(), QStringLiteral("Effort in PD"));
        // The unit change keeps the effort, but the equivalent figure is now 436.4 / 0.66 =
        // 661.21, with no division by 8.
        QCOMPARE(text(w, "Txt_UAW8"), QStringLiteral("436.4"));
        QCOMPARE(text(w, "TxtEqFps"), QStringLiteral("661.21"));
        setText(w, "Txt_UAW7", "0.7");
        leave(w, "Txt_UAW7");
        // 43.64 × 0.7 = 30.548, shown as 30.55 person-days; 30.55 / 0.66 = 46.29.
        QCOMPARE(text(w, "Txt_UAW8"), QStringLiteral("30.55"));
        QCOMPARE(text(w, "TxtEqFps"), QStringLiteral("46.29"));
        click(w, "Command1");
        QCOMPARE(reportValue("Effort_Req").toDouble(), 30.55);
        QCOMPARE(projectValue("fqv_zv_equi_fp").toDouble(), 46.29);
        QCOMPARE(projectValue("fqv_zv_prod_type").toString(), QStringLiteral("Person Days"));

        // Opening the project again shows the saved estimate.
        Frm_Use_Case *again = open();
        QCOMPARE(child<QComboBox>(again, "cmb_productivity")->currentText(), QStringLiteral("PD per UCP"));
        QCOMPARE(text(again, "Txt_UAW7"), QStringLiteral("0.7"));
        QCOMPARE(text(again, "Txt_UAW6"), QStringLiteral("43.64"));
        QCOMPARE(text(again, "Txt_UAW8"), QStringLiteral("30.55"));
        QCOMPARE(text(again, "TxtEqFps"), QStringLiteral("46.29"));
        QCOMPARE(text(again, "Txt_UAW5"), QStringLiteral("0.995"));
        QCOMPARE(child<QComboBox>(again, "cmb_module")->currentText(), QStringLiteral("SHOP"));
        tabs(again)->setCurrentIndex(1);
        auto *list = child<QTreeWidget>(again, "Lvw_UseCase");
        QCOMPARE(list->topLevelItemCount(), 3);
        QStringList line;
        for (int c = 0; c < 7; ++c)
            line << list->topLevelItem(1)->text(c);
        QCOMPARE(line, QStringList({"2", "SHOP", "Checkout", "Average", "2", "1", "0"}));
    }

    void useCaseChecks_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("actors");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QStringList one = {"1", "0", "0"};
        // Each row breaks one rule. All messages carry the caption Information, and the focus must
        // land on the box named in the last column.
        QTest::newRow("module too long") << QString(51, u'm') << "A" << one << "max 50 characters only!" << "cmb_module";
        QTest::newRow("blank module") << "  " << "A" << one << "Module Name Should not be blank" << "cmb_module";
        QTest::newRow("blank name") << "M" << "  " << one << "Use Case Name Should not be blank" << "Txt_Usename_Desc";
        QTest::newRow("empty actor box") << "M" << "A" << QStringList{"", "1", "0"} << "Please Enter Integers" << "Txt_simp";
        // "1.." has two points and is not a number.
        QTest::newRow("two points") << "M" << "A" << QStringList{"1", "1..", "0"} << "Please Enter Integers" << "Txt_Aver";
        QTest::newRow("all zero") << "M" << "A" << QStringList{"0", "0", "0"} << "All actors can not be zero" << "Txt_simp";
        // Actor counts must be whole numbers, although the boxes accept a point while typing.
        QTest::newRow("fraction") << "M" << "A" << QStringList{"1", "0", "2.5"} << "Only Integers allowed for Actors" << "Txt_Complex";
    }
    void useCaseChecks()
    {
        QFETCH(QString, module);
        QFETCH(QString, name);
        QFETCH(QStringList, actors);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        Frm_Use_Case *w = open();
        // The window is made active before the checks on where the focus landed.
        QApplication::setActiveWindow(w);
        addUseCase(w, module, name, "Simple", actors[0], actors[1], actors[2]);
        QCOMPARE(rec->texts(), QStringList{message});
        QCOMPARE(rec->messages.last().caption, QStringLiteral("Information"));
        QVERIFY(hasFocusIn(w, focus));
        QCOMPARE(useCaseRows(), 0);
        QCOMPARE(text(w, "Txt_Usename_Desc"), name); // the entry keeps what was typed
    }

    void sameNameInOtherCapitalsChangesTheRow()
    {
        Frm_Use_Case *w = open();
        addUseCase(w, "shop", "Login", "Simple", "1", "0", "0");
        auto *complexity = child<QComboBox>(w, "Cbo_Complexity");
        // A name matching an existing one in any case updates that row. The stored name keeps its
        // first spelling "Login", while module, complexity and actors take the new values.
        addUseCase(w, "web", "LOGIN", "Complex", "0", "0", "3");
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(useCaseRows(), 1);
        QCOMPARE(program->scalarMain("select fqv_zv_Usecase_Desc || '/' || fqv_zv_use_module || '/' || "
                                     "fqv_zv_complexity || '/' || fqv_zv_actors_complex from tqvzv_usecase_list")
                     .toString(),
                 QStringLiteral("Login/WEB/Complex/3"));
        // Only the updated row counts: 3 complex actors × 3 = 9, and one complex use case gives
        // 15.
        QCOMPARE(text(w, "Txt_UAW1"), QStringLiteral("9"));
        QCOMPARE(text(w, "Txt_UAW2"), QStringLiteral("15"));
        // The entry is reset; the complexity keeps its choice.
        QCOMPARE(text(w, "Txt_Usename_Desc"), QString());
        QCOMPARE(text(w, "Txt_Complex"), QStringLiteral("0"));
        QCOMPARE(complexity->currentText(), QStringLiteral("Complex"));
        QCOMPARE(child<QComboBox>(w, "cmb_module")->currentText(), QString());
        // The module list holds a single entry after the update.
        QCOMPARE(child<QComboBox>(w, "cmb_module")->count(), 1);
        click(w, "Cmd_clear");
        QCOMPARE(complexity->currentText(), QStringLiteral("Simple"));
        QCOMPARE(child<QComboBox>(w, "cmb_module")->currentText(), QStringLiteral("WEB"));
        QVERIFY(!enabled(w, "cmd_delete"));
    }

    // A save whose last statement fails is reported once and leaves every
    // row as it was: the new or changed use case, the summary row, the project.
    void failedSaveRollsBack_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("refused"); // the column whose update fails
        QTest::newRow("new use case") << "new" << "fqv_zv_productivity on tqvzv_usecase_list";
        QTest::newRow("changed use case") << "changed" << "fqv_zv_productivity on tqvzv_usecase_list";
        QTest::newRow("project") << "project" << "fqv_zv_perdays_fp on project";
    }
    void failedSaveRollsBack()
    {
        QFETCH(QString, action);
        QFETCH(QString, refused);
        Frm_Use_Case *w = open();
        addUseCase(w, "shop", "Login", "Simple", "1", "0", "0");
        child<QComboBox>(w, "cmb_productivity")->setCurrentIndex(0);
        setText(w, "Txt_UAW7", "10");
        leave(w, "Txt_UAW7");
        QVERIFY2(rec->messages.isEmpty(), qPrintable(rec->texts().join('|')));
        // The snapshot is taken after a successful save, so the failing save has stored rows it
        // could disturb.
        const QString before = storedRows();

        // The trigger aborts any update of the named column with a disk-full error. refused
        // already carries "on" and the table, so it completes the create trigger statement.
        program->execMain(QStringLiteral("create trigger refuse_save before update of %1 "
                                         "begin select raise(abort, 'database or disk is full'); end")
                              .arg(refused));
        // The scope guard drops the trigger even when a check below fails and leaves the slot
        // early.
        const auto dropTrigger = qScopeGuard([this] { program->execMain("drop trigger refuse_save"); });
        // "new" inserts Checkout, "changed" updates Login through a name in other capitals, and
        // "project" saves the project figures.
        if (action == QLatin1String("new"))
            addUseCase(w, "shop", "Checkout", "Average", "2", "1", "0");
        else if (action == QLatin1String("changed"))
            addUseCase(w, "web", "LOGIN", "Complex", "0", "0", "3");
        else
            click(w, "Command1");

        QCOMPARE(rec->messages.size(), 1);
        QVERIFY2(rec->lastText().contains("database or disk is full"), qPrintable(rec->lastText()));
        QCOMPARE(storedRows(), before);
        QVERIFY(!enabled(w, "cmd_rep"));
    }

    void deleteAsksAndRemovesOneRow()
    {
        // Two identical Login rows let the test see that one delete removes one row, not every
        // match.
        for (int i = 0; i < 2; ++i)
            program->execMain("insert into tqvzv_usecase_list (fqv_zv_project_id, fqv_zv_use_module, "
                              "fqv_zv_Usecase_Desc, fqv_zv_Usecase_Type, fqv_zv_complexity, fqv_zv_actors_simple, "
                              "fqv_zv_actors_average, fqv_zv_actors_complex) values ('P1', 'SHOP', 'Login', "
                              "'Usecase', 'Simple', 1, 0, 0)");
        Frm_Use_Case *w = open();
        // Two simple use cases at 5 each.
        QCOMPARE(text(w, "Txt_UAW2"), QStringLiteral("10"));
        setText(w, "Txt_Usename_Desc", "Login");
        // The recorder answers No to the confirmation.
        rec->answers = {MsgAnswer::No};
        click(w, "cmd_delete");
        // No keeps both rows, yet still clears the name and disables cmd_delete.
        QCOMPARE(useCaseRows(), 2);
        QCOMPARE(rec->lastText(), QStringLiteral("Delete :SHOP -  - Login?"));
        QCOMPARE(rec->messages.last().caption, QStringLiteral("Orvane"));
        QCOMPARE(rec->messages.last().icon, MsgIcon::None);
        QCOMPARE(text(w, "Txt_Usename_Desc"), QString());
        QVERIFY(!enabled(w, "cmd_delete"));

        setText(w, "Txt_Usename_Desc", "Login");
        // The button is enabled by hand, since the No answer left it disabled.
        child<QWidget>(w, "cmd_delete")->setEnabled(true);
        click(w, "cmd_delete");
        QCOMPARE(useCaseRows(), 1);
        // One row is gone: UAW drops to 5 on screen and in the report row.
        QCOMPARE(text(w, "Txt_UAW2"), QStringLiteral("5"));
        QCOMPARE(reportValue("UseCase_UAW").toDouble(), 5.0);

        // An empty name deletes nothing and asks nothing.
        rec->clear();
        child<QWidget>(w, "cmd_delete")->setEnabled(true);
        click(w, "cmd_delete");
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(useCaseRows(), 1);
    }

    void listDoubleClickEditsAndHeaderSortsAsText()
    {
        Frm_Use_Case *w = open();
        // Simple actor counts 10 and 2 make text order and numeric order differ.
        addUseCase(w, "shop", "Many", "Average", "10", "0", "1");
        addUseCase(w, "shop", "Few", "Simple", "2", "0", "0");
        tabs(w)->setCurrentIndex(1);
        auto *list = child<QTreeWidget>(w, "Lvw_UseCase");
        QCOMPARE(list->topLevelItemCount(), 2);
        // A double-click loads the row into the entry tab, switches to it and enables delete.
        doubleClick(list, 0);
        QCOMPARE(tabs(w)->currentIndex(), 0);
        QVERIFY(enabled(w, "cmd_delete"));
        QCOMPARE(child<QComboBox>(w, "cmb_module")->currentText(), QStringLiteral("SHOP"));
        QCOMPARE(text(w, "Txt_Usename_Desc"), QStringLiteral("Many"));
        QCOMPARE(child<QComboBox>(w, "Cbo_Complexity")->currentText(), QStringLiteral("Average"));
        QCOMPARE(text(w, "Txt_simp"), QStringLiteral("10"));
        QCOMPARE(text(w, "Txt_Complex"), QStringLiteral("1"));

        // Sorted by the column's text: "10" before "2", also after a second click.
        tabs(w)->setCurrentIndex(1);
        auto *header = list->header();
        // A point inside header section 4, the simple actors column, 5 pixels from its left edge.
        const QPoint section(header->sectionViewportPosition(4) + 5, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, section);
        QCOMPARE(list->topLevelItem(0)->text(4), QStringLiteral("10"));
        // A second click on the same header still leaves "10" first.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, section);
        QCOMPARE(list->topLevelItem(0)->text(4), QStringLiteral("10"));
    }

    void keyFilters()
    {
        Frm_Use_Case *w = open();
        auto *actor = child<QLineEdit>(w, "Txt_simp");
        actor->clear();
        // Letters and the minus are dropped, the point is kept.
        QTest::keyClicks(actor, "1a-.5");
        QCOMPARE(actor->text(), QStringLiteral("1.5"));
        auto *rating = child<QLineEdit>(w, "Txt_Av4");
        rating->clear();
        // The keys 9 and 7 are refused in a rating box; 4 is accepted.
        QTest::keyClicks(rating, "97");
        QCOMPARE(rating->text(), QString());
        QTest::keyClicks(rating, "4");
        QCOMPARE(rating->text(), QStringLiteral("4"));

        // Module names longer than 50 characters are pointed out while typing.
        auto *module = child<QComboBox>(w, "cmb_module");
        module->setEditText(QString(51, u'x'));
        // The check runs on a key press in the combo box's line edit, not on setEditText alone.
        QTest::keyClick(module->lineEdit(), Qt::Key_Y);
        QCOMPARE(rec->lastText(), QStringLiteral("max 50 characters only!"));
        rec->clear();

        // Enter presses the Save button of the tab shown.
        module->setEditText(QStringLiteral("shop"));
        setText(w, "Txt_Usename_Desc", "Login");
        setText(w, "Txt_simp", "1");
        // Enter on the entry tab saves the use case. On the technical tab it saves the ratings to
        // tqvzv_tf.
        QTest::keyClick(child<QLineEdit>(w, "Txt_Usename_Desc"), Qt::Key_Return);
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(useCaseRows(), 1);
        tabs(w)->setCurrentIndex(2);
        setText(w, "Txt_Av1", "4");
        QTest::keyClick(child<QLineEdit>(w, "Txt_Av1"), Qt::Key_Return);
        QCOMPARE(program->scalarMain("select fqv_zv_distri_sys from tqvzv_tf").toDouble(), 4.0);
    }

    void leavingARating_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // The expected texts differ by one blank between boxes, so each row states its own.
        QTest::newRow("pasted 9 in T4") << "Txt_Av4" << "9" << "Please enter less than  or equal to 5 only";
        QTest::newRow("pasted 9 in T9") << "Txt_Av9" << "9" << "Please enter less than or equal to 5 only";
        QTest::newRow("pasted 7 in E1") << "Txt_Eav1" << "7" << "Please enter less than or equal to 5 only";
        QTest::newRow("pasted 8 in E8") << "Txt_Eav8" << "8" << "Please enter less than  or equal to 5 only";
        QTest::newRow("emptied T12") << "Txt_AV12" << "" << "Please Enter Integers";
        // Leaving updates the line's figure (3 × 0.5 for T6) but not TCF.
        QTest::newRow("accepted") << "Txt_Av6" << "3" << QString();
    }
    void leavingARating()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Frm_Use_Case *w = open();
        QApplication::setActiveWindow(w);
        setText(w, box, typed);
        leave(w, box);
        if (message.isEmpty()) {
            QVERIFY(rec->messages.isEmpty());
            QCOMPARE(text(w, "Txt_CF6"), QStringLiteral("1.5"));
            QCOMPARE(text(w, "Txt_TCF"), QStringLiteral("0.6")); // recomputed only by save
        } else {
            QCOMPARE(rec->texts(), QStringList{message});
            QVERIFY(hasFocusIn(w, box));
        }
    }

    void rejectedSaveFocusesTheRatingThatHoldsIt_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("table");
        QTest::newRow("technical T7") << 2 << "Txt_Av7" << "Cmd_TSvae" << "tqvzv_tf";
        QTest::newRow("technical T1") << 2 << "Txt_Av1" << "Cmd_TSvae" << "tqvzv_tf";
        QTest::newRow("environmental E3") << 3 << "Txt_Eav3" << "Cmd_Esave" << "tqvzv_ef";
    }
    void rejectedSaveFocusesTheRatingThatHoldsIt()
    {
        QFETCH(int, tab);
        QFETCH(QString, box);
        QFETCH(QString, save);
        QFETCH(QString, table);
        Frm_Use_Case *w = open();
        QApplication::setActiveWindow(w);
        tabs(w)->setCurrentIndex(tab);
        setText(w, box, "9");
        click(w, save);
        // The save's message lacks "or equal to", unlike the message on leaving, and nothing is
        // stored for the tab.
        QCOMPARE(rec->lastText(), QStringLiteral("Please enter less than 5 only"));
        QVERIFY(hasFocusIn(w, box));
        QCOMPARE(program->scalarMain(QStringLiteral("select count(*) from %1").arg(table)).toInt(), 0);
    }

    void cancelRestoresStoredEnvironmentalRatings()
    {
        // E7 and E8 rated 5 with weight -1 each give -10, so ECF is 1.4 + 0.3 = 1.7.
        program->execMain("insert into tqvzv_ef (fqv_zv_project_id, fqv_zv_rup, fqv_zv_app_exp, fqv_zv_ooe, "
                          "fqv_zv_lac, fqv_zv_motivation, fqv_zv_stable_req, fqv_zv_ptw, fqv_zv_dpl) "
                          "values ('P1', 0, 0, 0, 0, 0, 0, 5, 5)");
        Frm_Use_Case *w = open();
        QCOMPARE(text(w, "Txt_UAW5"), QStringLiteral("1.7"));
        tabs(w)->setCurrentIndex(3);
        setText(w, "Txt_Eav7", "1");
        // Cancel reloads the stored ratings and figure without writing a row.
        click(w, "Cmd_CancelEF");
        QCOMPARE(text(w, "Txt_Eav7"), QStringLiteral("5"));
        QCOMPARE(text(w, "Txt_EF"), QStringLiteral("1.7"));
        QCOMPARE(program->scalarMain("select count(*) from tqvzv_ef").toInt(), 1);
    }

    void changedFactorWeightsChangeTcf()
    {
        // Every technical factor is rated 5.
        program->execMain("insert into tqvzv_tf (fqv_zv_project_id, fqv_zv_distri_sys, fqv_zv_resp_adj, "
                          "fqv_zv_eue, fqv_zv_compl_proc, fqv_zv_reuse_code, fqv_zv_easy_install, "
                          "fqv_zv_easy_use, fqv_zv_portable, fqv_zv_easy_change, fqv_zv_concurrent, "
                          "fqv_zv_secuirity, fqv_zv_third_parties, fqv_zv_spl_training) "
                          "values ('P1', 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5)");
        // The weight of T1 changed from 2 to 4.5 in the factor weights window.
        auto *weights = new frm_ucwts;
        windows.append(weights);
        Windows::showInstance(weights);
        auto *factors = child<QTreeWidget>(weights, "factlist");
        doubleClick(factors, 0);
        setText(weights, "txt_wt", "4.5");
        click(weights, "cmd_save");
        QCOMPARE(program->scalarMain("select ucwts_tw1 from tqvzv_ucwts").toDouble(), 4.5);

        Frm_Use_Case *w = open();
        // Until the tab is entered the default weights count.
        QCOMPARE(text(w, "Txt_UAW4"), QStringLiteral("1.3"));
        tabs(w)->setCurrentIndex(2);
        QCOMPARE(text(w, "Txt_Wt1"), QStringLiteral("4.5"));
        // 4.5 × 5 = 22.5. The weighted sum rises by 2.5 × 5 to 82.5, so TCF is 1.425.
        QCOMPARE(text(w, "Txt_CF1"), QStringLiteral("22.5"));
        QCOMPARE(text(w, "Txt_TCF"), QStringLiteral("1.425"));
        tabs(w)->setCurrentIndex(0);
        // The summary tab picks up the recomputed TCF.
        QCOMPARE(text(w, "Txt_UAW4"), QStringLiteral("1.425"));
        QVERIFY(rec->messages.isEmpty());
    }

    void productivityAndPerDaysRules()
    {
        Frm_Use_Case *w = open();
        QApplication::setActiveWindow(w);
        // Zero productivity is refused on leaving the box, and the focus stays there.
        setText(w, "Txt_UAW7", "0");
        leave(w, "Txt_UAW7");
        QCOMPARE(rec->lastText(), QStringLiteral("Productivity can not be zero!!"));
        QVERIFY(hasFocusIn(w, "Txt_UAW7"));
        setText(w, "Txt_UAW7", "1.2.");
        leave(w, "Txt_UAW7");
        QCOMPARE(rec->lastText(), QStringLiteral("Please Enter Integers"));
        setText(w, "Txt_UAW7", "0");
        // The save is refused on zero too: the unit stays NULL in the project and the report
        // button stays disabled.
        click(w, "Command1");
        QCOMPARE(rec->lastText(), QStringLiteral("Productivity can not be zero!!"));
        QVERIFY(projectValue("fqv_zv_prod_type").isNull());
        QVERIFY(!enabled(w, "cmd_rep"));

        // An emptied per-days box counts as zero.
        setText(w, "TxtPdFp", "");
        leave(w, "TxtPdFp");
        QCOMPARE(rec->lastText(), QStringLiteral("Person Days can not be zero!!"));
        QVERIFY(hasFocusIn(w, "TxtPdFp"));

        // An emptied productivity box takes the unit's default.
        auto *unit = child<QComboBox>(w, "cmb_productivity");
        setText(w, "Txt_UAW7", "");
        unit->setCurrentIndex(1);
        QCOMPARE(text(w, "Txt_UAW7"), QStringLiteral("0.7"));
        setText(w, "Txt_UAW7", "");
        unit->setCurrentIndex(0);
        QCOMPARE(text(w, "Txt_UAW7"), QStringLiteral("10"));
    }

    void noUnitChosenCountsAsPersonHours()
    {
        Frm_Use_Case *w = open();
        addUseCase(w, "shop", "Login", "Simple", "2", "1", "0");
        // A use case with all actor counts zero is refused; the next one with a complex actor is
        // accepted.
        addUseCase(w, "shop", "Pay", "Average", "0", "0", "0");
        QCOMPARE(rec->lastText(), QStringLiteral("All actors can not be zero"));
        rec->clear();
        addUseCase(w, "shop", "Pay", "Average", "0", "0", "1");
        // UAW 2×1 + 1×2 + 1×3 = 7 plus use cases 5 + 10 = 15 gives UUCP 22.
        QCOMPARE(text(w, "Txt_UAW3"), QStringLiteral("22"));
        QCOMPARE(text(w, "Txt_UAW6"), QStringLiteral("18.48")); // 22 x 0.6 x 1.4
        setText(w, "Txt_UAW7", "10");
        leave(w, "Txt_UAW7");
        // With no unit chosen, 10 counts as person-hours: 18.48 × 10 = 184.8.
        QCOMPARE(text(w, "Txt_UAW8"), QStringLiteral("184.8"));
        QCOMPARE(text(w, "TxtEqFps"), QStringLiteral("35")); // 184.8 / 8 / 0.66
        click(w, "Command1");
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(projectValue("fqv_zv_prod_type").toString(), QStringLiteral("Person Hours"));
        QCOMPARE(projectValue("fqv_zv_equi_fp").toDouble(), 35.0);
    }

    void printReportOncePerSave()
    {
        // The stub stands in for the report viewer, counting loads and keeping the last request.
        registerViewerStub();
        Frm_Use_Case *w = open();
        QVERIFY(!enabled(w, "cmd_rep"));
        QCOMPARE(child<QWidget>(w, "cmd_rep")->toolTip(), QStringLiteral("Save Project to print Report"));
        setText(w, "Txt_UAW7", "10");
        click(w, "Command1");
        QVERIFY(enabled(w, "cmd_rep"));
        click(w, "cmd_rep");
        // Printing disables the button until the next save.
        QVERIFY(!enabled(w, "cmd_rep"));
        QCOMPARE(ViewerStub::loads, 1);
        QCOMPARE(viewerRequest().reportKey, QStringLiteral("Use Case Points"));
        QCOMPARE(viewerRequest().project, w->ucp_project_id);
        click(w, "Command1");
        QVERIFY(enabled(w, "cmd_rep"));
    }

    void editRightsApplied_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("userid");
        QTest::addColumn<bool>("canSave");
        QTest::newRow("administrator") << "Administrator" << "someone" << true;
        // " PM1 " is the project's pm id 'pm1' written with blanks and capitals.
        QTest::newRow("project manager") << "Project Manager" << " PM1 " << true;
        QTest::newRow("not a leader") << "Team Member" << "clerk" << false;
    }
    void editRightsApplied()
    {
        QFETCH(QString, group);
        QFETCH(QString, userid);
        QFETCH(bool, canSave);
        // Sets the project's incharge, pm and gl ids that the rights are judged against.
        program->execMain("update project set fqv_zv_project_incharge = 'boss', fqv_hv_pm = 'pm1', "
                          "fqv_hv_gl = 'gl1' where fqv_zv_project_id = 'P1'");
        program->execMain("insert into tqvzv_usecase_list (fqv_zv_project_id, fqv_zv_use_module, "
                          "fqv_zv_Usecase_Desc, fqv_zv_complexity, fqv_zv_actors_simple, "
                          "fqv_zv_actors_average, fqv_zv_actors_complex) values ('P1', 'SHOP', 'Login', "
                          "'Simple', 1, 0, 0)");
        signIn(QStringLiteral("Somebody"), userid, 7, group);
        registerUseCasePointsWindows();
        QVERIFY(Windows::isRegistered(QStringLiteral("frm_ucwts")));
        // openEstimate opens the estimate window of the named project through the registered
        // windows.
        ChildWindow *opened = openEstimate(QStringLiteral("Shop"));
        windows.append(opened);
        auto *w = qobject_cast<Frm_Use_Case *>(opened);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Shop"));
        // The three save buttons, the use case save and delete all follow the right.
        for (const char *name : {"Command1", "Cmd_Usave", "Cmd_TSvae", "Cmd_Esave", "cmd_delete"})
            QCOMPARE(enabled(w, name), canSave);

        // Without the right a use case cannot be deleted from the list either.
        tabs(w)->setCurrentIndex(1);
        auto *list = child<QTreeWidget>(w, "Lvw_UseCase");
        doubleClick(list, 0);
        // A double-click does not enable delete without the right.
        QCOMPARE(enabled(w, "cmd_delete"), canSave);
    }

    void activationReturnsToSummary()
    {
        // The frame is shown first so the window opens in its MDI area, with a QMdiSubWindow as
        // parent.
        MDI_TimeSheet frame;
        frame.show();
        Frm_Use_Case *w = open();
        auto *other = new ChildWindow;
        other->setWindowTitle(QStringLiteral("Other"));
        windows.append(other);
        tabs(w)->setCurrentIndex(2);
        setText(w, "Txt_Aver", "4");
        // Showing another child window leaves this one's tab and entry alone.
        Windows::showInstance(other);
        QCOMPARE(tabs(w)->currentIndex(), 2);
        // Reactivating the sub-window returns it to the summary tab and discards the unsaved actor
        // count.
        Windows::mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(w->parentWidget()));
        QCOMPARE(tabs(w)->currentIndex(), 0);
        QCOMPARE(text(w, "Txt_Aver"), QStringLiteral("0"));

        // A message box or another program taking the focus for a moment is
        // no change of child window: the entry stays as typed.
        setText(w, "Txt_Aver", "4");
        tabs(w)->setCurrentIndex(2);
        QWidget box;
        box.show();
        QApplication::setActiveWindow(&box);
        // QTRY_COMPARE waits, since activation arrives through events.
        QTRY_COMPARE(QApplication::activeWindow(), &box);
        QApplication::setActiveWindow(&frame);
        QTRY_COMPARE(QApplication::activeWindow(), &frame);
        QCOMPARE(text(w, "Txt_Aver"), QStringLiteral("4"));
        QCOMPARE(tabs(w)->currentIndex(), 2);

        // Close Project unloads the window.
        QPointer<Frm_Use_Case> guard(w);
        click(w, "Cmd_Ucancel");
        // Close Project removes the window by a deferred delete, which is carried out by
        // delivering pending DeferredDelete events.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guard);
    }
};

QTEST_MAIN(TestFrmUseCase)
#include "tst_frm_use_case.moc"

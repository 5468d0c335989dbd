/*
 * Tests the WBS summary window, where the signed-in user defines elements (module, component,
 * figures, attribute, phase, task and stage flags) for projects they are allocated to. init signs
 * in Asha Rao, adds her employee row, project P1 of type COCOMO-I and an allocation, then
 * registers the tracking windows. Each test opens frm_wbs_summary, fills the boxes through define
 * or directly, saves, and checks the messages, the element and summary lists and the rows of
 * tqvzv_pro_component. Entry holds a valid element so a test changes one field at a time. Typing
 * goes through key clicks so the boxes' input rules apply, while figuresSet bypasses them to reach
 * the save-time checks.
 */
#include "app/framework/windows.h"
#include "tracking/frm_wbs_summary.h"
#include "tracking/trackingwindows.h"
#include "tracking/userprojects.h"
#include "trackingfixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QRegularExpression>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

using namespace orvane;
using namespace orvane::test;

namespace {
// The whole text must match exactly, case-sensitively. A missing entry aborts the run through
// qFatal.
void choose(QWidget *w, const QString &combo, const QString &text)
{
    auto *box = child<QComboBox>(w, combo);
    const int i = box->findText(text);
    if (i < 0)
        qFatal("%s not in %s", qPrintable(text), qPrintable(combo));
    box->setCurrentIndex(i);
}

// lineEdit() exists only for an editable combo, so cmb_mod_name must be editable. The old text is
// cleared before the key clicks.
void typeModule(QWidget *w, const QString &module)
{
    auto *box = child<QComboBox>(w, QStringLiteral("cmb_mod_name"));
    box->clearEditText();
    QTest::keyClicks(box->lineEdit(), module);
}

void typeAttribute(QWidget *w, const QString &attribute)
{
    auto *box = child<QComboBox>(w, QStringLiteral("cmb_attr"));
    box->clearEditText();
    QTest::keyClicks(box->lineEdit(), attribute);
}

// The defaults pass every save check, so any row in saveChecks with an empty message saves exactly
// one element.
struct Entry {
    QString module = QStringLiteral("Ledger");
    QString component = QStringLiteral("Post journal");
    QString size = QStringLiteral("12");
    QString effort = QStringLiteral("3.5");
    QString attribute = QStringLiteral("Screens");
    bool review = false;
    bool figuresSet = false; // size and effort put into the boxes, not typed
};

// Fills module, component, figures, attribute and review flag, then saves. Phase, task and
// component type keep whatever the window currently shows.
void define(QWidget *w, const Entry &e)
{
    typeModule(w, e.module);
    typeInto(w, QStringLiteral("txt_comp_name"), e.component);
    if (e.figuresSet) {
        child<QLineEdit>(w, QStringLiteral("txt_size"))->setText(e.size);
        child<QLineEdit>(w, QStringLiteral("txt_effort"))->setText(e.effort);
    } else {
        typeInto(w, QStringLiteral("txt_size"), e.size);
        typeInto(w, QStringLiteral("txt_effort"), e.effort);
    }
    typeAttribute(w, e.attribute);
    child<QCheckBox>(w, QStringLiteral("chk_rev"))->setChecked(e.review);
    click(w, QStringLiteral("cmd_save_def"));
}

QTreeView *elementList(QWidget *w) { return child<QTreeView>(w, QStringLiteral("wbslist")); }
} // namespace

class TestWbsSummary : public FreshProgramTest {
    Q_OBJECT
    int empid = 0;

    frm_wbs_summary *open() { return openRegistered<frm_wbs_summary>(QStringLiteral("frm_wbs_summary")); }

    // The default QVariant stores a NULL ended date, an allocation still open.
    void allocate(const QString &projectId, int employee, const QVariant &ended = QVariant())
    {
        program->execMain(QStringLiteral("insert into allocation (fqv_zv_project_id, fqv_zv_empid, "
                                         "fqv_zv_de_allocated_date) values (?, ?, ?)"),
                          {projectId, employee, ended});
    }

    // The where text is pasted into the SQL as it stands. The default "1" counts every element.
    int elements(const QString &where = QStringLiteral("1"), const QVariantList &values = {})
    {
        return program->scalarMain(QStringLiteral("select count(*) from tqvzv_pro_component where ") + where, values)
            .toInt();
    }

private slots:
    void init()
    {
        start(QStringLiteral("Asha Rao"), QStringLiteral("asha"), 2, QStringLiteral("Project Leader"));
        empid = program->addEmployee(QStringLiteral("Asha Rao"), QStringLiteral("ASHA"), QString(),
                                     QStringLiteral("Project Leader"));
        program->addProject(QStringLiteral("P1"), QStringLiteral("Payroll"), QStringLiteral("COCOMO-I"));
        allocate(QStringLiteral("P1"), empid);
        registerTrackingWindows();
    }
    void cleanup()
    {
        Windows::reset();
        finish();
    }

    // Every project the user was ever allocated to, ended ones included;
    // an id without a project row is reported once and skipped.
    void projectList()
    {
        program->addProject(QStringLiteral("P2"), QStringLiteral("Stores"), QStringLiteral("LOC"));
        program->addProject(QStringLiteral("P3"), QStringLiteral("Other"), QStringLiteral("LOC"));
        // P2 has an ended and an open allocation but is still listed only once. P3 is allocated
        // only to another id. PX has no project row, which gives the single kWrongProjectIds
        // message.
        allocate(QStringLiteral("P2"), empid, QStringLiteral("2026-01-31"));
        allocate(QStringLiteral("P2"), empid);
        allocate(QStringLiteral("P3"), empid + 1);
        allocate(QStringLiteral("PX"), empid);
        addElement(*program, QStringLiteral("P1"), QStringLiteral("Ledger"), QStringLiteral("Post"));
        auto *w = open();
        QCOMPARE(rec->texts(), QStringList{kWrongProjectIds});
        QStringList projects = comboTexts(child<QComboBox>(w, QStringLiteral("cmb_projname")));
        // The order of the projects is not checked, only which ones appear.
        projects.sort();
        QCOMPARE(projects, (QStringList{"Payroll", "Stores"}));
        choose(w, QStringLiteral("cmb_projname"), QStringLiteral("Payroll"));
        QCOMPARE(w->project().id, QStringLiteral("P1"));
        QCOMPARE(comboTexts(child<QComboBox>(w, QStringLiteral("cmb_mod_name"))), QStringList{"Ledger"});
        QCOMPARE(rowTexts(elementList(w)).size(), 1);
        // The standard project type's phases, the first one's tasks.
        auto *phase = child<QComboBox>(w, QStringLiteral("cmb_phase"));
        // The expected phase is the first SDP row by rowid in the task master, compared with what
        // the COCOMO-I project shows.
        const QString firstPhase = program->scalarMain(QStringLiteral(
            "select fqv_zv_phase from tqvzv_task_master where fqv_zv_prjtype = 'SDP' order by rowid limit 1")).toString();
        QCOMPARE(phase->currentText(), firstPhase);
        QSqlQuery tasks(program->mainDb());
        tasks.prepare(QStringLiteral("select distinct fqv_zv_task from tqvzv_task_master where fqv_zv_phase = ?"));
        tasks.addBindValue(firstPhase);
        tasks.exec();
        QStringList expected;
        while (tasks.next())
            expected.append(tasks.value(0).toString());
        // Guards against two empty task lists comparing equal.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(comboTexts(child<QComboBox>(w, QStringLiteral("cmb_task"))), expected);
        QCOMPARE(child<QComboBox>(w, QStringLiteral("cmb_comp_type"))->currentText(), QStringLiteral("Batch Job"));
    }

    void unknownUser()
    {
        // The signed-in user has no employee row, which gives kUserNotFound and an empty project
        // box.
        signIn(QStringLiteral("Nobody"), QStringLiteral("nobody"), 9, QStringLiteral("Team Member"));
        auto *w = open();
        QCOMPARE(rec->texts(), QStringList{kUserNotFound});
        QCOMPARE(rec->messages.first().caption, kAppTitle);
        QCOMPARE(child<QComboBox>(w, QStringLiteral("cmb_projname"))->count(), 0);
    }

    void saveChecks_data()
    {
        // field names the Entry member that gets value. A " set" suffix puts the figure in with
        // setText instead of typing. An empty message means the save must succeed.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("module blank") << "module" << "   " << "Module Name is blank" << "cmb_mod_name";
        // 51 characters are refused and 50 accepted, so the module limit is 50.
        QTest::newRow("module 51") << "module" << QString(51, u'm')
                                   << "Module Name can not have more than 50 characters" << "cmb_mod_name";
        QTest::newRow("module 50") << "module" << QString(50, u'm') << "" << "";
        QTest::newRow("component blank") << "component" << " " << "Component Name is blank" << "txt_comp_name";
        QTest::newRow("size blank") << "size" << "" << "Estimated Size is blank" << "txt_size";
        QTest::newRow("effort blank") << "effort" << "" << "Estimated Effort is blank" << "txt_effort";
        QTest::newRow("attribute blank") << "attribute" << "  " << "Component Atribute is blank" << "cmb_attr";
        // Attribute limit: 16 characters are refused and 15 accepted.
        QTest::newRow("attribute 16") << "attribute" << QString(16, u'a')
                                      << "Component Atribute can not be more than 15 Characters" << "cmb_attr";
        QTest::newRow("attribute 15") << "attribute" << QString(15, u'a') << "" << "";
        // Figures that got into the boxes otherwise than by typing.
        const QString size = QStringLiteral("Estimated Size must be a number from 0 to 999999");
        const QString effort = QStringLiteral("Estimated Effort must be a number from 0 to 999999");
        // Negative, exponent and two-point sizes are refused, and 999999 passes.
        QTest::newRow("size negative") << "size set" << "-5" << size << "txt_size";
        QTest::newRow("size exponent") << "size set" << "1e3" << size << "txt_size";
        QTest::newRow("size two points") << "size set" << "1.2.3" << size << "txt_size";
        QTest::newRow("size largest") << "size set" << "999999" << "" << "";
        // 1e308, inf and a negative effort are refused, while 2.75 passes.
        QTest::newRow("effort huge") << "effort set" << "1e308" << effort << "txt_effort";
        QTest::newRow("effort infinite") << "effort set" << "inf" << effort << "txt_effort";
        QTest::newRow("effort negative") << "effort set" << "-0.5" << effort << "txt_effort";
        QTest::newRow("effort with a point") << "effort set" << "2.75" << "" << "";
    }
    void saveChecks()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        auto *w = open();
        Entry e;
        // "size set" and "effort set" reach the size and effort members through startsWith.
        if (field == QLatin1String("module"))
            e.module = value;
        else if (field == QLatin1String("component"))
            e.component = value;
        else if (field.startsWith(QLatin1String("size")))
            e.size = value;
        else if (field.startsWith(QLatin1String("effort")))
            e.effort = value;
        else
            e.attribute = value;
        e.figuresSet = field.endsWith(QLatin1String(" set"));
        define(w, e);
        if (message.isEmpty()) {
            QVERIFY(rec->messages.isEmpty());
            // A successful save writes exactly one element.
            QCOMPARE(elements(), 1);
            return;
        }
        QCOMPARE(rec->texts(), QStringList{message});
        QCOMPARE(rec->messages.first().caption, kAppTitle);
        // Refusals use the information icon, and no element is written.
        QCOMPARE(rec->messages.first().icon, MsgIcon::Information);
        QCOMPARE(elements(), 0);
        QWidget *target = child<QWidget>(w, focus);
        QVERIFY(w->focusWidget() == target || target->isAncestorOf(w->focusWidget()));
    }

    // A save of the same module, component, phase and task changes the
    // element (and none of its stage columns); a changed task adds another.
    void saveUpdatesByIdentity()
    {
        auto *w = open();
        Entry e;
        e.review = true;
        // The review flag is set so the element shows in the Review summary row.
        define(w, e);
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(elements(), 1);
        // The attribute Screens is stored once in tqvzv_attributes.
        QCOMPARE(program->scalarMain(QStringLiteral("select count(*) from tqvzv_attributes where fqv_yv_attrib = ?"),
                                     {QStringLiteral("Screens")}).toInt(), 1);
        // Size, effort and the flags are cleared; the rest stays for the next element.
        QCOMPARE(text(w, QStringLiteral("txt_size")), QString());
        QCOMPARE(text(w, QStringLiteral("txt_effort")), QString());
        QVERIFY(!child<QCheckBox>(w, QStringLiteral("chk_rev"))->isChecked());
        QCOMPARE(text(w, QStringLiteral("txt_comp_name")), e.component);
        // Only the first seven fields of the element's row are compared.
        QCOMPARE(rowTexts(elementList(w)).at(0).section(u'|', 0, 6),
                 QStringLiteral("1|Ledger|Post journal|Batch Job|Screens|12|3.5"));
        auto *summary = child<QTreeWidget>(w, QStringLiteral("summarylist"));
        // The first two summary rows, for Construction and Review.
        QCOMPARE(rowTexts(summary).mid(0, 2),
                 (QStringList{"1|Construction|1|0|0|1|0", "2|Review|1|0|0|1|0"}));

        // Stage columns are set directly, with no where clause on the single element, to prove a
        // later save leaves them alone.
        program->execMain(QStringLiteral("update tqvzv_pro_component set fqv_construction_empid = 4, "
                                         "fqv_construction_sch_startdate = '2026-03-02'"));
        // Double-clicking loads the stored size and the review flag back into the form.
        doubleClickRow(elementList(w), 0);
        QCOMPARE(text(w, QStringLiteral("txt_size")), QStringLiteral("12"));
        QVERIFY(child<QCheckBox>(w, QStringLiteral("chk_rev"))->isChecked());
        choose(w, QStringLiteral("cmb_comp_type"), QStringLiteral("Screen"));
        typeInto(w, QStringLiteral("txt_size"), QStringLiteral("20"));
        child<QCheckBox>(w, QStringLiteral("chk_ut"))->setChecked(true);
        click(w, QStringLiteral("cmd_save_def"));
        // Same module, component, phase and task, so the one row is changed: new type, size and
        // unit-testing flag, with the stage columns kept.
        QCOMPARE(elements(), 1);
        QCOMPARE(elements(QStringLiteral("fqv_wbs_com_type = 'Screen' and fqv_wbs_com_est_size = '20' and "
                                         "fqv_wbs_review = 1 and fqv_wbs_unittesting = 1 and "
                                         "fqv_construction_empid = 4 and fqv_construction_sch_startdate is not null")),
                 1);
        QCOMPARE(rowTexts(summary).at(0), QStringLiteral("1|Construction|1|0|1|0|0"));

        doubleClickRow(elementList(w), 0);
        // A different task makes a new identity, so the save adds a second element.
        choose(w, QStringLiteral("cmb_task"), QStringLiteral("Identify Stakeholders"));
        click(w, QStringLiteral("cmd_save_def"));
        QCOMPARE(elements(), 2);
        QCOMPARE(rowTexts(elementList(w)).size(), 2);
    }

    // Loading an element picks its phase, which refills the tasks, and its task.
    void editLoadsPhaseAndTask()
    {
        // Only the integration flag is set among the stage flags. Phase Design and task Prepare
        // Detailed Design go through addElement.
        addElement(*program, QStringLiteral("P1"), QStringLiteral("Ledger"), QStringLiteral("Post"),
                   {{QStringLiteral("fqv_wbs_com_type"), QStringLiteral("Report")},
                    {QStringLiteral("fqv_wbs_com_est_attribute"), QStringLiteral("Pages")},
                    {QStringLiteral("fqv_wbs_com_effort"), QStringLiteral("2")},
                    {QStringLiteral("fqv_wbs_integration"), 1}},
                   QStringLiteral("Design"), QStringLiteral("Prepare Detailed Design"));
        auto *w = open();
        doubleClickRow(elementList(w), 0);
        QCOMPARE(child<QComboBox>(w, QStringLiteral("cmb_mod_name"))->currentText(), QStringLiteral("Ledger"));
        QCOMPARE(text(w, QStringLiteral("txt_comp_name")), QStringLiteral("Post"));
        QCOMPARE(child<QComboBox>(w, QStringLiteral("cmb_comp_type"))->currentText(), QStringLiteral("Report"));
        QCOMPARE(child<QComboBox>(w, QStringLiteral("cmb_attr"))->currentText(), QStringLiteral("Pages"));
        QCOMPARE(child<QComboBox>(w, QStringLiteral("cmb_phase"))->currentText(), QStringLiteral("Design"));
        QCOMPARE(child<QComboBox>(w, QStringLiteral("cmb_task"))->currentText(),
                 QStringLiteral("Prepare Detailed Design"));
        QCOMPARE(text(w, QStringLiteral("txt_effort")), QStringLiteral("2"));
        QVERIFY(child<QCheckBox>(w, QStringLiteral("chk_int"))->isChecked());
        QVERIFY(!child<QCheckBox>(w, QStringLiteral("chk_rev"))->isChecked());
    }

    void filterByStage()
    {
        auto *w = open();
        Entry e;
        e.review = true;
        define(w, e);
        // The review flag puts the element under the Review filter but not under Integration.
        choose(w, QStringLiteral("cmb_filter"), QStringLiteral("Review"));
        QCOMPARE(rowTexts(elementList(w)).size(), 1);
        choose(w, QStringLiteral("cmb_filter"), QStringLiteral("Integration"));
        QCOMPARE(rowTexts(elementList(w)).size(), 0);
        choose(w, QStringLiteral("cmb_filter"), QStringLiteral("Review"));
        // Saved again without the review flag, it leaves the Review list at once.
        e.review = false;
        define(w, e);
        QCOMPARE(rowTexts(elementList(w)).size(), 0);
        choose(w, QStringLiteral("cmb_filter"), QStringLiteral("Construction"));
        QCOMPARE(rowTexts(elementList(w)).size(), 1);
    }

    void deleteAsksFirst()
    {
        addElement(*program, QStringLiteral("P1"), QStringLiteral("Ledger"), QStringLiteral("Post"));
        addElement(*program, QStringLiteral("P1"), QStringLiteral("Ledger"), QStringLiteral("Close"));
        auto *w = open();
        auto *remove = child<QPushButton>(w, QStringLiteral("cmd_delete"));
        // Delete is disabled until a row is clicked.
        QVERIFY(!remove->isEnabled());
        clickRow(elementList(w), 0);
        QVERIFY(remove->isEnabled());
        // The recorder answers No to the confirmation.
        rec->answers = {MsgAnswer::No};
        click(w, QStringLiteral("cmd_delete"));
        QCOMPARE(rec->texts(), QStringList{"Are You sure to delete the selected Item?"});
        QCOMPARE(rec->messages.first().buttons, MsgButtons::YesNo);
        QCOMPARE(rec->messages.first().icon, MsgIcon::None);
        QCOMPARE(elements(), 2);
        // After No, nothing is deleted and the delete button is disabled again.
        QVERIFY(!remove->isEnabled());

        // The Close row is found by its text, since the list order is not fixed here.
        const int close = rowTexts(elementList(w)).indexOf(QRegularExpression(QStringLiteral(".*\\|Close\\|.*")));
        clickRow(elementList(w), close);
        click(w, QStringLiteral("cmd_delete"));
        // Only Close is removed, leaving Post in both the table and the list.
        QCOMPARE(elements(), 1);
        QCOMPARE(elements(QStringLiteral("fqv_wbs_com_name = 'Post'")), 1);
        QCOMPARE(rowTexts(elementList(w)).size(), 1);
        QCOMPARE(rowTexts(child<QTreeWidget>(w, QStringLiteral("summarylist"))).at(0),
                 QStringLiteral("1|Construction|1|0|0|1|0"));
    }

    void numericKeys()
    {
        auto *w = open();
        // Letters and the second point are dropped while typing, leaving "1.25".
        typeInto(w, QStringLiteral("txt_size"), QStringLiteral("1a.2.5x"));
        QCOMPARE(text(w, QStringLiteral("txt_size")), QStringLiteral("1.25"));
        // The second leading point is dropped, leaving ".7".
        typeInto(w, QStringLiteral("txt_effort"), QStringLiteral("..7"));
        QCOMPARE(text(w, QStringLiteral("txt_effort")), QStringLiteral(".7"));
        // A paste is held to the same rule as typing: refused whole when it
        // is not a figure of the box's kind.
        for (const QString &box : {QStringLiteral("txt_size"), QStringLiteral("txt_effort")}) {
            auto *edit = child<QLineEdit>(w, box);
            for (const QString &pasted : {QStringLiteral("-5"), QStringLiteral("1e308"), QStringLiteral("1.5.")}) {
                edit->setText(QStringLiteral("4"));
                // The cursor goes to the end without selecting, so each paste appends to "4".
                edit->end(false);
                QGuiApplication::clipboard()->setText(pasted);
                edit->paste();
                QCOMPARE(edit->text(), QStringLiteral("4"));
            }
            // ".25" appended to "4" is a valid figure and is accepted.
            QGuiApplication::clipboard()->setText(QStringLiteral(".25"));
            edit->paste();
            QCOMPARE(edit->text(), QStringLiteral("4.25"));
        }
    }

    // A project type without phases: phase and task are saved empty.
    void typeWithoutPhases()
    {
        // Every project becomes type Maintenance, a type for which the window lists no phases.
        program->execMain(QStringLiteral("update project set fqv_zv_project_type = 'Maintenance'"));
        auto *w = open();
        QCOMPARE(child<QComboBox>(w, QStringLiteral("cmb_phase"))->count(), 0);
        QCOMPARE(child<QComboBox>(w, QStringLiteral("cmb_task"))->count(), 0);
        define(w, Entry());
        // Phase and task are stored as empty strings, not NULL.
        QCOMPARE(elements(QStringLiteral("fqv_wbs_com_phase = '' and fqv_wbs_com_task = ''")), 1);
    }

    // A new attribute is stored once and offered the next time the window opens.
    void newAttributeOfferedOnReopen()
    {
        auto *w = open();
        define(w, Entry());
        Entry second;
        second.component = QStringLiteral("Reverse journal");
        define(w, second);
        // After the saves the attribute box lists nothing, and the table holds Screens once
        // despite two saves.
        QCOMPARE(comboTexts(child<QComboBox>(w, QStringLiteral("cmb_attr"))), QStringList{});
        QCOMPARE(program->scalarMain(QStringLiteral("select count(*) from tqvzv_attributes")).toInt(), 1);
        // Resetting and re-registering the windows lets the next open build a fresh window, which
        // reads the stored attribute.
        Windows::reset();
        registerTrackingWindows();
        w = open();
        QCOMPARE(comboTexts(child<QComboBox>(w, QStringLiteral("cmb_attr"))), QStringList{"Screens"});
    }
};

// QTEST_MAIN creates the application and runs the private slots. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestWbsSummary)
#include "tst_wbs_summary.moc"

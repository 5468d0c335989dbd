/*
 * Drives the project-type, phase and task master-data windows through their widgets and checks the
 * results in the task-master table. Each test builds a fresh TestProgram, opens windows with
 * Windows::show, and acts through the file-local helpers: typing into the entry box and pressing
 * save, picking combo entries, or selecting a listed row and pressing delete. It then compares the
 * on-screen list with row counts queried from the database. init signs in as an administrator and
 * registers the admin windows before each test, and cleanup resets the window registry afterwards.
 * MessageRecorder captures message boxes so tests can assert on their texts, captions, icons and
 * buttons, and can script the answers.
 */
#include "admin/adminwindows.h"
#include "app/framework/windows.h"
#include "testsupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace orvane;
using namespace orvane::test;

namespace {
// Only frm_prjtypes maps to txt_prjtype. Both frm_phases and frm_tasks type into txt_phase, and
// any other name also falls through to txt_phase.
QString boxOf(const QString &window)
{
    return window == QLatin1String("frm_prjtypes") ? QStringLiteral("txt_prjtype") : QStringLiteral("txt_phase");
}

// Collects the column-1 names of matlist1 in display order. If a row's number is wrong, it returns
// the single string "bad number at i" instead, so any list comparison fails with a readable value
// rather than passing on the names alone.
QStringList listed(QWidget *w)
{
    QStringList names;
    auto *list = child<QTreeWidget>(w, QStringLiteral("matlist1"));
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        // The first column numbers the entries from 1.
        if (list->topLevelItem(i)->text(0) != QString::number(i + 1))
            return {QStringLiteral("bad number at %1").arg(i)};
        names.append(list->topLevelItem(i)->text(1));
    }
    return names;
}

// Clearing first matters because the box may still hold earlier text, such as a name copied by a
// double-click. The text is then typed key by key and savematl is clicked, so validation runs on
// the same path a user takes.
void saveText(QWidget *w, const QString &window, const QString &text)
{
    auto *box = child<QLineEdit>(w, boxOf(window));
    box->clear();
    QTest::keyClicks(box, text);
    QTest::mouseClick(child<QPushButton>(w, QStringLiteral("savematl")), Qt::LeftButton);
}

// findText uses Qt's default exact, case-sensitive match. A missing entry stops the run with
// qFatal instead of leaving the old selection in place, which would make later list checks compare
// against the wrong parent.
void choose(QWidget *w, const QString &combo, const QString &text)
{
    auto *c = child<QComboBox>(w, combo);
    const int i = c->findText(text);
    if (i < 0)
        qFatal("%s not in %s", qPrintable(text), qPrintable(combo));
    c->setCurrentIndex(i);
}

// Looks the name up exactly in column 1, makes it current and clicks matlcancel, which these
// windows use as the delete button. The deletion then depends on how the recorded confirmation is
// answered.
void deleteEntry(QWidget *w, const QString &name)
{
    auto *list = child<QTreeWidget>(w, QStringLiteral("matlist1"));
    const auto found = list->findItems(name, Qt::MatchExactly, 1);
    if (found.isEmpty())
        qFatal("%s not listed", qPrintable(name));
    list->setCurrentItem(found.first());
    QTest::mouseClick(child<QPushButton>(w, QStringLiteral("matlcancel")), Qt::LeftButton);
}

// The default condition "1" matches every row, so rows(program) is the table's total. Otherwise
// `where` is appended after "where" with `values` bound to its placeholders.
int rows(TestProgram &program, const QString &where = QStringLiteral("1"), const QVariantList &values = {})
{
    return program.scalarMain(QStringLiteral("select count(*) from tqvzv_task_master where ") + where, values)
        .toInt();
}
} // namespace

class TestMasterData : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Signs in with employee id 1 in the Administrator group before every test, since the
        // admin windows are opened in that session.
        signIn(QStringLiteral("Asha Rao"), QStringLiteral("asha"), 1, QStringLiteral("Administrator"));
        registerAdminWindows();
    }
    // Resetting the registry keeps windows opened by one test from carrying over into the next.
    void cleanup() { Windows::reset(); }

    void captions_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::newRow("types") << "frm_prjtypes" << "Maintain Project Types";
        QTest::newRow("phases") << "frm_phases" << "Maintain Development Phases";
        QTest::newRow("tasks") << "frm_tasks" << "Maintain Tasks";
    }
    void captions()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        TestProgram program;
        QWidget *w = Windows::show(window);
        QCOMPARE(w->windowTitle(), caption);
        // Also confirms that the entry box named by boxOf exists in that window, which the other
        // helpers rely on.
        QVERIFY(w->findChild<QLineEdit *>(boxOf(window)));
    }

    void opening()
    {
        TestProgram program;
        QWidget *types = Windows::show(QStringLiteral("frm_prjtypes"));
        // The seed data holds the single type SDP.
        QCOMPARE(listed(types), QStringList{QStringLiteral("SDP")});
        QWidget *phases = Windows::show(QStringLiteral("frm_phases"));
        // The phases window preselects the first type, and its 17 seed phases start with Project
        // Initiation.
        QCOMPARE(child<QComboBox>(phases, QStringLiteral("cmb_prjtype"))->currentText(), QStringLiteral("SDP"));
        QCOMPARE(listed(phases).size(), 17);
        QCOMPARE(listed(phases).first(), QStringLiteral("Project Initiation"));
        QWidget *tasks = Windows::show(QStringLiteral("frm_tasks"));
        // The tasks window preselects the first phase of the selected type, and choosing another
        // phase reloads the list for that phase.
        QCOMPARE(child<QComboBox>(tasks, QStringLiteral("cmb_phase"))->currentText(), QStringLiteral("Project Initiation"));
        QCOMPARE(listed(tasks), (QStringList{QStringLiteral("Conduct Phase Kickoff Meeting"), QStringLiteral("Identify Stakeholders")}));
        choose(tasks, QStringLiteral("cmb_phase"), QStringLiteral("Design"));
        QCOMPARE(listed(tasks), (QStringList{QStringLiteral("Prepare High Level Design"), QStringLiteral("Prepare Detailed Design")}));
    }

    // Each window adds exactly one row, as typed, and lists it at the end.
    void adds_data()
    {
        // `row` is the expected (type, phase, task) triple of the one new task-master row. For a
        // type or phase, the levels below it are filled with seed names.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("row");
        QTest::newRow("type with its seed row") << "frm_prjtypes" << "Web Portal"
            << QStringList{"Web Portal", "Requirements analysis", "Conduct Phase Kickoff Meeting"};
        // Leading and trailing spaces survive the save, while refusals_data shows that text made
        // only of spaces is refused as blank.
        QTest::newRow("type kept untrimmed") << "frm_prjtypes" << " Mobile "
            << QStringList{" Mobile ", "Requirements analysis", "Conduct Phase Kickoff Meeting"};
        QTest::newRow("phase with its seed row") << "frm_phases" << "Maintenance"
            << QStringList{"SDP", "Maintenance", "Conduct Phase Kickoff Meeting"};
        // A task is stored under the type and phase currently selected, which here are the
        // defaults.
        QTest::newRow("task") << "frm_tasks" << "Hold Budget Review"
            << QStringList{"SDP", "Project Initiation", "Hold Budget Review"};
    }
    void adds()
    {
        QFETCH(QString, window);
        QFETCH(QString, text);
        QFETCH(QStringList, row);
        TestProgram program;
        MessageRecorder rec;
        QWidget *w = Windows::show(window);
        const int before = rows(program);
        saveText(w, window, text);
        QVERIFY2(rec.messages.isEmpty(), qPrintable(rec.texts().join('|')));
        QCOMPARE(rows(program), before + 1);
        // Binary collation makes the match exact in case and spaces, so " Mobile " cannot be
        // matched by a row holding "Mobile".
        QCOMPARE(rows(program, QStringLiteral("fqv_zv_prjtype = ? collate binary and fqv_zv_phase = ? "
                                              "collate binary and fqv_zv_task = ? collate binary"),
                      {row[0], row[1], row[2]}),
                 1);
        // Picks the level this window lists: the type for frm_prjtypes, the phase for frm_phases,
        // otherwise the task.
        QCOMPARE(listed(w).last(), window == QLatin1String("frm_prjtypes") ? row[0]
                                   : window == QLatin1String("frm_phases") ? row[1] : row[2]);
        // After a successful save the entry box is emptied, ready for the next entry.
        QVERIFY(child<QLineEdit>(w, boxOf(window))->text().isEmpty());
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // Blank is judged after trimming: three spaces count as empty.
        QTest::newRow("blank type") << "frm_prjtypes" << "   " << "Project Type Description is blank!!";
        QTest::newRow("existing type") << "frm_prjtypes" << "SDP" << "Project type already exists";
        // The duplicate check ignores case: "sdp" clashes with "SDP".
        QTest::newRow("type in other case") << "frm_prjtypes" << "sdp" << "Project type already exists";
        QTest::newRow("blank phase") << "frm_phases" << "" << "Phase Description is blank!!";
        QTest::newRow("existing phase") << "frm_phases" << "Design" << "Phase already exists";
        QTest::newRow("blank task") << "frm_tasks" << " " << "Task Description is blank!!";
        // The tasks window reports a duplicate task with the same "Phase already exists" text.
        QTest::newRow("existing task") << "frm_tasks" << "Identify Stakeholders" << "Phase already exists";
    }
    void refusals()
    {
        QFETCH(QString, window);
        QFETCH(QString, text);
        QFETCH(QString, message);
        TestProgram program;
        MessageRecorder rec;
        QWidget *w = Windows::show(window);
        const int before = rows(program);
        saveText(w, window, text);
        // Exactly one message appears, and the table keeps its row count.
        QCOMPARE(rec.texts(), QStringList{message});
        QCOMPARE(rec.messages.first().caption, QStringLiteral("Orvane"));
        QCOMPARE(rec.messages.first().icon, MsgIcon::Information);
        QCOMPARE(rows(program), before);
    }

    void boxLimits_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("limit");
        // Each box's maximum length: 35 for type and phase, 70 for task.
        QTest::newRow("type") << "frm_prjtypes" << 35;
        QTest::newRow("phase") << "frm_phases" << 35;
        QTest::newRow("task") << "frm_tasks" << 70;
    }
    void boxLimits()
    {
        QFETCH(QString, window);
        QFETCH(int, limit);
        TestProgram program;
        MessageRecorder rec;
        QWidget *w = Windows::show(window);
        auto *box = child<QLineEdit>(w, boxOf(window));
        // Typing five characters past the limit shows that the extras are dropped silently, with
        // no message box.
        QTest::keyClicks(box, QString(limit + 5, u'a'));
        QCOMPARE(box->text().size(), limit);
        QVERIFY(rec.messages.isEmpty());
    }

    void newTypeReachesPhasesAndTasks()
    {
        TestProgram program;
        MessageRecorder rec;
        QWidget *types = Windows::show(QStringLiteral("frm_prjtypes"));
        // A type saved in one window appears in the combos of windows opened afterwards.
        saveText(types, QStringLiteral("frm_prjtypes"), QStringLiteral("Web Portal"));
        QWidget *phases = Windows::show(QStringLiteral("frm_phases"));
        choose(phases, QStringLiteral("cmb_prjtype"), QStringLiteral("Web Portal"));
        // The new type's only phase is the seed phase from its placeholder row.
        QCOMPARE(listed(phases), QStringList{QStringLiteral("Requirements analysis")});
        // The same phase name in another type is a new phase.
        saveText(phases, QStringLiteral("frm_phases"), QStringLiteral("Design"));
        QCOMPARE(listed(phases), (QStringList{QStringLiteral("Requirements analysis"), QStringLiteral("Design")}));
        QWidget *tasks = Windows::show(QStringLiteral("frm_tasks"));
        // Choosing a type in the tasks window resets the phase combo to that type's first phase.
        choose(tasks, QStringLiteral("cmb_prjtype"), QStringLiteral("Web Portal"));
        QCOMPARE(child<QComboBox>(tasks, QStringLiteral("cmb_phase"))->currentText(), QStringLiteral("Requirements analysis"));
        QCOMPARE(listed(tasks), QStringList{QStringLiteral("Conduct Phase Kickoff Meeting")});
        QVERIFY(rec.messages.isEmpty());
    }

    void doubleClickCopiesNameNoRename()
    {
        TestProgram program;
        MessageRecorder rec;
        QWidget *w = Windows::show(QStringLiteral("frm_phases"));
        auto *list = child<QTreeWidget>(w, QStringLiteral("matlist1"));
        QTreeWidgetItem *design = list->findItems(QStringLiteral("Design"), Qt::MatchExactly, 1).first();
        // Scrolling first keeps the item's rectangle inside the viewport, so the clicks below land
        // on the row.
        list->scrollToItem(design);
        const QPoint at = list->visualItemRect(design).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        // A click followed by a double-click copies the phase name into txt_phase.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(child<QLineEdit>(w, QStringLiteral("txt_phase"))->text(), QStringLiteral("Design"));
        QTest::mouseClick(child<QPushButton>(w, QStringLiteral("savematl")), Qt::LeftButton);
        // Saving that copied name does not rename the phase; it is refused as a duplicate.
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("Phase already exists")});
    }

    void deletePhaseOnlyFromChosenType()
    {
        TestProgram program;
        // Adds the phase Design under Web Portal, so the same phase name exists under two types.
        program.execMain(QStringLiteral("insert into tqvzv_task_master values ('Web Portal', 'Design', 'Sketch Pages'), "
                                        "('Web Portal', 'Design', 'Review Sketches')"));
        MessageRecorder rec;
        QWidget *w = Windows::show(QStringLiteral("frm_phases"));
        choose(w, QStringLiteral("cmb_prjtype"), QStringLiteral("Web Portal"));
        // Only the first confirmation is answered Cancel. The row count after it shows nothing was
        // deleted, and the second delete goes through.
        rec.answers = {MsgAnswer::Cancel};
        deleteEntry(w, QStringLiteral("Design"));
        QCOMPARE(rows(program, QStringLiteral("fqv_zv_prjtype = 'Web Portal'")), 2);
        deleteEntry(w, QStringLiteral("Design"));
        QCOMPARE(rec.texts(), (QStringList{QStringLiteral("You are Deleting : Design"), QStringLiteral("You are Deleting : Design")}));
        QCOMPARE(rec.messages.first().buttons, MsgButtons::OkCancel);
        QCOMPARE(rec.messages.first().icon, MsgIcon::None);
        QCOMPARE(rows(program, QStringLiteral("fqv_zv_prjtype = 'Web Portal'")), 0);
        // SDP's own Design rows stay, so deletion is limited to the selected type.
        QCOMPARE(rows(program, QStringLiteral("fqv_zv_prjtype = 'SDP' and fqv_zv_phase = 'Design'")), 2);
        // Design was the type's only phase, so the list ends empty.
        QVERIFY(listed(w).isEmpty());
    }

    void deleteTypeKeepsProjectsTypeText()
    {
        TestProgram program;
        program.execMain(QStringLiteral("insert into tqvzv_task_master values ('Web Portal', 'Design', 'Sketch Pages'), "
                                        "('Web Portal', 'Coding', 'Write Pages')"));
        // A project refers to the type by its text in fqv_zv_project_type.
        program.execMain(QStringLiteral("insert into project (fqv_zv_project_id, fqv_zv_project_name, fqv_zv_project_type) "
                                        "values ('P1', 'Shop', 'Web Portal')"));
        MessageRecorder rec;
        QWidget *w = Windows::show(QStringLiteral("frm_prjtypes"));
        deleteEntry(w, QStringLiteral("Web Portal"));
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("You are Deleting : Web Portal")});
        QCOMPARE(rows(program, QStringLiteral("fqv_zv_prjtype = 'Web Portal'")), 0);
        QCOMPARE(listed(w), QStringList{QStringLiteral("SDP")});
        // Deleting the type removes its task-master rows but leaves the project's type text as it
        // was.
        QCOMPARE(program.scalarMain(QStringLiteral("select fqv_zv_project_type from project")).toString(), QStringLiteral("Web Portal"));
    }

    void deletingOnlyTaskRemovesPhase()
    {
        TestProgram program;
        MessageRecorder rec;
        QWidget *tasks = Windows::show(QStringLiteral("frm_tasks"));
        // The seed phase Integration has exactly one task.
        choose(tasks, QStringLiteral("cmb_phase"), QStringLiteral("Integration"));
        QCOMPARE(listed(tasks), QStringList{QStringLiteral("Integrate Modules")});
        deleteEntry(tasks, QStringLiteral("Integrate Modules"));
        QVERIFY(listed(tasks).isEmpty());
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("You are Deleting : Integrate Modules")});
        QWidget *phases = Windows::show(QStringLiteral("frm_phases"));
        // Once its only task is gone, no row holds the phase, so it drops out of the phases list.
        // Integration Testing stays, showing the name match is exact.
        QVERIFY(!listed(phases).contains(QStringLiteral("Integration")));
        QVERIFY(listed(phases).contains(QStringLiteral("Integration Testing")));
    }

    void deleteOfVanishedEntry_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::newRow("type") << "frm_prjtypes" << "SDP";
        QTest::newRow("phase") << "frm_phases" << "Design";
        QTest::newRow("task") << "frm_tasks" << "Identify Stakeholders";
    }
    void deleteOfVanishedEntry()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        TestProgram program;
        MessageRecorder rec;
        QWidget *w = Windows::show(window);
        // Another user removed the rows after the list was filled.
        program.execMain(QStringLiteral("delete from tqvzv_task_master where fqv_zv_prjtype = ? or fqv_zv_phase = ? "
                                        "or fqv_zv_task = ?"), {name, name, name});
        deleteEntry(w, name);
        // The confirmation still appears, followed by "Non-existent Phase!!" in each window.
        // Afterwards the list no longer shows the name.
        QCOMPARE(rec.texts(), (QStringList{QStringLiteral("You are Deleting : ") + name, QStringLiteral("Non-existent Phase!!")}));
        QVERIFY(!listed(w).contains(name));
    }

    void deleteWithoutSelectionDoesNothing()
    {
        TestProgram program;
        MessageRecorder rec;
        QWidget *w = Windows::show(QStringLiteral("frm_prjtypes"));
        const int before = rows(program);
        // With no current item in the freshly filled list, delete shows no message and removes
        // nothing.
        QTest::mouseClick(child<QPushButton>(w, QStringLiteral("matlcancel")), Qt::LeftButton);
        QVERIFY(rec.messages.isEmpty());
        QCOMPARE(rows(program), before);
    }
};

// QTEST_MAIN creates the application object and runs every private slot, calling init and cleanup
// around each one.
QTEST_MAIN(TestMasterData)
#include "tst_masterdata.moc"

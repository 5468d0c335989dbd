/*
 * Tests the schedule window end to end on a fresh program folder. Each test starts with project P1
 * "Billing", an estimate of 50 person days and the workbook template copied into the folder. Tests
 * fill the analyst and programmer counts and the start date with setCounts, then read the phase
 * list and the detailed task list back as rows of cell texts. These are compared with hand-traced
 * working-day dates and with the effort columns stored in the schedule table. The export tests
 * point the drive and folder lists at a temporary folder, press export, and unpack the resulting
 * .xlsx with the unzip command to check its cells and number formats.
 */
#include "core/conventions.h"
#include "app/framework/windows.h"
#include "app/mdi_timesheet.h"
#include "planning/schedule.h"
#include "planning/scheduleexport.h"
#include "planning/schedulewindows.h"
#include "testsupport.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStorageInfo>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <QXmlStreamReader>

using namespace orvane;
using namespace orvane::test;

namespace {
QDate day(const char *iso) { return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate); }
// Formats the date in the same short form the window's lists use.
QString shortDay(const char *iso) { return shortDateText(day(iso)); }

// Gives every cell of every top-level row, one string list per row in column order, so whole lists
// can be compared in one QCOMPARE.
QList<QStringList> rows(QTreeWidget *list)
{
    QList<QStringList> all;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c)
            cells.append(list->topLevelItem(i)->text(c));
        all.append(cells);
    }
    return all;
}

// The list on the first tab, one row per phase: number, name, effort, duration, start and end.
QList<QStringList> phases(QWidget *w) { return rows(child<QTreeWidget>(w, QStringLiteral("lvw_sched"))); }

QVariantList storedEfforts(TestProgram &program, const QString &id)
{
    QVariantList values;
    for (const char *column : {"fqv_zv_kickoff", "fqv_zv_reqs", "fqv_zv_design", "fqv_zv_const", "fqv_zv_test",
                               "fqv_zv_docs", "fqv_zv_trg", "fqv_zv_close"})
        values.append(program
                          .scalarMain(QStringLiteral("SELECT %1 FROM schedule WHERE fqv_zv_project_id = ?")
                                          .arg(QLatin1String(column)),
                                      {id})
                          .toDouble());
    return values;
}

// Fills the boxes in this order and leaves each one after it is filled. An empty count is typed as
// nothing, so its box stays empty.
void setCounts(QWidget *w, const QString &analysts, const QString &programmers, const QDate &start)
{
    typeInto(w, QStringLiteral("txt_analysts"), analysts);
    leave(child<QWidget>(w, QStringLiteral("txt_analysts")));
    typeInto(w, QStringLiteral("txt_pgmrs"), programmers);
    leave(child<QWidget>(w, QStringLiteral("txt_pgmrs")));
    child<QDateEdit>(w, QStringLiteral("dt_prj_stdt"))->setDate(start);
    leave(child<QWidget>(w, QStringLiteral("dt_prj_stdt")));
}

// Switches tabs with a mouse click on the tab's centre. Index 0 is the phase list and index 1 is
// the detailed schedule.
void clickTab(QWidget *w, int tab)
{
    QTabBar *bar = child<QTabWidget>(w, QStringLiteral("Schedule"))->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
}

// Points the drive and folder lists at a folder, as the user picks them.
// A folder to export into, on a volume the drive list offers (the temporary
// folder may lie in memory).
QTemporaryDir exportFolder()
{
    // QTemporaryDir replaces the trailing XXXXXX with unique characters and, by default, removes
    // the folder and its contents when the returned object is destroyed.
    return QTemporaryDir(QCoreApplication::applicationDirPath() + QStringLiteral("/export-XXXXXX"));
}

// The drive list is searched by item data for the root path of the volume holding path, and the
// run stops through qFatal if no drive matches. The folder view is then moved to the path through
// its QFileSystemModel.
void chooseFolder(QWidget *w, const QString &path)
{
    auto *drives = child<QComboBox>(w, QStringLiteral("Drive1"));
    const int drive = drives->findData(QStorageInfo(path).rootPath());
    if (drive < 0)
        qFatal("no drive for %s", qPrintable(path));
    drives->setCurrentIndex(drive);
    auto *folders = child<QTreeView>(w, QStringLiteral("Dir1"));
    auto *model = qobject_cast<QFileSystemModel *>(folders->model());
    folders->setCurrentIndex(model->index(path));
}

// The cells of the first sheet of an .xlsx workbook, by reference ("A1");
// numberFormats, when given, gets each styled cell's number format id.
QHash<QString, QString> sheetCells(const QString &path, QHash<QString, int> *numberFormats = nullptr)
{
    // Runs "unzip -p" to write one member of the archive to standard output. A run that fails or
    // takes longer than 30 seconds stops the test through qFatal.
    const auto part = [&path](const char *name) {
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, QString::fromLatin1(name)});
        if (!unzip.waitForFinished(30000) || unzip.exitCode() != 0)
            qFatal("unzip %s failed", name);
        return unzip.readAllStandardOutput();
    };
    QStringList shared;
    QXmlStreamReader strings(part("xl/sharedStrings.xml"));
    // Collects the text of each <t> element in document order, so a cell's shared string index can
    // look up its text directly.
    while (strings.readNextStartElement() || !strings.atEnd()) {
        if (strings.isStartElement() && strings.name() == QLatin1String("t"))
            shared.append(strings.readElementText());
        else if (!strings.isStartElement())
            strings.readNext();
    }
    // The number format of each cell style, in the order the cells name them.
    QList<int> styleFormats;
    // Only xf elements inside cellXfs count, because cells refer to their style by position in
    // that list. The flag turns on at the cellXfs start tag and off at its end tag.
    bool inCellStyles = false;
    QXmlStreamReader styles(part("xl/styles.xml"));
    while (!styles.atEnd()) {
        styles.readNext();
        if (styles.name() == QLatin1String("cellXfs"))
            inCellStyles = styles.isStartElement();
        else if (inCellStyles && styles.isStartElement() && styles.name() == QLatin1String("xf"))
            styleFormats.append(styles.attributes().value(QLatin1String("numFmtId")).toInt());
    }
    QHash<QString, QString> cells;
    QXmlStreamReader sheet(part("xl/worksheets/sheet1.xml"));
    QString ref;
    QString type;
    while (!sheet.atEnd()) {
        sheet.readNext();
        if (!sheet.isStartElement())
            continue;
        // Each <c> records its reference and type for the <v> that follows. A style index s is
        // mapped through styleFormats to a number format id, and an index past the list maps to 0.
        // A cell of type "s" holds a shared string index, while any other value is kept as raw
        // text. A cell with no <v> never enters the hash.
        if (sheet.name() == QLatin1String("c")) {
            ref = sheet.attributes().value(QLatin1String("r")).toString();
            type = sheet.attributes().value(QLatin1String("t")).toString();
            if (numberFormats && sheet.attributes().hasAttribute(QLatin1String("s")))
                numberFormats->insert(ref, styleFormats.value(sheet.attributes().value(QLatin1String("s")).toInt()));
        } else if (sheet.name() == QLatin1String("v")) {
            const QString v = sheet.readElementText();
            cells.insert(ref, type == QLatin1String("s") ? shared.value(v.toInt()) : v);
        }
    }
    return cells;
}

// Lists all entries, hidden ones included but not "." and "..", so any stray file left in the
// folder by the export shows up.
QStringList folderEntries(const QString &path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}
} // namespace

class TestSchedule : public FreshProgramTest {
    Q_OBJECT
private slots:
    void init()
    {
        // Signs in as a Project Leader, so the menu test below checks the entries under that role.
        start(QStringLiteral("Asha Rao"), QStringLiteral("asha"), 1, QStringLiteral("Project Leader"));
        registerScheduleWindows();
        program->addProject(QStringLiteral("P1"), QStringLiteral("Billing"));
        program->execMain(QStringLiteral("UPDATE project SET fqv_zv_estime = 50 WHERE fqv_zv_project_id = 'P1'"));
        // The workbook template the program folder ships with.
        QVERIFY(QFile::copy(qEnvironmentVariable("ORVANE_SOURCE_DIR") + QStringLiteral("/src/planning/Export.txt"),
                            QDir(program->path()).filePath(QStringLiteral("Export.txt"))));
    }
    void cleanup()
    {
        Windows::reset();
        finish();
    }

    // Both menu actions must exist on a freshly built main window and be enabled.
    void menuEntriesAreEnabled()
    {
        MDI_TimeSheet main;
        for (const char *entry : {"mnuSchedule", "mnuHolidays"}) {
            QAction *a = main.findChild<QAction *>(QLatin1String(entry));
            QVERIFY(a);
            QVERIFY2(a->isEnabled(), entry);
        }
    }

    // First pick: the default split is stored and chained over the calendar.
    void defaultSplitAndChainedPhases()
    {
        // Both holidays fall inside the phase dates, so the chaining must skip them along with the
        // weekends.
        program->execMain(QStringLiteral("INSERT INTO tqvzv_holidays VALUES ('2026-03-25'), ('2026-04-06')"));
        QWidget *w = Windows::show(QStringLiteral("Schedule"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Schedule a Project"));
        QCOMPARE(child<QComboBox>(w, QStringLiteral("cmb_proj_name"))->currentText(), QStringLiteral("Billing"));
        QCOMPARE(text(w, QStringLiteral("txt_pd")), QStringLiteral("50"));
        // The stored default split totals 63 person days, even though the estimate is 50.
        QCOMPARE(storedEfforts(*program, QStringLiteral("P1")), (QVariantList{3.0, 8.0, 12.0, 18.0, 10.0, 2.0, 5.0, 5.0}));
        QCOMPARE(text(w, QStringLiteral("txt_tot_sch_pd")), QStringLiteral("63"));

        setCounts(w, QStringLiteral("2"), QStringLiteral("3"), day("2026-03-05"));
        // The start, 2026-03-05, is a Thursday, so kick-off begins on Friday 03-06, and its 3 days
        // run Friday, Monday and Tuesday to 03-10. Requirements are 8 by 2 analysts, which is 4
        // days. Construction is 18 by 3 programmers, 6 days, and starts 03-26 because 03-25 is a
        // holiday. Testing takes 3 days that skip the 04-06 holiday. Documentation starts on the
        // same day as testing, and training follows testing.
        const QList<QStringList> expected = {
            {"1", "Project Kick Off", "3", "3", shortDay("2026-03-06"), shortDay("2026-03-10")},
            {"2", "Requirements Analysis", "8", "4", shortDay("2026-03-11"), shortDay("2026-03-16")},
            {"3", "System Design", "12", "6", shortDay("2026-03-17"), shortDay("2026-03-24")},
            {"4", "Construction", "18", "6", shortDay("2026-03-26"), shortDay("2026-04-02")},
            {"5", "Integration & System Testing", "10", "3", shortDay("2026-04-03"), shortDay("2026-04-08")},
            {"6", "Documentation", "2", "1", shortDay("2026-04-03"), shortDay("2026-04-03")},
            {"7", "User Training", "5", "5", shortDay("2026-04-09"), shortDay("2026-04-15")},
            {"8", "Project Close Out", "5", "5", shortDay("2026-04-16"), shortDay("2026-04-22")},
        };
        QCOMPARE(phases(w), expected);
        QVERIFY2(rec->messages.isEmpty(), qPrintable(rec->texts().join('|')));
        // Counts and date reach the database only through Save Schedule.
        QVERIFY(program->scalarMain(QStringLiteral("SELECT fqv_zv_prj_stdt FROM schedule")).isNull());
        // Save writes the start date in ISO form, both counts and the total of 63 person days.
        click(w, QStringLiteral("cmd_save_sch"));
        QCOMPARE(program->scalarMain(QStringLiteral("SELECT fqv_zv_prj_stdt || '|' || fqv_zv_anals || '|' || "
                                                    "fqv_zv_pgmrs || '|' || fqv_zv_eff_pd FROM schedule")).toString(),
                 QStringLiteral("2026-03-05|2.0|3.0|63.0"));
        QVERIFY(rec->messages.isEmpty());
    }

    void storedScheduleIsLoaded()
    {
        // P2 has a negative estimate, shown as 0, and a stored schedule whose programmer count is
        // NULL.
        program->addProject(QStringLiteral("P2"), QStringLiteral("Payroll"));
        program->execMain(QStringLiteral("UPDATE project SET fqv_zv_estime = -4 WHERE fqv_zv_project_id = 'P2'"));
        program->execMain(QStringLiteral("INSERT INTO schedule (fqv_zv_project_id, fqv_zv_prj_stdt, fqv_zv_kickoff, "
                                         "fqv_zv_reqs, fqv_zv_design, fqv_zv_const, fqv_zv_test, fqv_zv_docs, fqv_zv_trg, "
                                         "fqv_zv_close, fqv_zv_anals, fqv_zv_pgmrs) VALUES "
                                         "('P2', '2026-03-06', 1, 15, 5, 0, 0, 0, 0, 0, 2, NULL)"));
        QWidget *w = Windows::show(QStringLiteral("Schedule"));
        typeInto(w, QStringLiteral("txt_pgmrs"), QStringLiteral("7"));
        // Switching the combo to Payroll loads P2's stored schedule and its counts. The 7 typed
        // into the programmer box beforehand stays, because the stored value is empty.
        child<QComboBox>(w, QStringLiteral("cmb_proj_name"))->setCurrentText(QStringLiteral("Payroll"));
        QCOMPARE(text(w, QStringLiteral("txt_pd")), QStringLiteral("0"));
        QCOMPARE(text(w, QStringLiteral("txt_analysts")), QStringLiteral("2"));
        // An empty column leaves the box as it was.
        QCOMPARE(text(w, QStringLiteral("txt_pgmrs")), QStringLiteral("7"));
        QCOMPARE(child<QDateEdit>(w, QStringLiteral("dt_prj_stdt"))->date(), day("2026-03-06"));
        const QList<QStringList> shown = phases(w);
        // Friday start: kick-off on the Monday; 15 by 2 analysts is 8 days, 5 by 2 is 2.
        QCOMPARE(shown[0].mid(2), (QStringList{"1", "1", shortDay("2026-03-09"), shortDay("2026-03-09")}));
        QCOMPARE(shown[1].mid(2), (QStringList{"15", "8", shortDay("2026-03-10"), shortDay("2026-03-19")}));
        QCOMPARE(shown[2].mid(2), (QStringList{"5", "2", shortDay("2026-03-20"), shortDay("2026-03-23")}));
        // A phase of 0 days ends the day before it starts.
        QCOMPARE(shown[3].mid(2), (QStringList{"0", "0", shortDay("2026-03-24"), shortDay("2026-03-23")}));
        QCOMPARE(text(w, QStringLiteral("txt_tot_sch_pd")), QStringLiteral("21"));
    }

    // Each row gives the text typed, the expected message (empty for none), the requirements
    // effort stored afterwards and the duration then shown. A refused input leaves 8 stored and 4
    // days shown.
    void changePhase_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("duration");
        QTest::newRow("whole") << "20" << "" << 20.0 << "10";
        QTest::newRow("fractional is a whole-day duration") << "2.5" << "" << 2.5 << "1";
        QTest::newRow("blank") << "  " << "Effort in Person Days box is empty!!" << 8.0 << "4";
        QTest::newRow("negative") << "-3" << "Effort in Person Days can not be negative!!" << 8.0 << "4";
    }
    void changePhase()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(double, stored);
        QFETCH(QString, duration);
        QWidget *w = Windows::show(QStringLiteral("Schedule"));
        activate(w);
        setCounts(w, QStringLiteral("2"), QStringLiteral("3"), day("2026-03-05"));
        // Row 1 is Requirements Analysis, which loads its name and effort into the edit boxes.
        doubleClick(child<QTreeWidget>(w, QStringLiteral("lvw_sched")), 1);
        QCOMPARE(text(w, QStringLiteral("txt_phase")), QStringLiteral("Requirements Analysis"));
        QCOMPARE(text(w, QStringLiteral("txt_ph_pd")), QStringLiteral("8"));
        auto *box = child<QLineEdit>(w, QStringLiteral("txt_ph_pd"));
        box->setText(typed);
        click(w, QStringLiteral("cmd_sch_edt"));
        QCOMPARE(rec->texts(), message.isEmpty() ? QStringList() : QStringList{message});
        // Accepting the change writes the effort straight to the schedule table, without Save
        // Schedule. With 2 analysts, 20 gives 10 days and 2.5 gives 1 day.
        QCOMPARE(storedEfforts(*program, QStringLiteral("P1"))[1].toDouble(), stored);
        QCOMPARE(phases(w)[1][3], duration);
        // On success both boxes are cleared. On a refusal the message carries the application
        // title and the focus returns to the effort box.
        if (message.isEmpty()) {
            QVERIFY(box->text().isEmpty());
            QVERIFY(text(w, QStringLiteral("txt_phase")).isEmpty());
        } else {
            QCOMPARE(rec->messages.first().caption, kAppTitle);
            QVERIFY(box->hasFocus());
        }
    }

    // A changed phase moves the phases after it; Re-Schedule brings back the split.
    void changedPhaseAndReSchedule()
    {
        QWidget *w = Windows::show(QStringLiteral("Schedule"));
        // With both counts empty, each duration equals its effort, so construction at 23 takes 23
        // working days, from 04-08 to 05-08. Testing then starts on Monday 05-11, and the total
        // becomes 63 − 18 + 23 = 68.
        setCounts(w, QString(), QString(), day("2026-03-05"));
        doubleClick(child<QTreeWidget>(w, QStringLiteral("lvw_sched")), 3);
        child<QLineEdit>(w, QStringLiteral("txt_ph_pd"))->setText(QStringLiteral("23"));
        click(w, QStringLiteral("cmd_sch_edt"));
        QCOMPARE(phases(w)[3].mid(2), (QStringList{"23", "23", shortDay("2026-04-08"), shortDay("2026-05-08")}));
        QCOMPARE(phases(w)[4][4], shortDay("2026-05-11"));
        QCOMPARE(text(w, QStringLiteral("txt_tot_sch_pd")), QStringLiteral("68"));

        // Cancelling the warning keeps the stored 23. Confirming restores the default 18 in both
        // the table and the list, and brings the total back to 63.
        rec->answers = {MsgAnswer::Cancel};
        click(w, QStringLiteral("cmd_resch"));
        QCOMPARE(rec->texts(), QStringList{QStringLiteral("Warning! - This will remove the existing schedule and "
                                                          "makes schedule afresh - Do you wish to continue?")});
        QCOMPARE(rec->messages.first().buttons, MsgButtons::OkCancel);
        QCOMPARE(storedEfforts(*program, QStringLiteral("P1"))[3].toDouble(), 23.0);

        rec->answers = {MsgAnswer::Ok};
        click(w, QStringLiteral("cmd_resch"));
        QCOMPARE(storedEfforts(*program, QStringLiteral("P1"))[3].toDouble(), 18.0);
        QCOMPARE(phases(w)[3].mid(2), (QStringList{"18", "18", shortDay("2026-04-08"), shortDay("2026-05-01")}));
        QCOMPARE(text(w, QStringLiteral("txt_tot_sch_pd")), QStringLiteral("63"));
    }

    // The detailed tab lists 54 tasks, numbered from 1. Columns 5 and 6 hold the predecessor
    // numbers and the resources with their count.
    void detailedSchedule()
    {
        program->execMain(QStringLiteral("INSERT INTO tqvzv_holidays VALUES ('2026-03-25'), ('2026-04-06')"));
        QWidget *w = Windows::show(QStringLiteral("Schedule"));
        setCounts(w, QStringLiteral("2"), QString(), day("2026-03-05"));
        clickTab(w, 1);
        QCOMPARE(child<QTabWidget>(w, QStringLiteral("Schedule"))->currentIndex(), 1);
        QCOMPARE(text(w, QStringLiteral("txt_prjname")), QStringLiteral("Billing"));
        const QList<QStringList> tasks = rows(child<QTreeWidget>(w, QStringLiteral("lvw_det_sch")));
        QCOMPARE(tasks.size(), 54);
        for (int n = 0; n < 54; ++n)
            QCOMPARE(tasks[n][0], QString::number(n + 1));
        // Kick-off is the kick-off phase; requirements last 4 days, so the
        // seed shares give the tasks' durations.
        QCOMPARE(tasks[0], (QStringList{"1", "Project Kick Off Meeting", "3", shortDay("2026-03-06"),
                                        shortDay("2026-03-10"), "", ""}));
        // A task of 0 days ends the day before it starts. Its resources show the analyst count of
        // 2.
        QCOMPARE(tasks[1].mid(1), (QStringList{"Study the Existing System", "0", shortDay("2026-03-11"),
                                               shortDay("2026-03-10"), "1", "Analysts -2"}));
        QCOMPARE(tasks[28][5], QStringLiteral("28"));
        // The programmer count was left empty, so nothing follows the dash.
        QCOMPARE(tasks[28][6], QStringLiteral("Programmers -"));
        QCOMPARE(tasks[50][5], QStringLiteral("46"));
        QCOMPARE(tasks[52][5], QStringLiteral("48"));
        // Tasks 51 and 53 share a start date, and the close-out task follows both through its
        // predecessors "50, 53".
        QCOMPARE(tasks[50][3], tasks[52][3]);
        QCOMPARE(tasks[53][5], QStringLiteral("50, 53"));
        QCOMPARE(tasks[53][1], QStringLiteral("Project Close Out"));
        QCOMPARE(tasks[53][2], QStringLiteral("5"));

        const auto *window = qobject_cast<Schedule *>(w);
        const PhasePlan &plan = window->plan();
        // The 29th task starts on the start date of the design phase in the window's plan.
        QCOMPARE(tasks[28][3], shortDateText(plan[Design].start));
        // Clicking the tabs again without a change shows the same dates.
        clickTab(w, 0);
        clickTab(w, 1);
        QCOMPARE(rows(child<QTreeWidget>(w, QStringLiteral("lvw_det_sch"))), tasks);
        QVERIFY2(rec->messages.isEmpty(), qPrintable(rec->texts().join('|')));
    }

    void noProjectWritesNothing()
    {
        // With no project at all, neither saving nor switching tabs writes a schedule row, fills
        // the phase list or raises a message.
        program->execMain(QStringLiteral("DELETE FROM project"));
        QWidget *w = Windows::show(QStringLiteral("Schedule"));
        setCounts(w, QStringLiteral("2"), QStringLiteral("3"), day("2026-03-05"));
        click(w, QStringLiteral("cmd_save_sch"));
        clickTab(w, 1);
        QCOMPARE(program->scalarMain(QStringLiteral("SELECT count(*) FROM schedule")).toInt(), 0);
        QCOMPARE(child<QTreeWidget>(w, QStringLiteral("lvw_sched"))->topLevelItemCount(), 0);
        QVERIFY(rec->messages.isEmpty());
    }

    void wrongTaskCountIsSaid()
    {
        // Removing one master task leaves 53. Opening the detailed tab then gives exactly one
        // message containing 53 and leaves the task list empty.
        program->execMain(QStringLiteral("DELETE FROM tqvzv_sched_master WHERE fqv_zv_order = 30"));
        QWidget *w = Windows::show(QStringLiteral("Schedule"));
        clickTab(w, 1);
        QCOMPARE(rec->messages.size(), 1);
        QVERIFY(rec->lastText().contains(QStringLiteral("53")));
        QCOMPARE(child<QTreeWidget>(w, QStringLiteral("lvw_det_sch"))->topLevelItemCount(), 0);
    }

    void exportWorkbook()
    {
        // The name holds both a quote and a slash. Only the slash is dropped from the file name.
        program->execMain(QStringLiteral("UPDATE project SET fqv_zv_project_name = 'O''Neil Billing/2026' WHERE fqv_zv_project_id = 'P1'"));
        QTemporaryDir target = exportFolder();
        QWidget *w = Windows::show(QStringLiteral("Schedule"));
        setCounts(w, QStringLiteral("2"), QStringLiteral("3"), day("2026-03-05"));
        clickTab(w, 1);
        // The drive and folder lists and the go button stay hidden until export is pressed, and
        // the export button hides while they show. A successful export swaps them back.
        QVERIFY(!child<QWidget>(w, QStringLiteral("Drive1"))->isVisible());
        QVERIFY(!child<QWidget>(w, QStringLiteral("cmd_exp_go"))->isVisible());
        click(w, QStringLiteral("cmd_exp_sch"));
        QVERIFY(child<QWidget>(w, QStringLiteral("Drive1"))->isVisible());
        QVERIFY(child<QWidget>(w, QStringLiteral("Dir1"))->isVisible());
        QVERIFY(!child<QWidget>(w, QStringLiteral("cmd_exp_sch"))->isVisible());
        chooseFolder(w, target.path());
        // Clears earlier messages, so the only one counted is the export's.
        rec->clear();
        click(w, QStringLiteral("cmd_exp_go"));

        // The project name is cleaned of its path separator.
        const QString file = QDir(target.path()).filePath(QStringLiteral("O'Neil Billing2026.xlsx"));
        QCOMPARE(rec->texts(), QStringList{QStringLiteral("Excel file is created at - ") + QDir::toNativeSeparators(file)});
        QCOMPARE(folderEntries(target.path()), QStringList{QStringLiteral("O'Neil Billing2026.xlsx")});
        QVERIFY(!child<QWidget>(w, QStringLiteral("Drive1"))->isVisible());
        QVERIFY(child<QWidget>(w, QStringLiteral("cmd_exp_sch"))->isVisible());

        QHash<QString, int> formats;
        const QHash<QString, QString> cells = sheetCells(file, &formats);
        // Dates are days a spreadsheet computes with (days since 30 Dec 1899),
        // shown in its short date format; numbers are numbers.
        const auto serial = [](const QDate &d) { return QString::number(QDate(1899, 12, 30).daysTo(d)); };
        // The template's rows come first, then the 54 tasks.
        QCOMPARE(cells.value("A1"), QStringLiteral("Detailed Project Schedule"));
        QCOMPARE(cells.value("A2"), QStringLiteral("Activity"));
        QCOMPARE(cells.value("F2"), QStringLiteral("Resources"));
        // Task n lands on row n + 3, after the template's two header rows. Its duration is written
        // as a number, its dates as serials with the short date format id, and its predecessor and
        // resources as text. E56 is the last task's predecessors, and row 57 holds no cell.
        const QList<DetailedTask> &tasks = qobject_cast<Schedule *>(w)->detailedSchedule();
        for (int n = 0; n < 54; ++n) {
            const QString row = QString::number(n + 3);
            QCOMPARE(cells.value("A" + row), tasks[n].activity);
            QCOMPARE(cells.value("B" + row), QString::number(tasks[n].duration));
            QCOMPARE(cells.value("C" + row), serial(tasks[n].start));
            QCOMPARE(cells.value("D" + row), serial(tasks[n].end));
            QCOMPARE(formats.value("C" + row), int(kShortDateFormatIndex));
            QCOMPARE(formats.value("D" + row), int(kShortDateFormatIndex));
            QCOMPARE(cells.value("E" + row), tasks[n].predecessor);
            QCOMPARE(cells.value("F" + row), tasks[n].resources);
        }
        QCOMPARE(cells.value("E56"), QStringLiteral("50, 53"));
        QVERIFY(!cells.contains("A57"));

        // Exporting again replaces the workbook.
        click(w, QStringLiteral("cmd_exp_sch"));
        click(w, QStringLiteral("cmd_exp_go"));
        QCOMPARE(rec->messages.size(), 2);
        QCOMPARE(folderEntries(target.path()), QStringList{QStringLiteral("O'Neil Billing2026.xlsx")});
    }

    void failedExportLeavesNothing()
    {
        QTemporaryDir target = exportFolder();
        // A folder of the workbook's name stands where the workbook would go.
        QVERIFY(QDir(target.path()).mkdir(QStringLiteral("Billing.xlsx")));
        QWidget *w = Windows::show(QStringLiteral("Schedule"));
        clickTab(w, 1);
        click(w, QStringLiteral("cmd_exp_sch"));
        chooseFolder(w, target.path());
        rec->clear();
        click(w, QStringLiteral("cmd_exp_go"));
        QCOMPARE(rec->messages.size(), 1);
        QVERIFY(!rec->lastText().startsWith(QStringLiteral("Excel file is created")));
        QVERIFY2(rec->lastText().contains(QStringLiteral("directory")), qPrintable(rec->lastText()));
        QCOMPARE(folderEntries(target.path()), QStringList{QStringLiteral("Billing.xlsx")});
        QVERIFY(QFileInfo(QDir(target.path()).filePath(QStringLiteral("Billing.xlsx"))).isDir());
        // The lists stay for another try.
        QVERIFY(child<QWidget>(w, QStringLiteral("cmd_exp_go"))->isVisible());
    }
};

// QTEST_MAIN creates a QApplication, which the schedule window and the main window need.
QTEST_MAIN(TestSchedule)
#include "tst_schedule.moc"

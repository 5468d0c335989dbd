/*
 * Tests the frm_timesheet window, which lists, adds, modifies, deletes and saves one employee's
 * time entries for the chosen day. init signs in as Ana, keeps her employee id in emp, allocates
 * her to P1 Billing and P2 Archive and to P3 with a de-allocation date five days back, and adds
 * three P1 work elements. Helpers insert allocations, elements, stored timesheet rows and a lock
 * date straight into the main database. open() then builds a fresh window held in w, and the tests
 * drive its boxes and buttons, comparing the list, the total label, the recorder's messages and
 * the stored rows.
 */
#include "testsupport.h"

#include "core/conventions.h"
#include "tracking/frm_timesheet.h"

#include <QDateEdit>
#include <QLabel>
#include <QApplication>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimeEdit>

using namespace orvane;
using namespace orvane::test;

class TestFrmTimeSheet : public FreshProgramTest {
    Q_OBJECT

    int emp = 0;
    // Read when the test object is built; stored rows and lock dates are placed relative to it.
    const QDate today = QDate::currentDate();
    // Owns the window that open() creates; replacing or resetting it destroys the previous window.
    std::unique_ptr<frm_timesheet> w;

    // A null ended leaves the allocation open; init's P3, ended five days back, is missing from
    // the project combo.
    void allocate(const QString &project, const QVariant &ended = {})
    {
        program->execMain(QStringLiteral("INSERT INTO allocation (fqv_zv_project_id, fqv_zv_empid, "
                                         "fqv_zv_de_allocated_date) VALUES (?, ?, ?)"),
                          {project, emp, ended});
    }
    // Every element gets phase Design and task Prepare Detailed Design.
    void element(const QString &project, const QString &module, const QString &component)
    {
        program->execMain(QStringLiteral("INSERT INTO tqvzv_pro_component (fqv_wbs_id, fqv_wbs_module, "
                                         "fqv_wbs_com_name, fqv_wbs_com_phase, fqv_wbs_com_task) "
                                         "VALUES (?, ?, ?, 'Design', 'Prepare Detailed Design')"),
                          {project, module, component});
    }
    // Stored rows always name component Ledger, description Design and task Prepare Detailed
    // Design with a total of 99; the window shows totals worked out from the times, not this
    // value. employee defaults to emp.
    void stored(const QDate &day, const QVariant &project, const QString &module, const QString &from,
                const QString &to, int employee = -1)
    {
        program->execMain(QStringLiteral("INSERT INTO timesheets (ts_empid, ts_prjid, ts_fordate, ts_module, "
                                         "ts_component, ts_description, ts_task, ts_timefrom, ts_timeto, "
                                         "ts_totaltime) VALUES (?, ?, ?, ?, 'Ledger', 'Design', "
                                         "'Prepare Detailed Design', ?, ?, 99)"),
                          {employee < 0 ? emp : employee, project, isoDate(day), module, from, to});
    }
    // The table is emptied first so only one lock date exists; the given day itself counts as
    // locked, as lockUpTo(today) shows.
    void lockUpTo(const QDate &day)
    {
        program->execMain(QStringLiteral("DELETE FROM lock"));
        program->execMain(QStringLiteral("INSERT INTO lock (ldate) VALUES (?)"), {isoDate(day)});
    }
    int storedCount(const QDate &day)
    {
        return program
            ->scalarMain(QStringLiteral("SELECT count(*) FROM timesheets WHERE ts_empid = ? AND ts_fordate = ?"),
                         {emp, isoDate(day)})
            .toInt();
    }
    // A null project id reads as "<null>"; rows come in order of start time, with eight fields
    // joined by "|".
    QStringList storedRows(const QDate &day)
    {
        QStringList rows;
        QSqlQuery q(program->mainDb());
        q.prepare(QStringLiteral("SELECT coalesce(ts_prjid, '<null>'), ts_module, ts_component, ts_description, "
                                 "ts_task, ts_timefrom, ts_timeto, ts_totaltime FROM timesheets "
                                 "WHERE ts_empid = ? AND ts_fordate = ? ORDER BY ts_timefrom"));
        q.addBindValue(emp);
        q.addBindValue(isoDate(day));
        q.exec();
        while (q.next()) {
            QStringList cells;
            for (int c = 0; c < 8; ++c)
                cells.append(q.value(c).toString());
            rows.append(cells.join(u'|'));
        }
        return rows;
    }

    // Each call replaces w, so a test holds only one window at a time.
    frm_timesheet *open()
    {
        w = std::make_unique<frm_timesheet>();
        w->ensureLoaded();
        w->show();
        return w.get();
    }
    QTreeWidget *list() { return child<QTreeWidget>(w.get(), "Lsw_Timesheet"); }
    // Reads the list as shown on screen, all columns joined by "|", so totals appear as the window
    // formats them.
    QStringList listRows()
    {
        QStringList rows;
        for (int r = 0; r < list()->topLevelItemCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < list()->columnCount(); ++c)
                cells.append(list()->topLevelItem(r)->text(c));
            rows.append(cells.join(u'|'));
        }
        return rows;
    }
    void pick(const QString &box, const QString &text)
    {
        auto *combo = child<QComboBox>(w.get(), box);
        const int i = combo->findText(text);
        QVERIFY2(i >= 0, qPrintable(text));
        combo->setCurrentIndex(i);
        // activated is emitted by hand because setCurrentIndex alone does not emit it, and the
        // tests rely on it to refresh the dependent boxes.
        emit combo->activated(i);
    }
    void times(const QString &from, const QString &to)
    {
        // Times are given as "HH:mm" text.
        child<QTimeEdit>(w.get(), "dt_fromtime")->setTime(QTime::fromString(from, "HH:mm"));
        child<QTimeEdit>(w.get(), "dt_totime")->setTime(QTime::fromString(to, "HH:mm"));
    }
    void add(const QString &from, const QString &to)
    {
        times(from, to);
        // cmdsavetime adds the entry to the list, or overwrites the row in modify mode; nothing
        // reaches the database until cmd_savets is clicked.
        click(w.get(), "cmdsavetime");
    }
    void selectRow(int row)
    {
        // A single click at the centre of the row's rectangle selects that row.
        const QRect r = list()->visualItemRect(list()->topLevelItem(row));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, r.center());
    }
    QString total() { return child<QLabel>(w.get(), "lbltotaltime")->text(); }

private slots:
    void init()
    {
        // start() is given id 0; the employee is then added and signIn repeated with the id
        // returned into emp.
        start(QStringLiteral("Ana"), QStringLiteral("ana"), 0, QStringLiteral("Team Member"));
        emp = program->addEmployee(QStringLiteral("Ana"), QStringLiteral("ana"), QString(),
                                   QStringLiteral("Team Member"));
        signIn(QStringLiteral("Ana"), QStringLiteral("ana"), emp, QStringLiteral("Team Member"));
        program->addProject(QStringLiteral("P1"), QStringLiteral("Billing"));
        program->addProject(QStringLiteral("P2"), QStringLiteral("Archive"));
        program->addProject(QStringLiteral("P3"), QStringLiteral("Closed Work"));
        allocate(QStringLiteral("P1"));
        allocate(QStringLiteral("P2"));
        allocate(QStringLiteral("P3"), isoDate(today.addDays(-5)));
        element(QStringLiteral("P1"), QStringLiteral("Core"), QStringLiteral("Ledger"));
        element(QStringLiteral("P1"), QStringLiteral("Core"), QStringLiteral("Invoice"));
        element(QStringLiteral("P1"), QStringLiteral("Reports"), QStringLiteral("Monthly"));
    }
    void cleanup()
    {
        w.reset();
        finish();
    }

    void loadShowsLockProjectsAndDay()
    {
        lockUpTo(today.addDays(-3));
        // PX is allocated but has no project row, which raises the wrong-ids message at load.
        allocate(QStringLiteral("PX"));
        stored(today, QStringLiteral("P1"), QStringLiteral("Core"), QStringLiteral("13:00"),
               QStringLiteral("14:00"));
        stored(today, QStringLiteral("PX"), QStringLiteral("Core"), QStringLiteral("09:00"),
               QStringLiteral("10:10"));
        stored(today.addDays(-1), QStringLiteral("P1"), QStringLiteral("Core"), QStringLiteral("08:00"),
               QStringLiteral("09:00"));
        open();
        QCOMPARE(rec->texts(),
                 QStringList{"Allocation table contains wrong Project ids. Please contact Administrator"});
        QCOMPARE(rec->messages.first().caption, QStringLiteral("Orvane"));
        QCOMPARE(child<QLabel>(w.get(), "lblfrozen")->text(), shortDateText(today.addDays(-3)));
        QCOMPARE(child<QDateEdit>(w.get(), "dt_seldt")->date(), today);
        QCOMPARE(comboTexts(child<QComboBox>(w.get(), "cmbprojectname")), (QStringList{"Archive", "Billing"}));
        // Rows sort by start time, and PX, which has no name, shows its id. 09:00–10:10 is 70
        // minutes, and 70/60 gives 1.17, so the total reads 1.17 + 1 = 2.17. Yesterday's row is
        // left out.
        QCOMPARE(listRows(),
                 (QStringList{"1|PX|Core|Ledger|Design|Prepare Detailed Design|09:00|10:10|1.17",
                              "2|Billing|Core|Ledger|Design|Prepare Detailed Design|13:00|14:00|1"}));
        QCOMPARE(total(), QStringLiteral("2.17"));
        // With no row selected, delete is disabled.
        QVERIFY(!child<QPushButton>(w.get(), "cmd_delete")->isEnabled());
        QCOMPARE(child<QTimeEdit>(w.get(), "dt_fromtime")->time(), QTime(0, 0));
    }

    void listsFollowProjectAndPhase()
    {
        program->execMain(QStringLiteral("INSERT INTO tqvzv_task_master VALUES ('Other', 'Design', 'Sketch Screens')"));
        open();
        // The first project has no work elements.
        QCOMPARE(comboTexts(child<QComboBox>(w.get(), "cmb_module")), QStringList{});
        // Picking Billing fills its modules and all of its components, each sorted.
        pick("cmbprojectname", "Billing");
        QCOMPARE(comboTexts(child<QComboBox>(w.get(), "cmb_module")), (QStringList{"Core", "Reports"}));
        QCOMPARE(comboTexts(child<QComboBox>(w.get(), "cmb_component")),
                 (QStringList{"Invoice", "Ledger", "Monthly"}));
        const QStringList phases = comboTexts(child<QComboBox>(w.get(), "cmbactivitytm"));
        QVERIFY(phases.contains("Design"));
        // The full phase list is not fixed here, so only its order and the presence of Design are
        // checked.
        QVERIFY(std::is_sorted(phases.begin(), phases.end()));
        pick("cmbactivitytm", "Design");
        // Design's tasks combine the two not inserted by this test with the Sketch Screens row
        // inserted above, in alphabetical order.
        QCOMPARE(comboTexts(child<QComboBox>(w.get(), "cmb_task")),
                 (QStringList{"Prepare Detailed Design", "Prepare High Level Design", "Sketch Screens"}));
    }

    void addChecksNameTheBlankChoice()
    {
        open();
        // The window is made active so QApplication::focusWidget can report where the focus went.
        activate(w.get());
        // Archive, the first project, has no modules, so the add stops on the blank module.
        add("09:00", "10:00");
        QCOMPARE(rec->lastText(), QStringLiteral("Module Name is blank"));
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(w.get(), "cmb_module"));
        pick("cmbprojectname", "Billing");
        // Equal From and To times are refused.
        add("09:00", "09:00");
        QCOMPARE(rec->lastText(), QStringLiteral("To Time should be greater than From Time"));
        QCOMPARE(w->entries().size(), 0);
    }

    void addSortsTotalsAndWarnsOfOverlaps()
    {
        open();
        pick("cmbprojectname", "Billing");
        // After picking Billing, the defaults are module Core, component Invoice, phase
        // Construction and task Build and Integrate Daily, as the saved rows at the end show.
        add("11:30", "13:00");
        // The list re-sorts, so 08:00–12:00 becomes row 1 and overlaps row 2 from 11:30 to 12:00;
        // the total is 4 + 1.5 = 5.5. The warning follows the add, which still keeps the row.
        add("08:00", "12:00");
        QCOMPARE(rec->texts(), QStringList{"Times are overlapping in rows :1 and 2"});
        QCOMPARE(listRows().size(), 2);
        QVERIFY(listRows().at(0).startsWith("1|Billing|Core|Invoice|"));
        QVERIFY(listRows().at(0).endsWith("|08:00|12:00|4"));
        QCOMPARE(total(), QStringLiteral("5.5"));
        rec->clear();
        click(w.get(), "cmd_savets");
        // The save repeats the warning and writes nothing.
        QCOMPARE(rec->texts(), QStringList{"Times are overlapping in rows :1 and 2"});
        QCOMPARE(storedCount(today), 0);

        // Ending the first entry at 11:30 lets the day through.
        doubleClick(list(), 0);
        QVERIFY(w->modifyMode());
        // An end equal to the next start is not an overlap, so 08:00–11:30 and 11:30–13:00 both
        // pass.
        times("08:00", "11:30");
        rec->clear();
        click(w.get(), "cmdsavetime");
        QVERIFY(rec->messages.isEmpty());
        QVERIFY(!w->modifyMode());
        click(w.get(), "cmd_savets");
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(storedRows(today),
                 (QStringList{"P1|Core|Invoice|Construction|Build and Integrate Daily|08:00|11:30|3.5",
                              "P1|Core|Invoice|Construction|Build and Integrate Daily|11:30|13:00|1.5"}));
    }

    // A day of several overlapping pairs: one message names them all, after
    // the add and again when the save is refused.
    void overlapsInOneMessage()
    {
        open();
        pick("cmbprojectname", "Billing");
        // Pairs 1–2 (09:00–09:30), 2–3 (10:00–10:30) and 4–5 (12:30–13:00) overlap; row 1 ends at
        // 09:30, before row 3 starts, so 1–3 is not named.
        add("08:00", "09:30");
        add("09:00", "10:30");
        add("10:00", "11:00");
        add("12:00", "13:00");
        add("12:30", "14:00");
        // Each pair gets one line, joined by newlines in row order.
        const QString all = QStringLiteral("Times are overlapping in rows :1 and 2\n"
                                           "Times are overlapping in rows :2 and 3\n"
                                           "Times are overlapping in rows :4 and 5");
        QCOMPARE(rec->lastText(), all);
        rec->clear();
        click(w.get(), "cmd_savets");
        QCOMPARE(rec->texts(), QStringList{all});
        QCOMPARE(storedCount(today), 0);
    }

    void modifyOverwritesTheDoubleClickedRow()
    {
        stored(today, QStringLiteral("P1"), QStringLiteral("Core"), QStringLiteral("08:00"), QStringLiteral("09:00"));
        stored(today, QStringLiteral("P1"), QStringLiteral("Reports"), QStringLiteral("10:00"),
               QStringLiteral("11:00"));
        open();
        // Double-clicking loads row 0's values into the boxes and enters modify mode.
        doubleClick(list(), 0);
        QCOMPARE(child<QComboBox>(w.get(), "cmbprojectname")->currentText(), QStringLiteral("Billing"));
        QCOMPARE(child<QComboBox>(w.get(), "cmb_module")->currentText(), QStringLiteral("Core"));
        QCOMPARE(child<QComboBox>(w.get(), "cmb_task")->currentText(), QStringLiteral("Prepare Detailed Design"));
        QCOMPARE(child<QTimeEdit>(w.get(), "dt_totime")->time(), QTime(9, 0));
        // Selecting another row afterwards does not change which row gets overwritten.
        selectRow(1);
        add("07:00", "07:45");
        // Row 0 took the new times, 45/60 = 0.75, and still sorts first.
        QCOMPARE(listRows(),
                 (QStringList{"1|Billing|Core|Ledger|Design|Prepare Detailed Design|07:00|07:45|0.75",
                              "2|Billing|Reports|Ledger|Design|Prepare Detailed Design|10:00|11:00|1"}));
        // Out of modify mode the next add appends.
        add("12:00", "12:30");
        QCOMPARE(listRows().size(), 3);
    }

    void editNamesAValueNoLongerOffered()
    {
        // Module Retired is not among P1's elements.
        stored(today, QStringLiteral("P1"), QStringLiteral("Retired"), QStringLiteral("08:00"),
               QStringLiteral("09:00"));
        open();
        doubleClick(list(), 0);
        QCOMPARE(rec->texts(),
                 QStringList{"Module Name \"Retired\" is no longer in the list; the row is left unchanged"});
        QVERIFY(!w->modifyMode());
        // With modify mode off, the add appends; the Retired row at 08:00 stays first.
        add("10:00", "11:00");
        QCOMPARE(listRows().size(), 2);
        QVERIFY(listRows().at(0).contains("|Retired|"));
    }

    void deleteAsksFirst()
    {
        stored(today, QStringLiteral("P1"), QStringLiteral("Core"), QStringLiteral("08:00"), QStringLiteral("09:00"));
        stored(today, QStringLiteral("P1"), QStringLiteral("Core"), QStringLiteral("10:00"), QStringLiteral("11:00"));
        open();
        auto *del = child<QPushButton>(w.get(), "cmd_delete");
        selectRow(0);
        QVERIFY(del->isEnabled());
        // The recorder answers No to the confirmation, so the list keeps both rows and the delete
        // button turns off.
        rec->answers = {MsgAnswer::No};
        click(w.get(), "cmd_delete");
        QCOMPARE(rec->lastText(), QStringLiteral("Are You sure to delete the selected Item?"));
        QCOMPARE(rec->messages.last().buttons, MsgButtons::YesNo);
        QCOMPARE(listRows().size(), 2);
        QVERIFY(!del->isEnabled());
        selectRow(0);
        // With no queued answer left, the delete goes through and the total drops to the remaining
        // 1 hour.
        click(w.get(), "cmd_delete");
        QCOMPARE(listRows(), QStringList{"1|Billing|Core|Ledger|Design|Prepare Detailed Design|10:00|11:00|1"});
        QCOMPARE(total(), QStringLiteral("1"));
        QVERIFY(!del->isEnabled());
        QCOMPARE(storedCount(today), 2); // nothing written before the save
    }

    void lockedDayRefusesChanges()
    {
        // Locking up to today locks today itself.
        lockUpTo(today);
        stored(today, QStringLiteral("P1"), QStringLiteral("Core"), QStringLiteral("08:00"), QStringLiteral("09:00"));
        const QStringList before = storedRows(today);
        open();
        add("10:00", "11:00");
        QCOMPARE(rec->lastText(), QStringLiteral("Selected date is before frozen date. Select another date"));
        // Double-click still enters modify mode on a locked day, but the add that would overwrite
        // is refused and the row keeps 08:00–09:00.
        doubleClick(list(), 0);
        QVERIFY(w->modifyMode());
        add("08:00", "08:30");
        QCOMPARE(listRows().size(), 1);
        QVERIFY(listRows().first().endsWith("|08:00|09:00|1"));
        selectRow(0);
        rec->clear();
        click(w.get(), "cmd_delete");
        QCOMPARE(rec->texts(), QStringList{"Selected date is before frozen date. Select another date"});
        QCOMPARE(listRows().size(), 1);
        // The stored row's ts_slno is kept so that, after the refused save, the check shows the
        // row was not rewritten either.
        const QVariant slno = program->scalarMain(QStringLiteral("SELECT ts_slno FROM timesheets"));
        click(w.get(), "cmd_savets");
        QCOMPARE(rec->lastText(), QStringLiteral("Selected date is before frozen date. Select another date"));
        QCOMPARE(storedRows(today), before);
        QCOMPARE(program->scalarMain(QStringLiteral("SELECT ts_slno FROM timesheets")), slno);
        // The day after the lock is open.
        child<QDateEdit>(w.get(), "dt_seldt")->setDate(today.addDays(1));
        rec->clear();
        add("10:00", "11:00");
        QVERIFY(rec->messages.isEmpty());
    }

    void lockSetWhileOpenCounts()
    {
        open();
        pick("cmbprojectname", "Billing");
        add("08:00", "09:00");
        // The lock is set after the window loaded, so the save reads the lock table again and the
        // label shows the new date.
        lockUpTo(today);
        rec->clear();
        click(w.get(), "cmd_savets");
        QCOMPARE(rec->texts(), QStringList{"Selected date is before frozen date. Select another date"});
        QCOMPARE(storedCount(today), 0);
        QCOMPARE(child<QLabel>(w.get(), "lblfrozen")->text(), shortDateText(today));
        // Adds on the now-locked day are refused as well, leaving one entry.
        add("10:00", "11:00");
        QCOMPARE(rec->lastText(), QStringLiteral("Selected date is before frozen date. Select another date"));
        QCOMPARE(w->entries().size(), 1);
        // Unlocked again, the same rows go in.
        program->execMain(QStringLiteral("DELETE FROM lock"));
        rec->clear();
        click(w.get(), "cmd_savets");
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(storedCount(today), 1);
    }

    void saveKeepsEveryStoredProject()
    {
        // Rows for PX, which has no project row, and for a null project, plus rows for yesterday
        // and for another employee, must all survive the save.
        allocate(QStringLiteral("PX"));
        stored(today, QStringLiteral("PX"), QStringLiteral("Core"), QStringLiteral("07:00"), QStringLiteral("08:00"));
        stored(today, QVariant(), QStringLiteral("Core"), QStringLiteral("08:00"), QStringLiteral("09:00"));
        stored(today.addDays(-1), QStringLiteral("P1"), QStringLiteral("Core"), QStringLiteral("08:00"),
               QStringLiteral("09:00"));
        const int other = program->addEmployee(QStringLiteral("Ben"), QStringLiteral("ben"), QString(),
                                               QStringLiteral("Team Member"));
        stored(today, QStringLiteral("P1"), QStringLiteral("Core"), QStringLiteral("08:00"), QStringLiteral("09:00"),
               other);
        // The highest row number before the save.
        const int lastNumber = program->scalarMain(QStringLiteral("SELECT max(ts_slno) FROM timesheets")).toInt();
        open();
        pick("cmbprojectname", "Billing");
        pick("cmb_module", "Reports");
        add("09:00", "10:10");
        // The project is renamed while its row waits in the list.
        program->execMain(QStringLiteral("UPDATE project SET fqv_zv_project_name = 'Billing Two' WHERE "
                                         "fqv_zv_project_id = 'P1'"));
        click(w.get(), "cmd_savets");
        QVERIFY(rec->messages.size() == 1); // only the wrong-id notice at load
        // The save keeps the PX and null-project rows, writes P1 by id despite the rename, and
        // rewrites every total from the times, so 99 becomes 1.
        QCOMPARE(storedRows(today),
                 (QStringList{"PX|Core|Ledger|Design|Prepare Detailed Design|07:00|08:00|1",
                              "<null>|Core|Ledger|Design|Prepare Detailed Design|08:00|09:00|1",
                              "P1|Reports|Invoice|Construction|Build and Integrate Daily|09:00|10:10|1.17"}));
        // The smallest of today's numbers is one above the old maximum, so every row of the day is
        // written anew rather than kept.
        QCOMPARE(program
                     ->scalarMain(QStringLiteral("SELECT min(ts_slno) FROM timesheets WHERE ts_empid = ? "
                                                 "AND ts_fordate = ?"),
                                  {emp, isoDate(today)})
                     .toInt(),
                 lastNumber + 1);
        // Yesterday's row and the other employee's row are left untouched.
        QCOMPARE(storedCount(today.addDays(-1)), 1);
        QCOMPARE(program->scalarMain(QStringLiteral("SELECT count(*) FROM timesheets WHERE ts_empid = ?"), {other})
                     .toInt(),
                 1);
    }

    void emptyListRemovesTheDay()
    {
        stored(today, QStringLiteral("P1"), QStringLiteral("Core"), QStringLiteral("08:00"), QStringLiteral("09:00"));
        open();
        selectRow(0);
        // With no queued answer, the delete is carried out, leaving the list empty.
        click(w.get(), "cmd_delete");
        click(w.get(), "cmd_savets");
        // Saving an empty list removes the day's stored rows.
        QCOMPARE(storedCount(today), 0);
    }

    void failedSaveLeavesTheDay()
    {
        stored(today, QStringLiteral("P1"), QStringLiteral("Core"), QStringLiteral("08:00"), QStringLiteral("09:00"));
        const QStringList before = storedRows(today);
        // The second row written for a day fails, as a full disk would.
        program->execMain(QStringLiteral(
            "CREATE TRIGGER second_insert_fails BEFORE INSERT ON timesheets "
            "WHEN (SELECT count(*) FROM timesheets WHERE ts_empid = NEW.ts_empid "
            "AND ts_fordate = NEW.ts_fordate) >= 1 BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END"));
        open();
        pick("cmbprojectname", "Billing");
        // The list now holds the stored 08:00 row and the new 10:00 row, so the save's second
        // insert for the day hits the trigger.
        add("10:00", "11:00");
        click(w.get(), "cmd_savets");
        // One message, carrying the database's error text.
        QCOMPARE(rec->messages.size(), 1);
        QVERIFY2(rec->lastText().contains("database or disk is full"), qPrintable(rec->lastText()));
        // The day's rows are as before, so the save's earlier writes are not kept.
        QCOMPARE(storedRows(today), before);
    }

    void changingTheDateDropsUnsavedRows()
    {
        open();
        pick("cmbprojectname", "Billing");
        add("08:00", "09:00");
        auto *date = child<QDateEdit>(w.get(), "dt_seldt");
        // Changing the day reloads the list for it, dropping the unsaved row.
        date->setDate(today.addDays(1));
        QCOMPARE(listRows().size(), 0);
        QCOMPARE(total(), QStringLiteral("0"));
        date->setDate(today);
        // Returning to today reloads from the database, which holds nothing for that day.
        QCOMPARE(listRows().size(), 0);
    }
};

QTEST_MAIN(TestFrmTimeSheet)
#include "tst_frm_timesheet.moc"

/*
 * Seeds the main database through the program's execMain with employees, a project, allocations,
 * attributes and work elements, and drives windows the way a user would: clicking rows, choosing
 * combo entries, emptying boxes and saving. element() turns a short spec into a column map, and
 * addElement() appends that map after its five fixed columns. The stage-allocation helpers share
 * the control names cmb_action, cmb_filter, wbslist, the date boxes and cmd_save_def. They read
 * the list only after a combo choice has refilled it. centreOf keeps one static click counter for
 * every view, so click positions alternate across all calls in a run.
 */
#include "trackingfixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

namespace orvane::test {

// The five fixed columns come first and each entry of columns is appended after them; QVariantMap
// iterates in key order, so names and values stay paired. One placeholder is built per name: with
// one extra column the statement lists six names and "?,?,?,?,?,?".
void addElement(TestProgram &program, const QString &projectId, const QString &module, const QString &component,
                const QVariantMap &columns, const QString &phase, const QString &task)
{
    QStringList names{QStringLiteral("fqv_wbs_id"), QStringLiteral("fqv_wbs_module"),
                      QStringLiteral("fqv_wbs_com_name"), QStringLiteral("fqv_wbs_com_phase"),
                      QStringLiteral("fqv_wbs_com_task")};
    QVariantList values{projectId, module, component, phase, task};
    for (auto it = columns.begin(); it != columns.end(); ++it) {
        names.append(it.key());
        values.append(it.value());
    }
    program.execMain(QStringLiteral("insert into tqvzv_pro_component (%1) values (%2)")
                         .arg(names.join(u','), QStringList(names.size(), QStringLiteral("?")).join(u',')),
                     values);
}

// The allocation rows bind employee ids 1 and 2, so this expects the two employees just added to
// receive those ids in a fresh database.
void addPayrollTeam(TestProgram &program)
{
    program.addEmployee(QStringLiteral("Asha Rao"), QStringLiteral("asha"), QString(), QStringLiteral("Project Leader"));
    program.addEmployee(QStringLiteral("Ravi Das"), QStringLiteral("ravi"), QString(), QStringLiteral("Team Member"));
    program.addProject(QStringLiteral("P1"), QStringLiteral("Payroll"), QStringLiteral("LOC"));
    const QString allocate = QStringLiteral("insert into allocation (fqv_zv_project_id, fqv_zv_empid) values ('P1', ?)");
    program.execMain(allocate, {1});
    program.execMain(allocate, {2});
    for (const char *a : {"LOC", "Pages"})
        program.execMain(QStringLiteral("insert into tqvzv_attributes values (?)"), {QString::fromLatin1(a)});
}

// Example: "R cm1 rs" gives fqv_wbs_review = 1, fqv_construction_empid = 1 and
// fqv_review_sch_startdate = "2026-03-02".
QVariantMap element(const QString &spec)
{
    const QString day = QStringLiteral("2026-03-02");
    const QMap<QChar, QString> stage{{u'c', QStringLiteral("fqv_construction")},
                                     {u'r', QStringLiteral("fqv_review")},
                                     {u'u', QStringLiteral("fqv_unittesting")},
                                     {u'i', QStringLiteral("fqv_integration")}};
    const QMap<QChar, QString> flag{{u'R', QStringLiteral("fqv_wbs_review")},
                                    {u'U', QStringLiteral("fqv_wbs_unittesting")},
                                    {u'I', QStringLiteral("fqv_wbs_integration")}};
    QVariantMap columns;
    for (const QString &part : spec.split(u' ', Qt::SkipEmptyParts)) {
        // A one-letter part is a flag; any longer part is read by its first two letters, and a
        // second letter other than m, s or e adds nothing.
        if (part.size() == 1) {
            columns[flag.value(part.at(0))] = 1;
            continue;
        }
        const QString prefix = stage.value(part.at(0));
        if (part.at(1) == u'm')
            columns[prefix + QStringLiteral("_empid")] = part.mid(2).toInt();
        else if (part.at(1) == u's')
            columns[prefix + QStringLiteral("_sch_startdate")] = day;
        else if (part.at(1) == u'e')
            columns[prefix + QStringLiteral("_act_enddate")] = day;
    }
    return columns;
}

namespace {
// Successive clicks alternate between two columns: presses at one spot in
// quick succession would make the next click a double-click.
QPoint centreOf(QAbstractItemView *view, int row)
{
    // One counter serves every view and every call, so the column (1, then 2, then 1 again)
    // follows the number of clicks made so far, not the row.
    static int clicks = 0;
    const QModelIndex index = view->model()->index(row, 1 + clicks++ % 2);
    // Scrolling first keeps the cell's visual rectangle inside the viewport, where the mouse event
    // lands.
    view->scrollTo(index);
    return view->visualRect(index).center();
}
} // namespace

void clickRow(QAbstractItemView *view, int row)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centreOf(view, row));
}

void doubleClickRow(QAbstractItemView *view, int row)
{
    const QPoint at = centreOf(view, row);
    // The plain click selects the row at the same point before the double-click arrives.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

QStringList rowTexts(const QAbstractItemView *view)
{
    QStringList rows;
    const QAbstractItemModel *model = view->model();
    // Every row and column of the model is read by display text; an empty model gives an empty
    // list.
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells.append(model->index(r, c).data().toString());
        rows.append(cells.join(u'|'));
    }
    return rows;
}

void chooseEntry(QWidget *w, const QString &combo, const QString &entry)
{
    auto *box = child<QComboBox>(w, combo);
    // findText matches the whole text case-sensitively; a missing entry stops the run with qFatal
    // rather than leaving the old choice in place.
    const int i = box->findText(entry);
    if (i < 0)
        qFatal("%s not in %s", qPrintable(entry), qPrintable(combo));
    // Only the current index changes, so handlers tied to activated do not run; pickEntry adds
    // that signal.
    box->setCurrentIndex(i);
}

void pickEntry(QWidget *w, const QString &combo, const QString &entry)
{
    chooseEntry(w, combo, entry);
    auto *box = child<QComboBox>(w, combo);
    emit box->activated(box->currentIndex());
}

void emptyBox(QWidget *w, const QString &name)
{
    QWidget *box = child<QWidget>(w, name);
    // The checks run in this order: an editable combo box loses its typed text, a drop-down list
    // is left with no choice, and any other widget type stays as it is.
    if (auto *text = qobject_cast<QPlainTextEdit *>(box))
        text->clear();
    else if (auto *line = qobject_cast<QLineEdit *>(box))
        line->clear();
    else if (auto *combo = qobject_cast<QComboBox *>(box); combo && combo->isEditable())
        combo->setEditText(QString());
    else if (combo)
        combo->setCurrentIndex(-1);
}

QString stagesListed(QWidget *w, const QString &action, const QStringList &stages)
{
    chooseEntry(w, QStringLiteral("cmb_action"), action);
    QStringList listed;
    // Each stage is chosen in turn and the list's row count is read right after, so this relies on
    // the filter choice refilling wbslist. Example: for stages Review and Integration, where only
    // Integration lists rows, the result is "Integration".
    for (const QString &stage : stages) {
        chooseEntry(w, QStringLiteral("cmb_filter"), stage);
        if (child<QTreeView>(w, QStringLiteral("wbslist"))->model()->rowCount() > 0)
            listed.append(stage);
    }
    return listed.join(u',');
}

void pickListed(QWidget *w, const QString &action, const QString &stage, int row)
{
    chooseEntry(w, QStringLiteral("cmb_action"), action);
    chooseEntry(w, QStringLiteral("cmb_filter"), stage);
    auto *list = child<QTreeView>(w, QStringLiteral("wbslist"));
    // row is zero-based, so a list of one row allows only row 0.
    if (list->model()->rowCount() <= row)
        qFatal("no row %d under %s", row, qPrintable(stage));
    doubleClickRow(list, row);
}

void setStageDates(QWidget *w, bool make, const QDate &start, const QDate &end)
{
    // make picks the scheduled date boxes; otherwise the actual ones are used.
    child<QDateEdit>(w, make ? QStringLiteral("dt_est_stdt") : QStringLiteral("dt_act_stdt"))->setDate(start);
    child<QDateEdit>(w, make ? QStringLiteral("dt_est_enddt") : QStringLiteral("dt_act_enddt"))->setDate(end);
}

void checkSave(QWidget *w, MessageRecorder &rec, const QString &message, const QString &focus,
               const std::function<QString()> &stored)
{
    // The snapshot is taken before the click and the recorder is emptied, so only this save's
    // messages and changes count.
    const QString before = stored();
    rec.clear();
    click(w, QStringLiteral("cmd_save_def"));
    if (message.isEmpty()) {
        QVERIFY2(rec.messages.isEmpty(), qPrintable(rec.texts().join(u';')));
        QVERIFY(stored() != before);
        return;
    }
    QCOMPARE(rec.texts(), QStringList{message});
    QCOMPARE(rec.messages.first().caption, kAppTitle);
    QCOMPARE(stored(), before);
    QVERIFY(child<QPushButton>(w, QStringLiteral("cmd_save_def"))->isEnabled());
    if (!focus.isEmpty()) {
        QWidget *target = child<QWidget>(w, focus);
        // The focus may sit on a child of the named box, as with an editable combo box's line
        // edit.
        QVERIFY(w->focusWidget() == target || target->isAncestorOf(w->focusWidget()));
    }
}

} // namespace orvane::test

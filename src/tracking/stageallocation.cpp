/*
 * Runs the shared stage-allocation window: load finds the user and fills the projects; choosing a
 * project lists the stage's items and fills the team; choosing an action or stage relists. A
 * double-click loads one item, puts its stored dates into the pickers and its member into the team
 * box; save then writes one update keyed by that item. The list model's rows and m_keys are filled
 * together, so a row number indexes its key. m_inHand holds the picked key between double-click
 * and save, and m_memberId with the estimated-date pickers drives the Employee Loading panel.
 */
#include "tracking/stageallocation.h"

#include "core/conventions.h"
#include "app/framework/messages.h"
#include "app/shared/idlists.h"
#include "data/sql.h"
#include "tracking/emploading.h"
#include "tracking/projectmodules.h"
#include "tracking/textrowsmodel.h"
#include "tracking/userprojects.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QTreeView>
#include <QTreeWidget>

namespace orvane {

// making() compares the action box's text with these, so the box's entries must match them
// exactly.
const QString StageAllocationWindow::kMake = QStringLiteral("Make Allocation");
const QString StageAllocationWindow::kUpdate = QStringLiteral("Update Allocation");

// m_items is held by reference and must outlive the window; workElements() returns a static
// object.
StageAllocationWindow::StageAllocationWindow(const StageItems &items, AllocatedBy allocatedBy, QWidget *parent)
    : DatabaseWindow(parent), m_items(items), m_allocatedBy(allocatedBy)
{
}

StageAllocationWindow::~StageAllocationWindow() = default;

void StageAllocationWindow::setUpAllocation(const AllocationControls &controls, const QStringList &listHeaders)
{
    // The controls are copied here, and load, the slots and the list all use them, so this must
    // run before load.
    c = controls;
    m_list = new TextRowsModel(listHeaders, this);
    c.wbslist->setModel(m_list);
    c.wbslist->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    c.lst_emploading->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // No stage and no action until the window chooses them.
    for (QComboBox *box : {c.cmb_filter, c.cmb_action}) {
        // Blocked so clearing the selection does not run chooseStage or chooseAction before a
        // project is chosen.
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(-1);
    }
    // Save stays off until pickItem accepts an item.
    c.cmd_save_def->setEnabled(false);

    connect(c.cmb_projname, &QComboBox::currentIndexChanged, this, &StageAllocationWindow::chooseProjectFromBox);
    connect(c.cmb_tm, &QComboBox::currentIndexChanged, this, &StageAllocationWindow::chooseMember);
    connect(c.cmb_action, &QComboBox::currentIndexChanged, this, &StageAllocationWindow::chooseAction);
    connect(c.cmb_filter, &QComboBox::currentIndexChanged, this, &StageAllocationWindow::chooseStage);
    connect(c.wbslist, &QTreeView::doubleClicked, this, &StageAllocationWindow::pickItem);
    connect(c.cmd_save_def, &QPushButton::clicked, this, &StageAllocationWindow::save);
    // The loading panel covers the estimated start-to-end range, so either picker changing
    // refreshes it.
    for (QDateEdit *picker : {c.dt_est_stdt, c.dt_est_enddt})
        connect(picker, &QDateEdit::dateChanged, this, &StageAllocationWindow::refillLoading);
}

// Returns false so checkSave overrides can end with "return refuse(message, box);".
bool StageAllocationWindow::refuse(const QString &message, QWidget *focus)
{
    Messages::info(message, kAppTitle);
    if (focus)
        focus->setFocus();
    return false;
}

bool StageAllocationWindow::making() const { return c.cmb_action->currentText() == kMake; }

QString StageAllocationWindow::currentStageText() const { return c.cmb_filter->currentText().trimmed(); }

// Null when the stage box is empty or its text is no stage's caption.
const StageColumns *StageAllocationWindow::currentStage() const { return m_items.stage(currentStageText()); }

// A1
void StageAllocationWindow::load()
{
    openConnections();
    const DbResult<std::optional<int>> empid = findCurrentUser(db());
    // A failed lookup leaves the window unfilled; a lookup that finds no user still continues with
    // no empid.
    if (!succeeded(empid))
        return;
    m_userEmpid = empid.value();
    // The pickers first, so that the first loading panel covers today.
    setOpeningDates();
    // A2: the projects the user is allocated to now.
    succeeded(fill_user_projects(c.cmb_projname, db(), m_userEmpid, true));
    // With no project, the list and team box stay as setUpAllocation left them.
    if (c.cmb_projname->count() > 0)
        chooseProjectFromBox();
    afterProjects();
    // Moving from -1 to 0 emits currentIndexChanged, so chooseAction enables one frame and lists
    // the items.
    if (c.cmb_action->currentIndex() < 0 && c.cmb_action->count() > 0)
        c.cmb_action->setCurrentIndex(0);
}

void StageAllocationWindow::unload() { closeConnections(); }

void StageAllocationWindow::setOpeningDates()
{
    for (QDateEdit *picker : {c.dt_est_stdt, c.dt_est_enddt, c.dt_act_stdt, c.dt_act_enddt}) {
        const QSignalBlocker blocker(picker);
        picker->setDate(QDate::currentDate());
    }
}

// An id without a row shows the message and keeps the project id held before; only a failed read
// is returned.
DbStatus StageAllocationWindow::chooseProject(const QVariant &id)
{
    const DbResult<std::optional<ProjectKey>> found = projectById(db(), id);
    if (!found)
        return found;
    if (found.value())
        m_projectId = found.value()->id;
    else
        Messages::info(kProjectNotFound, kAppTitle);
    return {};
}

// A3
void StageAllocationWindow::chooseProjectFromBox()
{
    // Forgets the picked item so a save cannot write an item of the previous project.
    m_inHand.reset();
    if (!succeeded(chooseProject(chosenId(c.cmb_projname))))
        return;
    listItems();
    fillMembers();
}

// A4: everyone with an allocation row for the project, ended or not.
void StageAllocationWindow::fillMembers()
{
    QSqlQuery q(db());
    q.setForwardOnly(true);
    // The inner distinct gives each employee once, however many allocation rows they have.
    q.prepare(QStringLiteral("select e.empid, e.ename from (select distinct fqv_zv_empid as id from allocation "
                             "where fqv_zv_project_id = ?) a join emptable e on e.empid = a.id"));
    q.addBindValue(m_projectId);
    if (!succeeded(q.exec() ? DbStatus() : DbStatus(dbError(QStringLiteral("read the project's team"), q.lastError()))))
        return;
    ListEntries members;
    while (q.next())
        members.append({q.value(0).toInt(), q.value(1).toString()});
    refillBox(c.cmb_tm, members);
    // With no members chooseMember is not run, so m_memberId and the loading panel keep their
    // previous state.
    if (!members.isEmpty())
        chooseMember();
}

// The member is the chosen entry's employee; a typed name that is no
// entry's keeps the member held before.
void StageAllocationWindow::chooseMember()
{
    if (const QVariant id = chosenId(c.cmb_tm); id.isValid())
        m_memberId = id.toInt();
    refillLoading();
}

// A5
void StageAllocationWindow::chooseAction()
{
    const bool make = making();
    c.Frame_alloc->setEnabled(make);
    c.frame_updt->setEnabled(!make);
    if (make) {
        // The lambda turns a failed query into an error result and otherwise returns every
        // distinct attribute.
        const DbResult<QStringList> names = [this] {
            QSqlQuery q(db());
            q.setForwardOnly(true);
            if (!q.exec(QStringLiteral("select distinct fqv_yv_attrib from tqvzv_attributes")))
                return DbResult<QStringList>(dbError(QStringLiteral("read the attributes"), q.lastError()));
            QStringList list;
            while (q.next())
                list.append(q.value(0).toString());
            return DbResult<QStringList>(list);
        }();
        if (succeeded(names)) {
            // Each attribute once, however often Make is chosen.
            const QString shown = c.cmb_attr->currentText();
            refillBox(c.cmb_attr, names.value());
            if (keepsShownAttribute() && !shown.isEmpty())
                c.cmb_attr->setEditText(shown);
        }
    }
    // The listing condition depends on the action, so the list is rebuilt.
    listItems();
}

// A6
void StageAllocationWindow::chooseStage()
{
    listItems();
}

// The key column comes first so listItems can read it as value 0. For work elements, Construction
// and Make this gives "select fqv_wbs_id, … from tqvzv_pro_component where fqv_wbs_id = ? and
// (coalesce(fqv_construction_empid, 0) = 0)".
QString StageAllocationWindow::listStatement() const
{
    const StageColumns *stage = currentStage();
    if (!stage)
        return QString();
    QStringList expressions{keyColumn()};
    for (const ListColumn &column : listColumns())
        expressions.append(column.expression);
    QString sql = QStringLiteral("select %1 from %2 where %3 = ? and %4")
                      .arg(expressions.join(QStringLiteral(", ")), m_items.table, m_items.projectColumn,
                           listedForCondition(*stage, making() ? AllocationAction::Make : AllocationAction::Update,
                                              m_allocatedBy));
    if (!exclusion().isEmpty())
        sql += QStringLiteral(" and ") + exclusion();
    return sql;
}

// A7
void StageAllocationWindow::listItems()
{
    // Selects the first stage when none is chosen; the blocker keeps chooseStage from calling
    // listItems again.
    if (c.cmb_filter->currentIndex() < 0 && c.cmb_filter->count() > 0) {
        const QSignalBlocker blocker(c.cmb_filter);
        c.cmb_filter->setCurrentIndex(0);
    }
    showStageBoxes(currentStageText());
    // Cleared and appended in row order, so m_keys[i] is the key of row i.
    m_keys.clear();
    QList<QStringList> rows;
    if (const QString sql = listStatement(); !sql.isEmpty()) {
        const QList<ListColumn> columns = listColumns();
        const QString dateFormat = shortDateFormat();
        succeeded(sql::readKept(db(), QStringLiteral("list the items of the stage"), sql, {m_projectId},
                                [&](QSqlQuery &q) {
                                    while (q.next()) {
                                        m_keys.append(q.value(0));
                                        QStringList row;
                                        row.reserve(columns.size());
                                        for (int i = 0; i < columns.size(); ++i) {
                                            const QVariant v = q.value(i + 1);
                                            // An unset date shows as a single space; a set one is
                                            // reparsed and shown in the short date form.
                                            if (columns.at(i).isDate)
                                                row.append(dateIsSet(v) ? dateFromText(v.toString()).toString(dateFormat)
                                                                        : QStringLiteral(" "));
                                            else
                                                row.append(v.toString());
                                        }
                                        rows.append(row);
                                    }
                                }));
    }
    // Without a stage the rows are empty, so the list is cleared.
    m_list->setRows(rows);
    // Every listing asks for a new double-click before anything is saved.
    c.cmd_save_def->setEnabled(false);
}

// A8
void StageAllocationWindow::pickItem()
{
    const QModelIndex current = c.wbslist->currentIndex();
    if (m_list->rowCount() == 0 || !current.isValid())
        return;
    // Relies on m_keys and the model's rows being filled together in listItems.
    const QVariant key = m_keys.at(current.row());
    const DbResult<bool> found = loadItem(key);
    if (!succeeded(found))
        return;
    if (!found.value()) {
        if (!itemGoneMessage().isEmpty())
            Messages::info(itemGoneMessage(), kAppTitle);
        return;
    }
    // Keeps the key for save and allows saving only after loadItem found the item.
    m_inHand = key;
    c.cmd_save_def->setEnabled(true);

    const StageColumns *stage = currentStage();
    if (!stage)
        return;
    QSqlQuery q(db());
    q.setForwardOnly(true);
    // The five columns are read back in this order: the four pickers' dates, then the member.
    q.prepare(QStringLiteral("select %1, %2, %3, %4, %5 from %6 where %7 = ?")
                  .arg(stage->schStart, stage->schEnd, stage->actStart, stage->actEnd, stage->member, m_items.table,
                       keyColumn()));
    q.addBindValue(key);
    // A failed read or a missing row stops before any picker changes.
    if (!q.exec() || !q.next()) {
        succeeded(dbError(QStringLiteral("read the stage"), q.lastError()));
        return;
    }
    QDateEdit *pickers[] = {c.dt_est_stdt, c.dt_est_enddt, c.dt_act_stdt, c.dt_act_enddt};
    // An unset stored date leaves its picker as it was. Each change is blocked so the estimated
    // pickers do not refresh the loading panel per date; it is refreshed once below.
    for (int i = 0; i < 4; ++i) {
        if (dateIsSet(q.value(i))) {
            const QSignalBlocker blocker(pickers[i]);
            pickers[i]->setDate(dateFromText(q.value(i).toString()));
        }
    }
    // The stage's member, when it has one, becomes the member shown and loaded.
    const int i = q.value(4).isNull() ? -1 : indexOfId(c.cmb_tm, q.value(4).toInt());
    if (i >= 0 && i != c.cmb_tm->currentIndex())
        c.cmb_tm->setCurrentIndex(i);
    else
        refillLoading();
}

// A9
void StageAllocationWindow::refillLoading()
{
    succeeded(emploading_list(db(), m_memberId, c.dt_est_stdt->date(), c.dt_est_enddt->date(), c.lst_emploading));
}

// The default accepts every item.
DbResult<bool> StageAllocationWindow::acceptItem(const QVariant &) { return true; }

// A10
void StageAllocationWindow::save()
{
    const StageColumns *stage = currentStage();
    // Saving needs a picked item, a chosen stage and every check of checkSave passing, in that
    // order.
    if (!m_inHand || !stage || !checkSave())
        return;
    const DbResult<bool> accepted = acceptItem(*m_inHand);
    if (!succeeded(accepted) || !accepted.value())
        return;
    // Make hands the stage to the member with its scheduled dates; Update
    // completes it with the actual dates and keeps the member who holds it.
    QList<QPair<QString, QVariant>> writes;
    // For Construction and Make the statement becomes "update tqvzv_pro_component set
    // fqv_construction_empid = ?, fqv_construction_sch_startdate = ?, fqv_construction_sch_enddate
    // = ?, … where fqv_wbs_id = ?". Values are bound in the same order as the assignments, with
    // the key last.
    if (making())
        writes = {{stage->member, m_memberId},
                  {stage->schStart, isoDate(c.dt_est_stdt->date())},
                  {stage->schEnd, isoDate(c.dt_est_enddt->date())}};
    else
        writes = {{stage->actStart, isoDate(c.dt_act_stdt->date())}, {stage->actEnd, isoDate(c.dt_act_enddt->date())}};
    writes += extraWrites();
    QStringList assignments;
    for (const auto &w : writes)
        assignments.append(w.first + QStringLiteral(" = ?"));
    QSqlQuery q(db());
    q.prepare(QStringLiteral("update %1 set %2 where %3 = ?")
                  .arg(m_items.table, assignments.join(QStringLiteral(", ")), keyColumn()));
    for (const auto &w : writes)
        q.addBindValue(w.second);
    q.addBindValue(*m_inHand);
    if (!q.exec()) {
        succeeded(dbError(QStringLiteral("save the allocation"), q.lastError()));
        return;
    }
    if (q.numRowsAffected() == 0) {
        // Deleted elsewhere since it was picked: nothing is written.
        if (!itemGoneMessage().isEmpty())
            Messages::info(itemGoneMessage(), kAppTitle);
        m_inHand.reset();
    }
    // The relisting drops an item that no longer meets the stage's condition and turns save off
    // again.
    listItems();
    c.lst_emploading->clear();
    clearAfterSave();
}

} // namespace orvane

/*
 * A read-only view of everything allocated to the current user. load finds the user's employee id
 * and fills the project box with "All" and the user's current projects. Each project pick and each
 * tab change calls refresh, which reads all the assignments in one query. The same rows go to
 * three AssignmentModels, each keeping only its own source behind a sorting proxy, and the summary
 * tree is rebuilt from summarise. m_projectId limits the read to one project; when empty, every
 * project is read.
 */
#include "defects/frm_myproj.h"
#include "app/shared/idlists.h"
#include "ui_frm_myproj.h"

#include "app/framework/messages.h"
#include "tracking/projectmodules.h"
#include "tracking/userprojects.h"

#include <QFont>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>

namespace orvane {

namespace {
const QString kAll = QStringLiteral("All");
// The headings follow AssignmentSource order and head each group in the summary.
const QString kSummaryHeadings[kAssignmentSources] = {QStringLiteral("WBS"), QStringLiteral("Defect Manager"),
                                                      QStringLiteral("Change Manager")};
} // namespace

frm_myproj::frm_myproj(QWidget *parent) : DatabaseWindow(parent), ui(std::make_unique<Ui::frm_myproj>())
{
    ui->setupUi(this);
    const QStringList dates{QStringLiteral("Sch Start"), QStringLiteral("Actual Start"),
                            QStringLiteral("Sch Completion")};
    // The WBS list has phase and task columns, giving 10 columns; the other two have 8. This
    // matches the first date column that AssignmentModel::cell uses, 6 or 4.
    const QStringList headers[kAssignmentSources] = {
        QStringList{QStringLiteral("Sl. NO"), QStringLiteral("Module"), QStringLiteral("Component"),
                    QStringLiteral("Attribute"), QStringLiteral("Phase"), QStringLiteral("Task")}
            + dates + QStringList{QStringLiteral("Actual Completion")},
        QStringList{QStringLiteral("Sl. NO"), QStringLiteral("Module"), QStringLiteral("Defect Description"),
                    QStringLiteral("Attribute")}
            + dates + QStringList{QStringLiteral("Actual completion")},
        QStringList{QStringLiteral("Sl. NO"), QStringLiteral("Module"), QStringLiteral("Change Description"),
                    QStringLiteral("Attribute")}
            + dates + QStringList{QStringLiteral("Actual Completion")}};
    // The views follow AssignmentSource order, so view s shows model s.
    QTreeView *views[kAssignmentSources] = {ui->lv_wbs, ui->lv_defmgr, ui->lv_chgmgr};
    for (int s = 0; s < kAssignmentSources; ++s) {
        m_models[s] = new AssignmentModel(AssignmentSource(s), headers[s], this);
        auto *sorted = new QSortFilterProxyModel(this);
        sorted->setSourceModel(m_models[s]);
        // The proxy sorts on the model's Qt::UserRole values: Julian days for dates, numbers for
        // the running number, case-folded text for the rest.
        sorted->setSortRole(Qt::UserRole);
        QTreeView *view = views[s];
        view->setModel(sorted);
        QHeaderView *header = view->header();
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        // Columns take the width of the first rows' texts: measuring thousands
        // of rows at every refill would cost more than reading them.
        header->setResizeContentsPrecision(100);
        header->setSectionsClickable(true);
        // A click on a heading sorts that list by the column, ascending.
        connect(header, &QHeaderView::sectionClicked, this, [sorted, header](int column) {
            sorted->sort(column, Qt::AscendingOrder);
            header->setSortIndicatorShown(true);
            header->setSortIndicator(column, Qt::AscendingOrder);
        });
    }
    ui->Lv_summary->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // currentIndexChanged also fires on changes made from code; load relies on this to run the
    // first pickProject.
    connect(ui->cmb_prjname, &QComboBox::currentIndexChanged, this, &frm_myproj::pickProject);
    connect(ui->SSTab1, &QTabWidget::currentChanged, this, &frm_myproj::refresh);
}

frm_myproj::~frm_myproj() = default;

void frm_myproj::load()
{
    openConnections();
    const DbResult<std::optional<int>> empid = findCurrentUser(mainDb());
    if (!succeeded(empid))
        return;
    m_empid = empid.value();
    // "All" and the projects the user is allocated to now, sorted together.
    ListEntries entries{{QVariant(), kAll}};
    if (m_empid) {
        const DbResult<UserProjects> projects = userProjects(mainDb(), *m_empid, true);
        if (!succeeded(projects))
            return;
        // One message is shown for each project id that could not be used.
        for (int i = 0; i < projects->wrongIds; ++i)
            Messages::info(kWrongProjectIds, kAppTitle);
        entries += projects->projects;
    }
    sortByName(entries);
    {
        const QSignalBlocker blocker(ui->cmb_prjname);
        ui->cmb_prjname->clear();
        addEntries(ui->cmb_prjname, entries);
        // Setting the index to -1 with signals blocked makes the later choice of the first entry a
        // real change, so that change fires pickProject.
        ui->cmb_prjname->setCurrentIndex(-1);
    }
    // Blocking the tabs stops the switch to the first tab from refreshing with the old project.
    // The pick on the next line then refreshes exactly once.
    const QSignalBlocker blocker(ui->SSTab1);
    ui->SSTab1->setCurrentIndex(0);
    ui->cmb_prjname->setCurrentIndex(0);
}

void frm_myproj::unload() { closeConnections(); }

void frm_myproj::pickProject()
{
    const QVariant id = chosenId(ui->cmb_prjname);
    // Both the text and a null id are tested, so a project literally named "All" still counts as a
    // project.
    if (ui->cmb_prjname->currentText() == kAll && id.isNull()) {
        m_projectId.reset();
    } else {
        // A project without a row keeps the project held before.
        const DbResult<std::optional<ProjectKey>> found = projectById(mainDb(), id);
        if (!succeeded(found))
            return;
        if (found.value())
            m_heldProjectId = found.value()->id;
        // m_projectId always takes the held id, so a lookup that finds no row repeats the previous
        // project's read.
        m_projectId = m_heldProjectId;
    }
    refresh();
}

// Every pick and every tab reads the tables again; one statement fills the
// three lists and the summary.
void frm_myproj::refresh()
{
    // Without an employee id the rows stay empty, so every list is emptied and every count shows
    // zero.
    QList<Assignment> rows;
    // Without an employee row there is no id to compare: an id of 0 would
    // take every stage that nobody holds.
    if (m_empid) {
        const DbResult<QList<Assignment>> read = assignments(mainDb(), *m_empid, m_projectId);
        if (!succeeded(read))
            return;
        rows = *read;
    }
    // Each model keeps only the rows of its own source from the shared list.
    for (AssignmentModel *model : m_models)
        model->setRows(rows);
    fillSummary(summarise(rows));
}

// For each source, a bold heading in the third column is followed by one row per stage: number,
// caption, allocated, completed, under progress and not started.
void frm_myproj::fillSummary(const AssignmentSummary &summary)
{
    QTreeWidget *list = ui->Lv_summary;
    list->clear();
    QList<QTreeWidgetItem *> items;
    QFont bold = list->font();
    bold.setBold(true);
    for (int s = 0; s < kAssignmentSources; ++s) {
        auto *heading = new QTreeWidgetItem(QStringList{QString(), QString(), kSummaryHeadings[s]});
        heading->setFont(2, bold);
        items.append(heading);
        const StageItems &stages = assignmentStages(AssignmentSource(s));
        for (int i = 0; i < stages.stages.size(); ++i) {
            // summarise sizes each source's list to its stage count, so at(i) stays in range.
            const AssignmentCounts &c = summary[s].at(i);
            auto *row = new QTreeWidgetItem(QStringList{
                QString::number(i + 1), stages.stages.at(i).caption, QString::number(c.allocated),
                QString::number(c.completed), QString::number(c.underProgress), QString::number(c.notStarted)});
            for (int column = 2; column < 6; ++column)
                row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
            items.append(row);
        }
    }
    // The items are added in one call rather than one at a time.
    list->addTopLevelItems(items);
}

} // namespace orvane

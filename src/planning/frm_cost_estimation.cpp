/*
 * Runs the project cost estimation window: the user picks a project, its estimated person-days
 * come from the report database and its cost per person-day and cost items from the project's row,
 * and the total is the effort cost plus each item's quantity times unit rate. Items are edited as
 * a fixed list of kCostRows rows, read back by listRows and shown by redraw_cost_items, then saved
 * into the project row and printed through the report viewer only after a successful save.
 * m_projectId holds the loaded project; while it is empty, saving and recomputing do nothing.
 */
#include "planning/frm_cost_estimation.h"
#include "ui_frm_cost_estimation.h"

#include "core/conventions.h"
#include "app/framework/messages.h"
#include "app/shared/windowhelpers.h"
#include "app/framework/windows.h"
#include "app/shared/idlists.h"
#include "data/companyname.h"
#include "data/projectlookup.h"
#include "data/sql.h"
#include "estimation/core/estimateframe.h"
#include "estimation/core/windowsupport.h"
#include "planning/costing.h"
#include "planning/matls.h"
#include "planning/planningsupport.h"
#include "estimation/services/runconsolidation.h"
#include "reportview/reportservice.h"
#include "reportview/reportviewer.h"

#include <QSqlQuery>
#include <QStyle>

namespace orvane {

namespace {
// A saved value as the loaded list shows it: empty for null, empty text or 0.
QString loadedCell(const QVariant &value)
{
    // Zero and null both show as an empty cell, so a row saved with quantity or rate 0 shows no
    // amount: 0 gives "", 2.5 gives numberText(2.5), and text is shown as stored.
    if (value.isNull())
        return QString();
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    return value.toDouble() == 0 ? QString() : numberText(value.toDouble());
}
} // namespace

frm_cost_estimation::frm_cost_estimation(QWidget *parent)
    : DatabaseWindow(parent), ui(std::make_unique<Ui::frm_cost_estimation>())
{
    ui->setupUi(this);
    ui->savematl->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    ui->Command2->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    ui->lvw_cost->setSelectionMode(QAbstractItemView::SingleSelection);
    for (QLineEdit *box : {ui->txt_cost_pd, ui->txt_qty, ui->txt_utrt})
        installOnePointKeys(box);
    // Watched so that leaving the cost per person-day box recomputes the effort cost (see
    // eventFilter).
    ui->txt_cost_pd->installEventFilter(this);

    // activated fires only on user choices, so the index changes made in load do not select a
    // project by themselves.
    connect(ui->cmb_proj_name, &QComboBox::activated, this, &frm_cost_estimation::selectProject);
    connect(ui->txt_costitem, &QComboBox::activated, this, &frm_cost_estimation::pickCostItem);
    connect(ui->savematl, &QPushButton::clicked, this, &frm_cost_estimation::addItem);
    connect(ui->Command2, &QPushButton::clicked, this, &frm_cost_estimation::deleteItem);
    connect(ui->Command1, &QPushButton::clicked, this, &frm_cost_estimation::save);
    connect(ui->cmd_prntcost, &QPushButton::clicked, this, &frm_cost_estimation::print);
    connect(ui->Cmdrepexit, &QPushButton::clicked, this, &frm_cost_estimation::exitReport);
}

frm_cost_estimation::~frm_cost_estimation() = default;

void frm_cost_estimation::load()
{
    openConnections(true);
    DbResult<ListEntries> projects = projectNames(mainDb());
    const DbResult<QStringList> items = sql::column(
        mainDb(), QStringLiteral("list the cost items"),
        QStringLiteral("select fqv_zv_cst_itm_desc from tqvzv_cost_items order by fqv_zv_cst_itm_desc"));
    // Either list failing leaves the window unfilled.
    if (!succeeded(projects) || !succeeded(items))
        return;
    ListEntries named;
    // Projects with a null name are not offered.
    for (const ListEntry &project : *projects)
        if (!project.name.isNull())
            named.append(project);
    sortByName(named);
    {
        // Signals are blocked while refilling, and no entry is current until one is chosen below.
        const QSignalBlocker block(ui->cmb_proj_name);
        ui->cmb_proj_name->clear();
        addEntries(ui->cmb_proj_name, named);
        ui->cmb_proj_name->setCurrentIndex(-1);
    }
    {
        const QSignalBlocker block(ui->txt_costitem);
        ui->txt_costitem->clear();
        ui->txt_costitem->addItems(*items);
        ui->txt_costitem->setCurrentIndex(-1);
    }
    // The first project's effort is read only after the estimates are
    // consolidated; when they cannot be, no project is offered (its effort
    // would be out of date).
    const bool consolidated = runEstimateConsolidation(this);
    clearFigures();
    if (!consolidated)
        ui->cmb_proj_name->clear();
    if (ui->cmb_proj_name->count() > 0) {
        ui->cmb_proj_name->setCurrentIndex(0);
        selectProject();
    }
    // The report database is closed once the first project's effort has been read.
    reportConnection().close();
    // The first cost item is picked, so that its catalogue rate is filled in, unless one is
    // already current.
    if (ui->txt_costitem->count() > 0 && ui->txt_costitem->currentIndex() < 0) {
        ui->txt_costitem->setCurrentIndex(0);
        pickCostItem();
    }
}

void frm_cost_estimation::unload() { closeConnections(); }

void frm_cost_estimation::clearFigures()
{
    m_projectId.clear();
    for (QLineEdit *box : {ui->txt_pd, ui->txt_cost_pd, ui->txt_cost_eff, ui->txt_amt})
        box->clear();
    ui->lvw_cost->clear();
    // Command1 is the save button; disabling it keeps an unloaded or unmatched project from being
    // saved.
    ui->Command1->setEnabled(false);
}

void frm_cost_estimation::selectProject()
{
    openConnections(true);
    const QVariant chosen = chosenId(ui->cmb_proj_name);
    // With no project chosen, an empty id is bound, so both queries find nothing and the project
    // is reported wrong.
    const QVariant id = chosen.isValid() ? chosen : QVariant(QString());
    QSqlQuery effort(reportDb());
    if (!succeeded(sql::exec(
            effort, QStringLiteral("read the project's effort"),
            QStringLiteral("select fqvzv_pd from Report_EstimationData where fqvzv_prjid = ? limit 1"), {id})))
        return;
    QSqlQuery project(mainDb());
    if (!succeeded(sql::exec(project, QStringLiteral("read the project"),
                             QStringLiteral("select fqv_zv_project_id from project where fqv_zv_project_id = ?"),
                             {id})))
        return;
    // The project needs both an effort row in the report database and a row in the project table.
    if (!effort.next() || !project.next()) {
        Messages::info(QStringLiteral("Wrong Project Name"), kAppTitle);
        // Nothing of the previous project may be saved into this one.
        clearFigures();
        return;
    }
    // A null effort shows as 0; otherwise it is rounded to 2 decimals, halves to even.
    ui->txt_pd->setText(effort.value(0).isNull() ? QStringLiteral("0")
                                                  : numberText(roundHalfEven(effort.value(0).toDouble(), 2)));
    m_projectId = project.value(0).toString();
    load_project_costing();
}

void frm_cost_estimation::load_project_costing()
{
    ui->lvw_cost->clear();
    QSqlQuery q(mainDb());
    // costColumns gives the cost per person-day column followed by one description, quantity and
    // rate triple for each cost row, which the reads below index as 1 + 3 * i, 2 + 3 * i and 3 + 3
    // * i.
    if (!succeeded(sql::exec(q, QStringLiteral("read the project's costing"),
                             QStringLiteral("select %1 from project where fqv_zv_project_id = ?")
                                 .arg(costColumns().join(QStringLiteral(", "))),
                             {m_projectId})))
        return;
    // No row for the id: nothing is loaded and saving is disabled.
    if (!q.next()) {
        m_projectId.clear();
        ui->Command1->setEnabled(false);
        return;
    }
    const double costPerPd = q.value(0).toDouble();
    // A stored 0 shows the default cost per person-day instead.
    ui->txt_cost_pd->setText(costPerPd == 0 ? numberText(kDefaultCostPerPd) : numberText(costPerPd));
    // Example: 10 person-days at 500 per person-day gives an effort cost of 5000.
    const double effortCost = numberIn(ui->txt_pd) * numberIn(ui->txt_cost_pd);
    ui->txt_cost_eff->setText(numberText(effortCost));
    double total = effortCost;
    QList<QTreeWidgetItem *> items;
    for (int i = 0; i < kCostRows; ++i) {
        const QVariant description = q.value(1 + 3 * i);
        const QVariant quantity = q.value(2 + 3 * i);
        const QVariant rate = q.value(3 + 3 * i);
        auto *item = new QTreeWidgetItem;
        item->setText(0, QString::number(i + 1));
        item->setText(1, loadedCell(description));
        item->setText(2, loadedCell(quantity));
        item->setText(3, loadedCell(rate));
        // An amount needs both quantity and rate shown; since loadedCell hides zeros, such a row
        // adds nothing to the total and shows 0.
        if (!item->text(2).isEmpty() && !item->text(3).isEmpty()) {
            const double amount = rate.toDouble() * quantity.toDouble();
            item->setText(4, numberText(amount));
            total += amount;
        } else {
            item->setText(4, QStringLiteral("0"));
        }
        items.append(item);
    }
    ui->lvw_cost->addTopLevelItems(items);
    for (int c = 0; c < ui->lvw_cost->columnCount(); ++c)
        ui->lvw_cost->resizeColumnToContents(c);
    ui->txt_amt->setText(numberText(total));
    ui->Command1->setEnabled(true);
}

void frm_cost_estimation::recompute_effort_cost()
{
    if (m_projectId.isEmpty())
        return;
    // The items' share of the total is kept by taking out the old effort cost: a total of 7000
    // with an effort cost of 5000 leaves 2000, and a new rate of 600 on 10 person-days gives 6000
    // and a total of 8000. This relies on both boxes still holding the figures last shown.
    const double others = numberIn(ui->txt_amt) - numberIn(ui->txt_cost_eff);
    const double effortCost = numberIn(ui->txt_pd) * numberIn(ui->txt_cost_pd);
    ui->txt_cost_eff->setText(numberText(effortCost));
    ui->txt_amt->setText(numberText(others + effortCost));
}

QList<CostRow> frm_cost_estimation::listRows() const
{
    QList<CostRow> rows;
    // Always returns exactly kCostRows rows: rows beyond it are dropped and missing ones are
    // padded with empty rows, so save can bind every column.
    for (int i = 0; i < ui->lvw_cost->topLevelItemCount() && i < kCostRows; ++i) {
        const QTreeWidgetItem *item = ui->lvw_cost->topLevelItem(i);
        rows.append({item->text(1), item->text(2), item->text(3)});
    }
    while (rows.size() < kCostRows)
        rows.append(CostRow{});
    return rows;
}

void frm_cost_estimation::redraw_cost_items(const QList<CostRow> &rows)
{
    ui->lvw_cost->clear();
    QList<QTreeWidgetItem *> items;
    for (int i = 0; i < rows.size() && i < kCostRows; ++i) {
        auto *item = new QTreeWidgetItem;
        item->setText(0, QString::number(i + 1));
        item->setText(1, rows.at(i).description);
        item->setText(2, rows.at(i).quantity);
        item->setText(3, rows.at(i).unitRate);
        item->setText(4, twoDecimalsText(costRowAmount(rows.at(i))));
        items.append(item);
    }
    ui->lvw_cost->addTopLevelItems(items);
    for (int c = 0; c < ui->lvw_cost->columnCount(); ++c)
        ui->lvw_cost->resizeColumnToContents(c);
    // The total is rebuilt from the effort cost box and the rows, not from the amounts shown.
    ui->txt_amt->setText(numberText(projectCost(numberIn(ui->txt_cost_eff), rows)));
    // The entry boxes are cleared after each change to the list.
    ui->txt_qty->clear();
    ui->txt_utrt->clear();
    if (ui->txt_costitem->count() > 0 && ui->txt_costitem->currentIndex() < 0) {
        ui->txt_costitem->setCurrentIndex(0);
        pickCostItem();
    }
    ui->txt_costitem->setFocus();
}

void frm_cost_estimation::pickCostItem()
{
    openConnections();
    QSqlQuery q(mainDb());
    // When the description matches no catalogue item, or the query fails, the rate box keeps what
    // it had.
    if (succeeded(sql::exec(
            q, QStringLiteral("read the item's rate"),
            QStringLiteral("select fqv_zv_cst_itm_utrt from tqvzv_cost_items where fqv_zv_cst_itm_desc = ? limit 1"),
            {ui->txt_costitem->currentText()})) &&
        q.next())
        ui->txt_utrt->setText(q.value(0).toString());
}

void frm_cost_estimation::addItem()
{
    if (ui->txt_costitem->currentText().isEmpty()) {
        Messages::info(QStringLiteral("Cost item Description is blank"), kAppTitle);
        return;
    }
    // Checks run in order and stop at the first failure: description, quantity present, quantity a
    // number, unit cost present, then both figures' form and size.
    if (!requireText(ui->txt_qty, QStringLiteral("Quantity is blank"), kAppTitle))
        return;
    if (!readsAsNumber(ui->txt_qty->text())) {
        Messages::info(QStringLiteral("Quantity should be numeric only"), kAppTitle);
        ui->txt_qty->setFocus();
        return;
    }
    if (ui->txt_utrt->text().trimmed().isEmpty()) {
        Messages::info(QStringLiteral("Unit cost is blank"), kAppTitle);
        return;
    }
    // The unit cost is the catalogue's, which may hold a rate stored before it was checked.
    if (!checkFigures({{ui->txt_qty, QStringLiteral("Quantity"), NumberKind::OnePoint, kLargestFigure},
                       {ui->txt_utrt, QStringLiteral("Unit cost"), NumberKind::OnePoint, kLargestFigure}},
                      kAppTitle))
        return;
    QList<CostRow> rows = listRows();
    // addCostItem works on the padded list; a false result is reported as the list being full.
    if (!addCostItem(rows, {ui->txt_costitem->currentText(), ui->txt_qty->text(), ui->txt_utrt->text()})) {
        Messages::info(QStringLiteral("You can enter maximum of only ten materials per Category Item"), kAppTitle);
        return;
    }
    redraw_cost_items(rows);
    // The redraw cleared the rate box, so the current item's catalogue rate is read again.
    pickCostItem();
}

void frm_cost_estimation::deleteItem()
{
    QTreeWidgetItem *selected = ui->lvw_cost->currentItem();
    if (ui->lvw_cost->topLevelItemCount() == 0 || !selected)
        return;
    QList<CostRow> rows = listRows();
    const QString description = selected->text(1);
    // Only an Ok removes the row; the list is packed and redrawn, and the save reminder shown,
    // either way.
    if (Messages::ask(QStringLiteral("You are Deleting : ") + description, kAppTitle, MsgButtons::OkCancel)
        == MsgAnswer::Ok)
        removeCostItem(rows, description);
    packCostRows(rows);
    redraw_cost_items(rows);
    Messages::info(QStringLiteral("You need to Save project Costing for the changes to take effect"), kAppTitle);
}

void frm_cost_estimation::save()
{
    if (!requireText(ui->txt_cost_pd, QStringLiteral("Cost Per PD Canot Be Blank...!"), kAppTitle))
        return;
    if (!checkFigures({{ui->txt_cost_pd, QStringLiteral("Cost per PD"), NumberKind::OnePoint, kLargestFigure}}, kAppTitle))
        return;
    // Only a loaded project's costing is saved, into that project.
    if (m_projectId.isEmpty())
        return;
    // Rows added here were checked; a row loaded from an earlier save is checked again.
    const QList<CostRow> rows = listRows();
    // Each row's quantity and rate go through the same checks as a new item, numbered from 1 in
    // the message; the first problem stops the save.
    for (int i = 0; i < rows.size(); ++i) {
        const FigureBox quantity{nullptr, QStringLiteral("Quantity of item %1").arg(i + 1), NumberKind::OnePoint, kLargestFigure};
        const FigureBox rate{nullptr, QStringLiteral("Unit Rate of item %1").arg(i + 1), NumberKind::OnePoint, kLargestFigure};
        for (const QString &problem : {figureProblem(rows.at(i).quantity, quantity), figureProblem(rows.at(i).unitRate, rate)}) {
            if (!problem.isEmpty()) {
                Messages::info(problem, kAppTitle);
                return;
            }
        }
    }
    openConnections();
    // Values follow costColumns: the cost per person-day, then the description, quantity and rate
    // of every row, empty rows included.
    QVariantList values{numberIn(ui->txt_cost_pd)};
    for (const CostRow &row : rows)
        values << row.description << leadingNumber(row.quantity) << leadingNumber(row.unitRate);
    QSqlQuery q(mainDb());
    // Joining with " = ?, " and adding the template's own " = ?" gives one placeholder per column:
    // columns a and b give "set a = ?, b = ?".
    if (!succeeded(sql::exec(q, QStringLiteral("save the project's costing"),
                  QStringLiteral("update project set %1 = ? where fqv_zv_project_id = ?")
                      .arg(costColumns().join(QStringLiteral(" = ?, "))),
                  values + QVariantList{m_projectId})))
        return;
    // Zero rows changed means no project row has that id any more.
    if (q.numRowsAffected() == 0) {
        Messages::info(QStringLiteral("Wrong project Name"), kAppTitle);
        return;
    }
    // Printing is enabled only by a successful save.
    ui->cmd_prntcost->setEnabled(true);
}

void frm_cost_estimation::print()
{
    // Disabled at once, so each print needs another save first.
    ui->cmd_prntcost->setEnabled(false);
    const QString name = ui->cmb_proj_name->currentText();
    if (name.trimmed().isEmpty()) {
        Messages::info(QStringLiteral("No project selected"), kAppTitle);
        ui->cmb_proj_name->setFocus();
        return;
    }
    openConnections();
    const QString company = companyName(mainDb());
    // The id is looked up again from the chosen entry, not taken from m_projectId; an empty id
    // skips filling and is reported as a wrong project.
    const DbResult<std::optional<QString>> stored = projectIdOf(mainDb(), chosenId(ui->cmb_proj_name));
    if (!succeeded(stored))
        return;
    const QString projectId = stored->value_or(QString());
    const DbResult<bool> filled = projectId.isEmpty() ? DbResult<bool>(false) : fillCostReport(mainDb(), projectId);
    if (!succeeded(filled))
        return;
    if (!*filled) {
        Messages::info(QStringLiteral("Wrong project Name"), kAppTitle);
        return;
    }
    currentProject().current_project_id = projectId;
    mainConnection().close();

    ui->costPage->hide();
    ui->RptView->show();
    ReportRequest request;
    // The report takes the company name and the project id as its two parameters and reads table 1
    // from the main database.
    request.templateName = QStringLiteral("\\rpt_costing.rpt");
    request.tables = {{1, ReportDatabase::Main}};
    request.parameters = {company, projectId};
    ReportService::show(ui->RptView, request);
    ui->Cmdrepexit->show();
}

void frm_cost_estimation::exitReport()
{
    ui->RptView->clear();
    ui->RptView->hide();
    ui->Cmdrepexit->hide();
    // Leaving the report keeps printing disabled until the next save.
    ui->cmd_prntcost->setEnabled(false);
    ui->costPage->show();
}

bool frm_cost_estimation::eventFilter(QObject *watched, QEvent *event)
{
    // Only a user's focus change out of the cost per person-day box, while the window is shown,
    // recomputes; focus moves made by code do not.
    if (watched == ui->txt_cost_pd && event->type() == QEvent::FocusOut && isUserFocusChange(event) && isVisible())
        recompute_effort_cost();
    return ChildWindow::eventFilter(watched, event);
}

void registerCostWindows()
{
    Windows::registerWindow(kCostItemsWindow, [] { return new matls; });
    Windows::registerWindow(kCostEstimationWindow, [] { return new frm_cost_estimation; });
}

} // namespace orvane

/*
 * Maintains the catalogue of cost items in tqvzv_cost_items. A list shows each description and
 * unit rate, and two boxes edit one item. Double-clicking a row copies it into the boxes. Saving
 * checks the rate and then inserts the item or updates the rate of a stored description. Deleting
 * removes one row with the selected description. Each save that is stored, and each delete
 * attempt, refills the list and clears the boxes.
 */
#include "planning/matls.h"
#include "ui_matls.h"

#include "core/conventions.h"
#include "app/framework/messages.h"
#include "app/shared/windowhelpers.h"
#include "data/sql.h"
#include "estimation/core/windowsupport.h"
#include "planning/planningsupport.h"

#include <QSqlQuery>
#include <QStyle>

namespace orvane {

matls::matls(QWidget *parent)
    : DatabaseWindow(parent), ui(std::make_unique<Ui::matls>())
{
    ui->setupUi(this);
    ui->savematl->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    ui->matlist1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The rate box takes only digits and a single decimal point.
    installOnePointKeys(ui->matrate);
    selectWholeOnFocus(ui->cmb_matdesc);
    connect(ui->matlist1, &QTreeWidget::itemDoubleClicked, this, &matls::edit);
    connect(ui->savematl, &QPushButton::clicked, this, &matls::save);
    connect(ui->matlcancel, &QPushButton::clicked, this, &matls::deleteItem);
}

matls::~matls() = default;

void matls::load()
{
    openConnections();
    fillList();
}

void matls::unload() { closeConnections(); }

void matls::fillList()
{
    ui->matlist1->clear();
    // Rows come in id order and are numbered from 1 as they are read, so the number is a position,
    // not the id.
    QSqlQuery q(mainDb());
    if (!succeeded(sql::exec(q, QStringLiteral("list the cost items"),
                             QStringLiteral("select fqv_zv_cst_itm_desc, fqv_zv_cst_itm_utrt from tqvzv_cost_items "
                                            "order by fqv_zv_cst_itm_id"))))
        return;
    QList<QTreeWidgetItem *> items;
    while (q.next()) {
        auto *item = new QTreeWidgetItem;
        item->setText(0, QString::number(items.size() + 1));
        item->setText(1, q.value(0).toString());
        item->setText(2, q.value(1).toString());
        items.append(item);
    }
    ui->matlist1->addTopLevelItems(items);
    for (int c = 0; c < ui->matlist1->columnCount(); ++c)
        ui->matlist1->resizeColumnToContents(c);
}

void matls::edit()
{
    QTreeWidgetItem *item = ui->matlist1->currentItem();
    if (!item)
        return;
    ui->cmb_matdesc->setText(item->text(1));
    // The stored rate is reformatted, so "12.5" shows as "12.50" and "0.75" as ".75".
    ui->matrate->setText(twoDecimalsText(leadingNumber(item->text(2))));
}

void matls::clearBoxes()
{
    ui->cmb_matdesc->clear();
    ui->matrate->clear();
    ui->cmb_matdesc->setFocus();
}

void matls::save()
{
    // The rate is bound as the text typed, not as a parsed number.
    const QString description = ui->cmb_matdesc->text();
    const QString rate = ui->matrate->text();
    if (!requireText(ui->cmb_matdesc, QStringLiteral("Cost item Description is blank"), kAppTitle))
        return;
    if (!requireText(ui->matrate, QStringLiteral("Unit Rate is blank"), kAppTitle))
        return;
    if (!readsAsNumber(rate)) {
        Messages::info(QStringLiteral("Unit Rate should be numeric only"), kAppTitle);
        ui->matrate->setFocus();
        return;
    }
    // The limit is inclusive: 99999 passes and 99999.01 is refused.
    if (rate.trimmed().toDouble() > kMaxUnitRate) {
        Messages::info(QStringLiteral("Unit Rate should be less than 99,999"), kAppTitle);
        ui->matrate->setFocus();
        return;
    }
    // The number test above takes a sign and an exponent: a rate is neither.
    if (!checkFigures({{ui->matrate, QStringLiteral("Unit Rate"), NumberKind::OnePoint, kMaxUnitRate}}, kAppTitle))
        return;
    // A description the catalogue holds takes the new rate; any other is a new item.
    if (!succeeded(sql::exec(mainDb(), QStringLiteral("save the cost item"),
                             QStringLiteral("insert into tqvzv_cost_items (fqv_zv_cst_itm_desc, fqv_zv_cst_itm_utrt) "
                                            "values (?, ?) on conflict (fqv_zv_cst_itm_desc) "
                                            "do update set fqv_zv_cst_itm_utrt = excluded.fqv_zv_cst_itm_utrt"),
                             {description, rate})))
        return;
    // This is reached only after the insert-or-update succeeded; a failed save keeps the typed
    // values in the boxes.
    fillList();
    clearBoxes();
}

void matls::deleteItem()
{
    QTreeWidgetItem *item = ui->matlist1->currentItem();
    if (!item)
        return;
    const QString description = item->text(1);
    // Declining skips only the delete; the list is still refilled and the boxes cleared.
    if (Messages::ask(QStringLiteral("You are Deleting : ") + description, kAppTitle, MsgButtons::OkCancel)
        == MsgAnswer::Ok) {
        // Only the row with the lowest id and this description goes, so one duplicate description
        // is removed per confirmation. Whether this succeeds does not change what follows.
        succeeded(sql::exec(mainDb(), QStringLiteral("delete the cost item"),
                            QStringLiteral("delete from tqvzv_cost_items where fqv_zv_cst_itm_id = "
                                           "(select min(fqv_zv_cst_itm_id) from tqvzv_cost_items "
                                           "where fqv_zv_cst_itm_desc = ?)"),
                            {description}));
    }
    // This also runs after a cancel, which empties both boxes.
    fillList();
    clearBoxes();
}

} // namespace orvane

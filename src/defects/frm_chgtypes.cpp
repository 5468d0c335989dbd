#include "defects/frm_chgtypes.h"
#include "ui_frm_chgtypes.h"

#include "app/framework/messages.h"
#include "app/shared/windowhelpers.h"
#include "defects/catalogues.h"
#include "defects/defectsupport.h"

#include <QStyle>

namespace orvane {

frm_chgtypes::frm_chgtypes(QWidget *parent) : DatabaseWindow(parent), ui(std::make_unique<Ui::frm_chgtypes>())
{
    ui->setupUi(this);
    ui->savematl->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    selectAllOnFocus(ui->cmb_matdesc);
    connect(ui->savematl, &QPushButton::clicked, this, &frm_chgtypes::save);
    connect(ui->matlcancel, &QPushButton::clicked, this, &frm_chgtypes::deleteType);
    connect(ui->matlist1, &QTreeWidget::itemDoubleClicked, this, &frm_chgtypes::pick);
}

frm_chgtypes::~frm_chgtypes() = default;

void frm_chgtypes::load()
{
    openConnections();
    fillList();
    if (ui->cmb_impact->count() > 0 && ui->cmb_impact->currentIndex() < 0)
        ui->cmb_impact->setCurrentIndex(0);
}

void frm_chgtypes::unload() { closeConnections(); }

void frm_chgtypes::fillList()
{
    const DbResult<QList<ChangeType>> types = changeTypes(mainDb());
    if (!succeeded(types))
        return;
    QList<QStringList> rows;
    for (const ChangeType &t : *types)
        rows.append({t.category, t.impact});
    fillNumberedList(ui->matlist1, rows);
}

void frm_chgtypes::pick()
{
    QTreeWidgetItem *item = ui->matlist1->currentItem();
    if (!item)
        return;
    ui->matlcancel->setEnabled(true);
    ui->cmb_matdesc->setText(item->text(1));
    const int impact = ui->cmb_impact->findText(item->text(2));
    if (impact >= 0)
        ui->cmb_impact->setCurrentIndex(impact);
}

void frm_chgtypes::save()
{
    const QString name = ui->cmb_matdesc->text();
    if (name.isEmpty()) {
        Messages::info(QStringLiteral("Change Type Description is blank"), kAppTitle);
        ui->cmb_matdesc->setFocus();
        return;
    }
    if (!succeeded(saveChangeType(mainDb(), {name, ui->cmb_impact->currentText()})))
        return;
    fillList();
    ui->cmb_matdesc->clear();
    ui->cmb_matdesc->setFocus();
}

void frm_chgtypes::deleteType()
{
    QTreeWidgetItem *item = ui->matlist1->currentItem();
    if (!item)
        return;
    const QString category = item->text(1);
    // A failed delete is reported and goes no further.
    if (Messages::ask(QStringLiteral("You are Deleting : ") + category, kAppTitle, MsgButtons::OkCancel,
                      MsgIcon::None)
            == MsgAnswer::Ok
        && !succeeded(deleteChangeType(mainDb(), category)))
        return;
    fillList();
    ui->cmb_matdesc->clear();
    ui->cmb_matdesc->setFocus();
    ui->matlcancel->setEnabled(false);
}

} // namespace orvane

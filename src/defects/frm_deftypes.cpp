#include "defects/frm_deftypes.h"
#include "ui_frm_deftypes.h"

#include "app/framework/messages.h"
#include "core/session.h"
#include "app/shared/windowhelpers.h"
#include "defects/catalogues.h"
#include "defects/defectsupport.h"

#include <QStyle>

namespace orvane {

frm_deftypes::frm_deftypes(QWidget *parent) : DatabaseWindow(parent), ui(std::make_unique<Ui::frm_deftypes>())
{
    ui->setupUi(this);
    ui->savematl->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    selectAllOnFocus(ui->cmb_matdesc);
    connect(ui->savematl, &QPushButton::clicked, this, &frm_deftypes::save);
    connect(ui->matlcancel, &QPushButton::clicked, this, &frm_deftypes::deleteType);
    connect(ui->matlist1, &QTreeWidget::itemDoubleClicked, this, &frm_deftypes::pick);
}

frm_deftypes::~frm_deftypes() = default;

bool frm_deftypes::operatorUser() const { return currentUser().empgroup.trimmed() == QLatin1String("Operator"); }

void frm_deftypes::load()
{
    openConnections();
    fillList();
    if (operatorUser()) {
        ui->savematl->setEnabled(false);
        ui->matlcancel->setEnabled(false);
    }
    const DbResult<QStringList> severities = defectSeverities(mainDb());
    if (!succeeded(severities))
        return;
    ui->cmb_unitlbl->addItems(*severities);
    if (ui->cmb_unitlbl->count() > 0 && ui->cmb_unitlbl->currentIndex() < 0)
        ui->cmb_unitlbl->setCurrentIndex(0);
}

void frm_deftypes::unload() { closeConnections(); }

void frm_deftypes::fillList()
{
    const DbResult<QList<DefectType>> types = defectTypes(mainDb());
    if (!succeeded(types))
        return;
    QList<QStringList> rows;
    for (const DefectType &t : *types)
        rows.append({t.name, t.severity, t.source});
    fillNumberedList(ui->matlist1, rows);
}

void frm_deftypes::pick()
{
    QTreeWidgetItem *item = ui->matlist1->currentItem();
    if (!item)
        return;
    ui->cmb_matdesc->setText(item->text(1));
    const int severity = ui->cmb_unitlbl->findText(item->text(2), Qt::MatchFixedString);
    if (severity >= 0)
        ui->cmb_unitlbl->setCurrentIndex(severity);
    ui->matrate->setText(item->text(3));
    if (!operatorUser())
        ui->matlcancel->setEnabled(true);
}

void frm_deftypes::save()
{
    const QString name = ui->cmb_matdesc->text();
    const QString source = ui->matrate->text();
    if (name.isEmpty()) {
        Messages::info(QStringLiteral("Defect Description is blank"), kAppTitle);
        ui->cmb_matdesc->setFocus();
        return;
    }
    if (source.isEmpty()) {
        Messages::info(QStringLiteral("Defect Source is blank"), kAppTitle);
        ui->matrate->setFocus();
        return;
    }
    // Only a save that would bring in a 51st source is refused.
    const DbResult<int> sources = sourcesAfterSaving(mainDb(), name, source);
    if (!succeeded(sources))
        return;
    if (*sources > kMaxDefectSources) {
        Messages::info(QStringLiteral("There can be a maximum of 50 types of source of defect"), kAppTitle);
        return;
    }
    if (!succeeded(saveDefectType(mainDb(), {name, ui->cmb_unitlbl->currentText(), source})))
        return;
    fillList();
    ui->cmb_matdesc->clear();
    ui->matrate->clear();
    ui->cmb_matdesc->setFocus();
}

void frm_deftypes::deleteType()
{
    QTreeWidgetItem *item = ui->matlist1->currentItem();
    if (!item)
        return;
    const QString name = item->text(1);
    if (Messages::ask(QStringLiteral("You are Deleting : ") + name, kAppTitle, MsgButtons::OkCancel, MsgIcon::None)
            == MsgAnswer::Ok
        && !succeeded(deleteDefectType(mainDb(), name)))
        return;
    fillList();
    ui->cmb_matdesc->clear();
    ui->matrate->clear();
    ui->cmb_matdesc->setFocus();
    ui->matlcancel->setEnabled(false);
}

} // namespace orvane

/*
 * Fills in the change-type catalogue window on the shared TypeCatalogueWindow base. It lists the
 * types, shows a picked row's impact, and saves or deletes one category through the catalogue
 * functions on the main database. The base is given the name box, the save and cancel buttons, and
 * the list in the constructor.
 */
#include "defects/frm_chgtypes.h"
#include "ui_frm_chgtypes.h"

#include "defects/catalogues.h"

namespace orvane {

frm_chgtypes::frm_chgtypes(QWidget *parent) : TypeCatalogueWindow(parent), ui(std::make_unique<Ui::frm_chgtypes>())
{
    ui->setupUi(this);
    setUpCatalogue({ui->cmb_matdesc, ui->savematl, ui->matlcancel, ui->matlist1},
                   QStringLiteral("Change Type Description is blank"));
}

frm_chgtypes::~frm_chgtypes() = default;

void frm_chgtypes::load()
{
    TypeCatalogueWindow::load();
    // After the base reloads, an impact box that has entries but nothing chosen is set to its
    // first entry, so a new type does not start with a blank impact.
    if (ui->cmb_impact->count() > 0 && ui->cmb_impact->currentIndex() < 0)
        ui->cmb_impact->setCurrentIndex(0);
}

DbResult<QList<QStringList>> frm_chgtypes::typeRows()
{
    const DbResult<QList<ChangeType>> types = changeTypes(mainDb());
    if (!types)
        return types.error();
    QList<QStringList> rows;
    for (const ChangeType &t : *types)
        rows.append({t.category, t.impact});
    return rows;
}

void frm_chgtypes::showPicked(const QTreeWidgetItem *row)
{
    // A stored impact that is not one of the three leaves the box as it was.
    const int impact = ui->cmb_impact->findText(row->text(2));
    if (impact >= 0)
        ui->cmb_impact->setCurrentIndex(impact);
}

bool frm_chgtypes::saveType(const QString &name)
{
    return succeeded(saveChangeType(mainDb(), {name, ui->cmb_impact->currentText()}));
}

DbStatus frm_chgtypes::deleteType(const QString &name) { return deleteChangeType(mainDb(), name); }

} // namespace orvane

/*
 * The defect-type catalogue on top of TypeCatalogueWindow. The base runs the name box, the save
 * and cancel buttons and the list. This class supplies each type's row of name, severity and
 * source, fills the severity choices, and saves or deletes a type. Users in the "Operator" group
 * get save and cancel disabled, and mayDelete refuses them.
 */
#include "defects/frm_deftypes.h"
#include "ui_frm_deftypes.h"

#include "app/framework/messages.h"
#include "core/session.h"
#include "defects/catalogues.h"

namespace orvane {

frm_deftypes::frm_deftypes(QWidget *parent) : TypeCatalogueWindow(parent), ui(std::make_unique<Ui::frm_deftypes>())
{
    ui->setupUi(this);
    setUpCatalogue({ui->cmb_matdesc, ui->savematl, ui->matlcancel, ui->matlist1},
                   QStringLiteral("Defect Description is blank"));
}

frm_deftypes::~frm_deftypes() = default;

// The group is trimmed before an exact, case-sensitive comparison, so stored padding does not
// matter.
bool frm_deftypes::operatorUser() const { return currentUser().empgroup.trimmed() == QLatin1String("Operator"); }

void frm_deftypes::load()
{
    TypeCatalogueWindow::load();
    if (operatorUser()) {
        ui->savematl->setEnabled(false);
        ui->matlcancel->setEnabled(false);
    }
    const DbResult<QStringList> severities = defectSeverities(mainDb());
    if (!succeeded(severities))
        return;
    ui->cmb_unitlbl->addItems(*severities);
    // Picks the first severity only when none is current, so a save always has one.
    if (ui->cmb_unitlbl->count() > 0 && ui->cmb_unitlbl->currentIndex() < 0)
        ui->cmb_unitlbl->setCurrentIndex(0);
}

DbResult<QList<QStringList>> frm_deftypes::typeRows()
{
    const DbResult<QList<DefectType>> types = defectTypes(mainDb());
    if (!types)
        return types.error();
    QList<QStringList> rows;
    for (const DefectType &t : *types)
        rows.append({t.name, t.severity, t.source});
    return rows;
}

void frm_deftypes::showPicked(const QTreeWidgetItem *row)
{
    // MatchFixedString matches without regard to case. A severity the box lacks leaves the current
    // choice unchanged.
    const int severity = ui->cmb_unitlbl->findText(row->text(2), Qt::MatchFixedString);
    if (severity >= 0)
        ui->cmb_unitlbl->setCurrentIndex(severity);
    ui->matrate->setText(row->text(3));
}

bool frm_deftypes::saveType(const QString &name)
{
    const QString source = ui->matrate->text();
    if (source.isEmpty()) {
        Messages::info(QStringLiteral("Defect Source is blank"), kAppTitle);
        ui->matrate->setFocus();
        return false;
    }
    // Only a save that would bring in a 51st source is refused.
    const DbResult<int> sources = sourcesAfterSaving(mainDb(), name, source);
    if (!succeeded(sources))
        return false;
    // Example: with 50 sources in use, saving a type with a new source counts 51 and is refused.
    // Reusing one of the 50 counts 50 and goes ahead.
    if (*sources > kMaxDefectSources) {
        Messages::info(QStringLiteral("There can be a maximum of 50 types of source of defect"), kAppTitle);
        return false;
    }
    return succeeded(saveDefectType(mainDb(), {name, ui->cmb_unitlbl->currentText(), source}));
}

DbStatus frm_deftypes::deleteType(const QString &name) { return deleteDefectType(mainDb(), name); }

// Only the source box is cleared here.
void frm_deftypes::clearBoxes() { ui->matrate->clear(); }

} // namespace orvane

#include "admin/frm_phases.h"
#include "ui_frm_phases.h"

namespace orvane {

frm_phases::frm_phases(QWidget *parent)
    : MasterDataWindow(parent), ui(std::make_unique<Ui::frm_phases>())
{
    ui->setupUi(this);
    setUpEntry(ui->txt_phase, ui->matlist1, ui->savematl, ui->matlcancel,
               {QStringLiteral("Phase Description is blank!!"), QStringLiteral("Phase already exists"),
                35, QStringLiteral("Maximum 35 characters only allowed")});
    connect(ui->cmb_prjtype, &QComboBox::currentIndexChanged, this, &frm_phases::relist);
}

frm_phases::~frm_phases() = default;

void frm_phases::load()
{
    openConnection();
    if (fillTypes(ui->cmb_prjtype))
        relist();
}

QStringList frm_phases::names(TaskMaster &master) { return master.phases(ui->cmb_prjtype->currentText()); }

bool frm_phases::exists(TaskMaster &master, const QString &name)
{
    return master.phaseExists(ui->cmb_prjtype->currentText(), name);
}

bool frm_phases::add(TaskMaster &master, const QString &name)
{
    return master.addPhase(ui->cmb_prjtype->currentText(), name);
}

// Only the chosen type loses the phase; other types keep theirs.
int frm_phases::remove(TaskMaster &master, const QString &name)
{
    return master.deletePhase(ui->cmb_prjtype->currentText(), name);
}

} // namespace orvane

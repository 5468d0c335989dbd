#include "admin/frm_prjtypes.h"
#include "ui_frm_prjtypes.h"

namespace orvane {

frm_prjtypes::frm_prjtypes(QWidget *parent)
    : MasterDataWindow(parent), ui(std::make_unique<Ui::frm_prjtypes>())
{
    ui->setupUi(this);
    // The type box is tested when the user leaves it.
    setUpEntry(ui->txt_prjtype, ui->matlist1, ui->savematl, ui->matlcancel,
               {QStringLiteral("Project Type Description is blank!!"),
                QStringLiteral("Project type already exists"), 35,
                QStringLiteral("Maximum 35 characters only allowed"), LengthCheck::OnLeaving});
}

frm_prjtypes::~frm_prjtypes() = default;

void frm_prjtypes::load()
{
    openConnection();
    relist();
}

QStringList frm_prjtypes::names(TaskMaster &master) { return master.types(); }

bool frm_prjtypes::exists(TaskMaster &master, const QString &name) { return master.typeExists(name); }

bool frm_prjtypes::add(TaskMaster &master, const QString &name) { return master.addType(name); }

int frm_prjtypes::remove(TaskMaster &master, const QString &name) { return master.deleteType(name); }

} // namespace orvane

#include "admin/frm_tasks.h"
#include "ui_frm_tasks.h"

namespace orvane {

frm_tasks::frm_tasks(QWidget *parent)
    : MasterDataWindow(parent), ui(std::make_unique<Ui::frm_tasks>())
{
    ui->setupUi(this);
    // The box takes 70 characters; the window's own test allows 100.
    setUpEntry(ui->txt_phase, ui->matlist1, ui->savematl, ui->matlcancel,
               {QStringLiteral("Task Description is blank!!"), QStringLiteral("Phase already exists"),
                100, QStringLiteral("Maximum 100 characters only allowed")});
    connect(ui->cmb_prjtype, &QComboBox::currentIndexChanged, this, [this] {
        fillPhases(ui->cmb_phase, ui->cmb_prjtype->currentText());
        relist();
    });
    connect(ui->cmb_phase, &QComboBox::currentIndexChanged, this, &frm_tasks::relist);
}

frm_tasks::~frm_tasks() = default;

void frm_tasks::load()
{
    openConnection();
    if (!fillTypes(ui->cmb_prjtype))
        return;
    fillPhases(ui->cmb_phase, ui->cmb_prjtype->currentText());
    relist();
}

QStringList frm_tasks::names(TaskMaster &master)
{
    return master.tasks(ui->cmb_prjtype->currentText(), ui->cmb_phase->currentText());
}

bool frm_tasks::exists(TaskMaster &master, const QString &name)
{
    return master.taskExists(ui->cmb_prjtype->currentText(), ui->cmb_phase->currentText(), name);
}

bool frm_tasks::add(TaskMaster &master, const QString &name)
{
    return master.addTask(ui->cmb_prjtype->currentText(), ui->cmb_phase->currentText(), name);
}

int frm_tasks::remove(TaskMaster &master, const QString &name)
{
    return master.deleteTask(ui->cmb_prjtype->currentText(), ui->cmb_phase->currentText(), name);
}

} // namespace orvane

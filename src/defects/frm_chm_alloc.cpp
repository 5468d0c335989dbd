#include "defects/frm_chm_alloc.h"
#include "ui_frm_chm_alloc.h"

#include "core/conventions.h"
#include "data/sql.h"
#include "defects/registerstore.h"
#include "tracking/boxrules.h"
#include "tracking/userprojects.h"

#include <QSignalBlocker>
#include <QSqlQuery>
#include <QStyle>

namespace orvane {

namespace {
constexpr int kDescriptionLimit = 150;
} // namespace

frm_chm_alloc::frm_chm_alloc(QWidget *parent)
    : StageAllocationWindow(changeRequestStages(), AllocatedBy::ScheduledStart, parent),
      ui(std::make_unique<Ui::frm_chm_alloc>())
{
    ui->setupUi(this);
    ui->cmd_save_def->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    for (QDateEdit *picker : {ui->dt_est_stdt, ui->dt_est_enddt, ui->dt_act_stdt, ui->dt_act_enddt, ui->dt_closdt})
        picker->setDisplayFormat(shortDateFormat());
    installTextLimit(ui->txt_bug_desc, kDescriptionLimit);

    setUpAllocation(allocationControls(ui.get()), {QStringLiteral("Ref. No."), QStringLiteral("CR Id"), QStringLiteral("Module"),
                        QStringLiteral("Change Description"), QStringLiteral("Analyzed On"),
                        QStringLiteral("Fixed On"), QStringLiteral("Tested On")});
}

frm_chm_alloc::~frm_chm_alloc() = default;

// The categories once: a type added later is offered after reopening.
void frm_chm_alloc::afterProjects()
{
    const DbResult<QStringList> categories = changeCategories(db());
    if (succeeded(categories))
        refillBox(ui->cmb_cats, *categories);
}

void frm_chm_alloc::setOpeningDates()
{
    StageAllocationWindow::setOpeningDates();
    const QSignalBlocker blocker(ui->dt_est_enddt);
    ui->dt_est_enddt->setDate(QDate::currentDate().addDays(1));
    ui->dt_closdt->setDate(QDate::currentDate());
}

DbStatus frm_chm_alloc::chooseProject(const QVariant &id)
{
    if (const DbStatus found = StageAllocationWindow::chooseProject(id); !found)
        return found;
    const DbResult<QStringList> modules =
        sql::column(db(), QStringLiteral("read the modules of the project's change requests"),
                    QStringLiteral("select distinct fqvcm_module from tqvcm_chgmgr where fqvcm_project_id = ? "
                                   "and fqvcm_module is not null"),
                    {projectId()});
    if (!modules)
        return modules;
    const QSignalBlocker blocker(ui->cmb_mod_name);
    ui->cmb_mod_name->clear();
    ui->cmb_mod_name->addItems(*modules);
    ui->cmb_mod_name->setCurrentIndex(-1);
    return {};
}

QString frm_chm_alloc::keyColumn() const { return QStringLiteral("fqvcm_id"); }

QList<ListColumn> frm_chm_alloc::listColumns() const
{
    return {{QStringLiteral("fqvm_chm_id")},
            {QStringLiteral("fqvcm_module")},
            {QStringLiteral("coalesce(fqvm_chm_desc, ' ')")},
            {QStringLiteral("fqvcm_analyzed_act_enddate"), true},
            {QStringLiteral("fqvcm_fixed_act_enddate"), true},
            {QStringLiteral("fqvcm_Test_act_enddt"), true}};
}

QString frm_chm_alloc::exclusion() const { return QStringLiteral("coalesce(fqvcm_cancelled, 0) <> 1"); }

DbResult<bool> frm_chm_alloc::loadItem(const QVariant &key)
{
    QSqlQuery q(db());
    q.setForwardOnly(true);
    if (const DbStatus read = sql::exec(q, QStringLiteral("read the change request"),
                                        QStringLiteral("select fqvm_chm_id, fqvcm_module, fqvm_chm_desc, "
                                                       "fqvcm_chmcategory, fqvcm_act_attr, fqvcm_cancelled, "
                                                       "fqvcm_chmclosedon from tqvcm_chgmgr "
                                                       "where fqvcm_id = ? and fqvcm_project_id = ?"),
                                        {key, projectId()});
        !read)
        return read.error();
    if (!q.next())
        return false;
    // Every box shows the request's own value, or nothing: a category,
    // attribute or tick left from the request viewed before would be
    // written into this one.
    ui->txt_chmid->setText(q.value(0).toString());
    ui->cmb_mod_name->setEditText(q.value(1).toString());
    ui->txt_bug_desc->setPlainText(q.value(2).toString());
    ui->cmb_cats->setCurrentIndex(q.value(3).isNull() ? -1 : ui->cmb_cats->findText(q.value(3).toString(),
                                                                                     Qt::MatchExactly));
    ui->cmb_attr->setEditText(q.value(4).toString());
    ui->chk_cancelled->setChecked(q.value(5).toInt() == 1);
    const QDate closedOn = dateFromText(q.value(6).toString());
    ui->chk_closed->setChecked(closedOn.isValid());
    ui->dt_closdt->setDate(closedOn.isValid() ? closedOn : QDate::currentDate());
    return true;
}

QString frm_chm_alloc::itemGoneMessage() const
{
    return QStringLiteral("The selected change request no longer exists");
}

bool frm_chm_alloc::checkSave()
{
    if (ui->cmb_mod_name->currentText().trimmed().isEmpty())
        return refuse(QStringLiteral("No Module is selected"), ui->cmb_mod_name);
    if (ui->txt_chmid->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Change Request Id is blank "), ui->txt_chmid);
    if (ui->cmb_cats->currentText().trimmed().isEmpty())
        return refuse(QStringLiteral("Change Category is not selected"), ui->cmb_cats);
    if (ui->txt_bug_desc->toPlainText().trimmed().isEmpty())
        return refuse(QStringLiteral("Change Description is blank"), ui->txt_bug_desc);
    if (making()) {
        if (ui->dt_est_stdt->date() > ui->dt_est_enddt->date())
            return refuse(QStringLiteral("Scheduled end date is earlier than scheduled start date"), ui->dt_est_enddt);
        if (ui->cmb_tm->currentText().trimmed().isEmpty())
            return refuse(QStringLiteral("Team Member is blank"), ui->cmb_tm);
        return true;
    }
    if (ui->dt_act_stdt->date() > ui->dt_act_enddt->date())
        return refuse(QStringLiteral("Actual end date is earlier than scheduled start date"), ui->dt_act_enddt);
    if (ui->cmb_attr->currentText().trimmed().isEmpty())
        return refuse(QStringLiteral("Actual Attribute is blank"), ui->cmb_attr);
    return true;
}

// No stage starts before the request was reported: the scheduled start, and
// under Update the actual start too; the reporting day passes.
DbResult<bool> frm_chm_alloc::acceptItem(const QVariant &key)
{
    const DbResult<QVariant> reported =
        sql::scalar(db(), QStringLiteral("read the change request's reporting date"),
                    QStringLiteral("select fqvcm_reportingdate from tqvcm_chgmgr "
                                   "where fqvcm_id = ? and fqvcm_project_id = ?"),
                    {key, projectId()});
    if (!reported)
        return reported.error();
    const QDate reportedOn = dateFromText(reported->toString());
    if (reportedOn.isValid() &&
        (ui->dt_est_stdt->date() < reportedOn || (!making() && ui->dt_act_stdt->date() < reportedOn)))
        return refuse(QStringLiteral("Scheduled Start date should be greater than Reporting Date"));
    return true;
}

QList<QPair<QString, QVariant>> frm_chm_alloc::extraWrites() const
{
    QList<QPair<QString, QVariant>> writes{{QStringLiteral("fqvm_chm_desc"), ui->txt_bug_desc->toPlainText()},
                                           {QStringLiteral("fqvcm_chmcategory"), ui->cmb_cats->currentText()},
                                           {QStringLiteral("fqvcm_cancelled"), ui->chk_cancelled->isChecked() ? 1 : 0}};
    // An unticked box leaves the stored closing date.
    if (ui->chk_closed->isChecked())
        writes.append({QStringLiteral("fqvcm_chmclosedon"), isoDate(ui->dt_closdt->date())});
    // The attribute box belongs to the update; under Make it is disabled.
    if (!making())
        writes.append({QStringLiteral("fqvcm_act_attr"), ui->cmb_attr->currentText()});
    return writes;
}

void frm_chm_alloc::clearAfterSave() { ui->txt_bug_desc->clear(); }

} // namespace orvane

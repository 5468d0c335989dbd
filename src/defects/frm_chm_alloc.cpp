/*
 * Runs the change-request allocation window on RegisterAllocationWindow, given the change-request
 * stages, allocation by scheduled start, and the table's id and reporting-date columns. This class
 * supplies the list columns, the filter that drops cancelled requests, the loading of a chosen
 * request into the boxes, the checks before a save, and the extra columns each save writes.
 * chooseProject refills the module box from the project's own requests, and afterProjects fills
 * the category box once.
 */
#include "defects/frm_chm_alloc.h"
#include "ui_frm_chm_alloc.h"

#include "core/conventions.h"
#include "data/sql.h"
#include "defects/registerstore.h"
#include "tracking/boxrules.h"
#include "tracking/userprojects.h"

#include <QSignalBlocker>

namespace orvane {

frm_chm_alloc::frm_chm_alloc(QWidget *parent)
    : RegisterAllocationWindow(changeRequestStages(), AllocatedBy::ScheduledStart,
                               {QStringLiteral("fqvcm_id"), QStringLiteral("fqvcm_reportingdate"),
                                QStringLiteral("change request")},
                               parent),
      ui(std::make_unique<Ui::frm_chm_alloc>())
{
    ui->setupUi(this);
    // Only the closing-date box is given the short date format here.
    ui->dt_closdt->setDisplayFormat(shortDateFormat());
    // After Ref. No., the headings follow listColumns one by one: CR Id, module, description and
    // the three actual end dates.
    setUpRegisterAllocation(allocationControls(ui.get()), ui->cmb_mod_name, ui->txt_bug_desc,
                            {QStringLiteral("Ref. No."), QStringLiteral("CR Id"), QStringLiteral("Module"),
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
    // The blocker keeps the estimated-end box from signalling while it is set to tomorrow, so
    // whatever reacts to that box does not run during opening. The blocker does not cover the
    // closing date, which starts at today.
    const QSignalBlocker blocker(ui->dt_est_enddt);
    ui->dt_est_enddt->setDate(QDate::currentDate().addDays(1));
    ui->dt_closdt->setDate(QDate::currentDate());
}

DbStatus frm_chm_alloc::chooseProject(const QVariant &id)
{
    // If the base's choice fails, its status is returned and the module box is left as it was.
    if (const DbStatus found = StageAllocationWindow::chooseProject(id); !found)
        return found;
    // Modules come only from this project's existing requests, each one once, and NULL modules are
    // left out.
    const DbResult<QStringList> modules =
        sql::column(db(), QStringLiteral("read the modules of the project's change requests"),
                    QStringLiteral("select distinct fqvcm_module from tqvcm_chgmgr where fqvcm_project_id = ? "
                                   "and fqvcm_module is not null"),
                    {projectId()});
    if (!modules)
        return modules;
    // Signals are blocked while the box is refilled, and index -1 leaves no module chosen, so the
    // box starts blank.
    const QSignalBlocker blocker(ui->cmb_mod_name);
    ui->cmb_mod_name->clear();
    ui->cmb_mod_name->addItems(*modules);
    ui->cmb_mod_name->setCurrentIndex(-1);
    return {};
}

QList<ListColumn> frm_chm_alloc::listColumns() const
{
    // The true flag is set on the three actual end-date columns. coalesce shows a NULL description
    // as a single space.
    return {{QStringLiteral("fqvm_chm_id")},
            {QStringLiteral("fqvcm_module")},
            {QStringLiteral("coalesce(fqvm_chm_desc, ' ')")},
            {QStringLiteral("fqvcm_analyzed_act_enddate"), true},
            {QStringLiteral("fqvcm_fixed_act_enddate"), true},
            {QStringLiteral("fqvcm_Test_act_enddt"), true}};
}

// A NULL cancelled flag counts as 0, so a request that was never marked stays in the lists. Only
// requests stored with 1 are left out.
QString frm_chm_alloc::exclusion() const { return QStringLiteral("coalesce(fqvcm_cancelled, 0) <> 1"); }

DbResult<bool> frm_chm_alloc::loadItem(const QVariant &key)
{
    // Fields are taken back by position below: 0 id, 1 module, 2 description, 3 category, 4
    // attribute, 5 cancelled, 6 closed on.
    const DbResult<std::optional<QSqlRecord>> read =
        readItem(key, {QStringLiteral("fqvm_chm_id"), QStringLiteral("fqvcm_module"), QStringLiteral("fqvm_chm_desc"),
                       QStringLiteral("fqvcm_chmcategory"), QStringLiteral("fqvcm_act_attr"),
                       QStringLiteral("fqvcm_cancelled"), QStringLiteral("fqvcm_chmclosedon")});
    if (!read)
        return read.error();
    if (!read->has_value())
        return false;
    const QSqlRecord &r = **read;
    // Every box shows the request's own value, or nothing: a category,
    // attribute or tick left from the request viewed before would be
    // written into this one.
    ui->txt_chmid->setText(r.value(0).toString());
    ui->cmb_mod_name->setEditText(r.value(1).toString());
    ui->txt_bug_desc->setPlainText(r.value(2).toString());
    // A NULL category clears the box. A stored category that is not in the box's list also gets -1
    // from findText, so it shows blank as well.
    ui->cmb_cats->setCurrentIndex(r.value(3).isNull() ? -1 : ui->cmb_cats->findText(r.value(3).toString(),
                                                                                     Qt::MatchExactly));
    ui->cmb_attr->setEditText(r.value(4).toString());
    // Only a stored 1 ticks the cancelled box; NULL converts to 0.
    ui->chk_cancelled->setChecked(r.value(5).toInt() == 1);
    const QDate closedOn = dateFromText(r.value(6).toString());
    ui->chk_closed->setChecked(closedOn.isValid());
    // When the closing text gives no valid date, the closed tick is cleared and the date box falls
    // back to today.
    ui->dt_closdt->setDate(closedOn.isValid() ? closedOn : QDate::currentDate());
    return true;
}

bool frm_chm_alloc::checkItemBoxes()
{
    // The checks run in this order and stop at the first blank box, which is handed to refuse.
    if (ui->txt_chmid->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Change Request Id is blank "), ui->txt_chmid);
    if (ui->cmb_cats->currentText().trimmed().isEmpty())
        return refuse(QStringLiteral("Change Category is not selected"), ui->cmb_cats);
    if (ui->txt_bug_desc->toPlainText().trimmed().isEmpty())
        return refuse(QStringLiteral("Change Description is blank"), ui->txt_bug_desc);
    return true;
}

bool frm_chm_alloc::checkResults()
{
    if (ui->cmb_attr->currentText().trimmed().isEmpty())
        return refuse(QStringLiteral("Actual Attribute is blank"), ui->cmb_attr);
    return true;
}

// The scheduled start, and under Update the actual start too, with the one
// message; the reporting day passes.
bool frm_chm_alloc::acceptReportingDate(const QDate &reportedOn)
{
    // Only an earlier date is refused. For example, a request reported on 10 March is refused with
    // a scheduled start of 9 March but passes with 10 March. Under Make the actual start is not
    // compared.
    if (ui->dt_est_stdt->date() < reportedOn || (!making() && ui->dt_act_stdt->date() < reportedOn))
        return refuse(QStringLiteral("Scheduled Start date should be greater than Reporting Date"));
    return true;
}

QList<QPair<QString, QVariant>> frm_chm_alloc::extraWrites() const
{
    // Description, category and the cancelled tick (as 1 or 0) are written on every save, under
    // both Make and Update.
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

// Only the description is cleared here, so the module and category stay for the next entry.
void frm_chm_alloc::clearAfterSave() { ui->txt_bug_desc->clear(); }

} // namespace orvane

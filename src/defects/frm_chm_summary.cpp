/*
 * Runs the change-request register on RegisterWindow. The base is given the project box, the list,
 * the module box, the stage list and the save and delete buttons. It calls back here to list,
 * load, check, save and delete one request through the register store on the main database.
 * Choosing a project relists the requests and refills the category box, and the description box is
 * capped at kDescriptionLimit characters.
 */
#include "defects/frm_chm_summary.h"
#include "ui_frm_chm_summary.h"

#include "app/framework/messages.h"
#include "app/shared/windowhelpers.h"
#include "tracking/boxrules.h"
#include "tracking/userprojects.h"

namespace orvane {

// The description box holds at most this many characters.
constexpr int kDescriptionLimit = 150;

frm_chm_summary::frm_chm_summary(QWidget *parent)
    : RegisterWindow(parent, changeRequestStages()), ui(std::make_unique<Ui::frm_chm_summary>())
{
    ui->setupUi(this);
    setUpRegister({ui->cmb_projname, ui->summarylist, ui->cmb_mod_name, ui->wbslist, ui->cmd_save_def, ui->cmd_delete},
                  {QStringLiteral("Ref. No."), QStringLiteral("CR Id"), QStringLiteral("Module"),
                   QStringLiteral("Change Description"), QStringLiteral("Requested By"),
                   QStringLiteral("Requested on"), QStringLiteral("Category")});
    // The reported date starts at today, and loadItem overwrites it only with a valid stored date.
    ui->dt_repdt->setDate(QDate::currentDate());
    installTextLimit(ui->txt_bug_desc, kDescriptionLimit);
}

frm_chm_summary::~frm_chm_summary() = default;

void frm_chm_summary::projectChosen()
{
    // The list is redone before the categories are read, so a failed category read still leaves
    // the list current.
    relist();
    const DbResult<QStringList> categories = changeCategories(mainDb());
    if (succeeded(categories))
        refillBox(ui->cmb_cats, *categories);
}

void frm_chm_summary::clearItemBoxes()
{
    // Module, category and reported date are not cleared here.
    ui->txt_chmid->clear();
    ui->txt_bug_desc->clear();
    ui->txt_reportedby->clear();
}

DbResult<QList<RegisterItem>> frm_chm_summary::listItems() { return projectChangeRequests(mainDb(), m_projectId); }

bool frm_chm_summary::loadItem(qint64 id)
{
    const DbResult<std::optional<ChangeFields>> read = readChangeRequest(mainDb(), id);
    // A failed read and a request that is not found both give false.
    if (!succeeded(read) || !read.value())
        return false;
    const ChangeFields *c = &*read.value();
    ui->cmb_mod_name->setEditText(c->module);
    ui->txt_chmid->setText(c->crId);
    // A category no longer in the catalogue is shown as stored, so that a
    // save writes it back unchanged.
    chooseOrAdd(ui->cmb_cats, c->category);
    // A NULL description leaves the box as it was instead of clearing it.
    if (!c->description.isNull())
        ui->txt_bug_desc->setPlainText(c->description);
    ui->txt_reportedby->setText(c->requestedBy);
    if (c->requestedOn.isValid())
        ui->dt_repdt->setDate(c->requestedOn);
    return true;
}

DbStatus frm_chm_summary::deleteItem(qint64 id) { return deleteChangeRequest(mainDb(), id); }

bool frm_chm_summary::checkItemBoxes()
{
    // The checks go in this order: id, description, requested by, category. The first blank box
    // stops the save. The description is a plain-text edit, so it is checked inline, with a
    // message and focus.
    if (!requireText(ui->txt_chmid, QStringLiteral("Change Request Id is blank"), kAppTitle))
        return false;
    if (ui->txt_bug_desc->toPlainText().trimmed().isEmpty()) {
        Messages::info(QStringLiteral("Change Request Description is blank"), kAppTitle);
        ui->txt_bug_desc->setFocus();
        return false;
    }
    return requireText(ui->txt_reportedby, QStringLiteral("Change Requested By is blank"), kAppTitle)
        && requireText(ui->cmb_cats, QStringLiteral("Change Category is blank"), kAppTitle);
}

DbResult<ItemSave> frm_chm_summary::saveItem(qint64 key)
{
    // The fields go in ChangeFields order: CR id, module, category, description, requested by and
    // requested on, with the project chosen in the register.
    return saveChangeRequest(mainDb(), key, m_projectId,
                             {ui->txt_chmid->text(), ui->cmb_mod_name->currentText(), ui->cmb_cats->currentText(),
                              ui->txt_bug_desc->toPlainText(), ui->txt_reportedby->text(), ui->dt_repdt->date()});
}

QString frm_chm_summary::itemGoneMessage() const
{
    return QStringLiteral("The change request being changed no longer exists");
}

} // namespace orvane

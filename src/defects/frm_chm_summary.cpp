#include "defects/frm_chm_summary.h"
#include "ui_frm_chm_summary.h"

#include "app/framework/messages.h"
#include "app/shared/windowhelpers.h"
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
    ui->dt_repdt->setDate(QDate::currentDate());
    connect(ui->txt_bug_desc, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = ui->txt_bug_desc->toPlainText();
        if (text.size() > kDescriptionLimit) {
            const QSignalBlocker block(ui->txt_bug_desc);
            ui->txt_bug_desc->setPlainText(text.left(kDescriptionLimit));
            ui->txt_bug_desc->moveCursor(QTextCursor::End);
        }
    });
    connect(ui->cmd_save_def, &QPushButton::clicked, this, &frm_chm_summary::save);
}

frm_chm_summary::~frm_chm_summary() = default;

void frm_chm_summary::projectChosen()
{
    relist();
    const DbResult<QStringList> categories = changeCategories(mainDb());
    if (succeeded(categories))
        refillBox(ui->cmb_cats, *categories);
}

void frm_chm_summary::clearItemBoxes()
{
    ui->txt_chmid->clear();
    ui->txt_bug_desc->clear();
    ui->txt_reportedby->clear();
}

DbResult<QList<RegisterItem>> frm_chm_summary::listItems() { return projectChangeRequests(mainDb(), m_projectId); }

bool frm_chm_summary::loadItem(qint64 id)
{
    const DbResult<std::optional<ChangeFields>> read = readChangeRequest(mainDb(), id);
    if (!succeeded(read) || !read.value())
        return false;
    const ChangeFields *c = &*read.value();
    ui->cmb_mod_name->setEditText(c->module);
    ui->txt_chmid->setText(c->crId);
    // A category no longer in the catalogue is shown as stored, so that a
    // save writes it back unchanged.
    chooseOrAdd(ui->cmb_cats, c->category);
    if (!c->description.isNull())
        ui->txt_bug_desc->setPlainText(c->description);
    ui->txt_reportedby->setText(c->requestedBy);
    if (c->requestedOn.isValid())
        ui->dt_repdt->setDate(c->requestedOn);
    return true;
}

DbStatus frm_chm_summary::deleteItem(qint64 id) { return deleteChangeRequest(mainDb(), id); }

void frm_chm_summary::save()
{
    auto refuse = [](const QString &text, QWidget *focus) {
        Messages::info(text, kAppTitle);
        focus->setFocus();
    };
    if (noProject())
        return;
    const QString module = ui->cmb_mod_name->currentText();
    if (module.trimmed().isEmpty())
        return refuse(QStringLiteral("Module Name is blank"), ui->cmb_mod_name);
    if (module.size() > 50)
        return refuse(QStringLiteral("Module Name can not have more than 50 characters"), ui->cmb_mod_name);
    if (!requireText(ui->txt_chmid, QStringLiteral("Change Request Id is blank"), kAppTitle))
        return;
    if (ui->txt_bug_desc->toPlainText().trimmed().isEmpty())
        return refuse(QStringLiteral("Change Request Description is blank"), ui->txt_bug_desc);
    if (!requireText(ui->txt_reportedby, QStringLiteral("Change Requested By is blank"), kAppTitle))
        return;
    if (!requireText(ui->cmb_cats, QStringLiteral("Change Category is blank"), kAppTitle))
        return;

    const DbResult<ItemSave> result =
        saveChangeRequest(mainDb(), m_key, m_projectId,
                          {ui->txt_chmid->text(), module, ui->cmb_cats->currentText(), ui->txt_bug_desc->toPlainText(),
                           ui->txt_reportedby->text(), ui->dt_repdt->date()});
    if (!succeeded(result))
        return;
    m_key = 0;
    relist();
    // Deleted meanwhile by another window: the boxes stay for a new request.
    if (*result == ItemSave::Gone)
        return Messages::info(QStringLiteral("The change request being changed no longer exists"), kAppTitle);
    clearItemBoxes();
}

} // namespace orvane

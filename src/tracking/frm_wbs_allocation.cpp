/*
 * Supplies the work-element parts of a StageAllocationWindow: which row is loaded, which boxes
 * show, what is checked and what extra columns are written. A row is keyed by rowid and read only
 * when it belongs to the chosen project, so another project's rowid reads as not found. What is
 * checked and written depends on making() and on the current stage text. While making, only the
 * team member, scheduled dates and revised estimate are checked and written. Otherwise
 * Construction records actual size and attribute, and Review and Unit Testing a defect count and
 * closing date.
 */
#include "tracking/frm_wbs_allocation.h"
#include "ui_frm_wbs_allocation.h"

#include "app/shared/windowhelpers.h"
#include "core/conventions.h"
#include "tracking/boxrules.h"
#include "tracking/workelements.h"

#include <QSignalBlocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QStyle>

namespace orvane {

namespace {
// Read by position: loadItem expects these ten in this order, and listColumns takes the first
// eight.
const QStringList kElementColumns{
    QStringLiteral("fqv_wbs_module"),          QStringLiteral("fqv_wbs_com_name"),
    QStringLiteral("fqv_wbs_com_type"),        QStringLiteral("fqv_wbs_com_est_attribute"),
    QStringLiteral("fqv_wbs_com_est_size"),    QStringLiteral("fqv_wbs_com_effort"),
    QStringLiteral("fqv_wbs_com_phase"),       QStringLiteral("fqv_wbs_com_task"),
    QStringLiteral("fqv_wbs_com_act_size"),    QStringLiteral("fqv_wbs_com_act_attribute")};
} // namespace

frm_wbs_allocation::frm_wbs_allocation(QWidget *parent)
    : StageAllocationWindow(workElements(), AllocatedBy::Member, parent),
      ui(std::make_unique<Ui::frm_wbs_allocation>())
{
    ui->setupUi(this);
    ui->cmd_save_def->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    for (QDateEdit *picker : {ui->dt_est_stdt, ui->dt_est_enddt, ui->dt_act_stdt, ui->dt_act_enddt, ui->dt_def_closed})
        picker->setDisplayFormat(shortDateFormat());
    for (QLineEdit *box : {ui->txt_size, ui->txt_effort, ui->txt_act_size})
        installSinglePointKeys(box);
    for (QLineEdit *box : {ui->txt_size, ui->txt_effort})
        installTrimmedSelection(box);
    // The defect boxes stay hidden until showStageBoxes shows them for Review or Unit Testing.
    for (QWidget *w : {static_cast<QWidget *>(ui->txt_defects), static_cast<QWidget *>(ui->lbl_defects)})
        w->hide();

    // Must follow setupUi, since the controls handed over come from ui.
    setUpAllocation(allocationControls(ui.get()), workElementHeaders());
}

frm_wbs_allocation::~frm_wbs_allocation() = default;

void frm_wbs_allocation::setOpeningDates()
{
    StageAllocationWindow::setOpeningDates();
    // Runs after the base's opening dates so the defect-closed date also starts at today.
    ui->dt_def_closed->setDate(QDate::currentDate());
}

DbStatus frm_wbs_allocation::chooseProject(const QVariant &id)
{
    const DbStatus found = StageAllocationWindow::chooseProject(id);
    if (!found)
        return found;
    // Only shows the module of the element in hand.
    QSqlQuery q(db());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("select distinct fqv_wbs_module from tqvzv_pro_component where fqv_wbs_id = ?"));
    q.addBindValue(projectId());
    if (!q.exec())
        return dbError(QStringLiteral("read the project's modules"), q.lastError());
    // Blocked so clearing and refilling fire none of the box's handlers.
    const QSignalBlocker blocker(ui->cmb_mod_name);
    ui->cmb_mod_name->clear();
    while (q.next())
        ui->cmb_mod_name->addItem(q.value(0).toString());
    // No module is chosen here; loadItem later puts the element's module in as edit text.
    ui->cmb_mod_name->setCurrentIndex(-1);
    return {};
}

void frm_wbs_allocation::showStageBoxes(const QString &stage)
{
    const bool construction = stage == kConstruction;
    // Review and Unit Testing share one set of defect boxes; any other stage, such as Integration,
    // shows neither group.
    const bool defects = stage == kReview || stage == kUnitTesting;
    for (QWidget *w : {static_cast<QWidget *>(ui->txt_act_size), static_cast<QWidget *>(ui->lbl_act_size),
                       static_cast<QWidget *>(ui->cmb_attr), static_cast<QWidget *>(ui->lbl_attr)})
        w->setVisible(construction);
    for (QWidget *w : {static_cast<QWidget *>(ui->txt_defects), static_cast<QWidget *>(ui->lbl_defects),
                       static_cast<QWidget *>(ui->lbl_def_closed), static_cast<QWidget *>(ui->dt_def_closed)})
        w->setVisible(defects);
}

// The element's row; its identity columns are shown in the boxes.
QString frm_wbs_allocation::keyColumn() const { return QStringLiteral("rowid"); }

QList<ListColumn> frm_wbs_allocation::listColumns() const
{
    QList<ListColumn> columns;
    // Module through task; actual size and actual attribute are read by loadItem but not listed.
    for (int i = 0; i < 8; ++i)
        columns.append({kElementColumns.at(i)});
    return columns;
}

DbResult<bool> frm_wbs_allocation::loadItem(const QVariant &key)
{
    QSqlQuery q(db());
    q.setForwardOnly(true);
    // Only the column names are joined into the text; the rowid and project id are bound values.
    q.prepare(QStringLiteral("select %1 from tqvzv_pro_component where rowid = ? and fqv_wbs_id = ?")
                  .arg(kElementColumns.join(QStringLiteral(", "))));
    q.addBindValue(key);
    q.addBindValue(projectId());
    if (!q.exec())
        return dbError(QStringLiteral("read the work element"), q.lastError());
    // No matching row reads as false, not an error: the key is gone or belongs to another project.
    if (!q.next())
        return false;
    // A column without a value empties its box, so nothing of the element
    // viewed before stays behind to be saved with this one.
    const auto text = [&q](int i) { return q.value(i).isNull() ? QString() : q.value(i).toString(); };
    ui->cmb_mod_name->setEditText(text(0));
    ui->txt_comp_name->setText(text(1));
    ui->txt_comp_type->setText(text(2));
    ui->txt_attr->setText(text(3));
    ui->txt_size->setText(text(4));
    ui->txt_effort->setText(text(5));
    ui->txt_phase->setText(text(6));
    ui->txt_task->setText(text(7));
    // Actual size goes through numberText as a number; the other columns are shown as stored text.
    ui->txt_act_size->setText(q.value(8).isNull() ? QString() : numberText(q.value(8).toDouble()));
    ui->cmb_attr->setEditText(text(9));
    return true;
}

QString frm_wbs_allocation::itemGoneMessage() const
{
    return QStringLiteral("The selected WBS element no longer exists");
}

bool frm_wbs_allocation::checkSave()
{
    const QString stage = currentStageText();
    if (ui->cmb_mod_name->currentText().trimmed().isEmpty())
        return refuse(QStringLiteral("No Component is selected"));
    // While making, this branch returns after the figure check, so none of the stage checks below
    // run.
    if (making()) {
        if (ui->cmb_tm->currentText().trimmed().isEmpty())
            return refuse(QStringLiteral("Team Member is blank"), ui->cmb_tm);
        if (ui->dt_est_stdt->date() > ui->dt_est_enddt->date())
            return refuse(QStringLiteral("Scheduled end date is earlier than scheduled start date"), ui->dt_est_enddt);
        // The revised estimate is written as it stands in the boxes.
        return checkFigures({{ui->txt_size, QStringLiteral("Estimated Size"), NumberKind::OnePoint, largestOfLength(6)},
                             {ui->txt_effort, QStringLiteral("Estimated Effort"), NumberKind::OnePoint, largestOfLength(6)}},
                            kAppTitle);
    }
    if (stage == kConstruction) {
        if (ui->txt_act_size->text().trimmed().isEmpty())
            return refuse(QStringLiteral("Actual size is blank"), ui->txt_act_size);
        // Uses the number the text starts with: "0.0" or "abc" reads as 0 and is refused, "12abc"
        // reads as 12 and passes.
        if (leadingNumber(ui->txt_act_size->text()) <= 0)
            return refuse(QStringLiteral("Actual size should be more than zero"), ui->txt_act_size);
    }
    // Checked at every stage outside making.
    if (ui->dt_act_stdt->date() > ui->dt_act_enddt->date())
        return refuse(QStringLiteral("Actual end date is earlier than scheduled start date"), ui->dt_act_enddt);
    // The attribute is asked for where it is shown, at Construction; a
    // hidden box could not be filled in.
    if (stage == kConstruction && ui->cmb_attr->currentText().trimmed().isEmpty())
        return refuse(QStringLiteral("Attribute is blank"), ui->cmb_attr);
    if ((stage == kReview || stage == kUnitTesting) && ui->txt_defects->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Number of Defects is blank"), ui->txt_defects);
    // Actual size is allowed up to five characters' worth, one fewer than the estimates.
    if (stage == kConstruction
        && !checkFigures({{ui->txt_act_size, QStringLiteral("Actual Size"), NumberKind::OnePoint, largestOfLength(5)}}, kAppTitle))
        return false;
    // The count is the number the box's text starts with (none reads as 0),
    // but never a negative or a figure past the box's four digits.
    if (stage == kReview || stage == kUnitTesting) {
        // "12" passes, "-3" and "10000" are refused; the negated test also refuses a value that is
        // not a number.
        const double defects = leadingNumber(ui->txt_defects->text());
        if (!(defects >= 0 && defects <= largestOfLength(4)))
            return refuse(QStringLiteral("Defects must be a number from 0 to 9999"), ui->txt_defects);
    }
    return true;
}

QList<QPair<QString, QVariant>> frm_wbs_allocation::extraWrites() const
{
    // The allocator may revise the estimate at every allocation; a blank
    // box keeps the element's stored figure.
    if (making()) {
        // Each figure is written as its raw text and only when its box is not blank.
        QList<QPair<QString, QVariant>> writes;
        if (!ui->txt_effort->text().trimmed().isEmpty())
            writes.append({QStringLiteral("fqv_wbs_com_effort"), ui->txt_effort->text()});
        if (!ui->txt_size->text().trimmed().isEmpty())
            writes.append({QStringLiteral("fqv_wbs_com_est_size"), ui->txt_size->text()});
        return writes;
    }
    const QString stage = currentStageText();
    if (stage == kConstruction)
        return {{QStringLiteral("fqv_wbs_com_act_size"), leadingNumber(ui->txt_act_size->text())},
                {QStringLiteral("fqv_wbs_com_act_attribute"), ui->cmb_attr->currentText()}};
    if (stage == kReview)
        return {{QStringLiteral("fqv_reiview_defects"), leadingNumber(ui->txt_defects->text())},
                {QStringLiteral("fqv_review_def_closed"), isoDate(ui->dt_def_closed->date())}};
    if (stage == kUnitTesting)
        return {{QStringLiteral("fqv_unittesting_defects"), leadingNumber(ui->txt_defects->text())},
                {QStringLiteral("fqv_unittesting_def_closed"), isoDate(ui->dt_def_closed->date())}};
    // Other stages add no columns.
    return {};
}

void frm_wbs_allocation::clearAfterSave()
{
    // Size, module and the rest stay; effort, actual size and defects are cleared so the next
    // allocation starts without them.
    for (QLineEdit *box : {ui->txt_effort, ui->txt_act_size, ui->txt_defects})
        box->clear();
}

} // namespace orvane

/*
 * Runs the defect allocation window on RegisterAllocationWindow, with the defect stages and
 * allocation by member. It fills the defect-type and component-type boxes once, and fills the
 * module box from the project's estimate and then its work elements. The actual size and attribute
 * boxes are shown only at the Fixing stage, and the checks and writes follow the same split. Make
 * writes no extra columns, while Update writes description and category, plus size and attribute
 * at Fixing. Defects whose category is 'Not a Defect' are left out of the lists.
 */
#include "defects/frm_def_alloc.h"
#include "ui_frm_def_alloc.h"

#include "core/conventions.h"
#include "data/sql.h"
#include "defects/registerstore.h"
#include "tracking/boxrules.h"
#include "tracking/userprojects.h"
#include "tracking/workelements.h"

namespace orvane {

namespace {
// The stage text is compared with this exact value to decide whether the size and attribute boxes
// are shown, checked and written.
const QString kFixing = QStringLiteral("Fixing");

// Selects the entry equal to the text; none (a blank box) when the list
// has no such entry or there is no text.
void selectOrBlank(QComboBox *box, const QVariant &value)
{
    // For example, a stored 'Logic' that the list lacks gets -1 from findText and shows blank, and
    // so does a NULL value.
    box->setCurrentIndex(value.isNull() ? -1 : box->findText(value.toString(), Qt::MatchExactly));
}
} // namespace

frm_def_alloc::frm_def_alloc(QWidget *parent)
    : RegisterAllocationWindow(defectStages(), AllocatedBy::Member,
                               {QStringLiteral("fqvbm_id"), QStringLiteral("fqvbm_reportingdate"),
                                QStringLiteral("defect")},
                               parent),
      ui(std::make_unique<Ui::frm_def_alloc>())
{
    ui->setupUi(this);
    installTrimmedSelection(ui->txt_comp_name);
    // After Ref. No., the headings follow listColumns: module, component, component type,
    // description and the four actual end dates.
    setUpRegisterAllocation(allocationControls(ui.get()), ui->cmb_mod_name, ui->txt_bug_desc,
                            {QStringLiteral("Ref. No."), QStringLiteral("Module"), QStringLiteral("Component"),
                             QStringLiteral("Comp Type"), QStringLiteral("Defect Description"),
                             QStringLiteral("Analyzed On"), QStringLiteral("Fixed on"), QStringLiteral("Reviewed On"),
                             QStringLiteral("Tested On")});
}

frm_def_alloc::~frm_def_alloc() = default;

// Used by checkResults and extraWrites so that they ask for and store exactly what showStageBoxes
// shows.
bool frm_def_alloc::fixing() const { return currentStageText() == kFixing; }

// The two catalogues, before the first action lists the defects.
void frm_def_alloc::afterProjects()
{
    // The defect types are read in rowid order, matching the catalogue's own listing.
    const DbResult<QStringList> categories =
        sql::column(db(), QStringLiteral("read the defect types"),
                    QStringLiteral("select fqvbm_real_bug from tqvbm_bug_type order by rowid"));
    if (succeeded(categories))
        refillBox(ui->cmb_def_type, *categories);
    const DbResult<QStringList> types = componentTypes(db());
    if (succeeded(types))
        refillBox(ui->cmb_comp_type, *types);
}

DbStatus frm_def_alloc::chooseProject(const QVariant &id)
{
    // The modules of the project's estimate, then those of its work elements.
    const DbStatus filled = fill_project_module_list(db(), id, ui->cmb_mod_name, &m_project);
    // m_project is filled by the call, and its id goes to the base even when the fill fails.
    setProjectId(m_project.id);
    return filled;
}

void frm_def_alloc::showStageBoxes(const QString &stage)
{
    // The size and attribute boxes and their labels are shown at Fixing and hidden at every other
    // stage.
    const bool shown = stage == kFixing;
    for (QWidget *w : std::initializer_list<QWidget *>{ui->txt_act_size, ui->lbl_act_size, ui->cmb_attr, ui->lbl_attr})
        w->setVisible(shown);
}

QList<ListColumn> frm_def_alloc::listColumns() const
{
    return {{QStringLiteral("fqvbm_module")},
            {QStringLiteral("fqvbm_componentname")},
            {QStringLiteral("fqvbm_com_type")},
            {QStringLiteral("fqv_bm_bug_desc")},
            {QStringLiteral("fqvbm_analyzed_act_enddate"), true},
            {QStringLiteral("fqvbm_fixed_act_enddate"), true},
            {QStringLiteral("fqvbm_review_act_enddate"), true},
            {QStringLiteral("fqvbm_unittesting_act_enddate"), true}};
}

// The category column compares without regard to case.
QString frm_def_alloc::exclusion() const
{
    // The IS NULL test keeps defects that have no category, because NULL <> 'Not a Defect' is not
    // true and would drop them.
    return QStringLiteral("(fqvbm_bugcategory is null or fqvbm_bugcategory <> 'Not a Defect')");
}

DbResult<bool> frm_def_alloc::loadItem(const QVariant &key)
{
    // Fields are taken back by position below: 0 module, 1 component, 2 component type, 3
    // description, 4 category, 5 size, 6 attribute.
    const DbResult<std::optional<QSqlRecord>> read =
        readItem(key, {QStringLiteral("fqvbm_module"), QStringLiteral("fqvbm_componentname"),
                       QStringLiteral("fqvbm_com_type"), QStringLiteral("fqv_bm_bug_desc"),
                       QStringLiteral("fqvbm_bugcategory"), QStringLiteral("fqvbm_com_act_size"),
                       QStringLiteral("fqvbm_com_act_attribute")});
    if (!read)
        return read.error();
    if (!read->has_value())
        return false;
    const QSqlRecord &r = **read;
    ui->cmb_mod_name->setEditText(r.value(0).toString());
    ui->txt_comp_name->setText(r.value(1).toString());
    // A component type that is not in the list leaves the box as it was, unlike the defect type
    // below.
    if (const int type = ui->cmb_comp_type->findText(r.value(2).toString(), Qt::MatchExactly); type >= 0)
        ui->cmb_comp_type->setCurrentIndex(type);
    ui->txt_bug_desc->setPlainText(r.value(3).toString());
    // A value the defect does not have empties its box, so that nothing of
    // the defect viewed before is written into this one. A category no
    // longer in the catalogue shows blank and must be chosen again.
    selectOrBlank(ui->cmb_def_type, r.value(4));
    // A NULL size gives an empty box; otherwise numberText formats the stored number.
    ui->txt_act_size->setText(r.value(5).isNull() ? QString() : numberText(r.value(5).toDouble()));
    ui->cmb_attr->setEditText(r.value(6).isNull() ? QString() : r.value(6).toString());
    return true;
}

bool frm_def_alloc::checkItemBoxes()
{
    if (ui->txt_comp_name->text().trimmed().isEmpty())
        return refuse(QStringLiteral("No component is selected"), ui->txt_comp_name);
    if (ui->cmb_comp_type->currentText().trimmed().isEmpty())
        return refuse(QStringLiteral("No component type is selected"), ui->cmb_comp_type);
    return true;
}

bool frm_def_alloc::checkResults()
{
    if (ui->cmb_def_type->currentText().trimmed().isEmpty())
        return refuse(QStringLiteral("Defect Type is blank"), ui->cmb_def_type);
    if (ui->txt_bug_desc->toPlainText().trimmed().isEmpty())
        return refuse(QStringLiteral("Defect Description is blank"), ui->txt_bug_desc);
    // Size and attribute are asked for where they are shown, at Fixing; a
    // hidden box could not be filled in.
    if (fixing()) {
        if (ui->txt_act_size->text().trimmed().isEmpty())
            return refuse(QStringLiteral("Actual Size is blank"), ui->txt_act_size);
        // A size whose leading number is zero or below is refused. This is the same leadingNumber
        // value that extraWrites stores.
        if (leadingNumber(ui->txt_act_size->text()) <= 0)
            return refuse(QStringLiteral("Actual size should be more than zero"), ui->txt_act_size);
        if (ui->cmb_attr->currentText().trimmed().isEmpty())
            return refuse(QStringLiteral("Actual Attribute is blank"), ui->cmb_attr);
    }
    return true;
}

// Make checks the scheduled start, Update the actual start; the reporting
// day passes.
bool frm_def_alloc::acceptReportingDate(const QDate &reportedOn)
{
    // Only a reporting date later than the start is refused. For example, under Make a defect
    // reported on 10 March is refused with a scheduled start of 9 March but passes with 10 March.
    // Update compares the actual start instead, with its own message.
    if (making() && reportedOn > ui->dt_est_stdt->date())
        return refuse(QStringLiteral("Scheduled Start date should be greater than Reporting Date"));
    if (!making() && reportedOn > ui->dt_act_stdt->date())
        return refuse(QStringLiteral("Actual Start date should be greater than Reporting Date"));
    return true;
}

QList<QPair<QString, QVariant>> frm_def_alloc::extraWrites() const
{
    // Under Make no extra columns are written, so description, category, size and attribute are
    // stored only under Update.
    if (making())
        return {};
    QList<QPair<QString, QVariant>> writes{{QStringLiteral("fqv_bm_bug_desc"), ui->txt_bug_desc->toPlainText()},
                                           {QStringLiteral("fqvbm_bugcategory"), ui->cmb_def_type->currentText()}};
    if (fixing())
        writes += {{QStringLiteral("fqvbm_com_act_size"), leadingNumber(ui->txt_act_size->text())},
                   {QStringLiteral("fqvbm_com_act_attribute"), ui->cmb_attr->currentText()}};
    return writes;
}

void frm_def_alloc::clearAfterSave()
{
    // Description, size and component name are cleared here, while the module and both type boxes
    // keep their values.
    ui->txt_bug_desc->clear();
    ui->txt_act_size->clear();
    ui->txt_comp_name->clear();
}

} // namespace orvane

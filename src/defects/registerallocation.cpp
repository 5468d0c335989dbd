/*
 * The shared base for windows that allocate the stages of one register's items, built on
 * StageAllocationWindow. m_register names the register's key column, item name and reporting-date
 * column, and m_items names the table and project column. setUpRegisterAllocation wires the
 * controls before allocation starts. checkSave validates the boxes in a fixed order, and
 * acceptItem keeps stages from starting before the item was reported. Subclasses supply
 * checkItemBoxes, checkResults and acceptReportingDate.
 */
#include "defects/registerallocation.h"

#include "core/conventions.h"
#include "data/sql.h"
#include "tracking/boxrules.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QStyle>

namespace orvane {

namespace {
constexpr int kDescriptionLimit = 150;
} // namespace

RegisterAllocationWindow::RegisterAllocationWindow(const StageItems &items, AllocatedBy allocatedBy,
                                                   const Register &reg, QWidget *parent)
    : StageAllocationWindow(items, allocatedBy, parent), m_items(items), m_register(reg)
{
}

void RegisterAllocationWindow::setUpRegisterAllocation(const AllocationControls &controls, QComboBox *module,
                                                       QPlainTextEdit *description, const QStringList &listHeaders)
{
    m_controls = controls;
    m_module = module;
    controls.cmd_save_def->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    // All four date pickers use the application's short date format.
    for (QDateEdit *picker : {controls.dt_est_stdt, controls.dt_est_enddt, controls.dt_act_stdt, controls.dt_act_enddt})
        picker->setDisplayFormat(shortDateFormat());
    // The description box is held to 150 characters.
    installTextLimit(description, kDescriptionLimit);
    setUpAllocation(controls, listHeaders);
}

DbResult<std::optional<QSqlRecord>> RegisterAllocationWindow::readItem(const QVariant &key, const QStringList &columns)
{
    QSqlQuery q(db());
    q.setForwardOnly(true);
    // Both the key and the current project are matched, so an item of another project reads as
    // missing.
    if (const DbStatus read = sql::exec(q, QStringLiteral("read the ") + m_register.itemName,
                                        QStringLiteral("select %1 from %2 where %3 = ? and %4 = ?")
                                            .arg(columns.join(QStringLiteral(", ")), m_items.table,
                                                 m_register.keyColumn, m_items.projectColumn),
                                        {key, projectId()});
        !read)
        return read.error();
    // A missing row is an empty optional, not an error.
    if (!q.next())
        return std::optional<QSqlRecord>();
    return std::optional<QSqlRecord>(q.record());
}

QString RegisterAllocationWindow::keyColumn() const { return m_register.keyColumn; }

QString RegisterAllocationWindow::itemGoneMessage() const
{
    return QStringLiteral("The selected %1 no longer exists").arg(m_register.itemName);
}

bool RegisterAllocationWindow::checkSave()
{
    // The checks run in order: module first, then the subclass's boxes, then the dates of the
    // current step.
    if (m_module->currentText().trimmed().isEmpty())
        return refuse(QStringLiteral("No Module is selected"), m_module);
    if (!checkItemBoxes())
        return false;
    const AllocationControls &c = m_controls;
    // When making an allocation, the scheduled dates and team member are checked; otherwise the
    // actual dates and the subclass's results are checked. Example: a scheduled start on the 10th
    // with an end on the 9th is refused, while equal dates pass.
    if (making()) {
        if (c.dt_est_stdt->date() > c.dt_est_enddt->date())
            return refuse(QStringLiteral("Scheduled end date is earlier than scheduled start date"), c.dt_est_enddt);
        if (c.cmb_tm->currentText().trimmed().isEmpty())
            return refuse(QStringLiteral("Team Member is blank"), c.cmb_tm);
        return true;
    }
    if (c.dt_act_stdt->date() > c.dt_act_enddt->date())
        return refuse(QStringLiteral("Actual end date is earlier than scheduled start date"), c.dt_act_enddt);
    return checkResults();
}

// No stage starts before the item was reported; a register row without a
// reporting date sets no bound.
DbResult<bool> RegisterAllocationWindow::acceptItem(const QVariant &key)
{
    const DbResult<QVariant> reported =
        sql::scalar(db(), QStringLiteral("read the %1's reporting date").arg(m_register.itemName),
                    QStringLiteral("select %1 from %2 where %3 = ? and %4 = ?")
                        .arg(m_register.reportingDateColumn, m_items.table, m_register.keyColumn,
                             m_items.projectColumn),
                    {key, projectId()});
    if (!reported)
        return reported.error();
    // A null or unreadable date gives an invalid QDate, which accepts the item without a bound.
    const QDate reportedOn = dateFromText(reported->toString());
    return !reportedOn.isValid() || acceptReportingDate(reportedOn);
}

} // namespace orvane

#pragma once

#include "tracking/stageallocation.h"

#include <QSqlRecord>

class QPlainTextEdit;

namespace orvane {

// What the defect and change-request resolution windows share beyond the
// stage-allocation pattern: the register's key column, the save checks of
// the module and of a Make's dates and member and an Update's actual dates
// (each window adds its own between and after them), the reading of the
// item in hand and the check of a stage's start against the day the item
// was reported.
class RegisterAllocationWindow : public StageAllocationWindow {
    Q_OBJECT
protected:
    // The register's key column and reporting-date column; the item's name
    // ("defect") for the messages and the purposes of the reads.
    struct Register {
        QString keyColumn;
        QString reportingDateColumn;
        QString itemName;
    };

    RegisterAllocationWindow(const StageItems &items, AllocatedBy allocatedBy, const Register &reg, QWidget *parent);
    // Connects the shared controls, the module box and the description box
    // (at most 150 characters); called once from the derived constructor.
    void setUpRegisterAllocation(const AllocationControls &controls, QComboBox *module, QPlainTextEdit *description,
                                 const QStringList &listHeaders);

    // The item in hand's columns, when it is still in the current project.
    DbResult<std::optional<QSqlRecord>> readItem(const QVariant &key, const QStringList &columns);

    QString keyColumn() const final;
    QString itemGoneMessage() const final;
    bool checkSave() final;
    DbResult<bool> acceptItem(const QVariant &key) final;

    // The checks of the description boxes after the module's.
    virtual bool checkItemBoxes() = 0;
    // The checks of an Update's results after its actual dates.
    virtual bool checkResults() = 0;
    // Whether the stage's dates may start on or after that reporting day;
    // false after its message.
    virtual bool acceptReportingDate(const QDate &reportedOn) = 0;

private:
    const StageItems &m_items;
    Register m_register;
    AllocationControls m_controls;
    QComboBox *m_module = nullptr;
};

} // namespace orvane

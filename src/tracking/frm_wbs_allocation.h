#pragma once

#include "tracking/stageallocation.h"

#include <memory>

namespace Ui {
class frm_wbs_allocation;
}

namespace orvane {

// Hands the stages of a project's work elements to team members and records
// how each stage ended.
class frm_wbs_allocation : public StageAllocationWindow {
    Q_OBJECT
public:
    explicit frm_wbs_allocation(QWidget *parent = nullptr);
    ~frm_wbs_allocation() override;

protected:
    void setOpeningDates() override;
    DbStatus chooseProject(const QVariant &id) override;
    void showStageBoxes(const QString &stage) override;
    QString keyColumn() const override;
    QList<ListColumn> listColumns() const override;
    DbResult<bool> loadItem(const QVariant &key) override;
    QString itemGoneMessage() const override;
    bool checkSave() override;
    QList<QPair<QString, QVariant>> extraWrites() const override;
    void clearAfterSave() override;

private:
    std::unique_ptr<Ui::frm_wbs_allocation> ui;
};

} // namespace orvane

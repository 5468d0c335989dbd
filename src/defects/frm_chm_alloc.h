#pragma once

#include "defects/registerallocation.h"

#include <memory>

namespace Ui {
class frm_chm_alloc;
}

namespace orvane {

// Takes a project's change requests through Analysis, Fixing and Testing,
// each waiting for the one before; corrects a request's category and
// description, marks it cancelled or closed and records its actual
// attribute. A cancelled request leaves every list.
class frm_chm_alloc : public RegisterAllocationWindow {
    Q_OBJECT
public:
    explicit frm_chm_alloc(QWidget *parent = nullptr);
    ~frm_chm_alloc() override;

protected:
    void afterProjects() override;
    void setOpeningDates() override;
    DbStatus chooseProject(const QVariant &id) override;
    void showStageBoxes(const QString &) override {}
    QList<ListColumn> listColumns() const override;
    QString exclusion() const override;
    DbResult<bool> loadItem(const QVariant &key) override;
    bool checkItemBoxes() override;
    bool checkResults() override;
    bool acceptReportingDate(const QDate &reportedOn) override;
    QList<QPair<QString, QVariant>> extraWrites() const override;
    void clearAfterSave() override;

private:
    std::unique_ptr<Ui::frm_chm_alloc> ui;
};

} // namespace orvane

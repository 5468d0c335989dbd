#pragma once

#include "defects/registerallocation.h"
#include "tracking/projectmodules.h"

#include <memory>

namespace Ui {
class frm_def_alloc;
}

namespace orvane {

// Hands the stages of a project's defects (Analysis, Fixing, Review,
// Testing, each waiting for the one before) to team members and records how
// each ended, with the defect's category; "Not a Defect" takes a defect out
// of every list for good.
class frm_def_alloc : public RegisterAllocationWindow {
    Q_OBJECT
public:
    explicit frm_def_alloc(QWidget *parent = nullptr);
    ~frm_def_alloc() override;

protected:
    void afterProjects() override;
    DbStatus chooseProject(const QVariant &id) override;
    void showStageBoxes(const QString &stage) override;
    bool keepsShownAttribute() const override { return false; }
    QList<ListColumn> listColumns() const override;
    QString exclusion() const override;
    DbResult<bool> loadItem(const QVariant &key) override;
    bool checkItemBoxes() override;
    bool checkResults() override;
    bool acceptReportingDate(const QDate &reportedOn) override;
    QList<QPair<QString, QVariant>> extraWrites() const override;
    void clearAfterSave() override;

private:
    bool fixing() const;

    std::unique_ptr<Ui::frm_def_alloc> ui;
    ProjectKey m_project;
};

} // namespace orvane

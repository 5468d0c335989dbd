#pragma once

#include "app/shared/databasewindow.h"
#include "defects/myprojects.h"

#include <memory>
#include <optional>

class QSortFilterProxyModel;
class QTreeView;

namespace Ui {
class frm_myproj;
}

namespace orvane {

// Everything allocated to the current user, in one project or in all, with
// a summary that counts the stages by state. It writes nothing.
class frm_myproj : public DatabaseWindow {
    Q_OBJECT
public:
    explicit frm_myproj(QWidget *parent = nullptr);
    ~frm_myproj() override;

    // The project the lists are limited to; none for "All".
    const std::optional<QString> &pickedProject() const { return m_projectId; }

protected:
    void load() override;
    void unload() override;

private:
    void pickProject();
    void refresh();
    void fillSummary(const AssignmentSummary &summary);

    std::unique_ptr<Ui::frm_myproj> ui;
    std::optional<int> m_empid;
    std::optional<QString> m_projectId;
    QString m_heldProjectId;
    std::array<AssignmentModel *, kAssignmentSources> m_models{};
};

} // namespace orvane

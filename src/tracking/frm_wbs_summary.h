#pragma once

#include "app/shared/databasewindow.h"
#include "tracking/projectmodules.h"

#include <memory>
#include <optional>

namespace Ui {
class frm_wbs_summary;
}

namespace orvane {

class TextRowsModel;

// Where a project's work breakdown is defined: the user's projects, their
// progress table, and the elements defined, edited, deleted and listed by stage.
class frm_wbs_summary : public DatabaseWindow {
    Q_OBJECT
public:
    explicit frm_wbs_summary(QWidget *parent = nullptr);
    ~frm_wbs_summary() override;

    const ProjectKey &project() const { return m_project; }

protected:
    void load() override;
    void unload() override;

private:
    void pickProject();
    void fillPhases();
    void fillTasks();
    void fillElementList();
    void fillProgress();
    void editElement();
    void saveElement();
    void deleteElement();
    bool refuse(const QString &message, QWidget *focus);

    std::unique_ptr<Ui::frm_wbs_summary> ui;
    TextRowsModel *m_elements = nullptr;
    std::optional<int> m_empid;
    ProjectKey m_project;
};

} // namespace orvane

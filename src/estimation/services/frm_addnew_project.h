#pragma once

#include "app/shared/databasewindow.h"

#include <memory>

namespace Ui {
class Frm_AddNew_Project;
}

namespace orvane {


// "Copy from an existing Project": gives one of the user's projects that has
// no estimate yet the estimate of another project of the same technique.
class Frm_AddNew_Project : public DatabaseWindow {
    Q_OBJECT
public:
    explicit Frm_AddNew_Project(QWidget *parent = nullptr);
    ~Frm_AddNew_Project() override;

protected:
    void load() override;
    void unload() override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void activated();
    void fillTargets();
    void target_Click();
    void fillSources();
    void source_Click();
    void cmd_ext_ok_Click();

    std::unique_ptr<Ui::Frm_AddNew_Project> ui;
};

inline const QString kAddNewProjectWindow = QStringLiteral("Frm_AddNew_Project");

inline const QString kEnterNewProjectName = QStringLiteral("Enter the New Project Name");
inline const QString kProjectNotCopied =
    QStringLiteral("Project not copied - either the selected existing project is empty or not existing");
inline const QString kTargetHasEstimate =
    QStringLiteral("Project not copied - the new project already has estimate details");
inline const QString kProjectSaved = QStringLiteral("Project saved");

} // namespace orvane

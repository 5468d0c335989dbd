#pragma once

#include "admin/admintab.h"

#include <memory>

class QComboBox;
class QTreeWidgetItem;

namespace Ui {
class ProjectsTab;
}

namespace orvane {

// The Projects tab of the administration window: the project list, adding
// and changing projects.
class ProjectsTab : public AdminTab {
    Q_OBJECT
public:
    explicit ProjectsTab(QWidget *parent = nullptr);
    ~ProjectsTab() override;

    void enter() override;
    bool addMode() const { return m_addMode; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillList();
    void fillProjectIds();
    void fillTypesAndLeaders();
    void fillPeople(QComboBox *box, const DbResult<QStringList> &names);
    void projectIdChosen(const QString &text);
    void clicked(QTreeWidgetItem *item);
    void selectPerson(QComboBox *box, const QString &name);
    void selectStored(QComboBox *box, const QString &name);
    void colourByStatus(QComboBox *box, const QString &name);
    void saveProject();

    std::unique_ptr<Ui::ProjectsTab> ui;
    bool m_addMode = false;
    // The project whose data the tab shows; saving it again is an edit,
    // saving under another existing id is refused.
    QString m_shownProjectId;
    // The estimate box as shown for that project: unchanged, the save keeps
    // the stored estimate (the box shows it rounded).
    QString m_shownEstimate;
};

} // namespace orvane

#pragma once

#include "app/shared/databasewindow.h"
#include "defects/registerstore.h"

class QComboBox;
class QPushButton;
class QTreeView;
class QTreeWidget;

namespace orvane {

class RegisterListModel;

// What the defect and change-request registers share: the user's projects,
// the chosen project's modules, item list and progress table, the item
// picked for editing, the save of the typed item and the delete of the
// selected item.
class RegisterWindow : public DatabaseWindow {
    Q_OBJECT
public:
    // The key of the item a double-click loaded; 0 when none.
    qint64 rememberedKey() const { return m_key; }
    QString currentProjectId() const { return m_projectId; }

protected:
    struct Controls {
        QComboBox *project = nullptr;
        QTreeWidget *summary = nullptr;
        QComboBox *module = nullptr;
        QTreeView *list = nullptr;
        QPushButton *save = nullptr;
        QPushButton *remove = nullptr;
    };

    RegisterWindow(QWidget *parent, const StageItems &stages);
    void setUpRegister(const Controls &controls, const QStringList &listHeaders);

    void load() override;
    void unload() override;

    // Project choice: id and type, modules, then the window's own steps.
    void chooseProject();
    // The item list and the progress table, after a choice, save or delete.
    void relist();

    virtual void projectChosen() = 0;
    virtual void clearItemBoxes() = 0;
    virtual DbResult<QList<RegisterItem>> listItems() = 0;
    // Loads the item into the boxes; false when it is gone.
    virtual bool loadItem(qint64 id) = 0;
    // The save checks after the module's, in order; false stops the save.
    virtual bool checkItemBoxes() = 0;
    // Adds the item (key 0 or less) or changes the item of that key.
    virtual DbResult<ItemSave> saveItem(qint64 key) = 0;
    // Shown when the item being changed was deleted meanwhile.
    virtual QString itemGoneMessage() const = 0;
    virtual DbStatus deleteItem(qint64 id) = 0;

    QString m_projectId;
    QString m_projectType;

private:
    // Refuses a save while no project is chosen; true when refused.
    bool noProject();
    void pick();
    void save();
    void removeSelected();
    int selectedRow() const;

    const StageItems &m_stages;
    Controls m_controls;
    qint64 m_key = 0;
    RegisterListModel *m_model = nullptr;
};

// Chooses the entry equal to the text, adding the text first when the box
// lacks it, so that a save writes the stored value back.
void chooseOrAdd(QComboBox *box, const QString &text);

} // namespace orvane

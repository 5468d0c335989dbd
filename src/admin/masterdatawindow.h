#pragma once

#include "admin/taskmaster.h"
#include "app/shared/databasewindow.h"

#include <memory>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QTreeWidget;

namespace orvane {


// What the project type, phase and task windows have in common: a name box,
// a numbered list of the names held, a save button and a delete button,
// all working on tqvzv_task_master. Each window says which names it lists
// and how one is found, added and removed.
class MasterDataWindow : public DatabaseWindow {
    Q_OBJECT
public:
    ~MasterDataWindow() override;

    void save();
    void deleteSelected();

protected:
    enum class LengthCheck { WhileTyping, OnLeaving };

    // The texts and limit that tell the windows apart.
    struct Entry {
        QString blankText;
        QString existsText;
        int limit = 0;
        QString tooLongText;
        LengthCheck check = LengthCheck::WhileTyping;
    };

    explicit MasterDataWindow(QWidget *parent);

    // Wires the shared controls; call once setupUi has run.
    void setUpEntry(QLineEdit *box, QTreeWidget *list, QAbstractButton *saveButton,
                    QAbstractButton *deleteButton, const Entry &entry);

    void openConnection();
    void unload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    TaskMaster taskMaster() const;
    // Shows the database's text when the last call of the master failed.
    static bool failureShown(const TaskMaster &master);
    // Fill a choice box with the project types, or a type's phases, without
    // announcing the change; the first entry is chosen. False (and the
    // failure shown) when they could not be listed.
    bool fillTypes(QComboBox *box);
    bool fillPhases(QComboBox *box, const QString &type);
    void relist();

    virtual QStringList names(TaskMaster &master) = 0;
    virtual bool exists(TaskMaster &master, const QString &name) = 0;
    virtual bool add(TaskMaster &master, const QString &name) = 0;
    // Rows deleted, or -1 on failure.
    virtual int remove(TaskMaster &master, const QString &name) = 0;

private:
    void warnTooLong();
    static bool fillChoices(QComboBox *box, const TaskMaster &master, const QStringList &names);
    QLineEdit *m_box = nullptr;
    QTreeWidget *m_list = nullptr;
    Entry m_entry;
};

} // namespace orvane

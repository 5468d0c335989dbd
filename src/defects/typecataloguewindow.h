#pragma once

#include "app/shared/databasewindow.h"

#include <QList>
#include <QStringList>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace orvane {

// What the defect-type and change-type catalogues share: the list of types
// numbered from 1, the pick of a type by a double-click, the save of the
// typed name and the delete of the picked type after a question. Each
// catalogue adds its own boxes beside the name.
class TypeCatalogueWindow : public DatabaseWindow {
    Q_OBJECT
protected:
    struct Controls {
        QLineEdit *name = nullptr;       // cmb_matdesc
        QPushButton *save = nullptr;     // savematl
        QPushButton *remove = nullptr;   // matlcancel
        QTreeWidget *list = nullptr;     // matlist1
    };

    explicit TypeCatalogueWindow(QWidget *parent);
    // Connects the shared controls; called once from the derived constructor.
    void setUpCatalogue(const Controls &controls, const QString &blankNameMessage);

    // Opens the connections and fills the list.
    void load() override;
    void unload() override;

    // The cells of each type after the running number, in stored order.
    virtual DbResult<QList<QStringList>> typeRows() = 0;
    // Copies the picked row's cells after the name into their boxes.
    virtual void showPicked(const QTreeWidgetItem *row) = 0;
    // Whether a pick enables the delete button.
    virtual bool mayDelete() const { return true; }
    // Checks the other boxes and saves the type of that name; false when
    // refused or failed.
    virtual bool saveType(const QString &name) = 0;
    virtual DbStatus deleteType(const QString &name) = 0;
    // Empties the catalogue's own boxes after a save or a delete.
    virtual void clearBoxes() {}

private:
    void fillList();
    void pick();
    void save();
    void removePicked();
    // The list refilled and the boxes emptied for the next type.
    void startAfresh();

    Controls c;
    QString m_blankNameMessage;
};

} // namespace orvane

#pragma once

#include "app/shared/databasewindow.h"

#include <QString>
#include <memory>

class QComboBox;
class QTreeWidgetItem;

namespace Ui {
class Loc;
}

namespace orvane {


// Lines-of-code estimate of one project: components with a three-point size,
// the total, the effort at a productivity in LOC per person-day, and the
// project's equivalent function points.
class Loc : public DatabaseWindow {
    Q_OBJECT
public:
    explicit Loc(QWidget *parent = nullptr);
    ~Loc() override;

    // The project this window serves, taken from the current project on load.
    QString projectId() const { return m_projectId; }
    QString projectName() const { return m_projectName; }

    // Refills the component list and the total LOC from the table.
    void Loc_List_Show();
    // Effort in person-days from the total LOC and the LOC per person-day.
    void Loc_Effort_Calc();

protected:
    void load() override;
    void unload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void attachKeyFilters();
    void fillModuleNames();
    void fillComponentNames();
    void loadProjectFigures();
    void storeComponent();
    void deleteComponent();
    void saveProject();
    void rowClicked(QTreeWidgetItem *item);
    void rowDoubleClicked();
    void columnClicked(int column);
    void nameEdited(QComboBox *box, const QString &text);
    void locPerDayLeft();
    QString storedProjectId();

    std::unique_ptr<Ui::Loc> ui;
    QString m_projectId;
    QString m_projectName;
    int m_clickedRow = 0; // 1-based; 0 while no row was clicked
    bool m_cuttingName = false;
};

// Registers the window as the "LOC" technique's estimate window.
void registerLocWindow();

} // namespace orvane

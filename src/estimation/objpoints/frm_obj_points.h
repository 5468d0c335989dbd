#pragma once

#include "app/shared/databasewindow.h"

#include <QString>
#include <memory>

class QTreeWidget;
class QTreeWidgetItem;

namespace Ui {
class Frm_Obj_Points;
}

namespace orvane {


// Object Points estimate of one project: the screens, reports and 3GL
// components with their complexity, and the summary that turns them into
// object points, new object points after reuse, effort and equivalent FP.
class Frm_Obj_Points : public DatabaseWindow {
    Q_OBJECT
public:
    explicit Frm_Obj_Points(QWidget *parent = nullptr);
    ~Frm_Obj_Points() override;

    // Counts the project's objects into the summary and its result row.
    void Obj_Summary();
    // Object points, new object points and effort, stored on the result row.
    void fqvzv_Summ_Total();

    // The project this window serves, copied when it opened.
    QString projectId() const { return m_projectId; }
    QString projectName() const { return m_projectName; }

protected:
    void load() override;
    void unload() override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void projectSelected();
    void objectTypeChosen();
    void tabChanged(int index);
    void fillList(int tab);
    void fillModules();
    void selectFirstTypeAndComplexity();
    void saveObject();
    void loadObject(QTreeWidget *list, QTreeWidgetItem *row);
    void deleteObject();
    void clearEntry();
    void moduleKeyPressed();
    void reuseLeft();
    void productivityLeft();
    void unitChosen();
    void perDaysLeft();
    void saveProject();

    bool ensureConnection();
    bool stampReuse(double reuse);
    QString unitText() const;
    void showEquivalentFp();
    void refocus(QWidget *box);

    std::unique_ptr<Ui::Frm_Obj_Points> ui;
    QString m_projectId;
    QString m_projectName;
    QString m_technique;
    // Set while a focus check shows its message, so that the focus it moves
    // does not start a check of another box.
    bool m_checking = false;
};

// Registers the window with the estimate dispatcher.
void registerObjectPoints();

} // namespace orvane

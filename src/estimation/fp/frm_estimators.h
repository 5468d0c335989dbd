#pragma once

#include "app/shared/databasewindow.h"
#include "estimation/fp/fp_counting.h"

#include <memory>

class QTreeWidget;

namespace Ui {
class Frm_Estimators;
}

namespace orvane {


// The Function Points window: component entry and lists, the summary, the
// value adjustment, the effort and the project save of one project.
class Frm_Estimators : public DatabaseWindow {
    Q_OBJECT
public:
    explicit Frm_Estimators(QWidget *parent = nullptr);
    ~Frm_Estimators() override;

    // The project this window serves, fixed while it opens.
    QString projectId() const { return m_projectId; }

    void Zv_VAF_Display();
    void fill_vaf_list();
    void ZV_VAF_Save();

protected:
    void load() override;
    void unload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Component side.
    void cbo_comp_Type_Click();
    void cmd_save_Click();
    void cmd_clear_Click();
    void cmd_delete_Click();
    void fill_component_list(int typeIndex);
    void editComponent(QTreeWidget *list, int typeIndex);
    void clearEntry();

    // Summary side.
    void fill_fp_projects();
    void load_fp_project(const QString &projectId);
    bool count_components();
    void show_fp_summary();
    void refresh_fp_summary();
    void showEffort();
    void unitChanged();
    void productivityLeft();
    void gscChanged();
    // The summary boxes in the order of fp::reportFigureColumns().
    QList<double> reportFigures() const;
    void Save_Project_Click();
    void cmd_rep_Click();
    void tabChanged(int index);

    bool personHours() const;
    QTreeWidget *listOf(int typeIndex) const;

    std::unique_ptr<Ui::Frm_Estimators> ui;
    QString m_projectId;
    QString m_listType;
    fp::ComponentCounts m_counts;
    float m_vaf = 0;
};


} // namespace orvane

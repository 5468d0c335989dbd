#pragma once

#include "app/shared/databasewindow.h"
#include "data/dberror.h"
#include "tracking/stagemodel.h"

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QVariant>
#include <memory>
#include <optional>

class QComboBox;
class QDateEdit;
class QPushButton;
class QTreeView;
class QTreeWidget;

namespace orvane {

class TextRowsModel;

// The controls every stage-allocation window has, by their shared names.
struct AllocationControls {
    QComboBox *cmb_projname = nullptr;
    QComboBox *cmb_filter = nullptr;    // the stage
    QComboBox *cmb_action = nullptr;    // "Make Allocation", "Update Allocation"
    QComboBox *cmb_tm = nullptr;        // team member
    QComboBox *cmb_attr = nullptr;      // actual attribute
    QDateEdit *dt_est_stdt = nullptr;
    QDateEdit *dt_est_enddt = nullptr;
    QDateEdit *dt_act_stdt = nullptr;
    QDateEdit *dt_act_enddt = nullptr;
    QWidget *Frame_alloc = nullptr;
    QWidget *frame_updt = nullptr;
    QPushButton *cmd_save_def = nullptr;
    QTreeView *wbslist = nullptr;       // the items of the chosen stage and action
    QTreeWidget *lst_emploading = nullptr;
};

// A form's allocation controls: every allocation window names them alike.
template <class Form> AllocationControls allocationControls(const Form *ui)
{
    return {ui->cmb_projname, ui->cmb_filter,    ui->cmb_action,   ui->cmb_tm,     ui->cmb_attr,
            ui->dt_est_stdt,  ui->dt_est_enddt,  ui->dt_act_stdt,  ui->dt_act_enddt, ui->Frame_alloc,
            ui->frame_updt,   ui->cmd_save_def,  ui->wbslist,      ui->lst_emploading};
}

// A column of the item list: an SQL expression over the item's row, shown
// as text or, for a date, in the short date form.
struct ListColumn {
    QString expression;
    bool isDate = false;
};

// The stage-allocation pattern: per project and stage, "Make Allocation"
// lists the items whose stage nobody holds yet and writes a member and
// scheduled dates; "Update Allocation" lists the allocated, unfinished
// stages and writes the actual dates with the stage's results, completing
// the stage. An Employee Loading panel shows the member's scheduled work.
// Work elements, defects and change requests each extend it by their
// differences: their items and stages, how a project is chosen, the list
// columns, what a double-click loads, the save checks and the extra columns
// written.
class StageAllocationWindow : public DatabaseWindow {
    Q_OBJECT
public:
    ~StageAllocationWindow() override;

    int memberId() const { return m_memberId; }
    const QString &projectId() const { return m_projectId; }
    // The listing statement of the chosen action and stage, the project id
    // bound to its one placeholder; empty without a stage.
    QString listStatement() const;

protected:
    StageAllocationWindow(const StageItems &items, AllocatedBy allocatedBy, QWidget *parent);
    // Connects the shared controls; called once from the derived constructor.
    void setUpAllocation(const AllocationControls &controls, const QStringList &listHeaders);

    void load() override;
    void unload() override;
    QSqlDatabase db() const { return mainDb(); }
    bool refuse(const QString &message, QWidget *focus = nullptr);

    bool making() const;
    const StageColumns *currentStage() const;
    QString currentStageText() const;
    // The key of the item in hand (double-clicked); no value before.
    const std::optional<QVariant> &itemInHand() const { return m_inHand; }

    // The project a chooseProject override found.
    void setProjectId(const QString &id) { m_projectId = id; }

    // Where the windows differ.
    // After the project box is filled and its first project chosen.
    virtual void afterProjects() {}
    // The pickers' dates at opening (default: all today).
    virtual void setOpeningDates();
    // The project choice: the chosen project's id (the message when it has
    // no row), and the module box's list.
    virtual DbStatus chooseProject(const QVariant &id);
    // Shows and hides the boxes of the stage's results.
    virtual void showStageBoxes(const QString &stage) = 0;
    // Whether choosing "Make Allocation" keeps the attribute shown (else the
    // first attribute is selected).
    virtual bool keepsShownAttribute() const { return true; }
    // The key column of the item table and the list's columns.
    virtual QString keyColumn() const = 0;
    virtual QList<ListColumn> listColumns() const = 0;
    // Further conditions of every listing (items taken out for good).
    virtual QString exclusion() const { return QString(); }
    // Copies the item into the description and result boxes; no value when it
    // is gone.
    virtual DbResult<bool> loadItem(const QVariant &key) = 0;
    // The message when a double-clicked or saved item is gone; none for silence.
    virtual QString itemGoneMessage() const = 0;
    // The checks of the save, in order, each with its message; false stops.
    virtual bool checkSave() = 0;
    // A check against the stored item before writing (a reporting date);
    // false stops after its message.
    virtual DbResult<bool> acceptItem(const QVariant &key);
    // The columns a save writes besides the stage's own.
    virtual QList<QPair<QString, QVariant>> extraWrites() const = 0;
    // Boxes emptied after a save.
    virtual void clearAfterSave() = 0;

    void listItems();
    void refillLoading();

    // The action entries.
    static const QString kMake;
    static const QString kUpdate;

private:
    void chooseProjectFromBox();
    void fillMembers();
    void chooseMember();
    void chooseAction();
    void chooseStage();
    void pickItem();
    void save();

    const StageItems &m_items;
    AllocatedBy m_allocatedBy;
    AllocationControls c;
    TextRowsModel *m_list = nullptr;
    QVariantList m_keys;
    std::optional<int> m_userEmpid;
    QString m_projectId;
    int m_memberId = 0;
    std::optional<QVariant> m_inHand;
};

} // namespace orvane

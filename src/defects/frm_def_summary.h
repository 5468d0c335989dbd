#pragma once

#include "defects/registerwindow.h"

namespace Ui {
class frm_def_summary;
}

namespace orvane {

// The defect register: report, correct and delete a project's defects, with
// the progress of their stages.
class frm_def_summary : public RegisterWindow {
    Q_OBJECT
public:
    explicit frm_def_summary(QWidget *parent = nullptr);
    ~frm_def_summary() override;

protected:
    void load() override;
    void projectChosen() override;
    void clearItemBoxes() override;
    DbResult<QList<RegisterItem>> listItems() override;
    bool loadItem(qint64 id) override;
    bool checkItemBoxes() override;
    DbResult<ItemSave> saveItem(qint64 key) override;
    QString itemGoneMessage() const override;
    DbStatus deleteItem(qint64 id) override;

private:
    void fillPhases();
    void fillTasks();

    std::unique_ptr<Ui::frm_def_summary> ui;
};

} // namespace orvane

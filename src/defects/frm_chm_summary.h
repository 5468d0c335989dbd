#pragma once

#include "defects/registerwindow.h"

namespace Ui {
class frm_chm_summary;
}

namespace orvane {

// The change-request register: raise, correct and delete a project's change
// requests, with the progress of their stages.
class frm_chm_summary : public RegisterWindow {
    Q_OBJECT
public:
    explicit frm_chm_summary(QWidget *parent = nullptr);
    ~frm_chm_summary() override;

protected:
    void projectChosen() override;
    void clearItemBoxes() override;
    DbResult<QList<RegisterItem>> listItems() override;
    bool loadItem(qint64 id) override;
    bool checkItemBoxes() override;
    DbResult<ItemSave> saveItem(qint64 key) override;
    QString itemGoneMessage() const override;
    DbStatus deleteItem(qint64 id) override;

private:
    std::unique_ptr<Ui::frm_chm_summary> ui;
};

} // namespace orvane

#pragma once

#include "admin/masterdatawindow.h"

#include <memory>

namespace Ui {
class frm_prjtypes;
}

namespace orvane {

// Maintains the project types of tqvzv_task_master.
class frm_prjtypes : public MasterDataWindow {
    Q_OBJECT
public:
    explicit frm_prjtypes(QWidget *parent = nullptr);
    ~frm_prjtypes() override;

protected:
    void load() override;
    QStringList names(TaskMaster &master) override;
    bool exists(TaskMaster &master, const QString &name) override;
    bool add(TaskMaster &master, const QString &name) override;
    int remove(TaskMaster &master, const QString &name) override;

private:
    std::unique_ptr<Ui::frm_prjtypes> ui;
};

} // namespace orvane

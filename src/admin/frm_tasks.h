#pragma once

#include "admin/masterdatawindow.h"

#include <memory>

namespace Ui {
class frm_tasks;
}

namespace orvane {

// Maintains the tasks of each phase of a project type.
class frm_tasks : public MasterDataWindow {
    Q_OBJECT
public:
    explicit frm_tasks(QWidget *parent = nullptr);
    ~frm_tasks() override;

protected:
    void load() override;
    QStringList names(TaskMaster &master) override;
    bool exists(TaskMaster &master, const QString &name) override;
    bool add(TaskMaster &master, const QString &name) override;
    int remove(TaskMaster &master, const QString &name) override;

private:
    std::unique_ptr<Ui::frm_tasks> ui;
};

} // namespace orvane

#pragma once

#include "admin/masterdatawindow.h"

#include <memory>

namespace Ui {
class frm_phases;
}

namespace orvane {

// Maintains the development phases of each project type.
class frm_phases : public MasterDataWindow {
    Q_OBJECT
public:
    explicit frm_phases(QWidget *parent = nullptr);
    ~frm_phases() override;

protected:
    void load() override;
    QStringList names(TaskMaster &master) override;
    bool exists(TaskMaster &master, const QString &name) override;
    bool add(TaskMaster &master, const QString &name) override;
    int remove(TaskMaster &master, const QString &name) override;

private:
    std::unique_ptr<Ui::frm_phases> ui;
};

} // namespace orvane

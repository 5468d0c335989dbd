#pragma once

#include "app/shared/databasewindow.h"

#include <memory>

namespace Ui {
class frm_chgtypes;
}

namespace orvane {

// The change-type catalogue: each category with its impact.
class frm_chgtypes : public DatabaseWindow {
    Q_OBJECT
public:
    explicit frm_chgtypes(QWidget *parent = nullptr);
    ~frm_chgtypes() override;

protected:
    void load() override;
    void unload() override;

private:
    void fillList();
    void pick();
    void save();
    void deleteType();

    std::unique_ptr<Ui::frm_chgtypes> ui;
};

} // namespace orvane

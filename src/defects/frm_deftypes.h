#pragma once

#include "app/shared/databasewindow.h"

#include <memory>

namespace Ui {
class frm_deftypes;
}

namespace orvane {

// The defect-type catalogue: name, severity and source of each type.
class frm_deftypes : public DatabaseWindow {
    Q_OBJECT
public:
    explicit frm_deftypes(QWidget *parent = nullptr);
    ~frm_deftypes() override;

protected:
    void load() override;
    void unload() override;

private:
    bool operatorUser() const;
    void fillList();
    void pick();
    void save();
    void deleteType();

    std::unique_ptr<Ui::frm_deftypes> ui;
};

} // namespace orvane

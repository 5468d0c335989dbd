#pragma once

#include "app/shared/databasewindow.h"

#include <QString>
#include <memory>

namespace Ui {
class frm_ucwts;
}

namespace orvane {


// The titles and weights of the use case technical and environmental
// factors, shared by every project, edited one factor at a time.
class frm_ucwts : public DatabaseWindow {
    Q_OBJECT
public:
    explicit frm_ucwts(QWidget *parent = nullptr);
    ~frm_ucwts() override;

    // The factor ("T1" ... "E8") of the line last double-clicked.
    QString edit_factor_id;

protected:
    void load() override;
    void unload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fill_factor_list();
    void editFactor();
    void save();

    std::unique_ptr<Ui::frm_ucwts> ui;
};

} // namespace orvane

#pragma once

#include "app/shared/databasewindow.h"

#include <memory>

namespace Ui {
class Frm_CompanyDetails;
}

namespace orvane {


// The name and address of the organisation using the program (one row of
// tqvzv_companydetails); the name heads reports, the splash and About.
class Frm_CompanyDetails : public DatabaseWindow {
    Q_OBJECT
public:
    explicit Frm_CompanyDetails(QWidget *parent = nullptr);
    ~Frm_CompanyDetails() override;

    // A small fixed window, maximised only when another child is.
    bool opensMaximised() const override { return false; }

    void save();

protected:
    void load() override;
    void unload() override;
    bool event(QEvent *event) override;

private:
    std::unique_ptr<Ui::Frm_CompanyDetails> ui;
};

} // namespace orvane

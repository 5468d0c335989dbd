#pragma once

#include "app/shared/databasewindow.h"

#include <memory>

namespace Ui {
class frm_emp_load;
}

namespace orvane {

// What any employee has scheduled in a date range.
class frm_emp_load : public DatabaseWindow {
    Q_OBJECT
public:
    explicit frm_emp_load(QWidget *parent = nullptr);
    ~frm_emp_load() override;

    int employeeId() const { return m_empid; }

protected:
    void load() override;
    void unload() override;

private:
    void chooseEmployee();
    void getDetails();

    std::unique_ptr<Ui::frm_emp_load> ui;
    int m_empid = 0;
};

} // namespace orvane

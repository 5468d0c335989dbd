#pragma once

#include "app/core/childwindow.h"

#include <memory>

namespace Ui {
class frm_emp_load;
}

namespace orvane {

class Timeconnectionclass;

// What any employee has scheduled in a date range.
class frm_emp_load : public ChildWindow {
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
    std::unique_ptr<Timeconnectionclass> m_connection;
    int m_empid = 0;
};

} // namespace orvane

#pragma once

#include "reports/employeefills.h"
#include "reports/reportwindow.h"

#include <optional>

namespace orvane {

inline const QString kDefectInjectionRate = QStringLiteral("Defect Injection Rate");
inline const QString kScheduleReport = QStringLiteral("Schedule");
inline const QString kNoDataToShow = QStringLiteral("No data to show");
inline const QString kEmployeeNotFound = QStringLiteral("Employee Name not found");

// "Employee Reports": the size and hours of the work one employee (or every
// employee, for one attribute) constructed, and how the stages of work
// elements, defects and change requests kept to their schedule. Each report
// fills the print table of the report database first.
class frm_emp_reps : public ReportWindow {
    Q_OBJECT
public:
    explicit frm_emp_reps(QWidget *parent = nullptr);

    // The employee last chosen by name; none while "All" has always been
    // chosen, and none after a name that matches no employee.
    std::optional<qint64> chosenEmployeeId() const { return m_chosenEmpid; }

protected:
    void loadWindow() override;
    void employeeChosen() override;
    void generate() override;

private:
    bool allEmployees() const;
    // Fills the print table; false when the fill or the write failed (reported).
    bool writePrintTable(const DbResult<QList<EmployeeLine>> &lines, bool *empty = nullptr);

    std::optional<qint64> m_chosenEmpid;
};

} // namespace orvane

#pragma once

#include "reports/reportwindow.h"

#include <optional>

namespace orvane {

// A register report of the list: its choice and template.
struct RegisterReport {
    QString choice;
    QString templateName;
};

// What one register window lists: the registers of a project (by project
// name) and the employee register, whose sub-reports each take the company
// name, the project id and the employee id.
struct RegisterCatalogue {
    QString caption;
    QList<RegisterReport> registers;
    RegisterReport employeeRegister;
    QStringList subreports;   // in the order their values are set
    int subreportTables = 1;  // tables of each sub-report read from the main database
    bool typeFirstOnLoad = false;
};

const RegisterCatalogue &defectRegisterCatalogue();
const RegisterCatalogue &changeRegisterCatalogue();
const RegisterCatalogue &wbsRegisterCatalogue();

// The request for a choice of the catalogue: a register takes the company
// and project names, the employee register passes the company name, the
// project id and the employee id to each sub-report. A null employee id
// prints an empty register.
ReportRequest registerRequest(const RegisterCatalogue &catalogue, const QString &choice, const QString &company,
                              const QString &projectName, const QString &projectId,
                              const std::optional<qint64> &employeeId);

// The defect, change-request and work-breakdown register windows: only the
// project (and, for the employee register, the employee allocated to it)
// is chosen; every report reads the main database.
class RegisterReportWindow : public ReportWindow {
    Q_OBJECT
public:
    // The chosen employee's id; none until an employee is chosen, and none
    // again after choosing a project without allocated employees.
    std::optional<qint64> chosenEmployeeId() const { return m_employeeId; }

protected:
    RegisterReportWindow(const RegisterCatalogue &catalogue, QWidget *parent);

    void loadWindow() override;
    void projectChosen() override;
    void employeeChosen() override;
    void generate() override;

private:
    const RegisterCatalogue &m_catalogue;
    std::optional<qint64> m_employeeId;
};

} // namespace orvane

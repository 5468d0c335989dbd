#pragma once

#include "reports/reportwindow.h"

namespace orvane {

// "Effort Spent Reports": the effort recorded in time sheets per project,
// between dates, per employee, per phase, its variance against the
// estimates, the effort on a project's change requests and the
// organisation's effort on projects with the share spent on rework.
class frm_eff_rpts : public ReportWindow {
    Q_OBJECT
public:
    explicit frm_eff_rpts(QWidget *parent = nullptr);

protected:
    void loadWindow() override;
    void typeChosen(const QString &text) override;
    void generate() override;

private:
    // Fills rptdrcm with the effort on the change requests of the window's
    // project; false (reported) when it fails.
    bool fl_cr_eff();
    // Fills the print table with every project's effort and rework.
    bool fl_org_rework();
    // Opens the report connection the fills write through.
    void openReportConnection();
};

} // namespace orvane

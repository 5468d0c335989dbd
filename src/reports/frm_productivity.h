#pragma once

#include "reports/reportwindow.h"

namespace orvane {

// "Productivity Reports": productivity by component attribute for the
// organisation, a project, an employee, and the detail of one attribute.
// The first three fill their scratch table before the report is shown.
class frm_productivity : public ReportWindow {
    Q_OBJECT
public:
    explicit frm_productivity(QWidget *parent = nullptr);

protected:
    void loadWindow() override;
    void typeChosen(const QString &text) override;
    void projectChosen() override;
    void generate() override;
};

} // namespace orvane

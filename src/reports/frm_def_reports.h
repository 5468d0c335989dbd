#pragma once

#include "reports/reportwindow.h"

namespace orvane {

// "Defect Reports": the organisation's defect metrics, defects by origin and
// by category, defects found in review and unit testing, and the effort
// spent resolving one project's defects.
class frm_def_reports : public ReportWindow {
    Q_OBJECT
public:
    explicit frm_def_reports(QWidget *parent = nullptr);

    // The project whose defects fl_def_eff reads.
    QString prjid;
    // Fills rptdrcm with the effort on the defects of prjid (see
    // fillActivityEffort); usable without loading the window, opening the
    // connections it needs. A failure is reported; false then.
    bool fl_def_eff();

protected:
    void loadWindow() override;
    void generate() override;
};

} // namespace orvane

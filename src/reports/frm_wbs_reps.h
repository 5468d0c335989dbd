#pragma once

#include "reports/registerreportwindow.h"

namespace orvane {

// "WBS Reports": prints the register of the work elements of a project, by stage, the
// stages yet to be allocated, and one employee's stages.
class frm_wbs_reps : public RegisterReportWindow {
    Q_OBJECT
public:
    explicit frm_wbs_reps(QWidget *parent = nullptr) : RegisterReportWindow(wbsRegisterCatalogue(), parent) {}
};

} // namespace orvane

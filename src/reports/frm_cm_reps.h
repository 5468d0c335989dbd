#pragma once

#include "reports/registerreportwindow.h"

namespace orvane {

// "Change Manager Reports": prints the change-request register of a project, by stage, the
// stages yet to be allocated, and one employee's stages.
class frm_cm_reps : public RegisterReportWindow {
    Q_OBJECT
public:
    explicit frm_cm_reps(QWidget *parent = nullptr) : RegisterReportWindow(changeRegisterCatalogue(), parent) {}
};

} // namespace orvane

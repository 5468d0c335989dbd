#pragma once

#include "reports/registerreportwindow.h"

namespace orvane {

// "Defect Manager Reports": prints the defect register of a project, by stage, the
// stages yet to be allocated, and one employee's stages.
class frm_dr_reps : public RegisterReportWindow {
    Q_OBJECT
public:
    explicit frm_dr_reps(QWidget *parent = nullptr) : RegisterReportWindow(defectRegisterCatalogue(), parent) {}
};

} // namespace orvane

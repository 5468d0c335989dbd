#pragma once

#include <QSqlDatabase>
#include <QString>

namespace orvane {

struct ModuleEstimate {
    // The module's weighted count of entries by the technique's weights
    // (Object Points, Function Points, Use Case Points), or the sum of its
    // task averages (Task Based Estimation); 0 for the other techniques and
    // for a project that does not exist.
    double estimate = 0.0;
    // A task-based module without task rows ("No Details Available").
    bool noTaskDetails = false;
};

// The estimate of one module of the project with that id; a null module
// counts every module of the project. False with *error on a database
// failure.
bool moduleEstimate(QSqlDatabase db, const QString &projectId, const QString &module,
                    ModuleEstimate *result, QString *error = nullptr);

inline const QString kNoDetailsAvailable = QStringLiteral("No Details Available");
inline const QString kEstimatedTimeCaption = QStringLiteral("Estimated Time");

} // namespace orvane

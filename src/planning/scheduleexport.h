#pragma once

#include "planning/detailedschedule.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace orvane {

// The rows written above the schedule in every exported workbook: a file in
// the program folder with one row per line and the cells separated by tabs.
inline const QString kExportTemplate = QStringLiteral("Export.txt");

// The template's rows; false with the system's text when it cannot be read.
bool readExportTemplate(const QString &path, QList<QStringList> *rows, QString *error);

// A project name as a file name: no path separators or control characters,
// and never empty.
QString safeFileName(const QString &projectName);

// Writes the template rows and then one row per task in columns A to F
// (activity, duration as a number, start and end as short-date text,
// predecessor as a number where it is one, resources). The workbook is built
// under a temporary name in the target's folder and renamed over the target
// only when complete; on failure nothing is left and *error holds the
// system's text.
bool writeScheduleWorkbook(const QString &target, const QList<QStringList> &headRows,
                           const QList<DetailedTask> &tasks, QString *error);

} // namespace orvane

#pragma once

#include "planning/detailedschedule.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace orvane {

// The rows written above the schedule in every exported workbook: a file in
// the program folder with one row per line and the cells separated by tabs.
inline const QString kExportTemplate = QStringLiteral("Export.txt");

// The template's rows; false with the system's text when it cannot be read.
bool readExportTemplate(const QString &path, QList<QStringList> *rows, QString *error);

// A project name as a file name: no path separators or control characters,
// no leading dots or blanks (a hidden file), and never empty.
QString safeFileName(const QString &projectName);

// The number format of date cells: the spreadsheet's built-in short date,
// which it shows in its reader's own short date form.
inline constexpr uint8_t kShortDateFormatIndex = 14;

// Writes the template rows and then one row per task in columns A to F
// (activity, duration as a number, start and end as date cells in the short
// date format, predecessor as a number where it is one, resources). The workbook is built
// under a temporary name in the target's folder and renamed over the target
// only when complete; on failure nothing is left and *error holds the
// system's text.
bool writeScheduleWorkbook(const QString &target, const QList<QStringList> &headRows,
                           const QList<DetailedTask> &tasks, QString *error);

} // namespace orvane

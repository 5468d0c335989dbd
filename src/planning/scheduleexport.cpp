/*
 * Reads the tab-separated header template, turns a project name into a usable file name, and
 * writes the schedule workbook with libxlsxwriter. writeScheduleWorkbook reserves a temporary name
 * beside the target and has writeWorkbook build the whole workbook there. Only then does it rename
 * that file over the target, so a failed write leaves any existing target as it was. In the
 * workbook the template rows come first in bold, followed by one row per task.
 */
#include "planning/scheduleexport.h"

#include "core/conventions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTextStream>

#include <filesystem>
#include <xlsxwriter.h>

namespace orvane {

bool readExportTemplate(const QString &path, QList<QStringList> *rows, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    // Cleared only after the open succeeds, so on a failed read the caller's rows stay as they
    // were.
    rows->clear();
    QTextStream in(&file);
    // Every line becomes a row, blank ones too; a blank line splits to one empty cell, which
    // writeCell skips, giving an empty row.
    while (!in.atEnd())
        rows->append(in.readLine().split(u'\t'));
    return true;
}

QString safeFileName(const QString &projectName)
{
    QString name;
    for (const QChar c : projectName) {
        // Separators and control characters are dropped rather than replaced, so "a/b" becomes
        // "ab".
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            continue;
        name.append(c);
    }
    // Leading dots would hide the file ("../../x" gives "....x"), and a name
    // of dots alone would name a folder.
    qsizetype start = 0;
    // Skips leading dots and blanks, and trimmed() then removes trailing blanks; " .x. " becomes
    // "x.".
    while (start < name.size() && (name.at(start) == u'.' || name.at(start).isSpace()))
        ++start;
    name = name.mid(start).trimmed();
    if (name.isEmpty())
        name = QStringLiteral("Schedule");
    return name;
}

namespace {

void writeCell(lxw_worksheet *sheet, lxw_row_t row, lxw_col_t col, const QString &text, lxw_format *format)
{
    // Empty text leaves the cell blank instead of writing an empty string into it.
    if (!text.isEmpty())
        worksheet_write_string(sheet, row, col, text.toUtf8().constData(), format);
}

// A date cell: the day itself, which a spreadsheet sorts and computes with,
// shown in the reader's short date format.
void writeDate(lxw_worksheet *sheet, lxw_row_t row, lxw_col_t col, const QDate &date, lxw_format *format)
{
    // An unset or invalid date leaves the cell blank.
    if (!date.isValid())
        return;
    // The time part is midnight; with the date format only the day shows.
    lxw_datetime day{date.year(), date.month(), date.day(), 0, 0, 0.0};
    worksheet_write_datetime(sheet, row, col, &day, format);
}

// Writes the whole workbook to path; LXW_NO_ERROR when complete.
lxw_error writeWorkbook(const QString &path, const QList<QStringList> &headRows, const QList<DetailedTask> &tasks)
{
    // encodeName gives the path in the file system's own encoding.
    lxw_workbook *book = workbook_new(QFile::encodeName(path).constData());
    if (!book)
        return LXW_ERROR_MEMORY_MALLOC_FAILED;
    lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
    lxw_format *bold = workbook_add_format(book);
    format_set_bold(bold);
    // The spreadsheet's built-in short date format.
    lxw_format *shortDate = workbook_add_format(book);
    format_set_num_format_index(shortDate, kShortDateFormatIndex);
    // Widths of columns A to F in character units, with the activity column the widest.
    const double widths[] = {42, 10, 12, 12, 12, 16};
    for (lxw_col_t c = 0; c < 6; ++c)
        worksheet_set_column(sheet, c, c, widths[c], nullptr);

    // One row counter runs through the template rows and then the tasks, so the tasks start right
    // below the header.
    lxw_row_t row = 0;
    for (const QStringList &cells : headRows) {
        for (int c = 0; c < cells.size(); ++c)
            writeCell(sheet, row, static_cast<lxw_col_t>(c), cells[c], bold);
        ++row;
    }
    for (const DetailedTask &task : tasks) {
        writeCell(sheet, row, 0, task.activity, nullptr);
        worksheet_write_number(sheet, row, 1, task.duration, nullptr);
        writeDate(sheet, row, 2, task.start, shortDate);
        writeDate(sheet, row, 3, task.end, shortDate);
        // A predecessor such as "12" is stored as the number 12; text that is not a whole number,
        // such as "3,4", stays text, and empty text is skipped.
        bool isNumber = false;
        const int predecessor = task.predecessor.toInt(&isNumber);
        if (isNumber)
            worksheet_write_number(sheet, row, 4, predecessor, nullptr);
        else
            writeCell(sheet, row, 4, task.predecessor, nullptr);
        writeCell(sheet, row, 5, task.resources, nullptr);
        ++row;
    }
    // The file is only written out here; the result of the close is the result of the whole write.
    return workbook_close(book);
}

} // namespace

bool writeScheduleWorkbook(const QString &target, const QList<QStringList> &headRows,
                           const QList<DetailedTask> &tasks, QString *error)
{
    const QFileInfo info(target);
    // The name is a dot, the target's name and six random characters, placed in the target's own
    // folder so the rename stays within one file system.
    QTemporaryFile part(info.dir().filePath(QStringLiteral(".") + info.fileName() + QStringLiteral(".XXXXXX")));
    if (!part.open()) {
        *error = part.errorString();
        return false;
    }
    // Closed so libxlsxwriter can open the file by name; the temporary object still owns the name
    // and removes it on destruction.
    part.close();
    // A workbook is for others to read too, unlike a temporary file.
    part.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                        | QFileDevice::ReadOther);
    // On failure, returning destroys part, which removes the partial file.
    const lxw_error written = writeWorkbook(part.fileName(), headRows, tasks);
    if (written != LXW_NO_ERROR) {
        *error = QString::fromUtf8(lxw_strerror(written));
        return false;
    }
    std::error_code failure;
    // std::filesystem::rename replaces an existing target file in one step.
    std::filesystem::rename(QFile::encodeName(part.fileName()).toStdString(),
                            QFile::encodeName(target).toStdString(), failure);
    if (failure) {
        *error = QString::fromLocal8Bit(failure.message().c_str());
        return false;
    }
    // The temporary name is gone now; nothing is left to remove.
    part.setAutoRemove(false);
    return true;
}

} // namespace orvane

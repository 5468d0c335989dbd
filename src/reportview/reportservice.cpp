/*
 * Turns a ReportRequest into a built report document and shows it. build loads the template from
 * the reports folder and binds each numbered table to the main or report database file under the
 * names main and report. It then passes on the parameters, sub-report inputs, labels and progress
 * callback and lets the engine build. show puts the result into an existing viewer, and showWindow
 * puts it into a new top-level one. A failure comes back as nullptr with error text, which the
 * show functions report unless it is report::kCancelled.
 */
#include "reportview/reportservice.h"

#include "app/framework/messages.h"
#include "core/programfolder.h"
#include "app/shared/timeconnectionclass.h"
#include "app/shared/workprogress.h"
#include "reportview/reportviewer.h"

#include <QDir>

namespace orvane {

namespace {
QString databaseName(ReportDatabase db)
{
    return db == ReportDatabase::Main ? QStringLiteral("main") : QStringLiteral("report");
}

// Maps each table number to the database name used as a key in ReportInput::databases; for example
// {1: Report} gives {1: "report"}.
QHash<int, QString> tableBindings(const QMap<int, ReportDatabase> &tables)
{
    QHash<int, QString> out;
    for (auto it = tables.cbegin(); it != tables.cend(); ++it)
        out.insert(it.key(), databaseName(it.value()));
    return out;
}
} // namespace

QString ReportService::templatePath(const QString &templateName)
{
    QString name = templateName;
    // Leading slashes of either kind are dropped so the name stays relative to the reports folder:
    // "\rpt_fpa.rpt" and "rpt_fpa.rpt" give the same file.
    while (name.startsWith(u'\\') || name.startsWith(u'/'))
        name.remove(0, 1);
    return QDir(ProgramFolder::reportsFolder()).filePath(name);
}

std::unique_ptr<report::ReportDocument> ReportService::build(const ReportRequest &request, QString *error,
                                                             const report::Progress &progress)
{
    // Each build reads the template and the databases afresh: nothing is
    // kept from an earlier run (the old runtime's saved data).
    auto definition = report::ReportDefinition::load(templatePath(request.templateName), error);
    if (!definition)
        return nullptr;
    report::ReportInput input;
    input.databases.insert(QStringLiteral("main"), Timeconnectionclass::mainDatabasePath());
    input.databases.insert(QStringLiteral("report"), AccessClass::reportDatabasePath());
    input.main.tables = tableBindings(request.tables);
    input.main.parameters = request.parameters;
    for (const auto &sub : request.subreports) {
        // A sub-report the template lacks fails the whole build rather than being skipped.
        if (!definition->subreport(sub.name)) {
            *error = QStringLiteral("The report template \"%1\" has no subreport named \"%2\".")
                         .arg(definition->fileName, sub.name);
            return nullptr;
        }
        report::BodyInput &b = input.subreports[sub.name];
        b.tables = tableBindings(sub.tables);
        b.parameters = sub.parameters;
    }
    input.labels = request.labels;
    input.progress = progress;
    return report::ReportDocument::build(definition, input, error);
}

bool ReportService::show(ReportViewer *viewer, const ReportRequest &request)
{
    // The old report is released before building, so a failed or cancelled build never leaves the
    // previous print-out on show.
    viewer->setVisible(true);
    viewer->clear();
    QString error;
    WorkProgress progress(QStringLiteral("Building the report..."), viewer);
    auto document = build(request, &error, progress.callback());
    if (!document && error == report::kCancelled)
        return false;
    if (!document) {
        viewer->showMessage(error);
        Messages::info(error, kInformation, MsgIcon::Warning);
        return false;
    }
    viewer->setDocument(std::move(document));
    return true;
}

ReportViewer *ReportService::showWindow(const ReportRequest &request, QWidget *parent)
{
    QString error;
    std::unique_ptr<report::ReportDocument> document;
    {
        WorkProgress progress(QStringLiteral("Building the report..."), parent);
        document = build(request, &error, progress.callback());
    }
    if (!document) {
        if (error != report::kCancelled)
            Messages::info(error, kInformation, MsgIcon::Warning);
        return nullptr;
    }
    auto *viewer = new ReportViewer(parent);
    viewer->setWindowFlag(Qt::Window);
    // The returned pointer is valid only until the user closes the window.
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setDocument(std::move(document));
    viewer->resize(900, 700);
    viewer->show();
    return viewer;
}

} // namespace orvane

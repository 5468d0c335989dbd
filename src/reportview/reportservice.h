#pragma once

#include "reportview/engine/reportdocument.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariantList>

namespace orvane {

class ReportViewer;

// The two database files a report's tables can be pointed at.
enum class ReportDatabase { Main, Report };

// What a report window asks for: the template, where its tables point, its
// parameters in order from 1, its sub-reports by name and any label captions
// it changes.
struct ReportRequest {
    QString templateName;                      // "\rpt_fpa.rpt" or "rpt_fpa.rpt"
    QMap<int, ReportDatabase> tables;          // table number -> database; others keep the template's
    QVariantList parameters;
    struct Subreport {
        QString name;
        QMap<int, ReportDatabase> tables;
        QVariantList parameters;
    };
    QList<Subreport> subreports;
    QList<report::LabelCaption> labels;
};

// The one way every report window shows a report.
class ReportService {
public:
    // Shows the report in the viewer from its first page. A template or data
    // that cannot be used gives one message naming the file; the viewer then
    // shows that text and the window stays usable.
    static bool show(ReportViewer *viewer, const ReportRequest &request);
    // Shows the report in a viewer window of its own (not modal), titled
    // with the report's title and deleted when closed; nullptr when the
    // report cannot be built (the message has been shown).
    static ReportViewer *showWindow(const ReportRequest &request, QWidget *parent = nullptr);
    // Builds the report without showing it (tests, exports); progress may
    // cancel it (the error is then report::kCancelled).
    static std::unique_ptr<report::ReportDocument> build(const ReportRequest &request, QString *error,
                                                         const report::Progress &progress = {});
    // The template's file in the program folder's report folder.
    static QString templatePath(const QString &templateName);
};

} // namespace orvane

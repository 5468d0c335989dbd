#pragma once

#include "app/shared/databasewindow.h"
#include "reportview/reportservice.h"

#include <memory>
#include <optional>

namespace Ui {
class frm_sql_reports;
}

namespace orvane {

class ReportViewer;

// What a metric window hands the print viewer when it prints: the layout it
// filled the print table for and, for a project window, the project printed.
class MetricPrintSource {
public:
    virtual QString printLayout() const = 0;
    // Parameter 2 of the layout; none for a print-out over all projects.
    virtual std::optional<QString> printedProjectName() const = 0;

protected:
    ~MetricPrintSource() = default;
};

// "Reports": shows the print-outs of the metric windows over the print table.
// The caller hands itself over on every print, so the viewer always shows the
// print-out just made, whether or not the caller is maximised and whether or
// not the viewer was already open.
class frm_sql_reports : public DatabaseWindow {
    Q_OBJECT
public:
    explicit frm_sql_reports(QWidget *parent = nullptr);
    ~frm_sql_reports() override;

    // Shows the viewer (loading it when it is not open) with the caller's
    // print-out, built afresh from the print table.
    static frm_sql_reports *showPrintOut(const MetricPrintSource &caller);
    // Builds the caller's print-out in this viewer.
    void showReport(const MetricPrintSource &caller);

    ReportViewer *viewer() const;
    // The layout of the print-out shown; empty before the first.
    QString reportName() const { return m_reportName; }

    // The request for a print-out: the layout over the report database,
    // parameter 1 the company name, parameter 2 the project where there is one.
    static ReportRequest printOutRequest(const QString &repname, const QString &company,
                                         const std::optional<QString> &project);

protected:
    void load() override;
    void unload() override;

private:
    std::unique_ptr<Ui::frm_sql_reports> ui;
    QString m_reportName;
};

inline const QString kMetricPrintViewer = QStringLiteral("frm_sql_reports");

} // namespace orvane

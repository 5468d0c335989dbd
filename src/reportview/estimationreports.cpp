/*
 * Maps a report key to the request that opens its estimation report: the template file, the
 * database for each numbered table, the parameters and an optional sub-report. The keys sit in a
 * fixed table that is searched in order, and an unknown key gives no value.
 */
#include "reportview/estimationreports.h"

#include "core/techniques.h"

namespace orvane {

std::optional<ReportRequest> estimationReportRequest(const QString &reportKey, const QString &project,
                                                     const QString &company)
{
    struct Row {
        QString key;
        const char *file;
        ReportDatabase table1;
        bool table2;
        const char *subreport;
        ReportDatabase subTable;
    };
    static const Row rows[] = {
        {technique::FunctionPoints, "\\rpt_fpa.rpt", ReportDatabase::Main, false, nullptr, ReportDatabase::Main},
        {technique::ObjectPoints, "\\rpt_obj.rpt", ReportDatabase::Main, false, nullptr, ReportDatabase::Main},
        {technique::UseCasePoints, "\\rpt_ucp.rpt", ReportDatabase::Main, false, nullptr, ReportDatabase::Main},
        {technique::TaskBased, "\\rpt_task.rpt", ReportDatabase::Main, false, nullptr, ReportDatabase::Main},
        {technique::Loc, "\\rpt_loc.rpt", ReportDatabase::Main, false, "Project Summary", ReportDatabase::Main},
        {technique::MarkII, "\\rpt_fpa2.rpt", ReportDatabase::Main, true, "fpa2_summary", ReportDatabase::Report},
        {technique::Cocomo, "\\rpt_cocomo.rpt", ReportDatabase::Main, false, nullptr, ReportDatabase::Main},
        {QStringLiteral("Test Points Estimation"), "\\rpt_tstpts.rpt", ReportDatabase::Report, false, nullptr, ReportDatabase::Main},
        {QStringLiteral("Estimation Summary"), "\\rpt_est_summary.rpt", ReportDatabase::Report, false, nullptr, ReportDatabase::Main},
    };
    for (const Row &row : rows) {
        if (reportKey != row.key)
            continue;
        ReportRequest request;
        request.templateName = QString::fromLatin1(row.file);
        request.tables.insert(1, row.table1);
        // Only the MarkII row sets table2, so table 2 reads from the same database as table 1.
        // That row's sub-report, fpa2_summary, reads its table 1 from Report.
        if (row.table2)
            request.tables.insert(2, row.table1);
        // The summary template takes no parameters. Every other report gets the project and the
        // company, and a sub-report gets the project alone.
        if (reportKey != u"Estimation Summary")
            request.parameters = {project, company};
        if (row.subreport)
            request.subreports.append({QString::fromLatin1(row.subreport), {{1, row.subTable}}, {project}});
        return request;
    }
    return std::nullopt;
}

} // namespace orvane

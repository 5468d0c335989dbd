/*
 * Computes three defect print-outs from the main database and writes each into the report
 * database's print table. Every query starts from kTypedDefects, which reduces the type catalogue
 * to its first row per type name and counts defects per category. Each fill appends its own final
 * SELECT to those shared CTEs, matching defects to types by name.
 */
#include "reports/defectfills.h"

#include "core/conventions.h"
#include "data/sql.h"
#include "metrics/printtable.h"

#include <QSqlQuery>

namespace orvane {

namespace {

// The first catalogue row of each type, and the defects per type.
const char *kTypedDefects =
    "WITH typ AS (\n"
    "  SELECT rowid AS pos, fqvbm_real_bug AS name, fqvbm_bug_severity AS severity, fqvbm_bug_source AS source\n"
    "  FROM tqvbm_bug_type t\n"
    "  WHERE rowid = (SELECT min(rowid) FROM tqvbm_bug_type u WHERE u.fqvbm_real_bug = t.fqvbm_real_bug)\n"
    "),\n"
    "per AS (SELECT fqvbm_bugcategory AS name, count(*) AS n FROM tqvbm_bug GROUP BY fqvbm_bugcategory)\n";

} // namespace

DbStatus fillDefectMetrics(const QSqlDatabase &main, const QSqlDatabase &report)
{
    // The size comes from the report database's Report_EstimationData, which must already be
    // filled; total() yields 0.0 for an empty table.
    DbResult<QVariant> fp = sql::scalar(report, QStringLiteral("Reading the estimated size"),
                                        QStringLiteral("SELECT total(fqv_zv_equi_fp) FROM Report_EstimationData"));
    if (!fp)
        return fp.error();
    QSqlQuery q(main);
    if (DbStatus s = sql::exec(q, QStringLiteral("Counting the defects"),
                               QLatin1String(kTypedDefects)
                                   + QStringLiteral("SELECT total(CASE WHEN typ.severity = 'Critical' THEN per.n END),\n"
                                                    "       total(CASE WHEN typ.severity = 'Major' THEN per.n END),\n"
                                                    "       total(CASE WHEN typ.severity = 'Minor' THEN per.n END)\n"
                                                    "FROM per JOIN typ ON typ.name = per.name"));
        !s)
        return s;
    // The aggregate returns one row even when there are no defects, and total() then gives 0.0, so
    // every count reads 0.
    q.next();
    const qint64 critical = q.value(0).toLongLong(), major = q.value(1).toLongLong(), minor = q.value(2).toLongLong();
    // Defects whose type has any other severity are in none of the three counts, and so not in the
    // total either.
    const qint64 all = critical + major + minor;
    // The size is kept in single precision, as the estimates are.
    const float size = float(fp->toDouble());
    // Example: 30 defects over a size of 250 give 30 / 250 = 0.12 per FP, while a size of 0 leaves
    // the raw 30.
    const double divisor = size > 0.0f ? double(size) : 1.0;
    const auto per = [divisor](qint64 count) { return numberText(double(count) / divisor); };
    const auto count = [](qint64 n) { return QString::number(n); };
    return fillPrintTable(report, {{"Estimated Size in FP", singleText(size)},
                               {"Total Defects Uncovered", count(all)},
                               {"Defects per FP(Defect Density)", per(all)},
                               {"Total Critical Defects Uncovered", count(critical)},
                               {"Critical Defects per FP(Defect Injection Rate)", per(critical)},
                               {"Total Major Defects Uncovered", count(major)},
                               {"Major Defects per FP(Defect Injection Rate)", per(major)},
                               {"Total Minor Defects Uncovered", count(minor)},
                               {"Minor Defects per FP(Defect Injection Rate)", per(minor)}});
}

DbStatus fillDefectOrigin(const QSqlDatabase &main, const QSqlDatabase &report)
{
    QSqlQuery q(main);
    q.setForwardOnly(true);
    // Sources are taken from every catalogue row, but defects are typed by each type's first row.
    // So a source found only on later duplicate rows still gets a line, with a NULL sum.
    if (DbStatus s = sql::exec(q, QStringLiteral("Counting the defects by origin"),
                               QLatin1String(kTypedDefects)
                                   + QStringLiteral(", src AS (SELECT fqvbm_bug_source AS source, min(rowid) AS pos\n"
                                                    "  FROM tqvbm_bug_type WHERE fqvbm_bug_source IS NOT NULL\n"
                                                    "  GROUP BY fqvbm_bug_source)\n"
                                                    "SELECT src.source, (SELECT sum(per.n) FROM per JOIN typ ON "
                                                    "typ.name = per.name WHERE typ.source = src.source)\n"
                                                    "FROM src ORDER BY src.pos"));
        !s)
        return s;
    QList<PrintLine> lines;
    while (q.next())
        lines.append({q.value(0).toString(), q.value(1).isNull() ? QString() : q.value(1).toString()});
    return fillPrintTable(report, lines);
}

DbStatus fillDefectCategories(const QSqlDatabase &main, const QSqlDatabase &report)
{
    QSqlQuery q(main);
    q.setForwardOnly(true);
    if (DbStatus s = sql::exec(q, QStringLiteral("Counting the defects by category"),
                               QLatin1String(kTypedDefects)
                                   + QStringLiteral("SELECT typ.name, per.n FROM typ JOIN per ON per.name = typ.name\n"
                                                    "ORDER BY typ.pos"));
        !s)
        return s;
    QList<PrintLine> lines;
    while (q.next())
        lines.append({q.value(0).toString(), q.value(1).toString()});
    // Lines go out in catalogue order of each type's first row.
    return fillPrintTable(report, lines);
}

} // namespace orvane

/*
 * Reads one project's metrics and turns them into the rows of its lists, charts and print-out. The
 * figures come from fixed statements bound to the project id: the estimate from the report
 * database, everything else from the main database. Names from different tables are matched by
 * their case-folded form. The organisation's productivity comes from orgmetrics and is read only
 * when the project has booked hours; the caller may keep it between calls. phaseEfforts reads the
 * actual person-days that storePhaseActuals writes, so the actuals are current only if
 * storePhaseActuals runs first.
 */
#include "metrics/projectmetrics.h"

#include "core/conventions.h"
#include "data/sql.h"
#include "metrics/metriccells.h"
#include "metrics/orgmetrics.h"

#include <QHash>
#include <QSqlQuery>
#include <limits>

namespace orvane {

namespace {

// Only the project's first stored row is used; with no row the estimate stays not found.
const QString kEstimateSql = QStringLiteral("SELECT fqvzv_size, fqvzv_tech, fqv_zv_equi_fp, fqvzv_pd "
                                            "FROM Report_EstimationData WHERE fqvzv_prjid = ? ORDER BY rowid LIMIT 1");

// Per attribute of the catalogue that the project's elements have: the
// project's size and hours. Hours are summed once per module and component of
// the attribute's elements, so an entry that two elements share counts once;
// each is one look-up in the index of the entries by element. The
// organisation's figures come from its own statement (orgmetrics.h).
const QString kAttributeEffortSql = QStringLiteral(
    "SELECT a.fqv_yv_attrib, p.size, coalesce(h.hours, 0) "
    "FROM tqvzv_attributes a "
    "JOIN (SELECT fqv_wbs_com_act_attribute AS attr, total(fqv_wbs_com_act_size) AS size "
    "      FROM tqvzv_pro_component WHERE fqv_wbs_id = ? GROUP BY fqv_wbs_com_act_attribute) p "
    "  ON p.attr = a.fqv_yv_attrib "
    "LEFT JOIN (SELECT k.attr AS attr, "
    "                  total((SELECT total(ts_totaltime) FROM timesheets "
    "                         WHERE ts_prjid = ? AND ts_module = k.m AND ts_component = k.c)) AS hours "
    "           FROM (SELECT DISTINCT fqv_wbs_com_act_attribute AS attr, fqv_wbs_module AS m, "
    "                        fqv_wbs_com_name AS c "
    "                 FROM tqvzv_pro_component WHERE fqv_wbs_id = ?) k "
    "           GROUP BY k.attr) h ON h.attr = a.fqv_yv_attrib "
    "ORDER BY a.rowid");

// Counts per category name as the database groups them; countsByName then folds the names.
const QString kDefectsByTypeSql = QStringLiteral(
    "SELECT fqvbm_bugcategory, count(*) FROM tqvbm_bug WHERE fqvbm_projectid = ? GROUP BY fqvbm_bugcategory");
// Catalogue order decides the order of the categories and origins, and a type may be listed more
// than once.
const QString kDefectTypesSql = QStringLiteral(
    "SELECT fqvbm_real_bug, fqvbm_bug_severity, fqvbm_bug_source FROM tqvbm_bug_type ORDER BY rowid");
// total() yields 0.0 rather than null when the project has no entries.
const QString kHoursSql = QStringLiteral("SELECT total(ts_totaltime) FROM timesheets WHERE ts_prjid = ?");
// Hours to two decimals (they are stored so), then person-days.
const QString kStorePhaseActualsSql = QStringLiteral(
    "UPDATE tqvorv_eff_dist SET tqvyv_act_pd = "
    "  (SELECT round(total(ts_totaltime), 2) FROM timesheets "
    "   WHERE ts_prjid = ? AND ts_description = tqvorv_eff_dist.tqvyv_phase) / 8.0 "
    "WHERE tqvyv_projid = ?");
// Planned and actual person-days are kept as QVariants so that null can be told apart from 0.
const QString kPhasesSql = QStringLiteral(
    "SELECT tqvyv_phase, tqvyv_pd, tqvyv_act_pd FROM tqvorv_eff_dist WHERE tqvyv_projid = ? ORDER BY rowid");
const QString kChangesByCategorySql = QStringLiteral(
    "SELECT fqvcm_chmcategory, count(*) FROM tqvcm_chgmgr WHERE fqvcm_project_id = ? GROUP BY fqvcm_chmcategory");
const QString kChangeCategoriesSql = QStringLiteral("SELECT fqvcm_chm_category FROM tqvcm_chmcategory ORDER BY rowid");

// Names compare as the database compares them: without regard to case.
QString nameKey(const QString &name) { return name.toCaseFolded(); }

// Groups whose names differ only in case land on the same key and are added together.
DbResult<QHash<QString, qint64>> countsByName(const QSqlDatabase &db, const QString &purpose,
                                              const QString &statement, const QString &prjid)
{
    QHash<QString, qint64> counts;
    // The callback fills counts while the query is open; on failure the partial hash is dropped
    // and only the error returns.
    if (DbStatus s = sql::readKept(db, purpose, statement, {prjid}, [&](QSqlQuery &q) {
            while (q.next())
                counts[nameKey(q.value(0).toString())] += q.value(1).toLongLong();
        });
        !s)
        return s.error();
    return counts;
}

// A null figure counts as 0, and every figure is cut to single precision, so the ratios built from
// it carry float accuracy.
float single(const QVariant &v) { return v.isNull() ? 0.0f : float(v.toDouble()); }

// FP per defect of a count; empty when there is none.
QString density(float fp, qint64 count) { return ratioText(double(fp), double(count)); }

} // namespace

// When the project has no estimate row, found stays false and the fields keep their defaults.
DbResult<ProjectEstimate> projectEstimate(const QSqlDatabase &reportDb, const QString &prjid)
{
    ProjectEstimate e;
    if (DbStatus s = sql::readKept(reportDb, QStringLiteral("read the project's estimate"), kEstimateSql, {prjid},
                                   [&](QSqlQuery &q) {
                                       if (!q.next())
                                           return;
                                       e.found = true;
                                       e.size = q.value(0);
                                       e.tech = q.value(1).toString();
                                       e.fp = q.value(2);
                                       e.pd = q.value(3);
                                   });
        !s)
        return s.error();
    return e;
}

// organisation is optional storage held by the caller. When it already holds a value, that value
// is used; when it is empty, it is filled by one read. With a null pointer the organisation's
// figures are read into a local and dropped after this call.
DbResult<QList<AttributeEffort>> attributeEfforts(const QSqlDatabase &mainDb, const QString &prjid,
                                                  std::optional<QList<org::AttributeEffort>> *organisation)
{
    QList<AttributeEffort> out;
    bool booked = false;
    if (DbStatus s = sql::readKept(mainDb, QStringLiteral("read the project's productivity"), kAttributeEffortSql,
                                   {prjid, prjid, prjid}, [&](QSqlQuery &q) {
                                       while (q.next()) {
                                           out.append({q.value(0).toString(), q.value(1).toDouble(),
                                                       q.value(2).toDouble()});
                                           // Notes whether any attribute of the project has hours;
                                           // only then is the organisation's list needed.
                                           booked = booked || out.last().hours != 0.0;
                                       }
                                   });
        !s)
        return s.error();
    // The organisation's figures stand only beside attributes with hours.
    if (!booked)
        return out;
    std::optional<QList<org::AttributeEffort>> readNow;
    // The reference binds to the caller's storage or to readNow, so the code below treats both the
    // same.
    std::optional<QList<org::AttributeEffort>> &kept = organisation ? *organisation : readNow;
    if (!kept) {
        const DbResult<QList<org::AttributeEffort>> read = org::attributeEfforts(mainDb);
        if (!read)
            return read.error();
        kept = *read;
    }
    // The pointers point into *kept, which is not changed after this point. Attributes the
    // organisation's list lacks keep the orgSize and orgHours they were built with.
    QHash<QString, const org::AttributeEffort *> byAttribute;
    for (const org::AttributeEffort &a : *kept)
        byAttribute.insert(a.attribute, &a);
    for (AttributeEffort &a : out) {
        if (const org::AttributeEffort *o = byAttribute.value(a.attribute)) {
            a.orgSize = o->size;
            a.orgHours = o->hours;
        }
    }
    return out;
}

// Counts the rows of the attribute catalogue, duplicates included.
DbResult<int> attributeCount(const QSqlDatabase &mainDb)
{
    DbResult<QVariant> n = sql::scalarKept(mainDb, QStringLiteral("count the attributes"),
                                           QStringLiteral("SELECT count(*) FROM tqvzv_attributes"));
    if (!n)
        return n.error();
    return n->toInt();
}

// Hours become person-days at 8 a day, rounded to two places: 12 hours give 1.5.
double personDays(double hours) { return roundHalfEven(hours / 8.0, 2); }

// An organisation without person-days for the attribute shows an empty cell; otherwise the size is
// divided by the person-days in single precision.
QString organisationProductivity(const AttributeEffort &a)
{
    const double pd = personDays(a.orgHours);
    if (pd == 0.0)
        return QString(QLatin1String(""));
    return singleText(float(a.orgSize) / float(pd));
}

// Attributes without hours are left out. When the size is 0, the size and ratio cells hold a
// single space. Example: size 30 over 24 hours gives 3 person-days and a ratio of 30 / 3 = 10.
QList<QStringList> productivityRows(const QList<AttributeEffort> &efforts)
{
    QList<QStringList> rows;
    for (const AttributeEffort &a : efforts) {
        if (a.hours == 0.0)
            continue;
        const double pd = personDays(a.hours);
        if (a.size != 0.0)
            rows.append({a.attribute, numberText(a.size), numberText(pd), ratioText(a.size, pd),
                         organisationProductivity(a)});
        else
            rows.append({a.attribute, QStringLiteral(" "), numberText(pd), QStringLiteral(" "),
                         organisationProductivity(a)});
    }
    return rows;
}

// Takes the ratio and organisation cells from the rows as the list shows them, so the chart and
// the list agree.
QList<AttributeProductivity> productivityChartRows(const QList<AttributeEffort> &efforts)
{
    QList<AttributeProductivity> rows;
    for (const QStringList &row : productivityRows(efforts)) {
        const QString org = row.at(4);
        // No figure is stored as null, which the chart reads back as empty.
        rows.append({row.at(0), row.at(3),
                     org.isEmpty() ? std::numeric_limits<float>::quiet_NaN() : org.toFloat()});
    }
    return rows;
}

// Walks the type catalogue once. Every source is entered in origins on its first appearance, even
// with no defects. A type's defects count towards a severity and an origin only on its first
// catalogue row. Defects whose type is not in the catalogue fall into none of these counts. A
// severity other than the three exact spellings adds to none of the three counts.
DbResult<DefectCounts> defectCounts(const QSqlDatabase &mainDb, const QString &prjid)
{
    const QString purpose = QStringLiteral("count the project's defects");
    DbResult<QHash<QString, qint64>> byType = countsByName(mainDb, purpose, kDefectsByTypeSql, prjid);
    if (!byType)
        return byType.error();
    DefectCounts out;
    QSet<QString> typesSeen; // a type's first catalogue row decides its severity and source
    QHash<QString, int> originRow;
    const DbStatus read = sql::readKept(mainDb, purpose, kDefectTypesSql, {}, [&](QSqlQuery &q) {
        while (q.next()) {
            const QString type = q.value(0).toString();
            const QString severity = q.value(1).toString();
            const QString source = q.value(2).toString();
            const QString sourceKey = nameKey(source);
            if (!originRow.contains(sourceKey)) {
                originRow.insert(sourceKey, int(out.origins.size()));
                out.origins.append({source, 0});
            }
            // Every catalogue row whose type has defects adds a category entry; this happens
            // before the repeat check below.
            const qint64 count = byType->value(nameKey(type));
            if (count > 0)
                out.categories.append({type, count});
            if (typesSeen.contains(nameKey(type)))
                continue;
            typesSeen.insert(nameKey(type));
            if (severity == QLatin1String("Critical"))
                out.critical += count;
            else if (severity == QLatin1String("Major"))
                out.major += count;
            else if (severity == QLatin1String("Minor"))
                out.minor += count;
            // The origin is the source of the type's first catalogue row.
            out.origins[originRow.value(sourceKey)].count += count;
        }
    });
    if (!read)
        return read.error();
    return out;
}

// Size and FP are read through single, so a missing estimate shows 0 and the densities are empty.
QList<QStringList> defectMetricRows(const ProjectEstimate &e, const DefectCounts &c)
{
    const float size = single(e.size);
    const float fp = single(e.fp);
    const auto count = [](qint64 n) { return QString::number(n); };
    return {
        {QStringLiteral("Estimated Size"), roundedText(double(size)) + QStringLiteral(" - ") + e.tech},
        {QStringLiteral("Estimated Size in FP"), roundedText(double(fp))},
        {QStringLiteral("Total Defects Uncovered"), count(c.total())},
        {QStringLiteral("FP per Defect"), density(fp, c.total())},
        {QStringLiteral("Total Critical Defects Uncovered"), count(c.critical)},
        {QStringLiteral("FP per Critical Defect"), density(fp, c.critical)},
        {QStringLiteral("Total Major Defects Uncovered"), count(c.major)},
        {QStringLiteral("FP per Major Defect"), density(fp, c.major)},
        {QStringLiteral("Total MinorDefects Uncovered"), count(c.minor)},
        {QStringLiteral("FP per Minor Defect"), density(fp, c.minor)},
    };
}

// Keeps the four "FP per" rows and their text, exactly as the list shows them.
QList<ChartEntry> defectDensityEntries(const ProjectEstimate &e, const DefectCounts &c)
{
    QList<ChartEntry> entries;
    for (const QStringList &row : defectMetricRows(e, c))
        if (row.at(0).startsWith(QLatin1String("FP per ")))
            entries.append({row.at(0), row.at(1)});
    return entries;
}

QList<QStringList> countRows(const QList<NamedCount> &counts)
{
    QList<QStringList> rows;
    for (const NamedCount &c : counts)
        rows.append({c.name, QString::number(c.count)});
    return rows;
}

DbResult<double> projectHours(const QSqlDatabase &mainDb, const QString &prjid)
{
    DbResult<QVariant> hours = sql::scalarKept(mainDb, QStringLiteral("sum the project's hours"), kHoursSql, {prjid});
    if (!hours)
        return hours.error();
    return hours->toDouble();
}

// The estimate is rounded to two places and the hours are converted at 8 a day. The variance is
// empty unless both figures are above 0. Example: an estimate of 10 and 96 hours give 12 actual
// and (12 - 10) / 10 x 100 = 20.
QStringList overallEffortRow(const ProjectEstimate &e, double hours)
{
    const double estimated = e.pd.isNull() ? 0.0 : roundHalfEven(e.pd.toDouble(), 2);
    const double actual = hours / 8.0;
    const QString variance = actual > 0 && estimated > 0 ? ratioText(actual - estimated, estimated, 100.0)
                                                         : QString(QLatin1String(""));
    return {QStringLiteral("Overall Effort"), numberText(estimated), roundedText(actual), variance};
}

// The update runs through readKept with a callback that does nothing. It gives every phase row of
// the project a value: a phase without entries gets 0, and 13.333 hours become 13.33 / 8 =
// 1.66625.
DbStatus storePhaseActuals(const QSqlDatabase &mainDb, const QString &prjid)
{
    return sql::readKept(mainDb, QStringLiteral("store the phases' actual effort"), kStorePhaseActualsSql,
                         {prjid, prjid}, [](QSqlQuery &) {});
}

// The phases are returned in stored order, and null planned or actual values are kept.
DbResult<QList<PhaseEffort>> phaseEfforts(const QSqlDatabase &mainDb, const QString &prjid)
{
    QList<PhaseEffort> out;
    if (DbStatus s = sql::readKept(mainDb, QStringLiteral("read the project's effort distribution"), kPhasesSql,
                                   {prjid}, [&](QSqlQuery &q) {
                                       while (q.next())
                                           out.append({q.value(0).toString(), q.value(1), q.value(2)});
                                   });
        !s)
        return s.error();
    return out;
}

// Spent is each actual as a share of all actuals: actuals of 2 and 6 give 25 and 75. A null actual
// shows a space for the actual and the variance. A null planned with a set actual leaves the
// variance empty.
QList<QStringList> phaseRows(const QList<PhaseEffort> &phases)
{
    double total = 0;
    for (const PhaseEffort &p : phases)
        total += p.actual.toDouble();
    QList<QStringList> rows;
    for (const PhaseEffort &p : phases) {
        const double planned = p.planned.toDouble();
        const double actual = p.actual.toDouble();
        const QString variance = p.actual.isNull() ? QStringLiteral(" ")
                                 : p.planned.isNull() ? QString(QLatin1String(""))
                                                      : ratioText(actual - planned, planned, 100.0);
        const QString spent = total == 0.0 ? QStringLiteral(" ") : ratioText(actual, total, 100.0);
        rows.append({p.phase, cellText(p.planned), p.actual.isNull() ? QStringLiteral(" ") : cellText(p.actual),
                     variance, spent});
    }
    return rows;
}

// The total covers every category the project uses, including ones the catalogue lacks. The list
// keeps only catalogue categories with requests, in catalogue order.
DbResult<ChangeCounts> changeCounts(const QSqlDatabase &mainDb, const QString &prjid)
{
    const QString purpose = QStringLiteral("count the project's change requests");
    DbResult<QHash<QString, qint64>> byCategory = countsByName(mainDb, purpose, kChangesByCategorySql, prjid);
    if (!byCategory)
        return byCategory.error();
    DbResult<QStringList> catalogue = sql::columnKept(mainDb, purpose, kChangeCategoriesSql);
    if (!catalogue)
        return catalogue.error();
    ChangeCounts out;
    for (qint64 n : *byCategory)
        out.total += n;
    for (const QString &category : *catalogue)
        if (const qint64 n = byCategory->value(nameKey(category)); n > 0)
            out.categories.append({category, n});
    return out;
}

// The size keeps double precision here while FP is cut to single. With no change requests, both
// per-change cells are empty. Example: 40 FP over 8 changes gives 5.
QList<QStringList> changeMetricRows(const ProjectEstimate &e, const ChangeCounts &c)
{
    const double size = e.size.isNull() ? 0.0 : e.size.toDouble();
    const float fp = single(e.fp);
    const QString none(QLatin1String(""));
    return {
        {QStringLiteral("Estimated Size"), numberText(size) + QStringLiteral(" - ") + e.tech},
        {QStringLiteral("Estimated Size in FP"), singleText(fp)},
        {QStringLiteral("FP (Estimated) per Change"), c.total > 0 ? singleText(fp / float(c.total)) : none},
        {e.tech + QStringLiteral(" (Estimated) Per Change"),
         c.total > 0 ? numberText(size / double(c.total)) : none},
    };
}

// The first entry puts the technique in the label and the bare size in the value. The other three
// come from the list's rows 1 to 3.
QList<ChartEntry> changeChartEntries(const ProjectEstimate &e, const ChangeCounts &c)
{
    const QList<QStringList> rows = changeMetricRows(e, c);
    const double size = e.size.isNull() ? 0.0 : e.size.toDouble();
    return {
        {QStringLiteral("Estimated Size - ") + e.tech, numberText(size)},
        {rows.at(1).at(0), rows.at(1).at(1)},
        {rows.at(2).at(0), rows.at(2).at(1)},
        {rows.at(3).at(0), rows.at(3).at(1)},
    };
}

// The same statement texts the fills run, for timing outside Qt.
QStringList projectMetricsMainStatements()
{
    return {kAttributeEffortSql, kDefectsByTypeSql, kDefectTypesSql, kHoursSql,
            kStorePhaseActualsSql, kPhasesSql, kChangesByCategorySql, kChangeCategoriesSql};
}

QString projectMetricsReportStatement() { return kEstimateSql; }

} // namespace orvane

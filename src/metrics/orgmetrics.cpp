/*
 * Computes the organisation metrics from the main and report connections and turns them into list
 * rows and chart entries. Each fetch function runs a statement that stays prepared and returns a
 * DbResult, so a failed read gives its error and no partial figures. The row functions then format
 * the figures into cells. Several chart functions are built from those rows, so a list and its
 * chart agree. bookedHours reads the hour sums once and can feed both projectEfforts and
 * phaseEfforts. estimatedFunctionPoints is shared by the defect totals and the change totals.
 */
#include "metrics/orgmetrics.h"

#include "core/conventions.h"
#include "data/sql.h"
#include "metrics/charts/chartwidget.h"
#include "metrics/metriccells.h"
#include "metrics/metriclist.h"

#include <QDateTime>
#include <QHash>
#include <QSqlQuery>
#include <cmath>
#include <functional>

namespace orvane::org {

namespace {

// Per attribute of the catalogue: the size of the elements built with it,
// and the hours of the entries booked on those elements (an entry counts
// once however many phases and tasks its component has), as the triggers
// keep them per attribute.
const QString kAttributeSql = QStringLiteral(
    "SELECT a.fqv_yv_attrib, coalesce(e.ae_size, 0.0), coalesce(e.ae_hours, 0.0) "
    "FROM tqvzv_attributes a LEFT JOIN attribute_effort e ON e.ae_attribute = a.fqv_yv_attrib "
    "ORDER BY a.rowid");

// SQLite's total() gives 0.0 when there are no rows or every value is null, so the sum is never
// null.
const QString kFunctionPointsSql = QStringLiteral("SELECT total(fqv_zv_equi_fp) FROM Report_EstimationData");

// Defects per category first (the category index), then each category's
// first type row gives its severity and source. Severities are compared
// exactly, as the type window stores them.
const QString kCategoryCounts = QStringLiteral(
    "WITH counts AS (SELECT fqvbm_bugcategory AS cat, count(*) AS n FROM tqvbm_bug GROUP BY fqvbm_bugcategory), "
    "typed AS (SELECT n, (SELECT fqvbm_bug_severity FROM tqvbm_bug_type WHERE fqvbm_real_bug = counts.cat "
    "                     ORDER BY rowid LIMIT 1) AS severity, "
    "                    (SELECT fqvbm_bug_source FROM tqvbm_bug_type WHERE fqvbm_real_bug = counts.cat "
    "                     ORDER BY rowid LIMIT 1) AS source "
    "          FROM counts) ");

// A category with no type row has a null severity, so its defects count toward the total but
// toward no severity. A CASE without ELSE yields null, which sum skips, and coalesce turns a sum
// over no rows into 0.
const QString kDefectTotalsSql = kCategoryCounts + QStringLiteral(
    "SELECT coalesce(sum(n), 0), "
    "  coalesce(sum(CASE WHEN severity = 'Critical' COLLATE BINARY THEN n END), 0), "
    "  coalesce(sum(CASE WHEN severity = 'Major' COLLATE BINARY THEN n END), 0), "
    "  coalesce(sum(CASE WHEN severity = 'Minor' COLLATE BINARY THEN n END), 0) "
    "FROM typed");

// SELECT DISTINCT keeps one null row when some types have no source, and count(*) counts that row.
const QString kSourceCountSql = QStringLiteral("SELECT count(*) FROM (SELECT DISTINCT fqvbm_bug_source FROM tqvbm_bug_type)");

// The inner join lists only categories that have defects, in the type table's order; a category
// with defects but no type row does not appear.
const QString kDefectCategoriesSql = QStringLiteral(
    "SELECT t.fqvbm_real_bug, b.n FROM tqvbm_bug_type t "
    "JOIN (SELECT fqvbm_bugcategory AS cat, count(*) AS n FROM tqvbm_bug GROUP BY fqvbm_bugcategory) b "
    "  ON b.cat = t.fqvbm_real_bug "
    "ORDER BY t.rowid");

// Gives one row per distinct source, in the order each source first appears, with 0 for a source
// that no defect maps to. Defects whose category has no type row match no source, since null never
// equals, so they are left out.
const QString kDefectOriginsSql = kCategoryCounts + QStringLiteral(
    "SELECT s.source, coalesce(sum(typed.n), 0) "
    "FROM (SELECT fqvbm_bug_source AS source, min(rowid) AS first FROM tqvbm_bug_type "
    "      GROUP BY fqvbm_bug_source) s "
    "LEFT JOIN typed ON typed.source = s.source "
    "GROUP BY s.first ORDER BY s.first");

// Estimates come from the report connection and are matched to names and hours by case-folded id.
const QString kEstimatesSql = QStringLiteral("SELECT fqvzv_prjid, fqvzv_pd FROM Report_EstimationData ORDER BY rowid");
// The hours per phase and project, one row each as the time entries'
// triggers keep them; the project and phase sums are added up from it.
const QString kBookedHoursSql = QStringLiteral(
    "SELECT ph_phase, ph_prjid, ph_hours FROM timesheet_phase_hours ORDER BY ph_phase, ph_prjid");
const QString kProjectNamesSql =
    QStringLiteral("SELECT fqv_zv_project_id, fqv_zv_project_name FROM project ORDER BY rowid");

// Phases come from the task master in the order each first appears; planned person days are summed
// per phase from the effort distribution, 0.0 when it has none.
const QString kPhasesSql = QStringLiteral(
    "SELECT s.phase, "
    "  (SELECT total(tqvyv_pd) FROM tqvorv_eff_dist WHERE tqvyv_phase = s.phase) "
    "FROM (SELECT fqv_zv_phase AS phase, min(rowid) AS first FROM tqvzv_task_master "
    "      GROUP BY fqv_zv_phase) s "
    "ORDER BY s.first");

const QString kChangeCountSql = QStringLiteral("SELECT count(*) FROM tqvcm_chgmgr");
// As with defect categories, only categories with at least one change request are listed, in the
// category table's order.
const QString kChangeCategoriesSql = QStringLiteral(
    "SELECT c.fqvcm_chm_category, r.n FROM tqvcm_chmcategory c "
    "JOIN (SELECT fqvcm_chmcategory AS cat, count(*) AS n FROM tqvcm_chgmgr GROUP BY fqvcm_chmcategory) r "
    "  ON r.cat = c.fqvcm_chm_category "
    "ORDER BY c.rowid");

// Empty dates become null. julianday gives the days from the planned end to the actual end:
// positive when the project ended late, fractional when a time of day is stored, and null when
// either date is absent or cannot be parsed.
const QString kScheduleSql = QStringLiteral(
    "SELECT fqv_zv_project_name, nullif(fqv_zv_project_end_date, ''), nullif(fqv_zv_prj_act_enddt, ''), "
    "  julianday(nullif(fqv_zv_prj_act_enddt, '')) - julianday(nullif(fqv_zv_project_end_date, '')) "
    "FROM project ORDER BY rowid");

// Every tab is read again on each click: its statements stay prepared.
DbStatus read(const QSqlDatabase &db, const QString &purpose, const QString &statement,
              const std::function<void(QSqlQuery &)> &rows)
{
    return sql::readKept(db, purpose, statement, {}, rows);
}

// Reads name and count pairs in the statement's order.
DbResult<QList<NamedCount>> namedCounts(const QSqlDatabase &db, const QString &purpose, const QString &statement)
{
    QList<NamedCount> out;
    if (DbStatus s = read(db, purpose, statement, [&](QSqlQuery &q) {
            while (q.next())
                out.append({q.value(0).toString(), q.value(1).toLongLong()});
        });
        !s)
        return s.error();
    return out;
}

// Figures read from the tables are written without rounding.
QString figureText(double value) { return numberText(value); }

// A stored date as the short date (with the time where it has one); the
// text as it is when it is no date. A plain ISO date, the common case, is
// written by `dates` straight from the database's text into the list's.
void appendDateCell(QUtf8StringView stored, const ShortDates &dates, const QString &format, MetricCells &cells)
{
    // The cell is written straight into the shared text, so before marks where this cell starts.
    QString &out = cells.text();
    const qsizetype before = out.size();
    // A ten-character text is taken as a plain date; when dates writes nothing for it, the stored
    // text is copied as it is.
    if (stored.size() == 10) {
        dates.append(stored, out);
        if (out.size() == before)
            out.append(QString::fromUtf8(stored.data(), stored.size()));
        cells.closeCell();
        return;
    }
    const QString text = QString::fromUtf8(stored.data(), stored.size());
    // Longer texts are parsed by their first ten characters. A date with a time of day other than
    // midnight gets the time as HH:mm, and a text that is no date stays unchanged.
    const QDate day = QDate::fromString(text.left(10), Qt::ISODate);
    QString shown = text;
    if (day.isValid()) {
        shown = day.toString(format);
        if (text.size() > 10) {
            const QTime time = QDateTime::fromString(text, Qt::ISODate).time();
            if (time.isValid() && time != QTime(0, 0))
                shown += QLatin1Char(' ') + time.toString(QStringLiteral("HH:mm"));
        }
    }
    cells.append(shown);
}

// Days between two dates are whole but for a time of day: those are written
// as whole numbers without the rounding's text round trip.
QString daysText(double days)
{
    // Example: 3.0 gives 3 with no rounding, and 2.25 gives 2.25 after rounding to four decimals.
    // The bound keeps the cast to qint64 exact.
    if (std::floor(days) == days && std::fabs(days) < 1e15)
        return QString::number(static_cast<qint64>(days));
    return numberText(roundHalfEven(days, 4));
}

// Ids and names compare without regard to case, as the database does.
QString key(const QVariant &value) { return value.toString().toCaseFolded(); }

} // namespace

// Eight hours make a person day: 20 hours give 2.5.
double AttributeEffort::personDays() const { return roundHalfEven(hours / 8.0, 2); }

DbResult<QList<AttributeEffort>> attributeEfforts(const QSqlDatabase &mainDb)
{
    QList<AttributeEffort> out;
    if (DbStatus s = read(mainDb, QStringLiteral("sum the size and effort per attribute"), kAttributeSql,
                          [&](QSqlQuery &q) {
                              while (q.next())
                                  out.append({q.value(0).toString(), q.value(1).toDouble(), q.value(2).toDouble()});
                          });
        !s)
        return s.error();
    return out;
}

QList<QStringList> productivityRows(const QList<AttributeEffort> &efforts)
{
    QList<QStringList> rows;
    for (const AttributeEffort &e : efforts) {
        const double pd = e.personDays();
        // An attribute with no booked person days is left out of the list, and so out of
        // productivityEntries as well.
        if (pd == 0.0)
            continue;
        // Example: a size of 50 over 2.5 person days gives 20 in the last column.
        rows.append({e.attribute, figureText(e.size), figureText(pd), ratioText(e.size, pd)});
    }
    return rows;
}

DbResult<double> estimatedFunctionPoints(const QSqlDatabase &reportDb)
{
    const DbResult<QVariant> fp =
        sql::scalarKept(reportDb, QStringLiteral("sum the estimated function points"), kFunctionPointsSql);
    if (!fp)
        return fp.error();
    return fp->toDouble();
}

DbResult<DefectTotals> defectTotals(const QSqlDatabase &mainDb, const QSqlDatabase &reportDb)
{
    // The function points are read first; if that fails, the function returns before any defects
    // are counted.
    const DbResult<double> fp = estimatedFunctionPoints(reportDb);
    if (!fp)
        return fp.error();
    DefectTotals t;
    t.fp = *fp;
    if (DbStatus s = read(mainDb, QStringLiteral("count the defects by severity"), kDefectTotalsSql,
                          [&](QSqlQuery &q) {
                              // With no result row, the counts keep DefectTotals' initial values.
                              if (!q.next())
                                  return;
                              t.total = q.value(0).toLongLong();
                              t.critical = q.value(1).toLongLong();
                              t.major = q.value(2).toLongLong();
                              t.minor = q.value(3).toLongLong();
                          });
        !s)
        return s.error();
    return t;
}

QList<QStringList> defectMetricRows(const DefectTotals &t)
{
    const auto count = [](qint64 n) { return QString::number(n); };
    // Each density divides the function points by a count, and a count of 0 leaves the cell empty.
    // Example: 120 FP and 8 defects give 15.
    return {
        {QStringLiteral("Estimated Size in FP"), roundedText(t.fp)},
        {QStringLiteral("Total Defects Uncovered"), count(t.total)},
        {QStringLiteral("FP per Defects (Defect Density)"), ratioText(t.fp, double(t.total))},
        {QStringLiteral("Total Critical Defects Uncovered"), count(t.critical)},
        {QStringLiteral("FP per Critical Defect"), ratioText(t.fp, double(t.critical))},
        {QStringLiteral("Total Major Defects Uncovered"), count(t.major)},
        {QStringLiteral("FP per Major Defect"), ratioText(t.fp, double(t.major))},
        {QStringLiteral("Total MinorDefects Uncovered"), count(t.minor)},
        {QStringLiteral("FP per Minor Defect"), ratioText(t.fp, double(t.minor))},
    };
}

DbResult<qint64> defectSourceCount(const QSqlDatabase &mainDb)
{
    const DbResult<QVariant> n = sql::scalarKept(mainDb, QStringLiteral("count the defect sources"), kSourceCountSql);
    if (!n)
        return n.error();
    return n->toLongLong();
}

DbResult<QList<NamedCount>> defectCategoryCounts(const QSqlDatabase &mainDb)
{
    return namedCounts(mainDb, QStringLiteral("count the defects by category"), kDefectCategoriesSql);
}

DbResult<QList<NamedCount>> defectOriginCounts(const QSqlDatabase &mainDb)
{
    return namedCounts(mainDb, QStringLiteral("count the defects by origin"), kDefectOriginsSql);
}

// Counts are written as whole numbers.
QList<QStringList> countRows(const QList<NamedCount> &counts)
{
    QList<QStringList> rows;
    for (const NamedCount &c : counts)
        rows.append({c.name, QString::number(c.count)});
    return rows;
}

std::optional<double> ProjectEffort::variance() const
{
    // There is no variance without booked hours and an estimate above zero. Example: an estimate
    // of 10 person days against 12 actual gives 20, and against 8 gives -20.
    if (hours <= 0 || estimated <= 0)
        return std::nullopt;
    return roundHalfEven((actualPersonDays() - estimated) / estimated * 100.0, 2);
}

DbResult<BookedHours> bookedHours(const QSqlDatabase &mainDb)
{
    BookedHours out;
    if (DbStatus s = read(mainDb, QStringLiteral("sum the hours booked per phase and project"), kBookedHoursSql,
                          [&](QSqlQuery &q) {
                              while (q.next()) {
                                  const double hours = q.value(2).toDouble();
                                  // A row with a null phase still counts toward its project, and
                                  // one with a null project toward its phase; case-folded keys
                                  // merge ids that differ only in case.
                                  if (!q.value(0).isNull())
                                      out.byPhase[key(q.value(0))] += hours;
                                  if (!q.value(1).isNull())
                                      out.byProject[key(q.value(1))] += hours;
                              }
                          });
        !s)
        return s.error();
    return out;
}

DbResult<QList<ProjectEffort>> projectEfforts(const QSqlDatabase &mainDb, const QSqlDatabase &reportDb,
                                              const BookedHours &booked)
{
    const QString purpose = QStringLiteral("compare the projects' estimated and actual effort");
    QHash<QString, QString> names;
    // When an id appears twice, the name from its later row wins, since insert replaces the
    // earlier entry.
    if (DbStatus s = read(mainDb, purpose, kProjectNamesSql, [&](QSqlQuery &q) {
            while (q.next())
                names.insert(key(q.value(0)), q.value(1).toString());
        });
        !s)
        return s.error();
    QList<ProjectEffort> out;
    if (DbStatus s = read(reportDb, purpose, kEstimatesSql, [&](QSqlQuery &q) {
            while (q.next()) {
                const QString id = key(q.value(0));
                ProjectEffort e;
                // An estimate whose id matches no project gets an empty name, and one with no
                // booked hours gets 0 hours.
                e.projectName = names.value(id);
                // A null estimate becomes 0, which leaves the variance absent.
                e.estimated = q.value(1).isNull() ? 0.0 : roundHalfEven(q.value(1).toDouble(), 2);
                e.hours = booked.byProject.value(id);
                out.append(e);
            }
        });
        !s)
        return s.error();
    return out;
}

DbResult<QList<ProjectEffort>> projectEfforts(const QSqlDatabase &mainDb, const QSqlDatabase &reportDb)
{
    // This form reads the hours itself; the three-argument form lets a caller read them once for
    // both projects and phases.
    const DbResult<BookedHours> booked = bookedHours(mainDb);
    if (!booked)
        return booked.error();
    return projectEfforts(mainDb, reportDb, *booked);
}

QList<QStringList> effortRows(const QList<ProjectEffort> &efforts)
{
    QList<QStringList> rows;
    for (const ProjectEffort &e : efforts) {
        const std::optional<double> v = e.variance();
        // The variance cell is empty when there is no variance.
        rows.append({e.projectName, figureText(e.estimated), roundedText(e.actualPersonDays()),
                     v ? numberText(*v) : QString(QLatin1String(""))});
    }
    return rows;
}

std::optional<double> PhaseEffort::variance() const
{
    // Unlike a project, a phase with no booked hours still gets a variance: an estimate of 5 with
    // 0 actual gives -100.
    if (estimated <= 0)
        return std::nullopt;
    return roundHalfEven((actualPersonDays() - estimated) / estimated * 100.0, 2);
}

DbResult<QList<PhaseEffort>> phaseEfforts(const QSqlDatabase &mainDb, const BookedHours &booked)
{
    QList<PhaseEffort> out;
    if (DbStatus s = read(mainDb, QStringLiteral("compare the phases' planned and actual effort"), kPhasesSql,
                          [&](QSqlQuery &q) {
                              // A null phase gets no booked hours, since bookedHours keeps none
                              // for a null phase.
                              while (q.next())
                                  out.append({q.value(0).toString(), q.value(1).toDouble(),
                                              q.value(0).isNull() ? 0.0 : booked.byPhase.value(key(q.value(0)))});
                          });
        !s)
        return s.error();
    return out;
}

DbResult<QList<PhaseEffort>> phaseEfforts(const QSqlDatabase &mainDb)
{
    const DbResult<BookedHours> booked = bookedHours(mainDb);
    if (!booked)
        return booked.error();
    return phaseEfforts(mainDb, *booked);
}

QList<QStringList> phaseRows(const QList<PhaseEffort> &phases)
{
    // The share's total is the hours of the listed phases only, not every booked hour. Example: 30
    // of 120 hours gives 25; when there are no hours, the share is empty.
    double sum = 0;
    for (const PhaseEffort &p : phases)
        sum += p.hours;
    QList<QStringList> rows;
    for (const PhaseEffort &p : phases) {
        const std::optional<double> v = p.variance();
        rows.append({p.phase, figureText(p.estimated), roundedText(p.actualPersonDays()),
                     v ? numberText(*v) : QString(QLatin1String("")), ratioText(p.hours, sum, 100.0)});
    }
    return rows;
}

DbResult<ChangeTotals> changeTotals(const QSqlDatabase &mainDb, const QSqlDatabase &reportDb)
{
    // Reads the same function points as the defect totals, then counts the change requests.
    const DbResult<double> fp = estimatedFunctionPoints(reportDb);
    if (!fp)
        return fp.error();
    const DbResult<QVariant> n = sql::scalarKept(mainDb, QStringLiteral("count the change requests"), kChangeCountSql);
    if (!n)
        return n.error();
    return ChangeTotals{*fp, n->toLongLong()};
}

QList<QStringList> changeMetricRows(const ChangeTotals &t)
{
    // The FP per change is empty when there are no changes.
    return {
        {QStringLiteral("Estimated Size in FP"), roundedText(t.fp)},
        {QStringLiteral("Number of Changes"), QString::number(t.changes)},
        {QStringLiteral("FP (Estimated) per Change"), ratioText(t.fp, double(t.changes))},
    };
}

DbResult<QList<NamedCount>> changeCategoryCounts(const QSqlDatabase &mainDb)
{
    return namedCounts(mainDb, QStringLiteral("count the change requests by category"), kChangeCategoriesSql);
}

DbResult<MetricCells> scheduleCells(const QSqlDatabase &mainDb)
{
    // A row per project: read on the connection's own handle, each cell
    // written as it is read.
    const ShortDates dates;
    const QString format = shortDateFormat();
    // Few projects differ by the same number of days: each text is made once.
    QHash<double, QString> days;
    MetricCells cells;
    if (DbStatus s = sql::readRows(mainDb, QStringLiteral("read the projects' planned and actual ends"), kScheduleSql,
                                   {},
                                   [&](const sql::Row &r) {
                                       // Each row writes four cells in order: name, planned end,
                                       // actual end and days. A null name stays a null cell, while
                                       // absent dates and days become empty texts.
                                       cells.appendUtf8(r.utf8(0));
                                       for (int c : {1, 2}) {
                                           const QUtf8StringView stored = r.utf8(c);
                                           if (stored.isNull())
                                               cells.append(u"");
                                           else
                                               appendDateCell(stored, dates, format, cells);
                                       }
                                       if (r.isNull(3)) {
                                           cells.append(u"");
                                           return;
                                       }
                                       // Day texts are cached by value, so equal differences share
                                       // one text.
                                       const double v = r.real(3);
                                       auto it = days.constFind(v);
                                       if (it == days.constEnd())
                                           it = days.insert(v, daysText(v));
                                       cells.append(*it);
                                   });
        !s)
        return s.error();
    return cells;
}

QList<ChartEntry> productivityEntries(const QList<AttributeEffort> &efforts)
{
    QList<ChartEntry> out;
    // Built from the list's rows, so the chart leaves out the same attributes and shows the list's
    // ratio column.
    for (const QStringList &row : productivityRows(efforts))
        out.append({row.at(0), row.at(3)});
    return out;
}

QList<ChartEntry> defectDensityEntries(const DefectTotals &t)
{
    // The labels differ from the list's rows; each value is the same ratio, empty when its count
    // is 0.
    return {
        {QStringLiteral("FP per Defects (Defect Density)"), ratioText(t.fp, double(t.total))},
        {QStringLiteral("FP per Critical Defects (Defect Injection Rate)"), ratioText(t.fp, double(t.critical))},
        {QStringLiteral("FP per Major Defects(Defect Injection Rate)"), ratioText(t.fp, double(t.major))},
        {QStringLiteral("FP per Minor Defects(Defect Injection Rate)"), ratioText(t.fp, double(t.minor))},
    };
}

QList<ChartEntry> countEntries(const QList<NamedCount> &counts)
{
    QList<ChartEntry> out;
    for (const NamedCount &c : counts)
        out.append({c.name, QString::number(c.count)});
    return out;
}

QList<ChartEntry> effortVarianceEntries(const QList<ProjectEffort> &efforts)
{
    QList<ChartEntry> out;
    for (const ProjectEffort &e : efforts) {
        const std::optional<double> v = e.variance();
        // A project without a variance is charted at 0.
        out.append({e.projectName, numberText(v.value_or(0.0))});
    }
    return out;
}

QList<ChartEntry> phaseVarianceEntries(const QList<QStringList> &phaseRows)
{
    QList<ChartEntry> out;
    // Column 3 is the variance, and an empty one is charted as 0.
    for (const QStringList &row : phaseRows)
        out.append({row.at(0), row.at(3).isEmpty() ? QStringLiteral("0") : row.at(3)});
    return out;
}

QList<ChartEntry> phaseSpentEntries(const QList<QStringList> &phaseRows)
{
    QList<ChartEntry> out;
    // Column 4 is the share of hours, passed on even when it is empty.
    for (const QStringList &row : phaseRows)
        out.append({row.at(0), row.at(4)});
    return out;
}

QList<ChartEntry> changeMetricEntries(const ChangeTotals &totals)
{
    QList<ChartEntry> out;
    // Uses the label and value columns of the same rows as the list.
    for (const QStringList &row : changeMetricRows(totals))
        out.append({row.at(0), row.at(1)});
    return out;
}

QList<ChartEntry> scheduleEntries(const MetricCells &scheduleCells)
{
    QList<ChartEntry> out;
    // The cells are read one row of kScheduleColumns at a time, and a trailing partial row is
    // skipped. Cell 3 of each row holds its days, charted as 0 when empty.
    for (qsizetype i = 0; i + kScheduleColumns <= scheduleCells.size(); i += kScheduleColumns) {
        const QStringView days = scheduleCells.at(i + 3);
        out.append({scheduleCells.string(i), days.isEmpty() ? QStringLiteral("0") : days.toString()});
    }
    return out;
}

QStringList orgMetricsMainStatements()
{
    // These are the statements run on the main connection; the report connection's statements are
    // listed below.
    return {kAttributeSql,        kDefectTotalsSql, kSourceCountSql, kDefectCategoriesSql, kDefectOriginsSql,
            kBookedHoursSql,      kProjectNamesSql, kPhasesSql,      kChangeCountSql,      kChangeCategoriesSql,
            kScheduleSql};
}

QStringList orgMetricsReportStatements() { return {kFunctionPointsSql, kEstimatesSql}; }

} // namespace orvane::org

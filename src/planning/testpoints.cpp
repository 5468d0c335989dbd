/*
 * Computes a test-point estimate from the form's text boxes and turns a saved estimate into the
 * lines of a report. compute_testpoints chains the composite weightage factor, unadjusted points,
 * test-point size, productivity and effort. Each figure is kept as text and read back through
 * leadingNumber for the next step. testSlotColumns names the description and weight column of each
 * test slot. fillTestPointReport reads those pairs after the fixed columns, builds the lines with
 * testPointReportLines and rewrites the report table inside one transaction.
 */
#include "planning/testpoints.h"

#include "core/conventions.h"
#include "data/sql.h"
#include "data/transaction.h"

#include <QSqlQuery>

namespace orvane {

const QStringList &lockedTests()
{
    static const QStringList names{QStringLiteral("Unit Testing"), QStringLiteral("Integration Testing"),
                                   QStringLiteral("System Testing"), QStringLiteral("Acceptance Testing")};
    return names;
}

// Trimmed first, so " Unit Testing " counts as locked.
bool isLockedTest(const QString &name) { return lockedTests().contains(name.trimmed()); }

float compositeWeightageFactor(const TestPointBoxes &boxes)
{
    float sum = 0.0f;
    // Only positive weights in the first kTestSlots boxes are summed.
    for (int i = 0; i < kTestSlots && i < boxes.weights.size(); ++i) {
        const double weight = leadingNumber(boxes.weights.at(i));
        if (weight > 0)
            sum = static_cast<float>(static_cast<double>(sum) + weight);
    }
    // Each step is computed in double and narrowed to float; weights 1 and 0.5 with apwt 1.2 give
    // 1.8, and tools weight 1.1 makes it 1.98.
    float factor = static_cast<float>(static_cast<double>(sum) * leadingNumber(boxes.apwt));
    if (boxes.tools)
        factor = static_cast<float>(static_cast<double>(factor) * leadingNumber(boxes.toolswt));
    // The first slot's weight decides whether the language weight applies, the same rule
    // testPointReportLines uses for the language line.
    const double unitWeight = boxes.weights.isEmpty() ? 0.0 : leadingNumber(boxes.weights.first());
    if (unitWeight > 0)
        factor = static_cast<float>(static_cast<double>(factor) * leadingNumber(boxes.langwt));
    return factor;
}

QString productivityText(const QString &productivity)
{
    // A productivity whose leading number is 0 or below becomes "1", so effortText never divides
    // by zero.
    return leadingNumber(productivity) <= 0 ? QStringLiteral("1") : productivity;
}

QString effortText(const QString &tpsize, const QString &productivity)
{
    // Test-point size 250 at productivity 8 gives 31.25 person-days; at productivity "0" it gives
    // 250.
    return numberText(roundHalfEven(leadingNumber(tpsize) / leadingNumber(productivityText(productivity)), 2));
}

TestPointFigures compute_testpoints(const TestPointBoxes &boxes)
{
    TestPointFigures figures;
    // The factor is rounded to 4 decimals here, and the size below uses this rounded text.
    figures.vaf = numberText(roundHalfEven(compositeWeightageFactor(boxes), 4));
    // The same fallback as productivity; a usable factor keeps the user's own text.
    figures.convFactor = leadingNumber(boxes.convFactor) <= 0 ? QStringLiteral("1") : boxes.convFactor;
    // Size 100 with factor 1.5 gives 150 unadjusted points; with a factor of 1.98, the size is
    // 297.
    figures.utp = numberText(leadingNumber(boxes.size) * leadingNumber(figures.convFactor));
    figures.tpsize = numberText(leadingNumber(figures.vaf) * leadingNumber(figures.utp));
    figures.productivity = productivityText(boxes.productivity);
    figures.effort = effortText(figures.tpsize, figures.productivity);
    return figures;
}

void deleteTestRow(QList<TestRow> &rows, int slot)
{
    // Pads to kTestSlots empty rows even when the slot is out of range.
    while (rows.size() < kTestSlots)
        rows.append(TestRow{});
    // Slots are numbered from 1.
    if (slot < 1 || slot > kTestSlots)
        return;
    // Deleting slot 2 moves slots 3 onward up by one and empties the last; rows beyond kTestSlots
    // are not touched.
    for (int k = slot; k < kTestSlots; ++k)
        rows[k - 1] = rows.at(k);
    rows[kTestSlots - 1] = TestRow{};
}

const QList<SlotColumns> &testSlotColumns()
{
    // fillTestPointReport reads a pair for each of the kTestSlots slots, so this list needs at
    // least that many entries.
    static const QList<SlotColumns> columns{
        {QStringLiteral("fqv_ut_desc"), QStringLiteral("fqv_zv_utwt")},
        {QStringLiteral("fqv_it_desc"), QStringLiteral("fqv_zv_itwt")},
        {QStringLiteral("fqv_st_desc"), QStringLiteral("fqv_zv_stwt")},
        {QStringLiteral("fqv_at_desc"), QStringLiteral("fqv_zv_atwt")},
        {QStringLiteral("fqv_ldt_desc"), QStringLiteral("fqv_zv_ldtwt")},
        {QStringLiteral("fqv_pt_desc"), QStringLiteral("fqv_zv_ptwt")},
        {QStringLiteral("fqv_stt_desc"), QStringLiteral("fqv_zv_sttwt")},
        {QStringLiteral("fqv_eet_desc"), QStringLiteral("fqv_zv_eetwt")},
        {QStringLiteral("fqv_ft_desc"), QStringLiteral("fqv_zv_ftwt")},
        {QStringLiteral("fqv_nt_desc"), QStringLiteral("fqv_zv_ntwt")},
    };
    return columns;
}

namespace {
QVariant product(const QVariant &a, const QVariant &b)
{
    // A null factor gives a null product, so the report shows an empty cell instead of 0.
    if (a.isNull() || b.isNull())
        return QVariant();
    return a.toDouble() * b.toDouble();
}
} // namespace

QList<TestPointReportLine> testPointReportLines(const SavedTestPoints &saved)
{
    QList<TestPointReportLine> lines;
    lines.append({QStringLiteral("Development Size"), saved.tech, saved.size});
    lines.append({QStringLiteral("Conversion Factor"), QString(), saved.convfactor});
    lines.append({QStringLiteral("unadjusted Test Points"), QString(), product(saved.size, saved.convfactor)});
    lines.append({QStringLiteral("Application Type"), saved.aptype, saved.apwt});
    const QVariant unitWeight = saved.tests.isEmpty() ? QVariant() : saved.tests.first().second;
    if (!unitWeight.isNull() && unitWeight.toDouble() > 0)
        lines.append({QStringLiteral("Programming Language"), saved.lang, saved.langwt});
    // A heading line whose only text sits in the second field.
    lines.append({QString(), QStringLiteral("Tests Included"), QVariant()});
    for (const auto &[name, weight] : saved.tests) {
        // Slots with a blank name are left out of the report.
        if (!name.trimmed().isEmpty())
            lines.append({name, QString(), weight});
    }
    if (saved.tools)
        lines.append({QStringLiteral("Tools Usage"), QString(), saved.toolswt});
    lines.append({QStringLiteral("Composite Weightage Factor"), QString(), saved.vaf});
    // Test-point size is stored as text; here it becomes a number.
    lines.append({QStringLiteral("Test Point size"), QString(), leadingNumber(saved.tstpts)});
    lines.append({QStringLiteral("Productivity - TP/PD"), QString(), saved.productivity});
    lines.append({QStringLiteral("Testing Effort in PD"), QString(), saved.effort});
    return lines;
}

DbResult<bool> fillTestPointReport(QSqlDatabase mainDb, QSqlDatabase reportDb, const QString &projectId)
{
    QStringList columns{QStringLiteral("fqv_zv_size"),    QStringLiteral("fqv_zv_tech"),
                        QStringLiteral("fqv_zv_convfactor"), QStringLiteral("fqv_zv_aptype"),
                        QStringLiteral("fqv_zv_apwt"),    QStringLiteral("fqv_zv_lang"),
                        QStringLiteral("fqv_zv_langwt"),  QStringLiteral("fqv_zv_tools"),
                        QStringLiteral("fqv_zv_toolswt"), QStringLiteral("fqv_zv_vaf"),
                        QStringLiteral("fqv_zv_tstpts"),  QStringLiteral("fqv_zv_productivity"),
                        QStringLiteral("fqv_zv_effort")};
    // The fixed columns take indexes 0 to 12, so slot s has its name at 13 + 2s and its weight at
    // 14 + 2s.
    for (const SlotColumns &slot : testSlotColumns())
        columns << slot.name << slot.weight;
    QSqlQuery row(mainDb);
    if (DbStatus s = sql::exec(row, QStringLiteral("read the saved test-point estimate"),
                               QStringLiteral("select %1 from tqvzv_tstpts where fqv_zv_project_id = ?")
                                   .arg(columns.join(QStringLiteral(", "))),
                               {projectId});
        !s)
        return s.error();
    QList<TestPointReportLine> lines;
    // Only the first matching row is used; without one the lines stay empty and the report is only
    // cleared.
    const bool saved = row.next();
    if (saved) {
        SavedTestPoints estimate;
        estimate.size = row.value(0);
        estimate.tech = row.value(1).toString();
        estimate.convfactor = row.value(2);
        estimate.aptype = row.value(3).toString();
        estimate.apwt = row.value(4);
        estimate.lang = row.value(5).toString();
        estimate.langwt = row.value(6);
        estimate.tools = row.value(7).toInt() != 0;
        estimate.toolswt = row.value(8);
        estimate.vaf = row.value(9);
        estimate.tstpts = row.value(10).toString();
        estimate.productivity = row.value(11);
        estimate.effort = row.value(12);
        for (int slot = 0; slot < kTestSlots; ++slot)
            estimate.tests.append({row.value(13 + 2 * slot).toString(), row.value(14 + 2 * slot)});
        lines = testPointReportLines(estimate);
    }

    const QString purpose = QStringLiteral("fill the test-point report");
    // The delete and the inserts run inside tx, which is committed only after every statement
    // succeeds.
    Transaction tx(reportDb, purpose);
    if (!tx.status())
        return tx.status().error();
    if (DbStatus s = sql::exec(reportDb, purpose, QStringLiteral("delete from tqvzv_tstptrep")); !s)
        return s.error();
    for (const TestPointReportLine &line : std::as_const(lines)) {
        if (DbStatus s =
                sql::exec(reportDb, purpose,
                          QStringLiteral("insert into tqvzv_tstptrep (field1, field2, field3) values (?, ?, ?)"),
                          {line.field1.isEmpty() ? QVariant() : QVariant(line.field1),
                           line.field2.isEmpty() ? QVariant() : QVariant(line.field2), line.field3});
            !s)
            return s.error();
    }
    if (DbStatus s = tx.commit(); !s)
        return s.error();
    // True when a saved estimate was found; the report table was rewritten in either case.
    return saved;
}

} // namespace orvane

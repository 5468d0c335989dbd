#pragma once

#include "reportview/engine/reportdefinition.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace orvane::report {

// Where a report's (or sub-report's) numbered tables point, and its parameters.
struct BodyInput {
    QHash<int, QString> tables;   // table number -> "main", "report" or a database file path
    QVariantList parameters;      // from parameter 1
};

// Reports the steps of a long build, print or export (done of total; total 0
// when the end is not known yet); returning false cancels the work.
using Progress = std::function<bool(int done, int total)>;
// The error text of a build that was cancelled.
inline const QString kCancelled = QStringLiteral("Cancelled");

struct LabelCaption {
    QString section;
    QString control;
    QString text;
};

struct ReportInput {
    QHash<QString, QString> databases;      // "main" / "report" -> database file path
    BodyInput main;
    QHash<QString, BodyInput> subreports;   // by sub-report name
    QList<LabelCaption> labels;
    QDate today = QDate::currentDate();
    Progress progress; // rows read and laid out of the main report
};

struct Dataset;
struct PageLayout;

// A report built from its template and data: the data is read once, every
// page laid out (so the page count is known), and a page painted only when
// asked for.
class ReportDocument {
public:
    ~ReportDocument();

    // Runs the queries and lays out the pages. nullptr and *error on failure.
    static std::unique_ptr<ReportDocument> build(std::shared_ptr<const ReportDefinition> definition,
                                                 const ReportInput &input, QString *error);

    const ReportDefinition &definition() const { return *m_def; }
    QString title() const { return m_def->title; }
    int pageCount() const;
    QSizeF paperSize() const { return m_def->paper; } // mm

    // Paints page `page` (0-based) with its top-left corner at the painter's
    // origin, `pxPerMm` device pixels per millimetre.
    void paintPage(QPainter &painter, int page, double pxPerMm) const;
    // The page's printed texts, one line per printed line, left to right.
    QStringList pageText(int page) const;
    // Paints pages [from, to] (0-based) on a printer or PDF writer, one per
    // sheet; false when the device fails or progress cancels.
    bool render(QPagedPaintDevice &device, int from = 0, int to = -1, const Progress &progress = {}) const;
    // Writes the whole report as a PDF file; the file appears only when
    // complete (a cancel or failure leaves any earlier file as it was, and a
    // cancel sets *error to kCancelled).
    bool exportPdf(const QString &path, QString *error = nullptr, const Progress &progress = {}) const;

private:
    ReportDocument() = default;
    struct Item;
    friend class Layouter;
    friend class RowContext;
    std::vector<Item> pageItems(int page) const;

    std::shared_ptr<const ReportDefinition> m_def;
    std::vector<std::unique_ptr<Dataset>> m_datasets;   // 0: the main report
    std::vector<PageLayout> m_pages;
    QHash<const Control *, QString> m_captions;         // labels changed at run time
    QDate m_today;
};

} // namespace orvane::report

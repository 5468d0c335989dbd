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
class Layouter;

// A report built from its template and data: the data is read once, the
// first page laid out, and the pages after it laid out as they are asked
// for (a page, the page count, a print or an export) or in slices by the
// viewer; a page is painted only when it is shown, printed or exported.
// Totals need only the data, so a page's figures never depend on how far
// the layout has got; only the page count does ("%P", pages()).
class ReportDocument {
public:
    ~ReportDocument();

    // Runs the queries and lays out the first page. nullptr and *error on
    // failure.
    static std::unique_ptr<ReportDocument> build(std::shared_ptr<const ReportDefinition> definition,
                                                 const ReportInput &input, QString *error);

    const ReportDefinition &definition() const { return *m_def; }
    QString title() const { return m_def->title; }
    // The number of pages (lays out the pages still to come).
    int pageCount() const;
    QSizeF paperSize() const { return m_def->paper; } // mm

    // Every page is laid out: the page count is known.
    bool isLaidOut() const;
    // Pages laid out so far, each final.
    int pagesLaidOut() const;
    // Lays out pages until page `page` (0-based) is final or the report ends.
    void layOutTo(int page) const;
    // Lays out pages for about `ms` milliseconds; true once every page is.
    bool layOutFor(int ms) const;
    // Lays out every page still to come, reporting pages laid out (of no
    // known total); false when progress cancels (the layout can go on later).
    bool layOutAll(const Progress &progress = {}) const;
    // Why the layout stopped early (a sub-report's data could not be read on
    // a later page); the pages before stay. Empty when it did not.
    QString layoutError() const { return m_layoutError; }
    // Called once when the last page has been laid out.
    void setLaidOutHandler(std::function<void()> handler) { m_laidOut = std::move(handler); }

    // Paints page `page` (0-based) with its top-left corner at the painter's
    // origin, `pxPerMm` device pixels per millimetre. Before the page count
    // is known, "%P" prints the pages laid out so far followed by "+" and
    // pages() is null.
    void paintPage(QPainter &painter, int page, double pxPerMm) const;
    // The page's printed texts, one line per printed line, left to right
    // (with the page count known).
    QStringList pageText(int page) const;
    // The texts of the page that do not fit their box and print cut short,
    // or wrapped with a word wider than the box (a one-line heading shrinks
    // instead and is not listed).
    QStringList cutTexts(int page) const;
    // Paints pages [from, to] (0-based) on a printer or PDF writer, one per
    // sheet; false when the device fails or progress cancels.
    bool render(QPagedPaintDevice &device, int from = 0, int to = -1, const Progress &progress = {}) const;
    // Writes the whole report as a PDF file; the file appears only when
    // complete (a cancel or failure leaves any earlier file as it was, and a
    // cancel sets *error to kCancelled).
    bool exportPdf(const QString &path, QString *error = nullptr, const Progress &progress = {}) const;

private:
    // Copied, not assigned: a default input would ask the clock for today.
    explicit ReportDocument(const ReportInput &input);
    struct Item;
    friend class Layouter;
    friend class RowContext;
    std::vector<Item> pageItems(int page) const;
    void layOutWhile(const std::function<bool()> &more) const;

    std::shared_ptr<const ReportDefinition> m_def;
    ReportInput m_input;
    QHash<const Control *, QString> m_captions;         // labels changed at run time
    QDate m_today;
    // Grown by the layout as pages are asked for.
    mutable std::vector<std::unique_ptr<Dataset>> m_datasets;   // 0: the main report
    mutable std::vector<PageLayout> m_pages;
    mutable std::unique_ptr<Layouter> m_layouter;               // until every page is laid out
    mutable QString m_layoutError;
    mutable bool m_layingOut = false;
    mutable std::function<void()> m_laidOut;
};

} // namespace orvane::report

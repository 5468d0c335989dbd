#pragma once

#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QScrollArea;
class QStackedWidget;
class QTimer;
class QToolButton;

namespace orvane {

namespace report {
class ReportDocument;
}

// Shows a built report a page at a time, from page 1, with page buttons,
// zoom, Print (the system print dialog) and Export to PDF. Usable inside a
// window or as a window of its own. The pages after the first are laid out
// in short slices while the window stays usable ("Page 1 of 2+" until the
// count is known), or at once when a page, print or export needs them.
class ReportViewer : public QWidget {
    Q_OBJECT
public:
    explicit ReportViewer(QWidget *parent = nullptr);
    ~ReportViewer() override;

    // Takes the report and shows its first page.
    void setDocument(std::unique_ptr<report::ReportDocument> document);
    // Releases the report.
    void clear();
    // A text in place of the pages (a report that could not be built).
    void showMessage(const QString &text);

    const report::ReportDocument *document() const { return m_document.get(); }
    int currentPage() const { return m_document ? m_page + 1 : 0; }
    // The number of pages (lays out the pages still to come).
    int pageCount() const;
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    void showPage(int page); // 1-based

    // Writes the whole report to a PDF file; a failure is reported.
    bool exportPdf(const QString &path);

public slots:
    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();
    void zoomIn();
    void zoomOut();
    void print();
    void exportPdfAsk();

signals:
    void pageChanged(int page);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    class PageView;
    void updateControls();
    void layOutSlice();
    void laidOut();
    // Lays out the pages still to come, with a progress dialog; false when
    // cancelled.
    bool layOutAll();

    std::unique_ptr<report::ReportDocument> m_document;
    int m_page = 0;
    double m_zoom = 1.0;
    QToolButton *m_first;
    QToolButton *m_previous;
    QToolButton *m_next;
    QToolButton *m_last;
    QLabel *m_pageLabel;
    QComboBox *m_zoomBox;
    QToolButton *m_print;
    QToolButton *m_export;
    QStackedWidget *m_stack;
    QScrollArea *m_scroll;
    PageView *m_view;
    QLabel *m_message;
    QTimer *m_layoutTimer;
};

} // namespace orvane

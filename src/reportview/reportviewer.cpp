/*
 * A report viewer widget: a toolbar above a stack that holds either a scroll area or a message
 * label. The scroll area wraps PageView, which paints the one current page of the owned document
 * at the current zoom. While a new document is not fully laid out, a zero-interval timer runs
 * layOutSlice so pages are laid out a slice at a time between events, and laidOut stops it.
 * Paging, print, export and the last-page button lay out further pages on demand. After each
 * change, updateControls re-derives the buttons and page label from m_page and the laid-out count.
 */
#include "reportview/reportviewer.h"

#include "app/framework/messages.h"
#include "app/shared/workprogress.h"
#include "reportview/engine/reportdocument.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvane {

namespace {
// These zoom percentages fill the combo box and are the steps for zoomIn and zoomOut. 100 must be
// present because the constructor selects it.
const QList<int> kZoomSteps = {50, 75, 100, 125, 150, 200, 300};
constexpr int kPageGap = 12;
// One slice of the layout between two turns of the event loop.
constexpr int kLayoutSliceMs = 25;
} // namespace

// Paints the current page only; the other pages are not touched.
class ReportViewer::PageView : public QWidget {
public:
    explicit PageView(ReportViewer *viewer) : QWidget(viewer), m_viewer(viewer) {}

    // Logical DPI divided by 25.4 mm per inch, times the zoom: at 96 dpi and 100% this is about
    // 3.78 px/mm.
    double pxPerMm() const { return logicalDpiX() / 25.4 * m_viewer->m_zoom; }
    QSize pageSize() const
    {
        const auto *doc = m_viewer->m_document.get();
        if (!doc)
            return {0, 0};
        // The paper size is in millimetres, so 210 x 297 mm at 96 dpi and 100% gives 793 x 1122
        // pixels after truncation.
        return {int(doc->paperSize().width() * pxPerMm()), int(doc->paperSize().height() * pxPerMm())};
    }
    void refit()
    {
        // Fixing the widget's size to the page plus the gap on both sides is what gives the scroll
        // area its range; for example 793 + 24 = 817 pixels wide.
        setFixedSize(pageSize() + QSize(2 * kPageGap, 2 * kPageGap));
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x80, 0x84, 0x8c));
        const auto *doc = m_viewer->m_document.get();
        if (!doc)
            return;
        const QRect page(QPoint(kPageGap, kPageGap), pageSize());
        p.fillRect(page.translated(3, 3), QColor(0, 0, 0, 70));
        p.fillRect(page, Qt::white);
        // The document paints in page coordinates with the origin at the page's top-left corner,
        // scaled by pxPerMm.
        p.translate(page.topLeft());
        doc->paintPage(p, m_viewer->m_page, pxPerMm());
    }

private:
    ReportViewer *m_viewer;
};

ReportViewer::ReportViewer(QWidget *parent) : QWidget(parent)
{
    auto makeButton = [this](const QString &name, const QString &text, const QString &tip) {
        auto *b = new QToolButton(this);
        b->setObjectName(name);
        b->setText(text);
        b->setToolTip(tip);
        b->setAutoRaise(true);
        return b;
    };
    m_first = makeButton(QStringLiteral("btnFirst"), QStringLiteral("|<"), tr("First page"));
    m_previous = makeButton(QStringLiteral("btnPrevious"), QStringLiteral("<"), tr("Previous page"));
    m_next = makeButton(QStringLiteral("btnNext"), QStringLiteral(">"), tr("Next page"));
    m_last = makeButton(QStringLiteral("btnLast"), QStringLiteral(">|"), tr("Last page"));
    m_print = makeButton(QStringLiteral("btnPrint"), tr("Print..."), tr("Print the report"));
    m_export = makeButton(QStringLiteral("btnExport"), tr("Export to PDF..."), tr("Save the report as a PDF file"));
    auto *zoomOutButton = makeButton(QStringLiteral("btnZoomOut"), QStringLiteral("-"), tr("Zoom out"));
    auto *zoomInButton = makeButton(QStringLiteral("btnZoomIn"), QStringLiteral("+"), tr("Zoom in"));
    m_first->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));
    m_previous->setIcon(style()->standardIcon(QStyle::SP_MediaSeekBackward));
    m_next->setIcon(style()->standardIcon(QStyle::SP_MediaSeekForward));
    m_last->setIcon(style()->standardIcon(QStyle::SP_MediaSkipForward));
    m_export->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    m_export->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("lblPage"));
    m_pageLabel->setMinimumWidth(110);
    m_pageLabel->setAlignment(Qt::AlignCenter);
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(QStringLiteral("cmbZoom"));
    // Each item carries its factor as data (1.25 for 125%), which setZoom looks up with findData.
    for (int z : kZoomSteps)
        m_zoomBox->addItem(QStringLiteral("%1%").arg(z), z / 100.0);
    m_zoomBox->setCurrentIndex(kZoomSteps.indexOf(100));

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 4, 2);
    for (QWidget *w : {static_cast<QWidget *>(m_first), static_cast<QWidget *>(m_previous),
                       static_cast<QWidget *>(m_pageLabel), static_cast<QWidget *>(m_next),
                       static_cast<QWidget *>(m_last)})
        bar->addWidget(w);
    bar->addSpacing(16);
    bar->addWidget(zoomOutButton);
    bar->addWidget(m_zoomBox);
    bar->addWidget(zoomInButton);
    bar->addSpacing(16);
    bar->addWidget(m_print);
    bar->addWidget(m_export);
    bar->addStretch();

    m_view = new PageView(this);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("pageArea"));
    m_scroll->setWidget(m_view);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("lblMessage"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setTextFormat(Qt::PlainText);
    m_stack = new QStackedWidget(this);
    m_stack->addWidget(m_scroll);
    m_stack->addWidget(m_message);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(m_stack, 1);

    connect(m_first, &QToolButton::clicked, this, &ReportViewer::firstPage);
    connect(m_previous, &QToolButton::clicked, this, &ReportViewer::previousPage);
    connect(m_next, &QToolButton::clicked, this, &ReportViewer::nextPage);
    connect(m_last, &QToolButton::clicked, this, &ReportViewer::lastPage);
    connect(zoomInButton, &QToolButton::clicked, this, &ReportViewer::zoomIn);
    connect(zoomOutButton, &QToolButton::clicked, this, &ReportViewer::zoomOut);
    connect(m_print, &QToolButton::clicked, this, &ReportViewer::print);
    connect(m_export, &QToolButton::clicked, this, &ReportViewer::exportPdfAsk);
    // activated fires only on a user choice and not on setZoom's setCurrentIndex, so a
    // programmatic selection does not call setZoom again.
    connect(m_zoomBox, &QComboBox::activated, this,
            [this](int index) { setZoom(m_zoomBox->itemData(index).toDouble()); });
    m_layoutTimer = new QTimer(this);
    // An interval of 0 fires whenever the event loop is idle, so each slice of layout alternates
    // with user events.
    m_layoutTimer->setInterval(0);
    connect(m_layoutTimer, &QTimer::timeout, this, &ReportViewer::layOutSlice);
    setFocusPolicy(Qt::StrongFocus);
    updateControls();
}

ReportViewer::~ReportViewer() = default;

int ReportViewer::pageCount() const { return m_document ? m_document->pageCount() : 0; }

void ReportViewer::setDocument(std::unique_ptr<report::ReportDocument> document)
{
    // Stopped first so that no slice runs on the document being replaced.
    m_layoutTimer->stop();
    m_document = std::move(document);
    m_page = 0;
    if (m_document) {
        setWindowTitle(m_document->title());
        // laidOut is the document's laid-out handler; it stops the slicing and refreshes the
        // controls.
        m_document->setLaidOutHandler([this] { laidOut(); });
        if (!m_document->isLaidOut())
            m_layoutTimer->start();
    }
    // A new document always starts at page 1 at the top, even after showMessage had switched the
    // stack to the text.
    m_stack->setCurrentWidget(m_scroll);
    m_view->refit();
    m_scroll->verticalScrollBar()->setValue(0);
    updateControls();
    emit pageChanged(currentPage());
}

void ReportViewer::clear()
{
    m_layoutTimer->stop();
    m_document.reset();
    m_page = 0;
    // Unlike showMessage, clear leaves an empty page area rather than a text.
    m_message->clear();
    m_stack->setCurrentWidget(m_scroll);
    m_view->refit();
    updateControls();
}

void ReportViewer::showMessage(const QString &text)
{
    m_layoutTimer->stop();
    m_document.reset();
    m_page = 0;
    m_message->setText(text);
    m_stack->setCurrentWidget(m_message);
    updateControls();
}

void ReportViewer::layOutSlice()
{
    // Each tick passes kLayoutSliceMs to layOutFor. The timer stops when there is no document or
    // when layOutFor returns true.
    if (!m_document || m_document->layOutFor(kLayoutSliceMs))
        m_layoutTimer->stop();
}

// The page count is known: the label says it and the page shows it.
void ReportViewer::laidOut()
{
    m_layoutTimer->stop();
    updateControls();
    m_view->update();
    // The error text is copied into the queued call, so showing it does not depend on the document
    // still existing.
    const QString error = m_document ? m_document->layoutError() : QString();
    if (!error.isEmpty()) {
        // Not from within a paint: the message waits for the event loop.
        QMetaObject::invokeMethod(
            this, [error] { Messages::info(error, kInformation, MsgIcon::Warning); }, Qt::QueuedConnection);
    }
}

bool ReportViewer::layOutAll()
{
    // Returns false with no document. An already laid-out document returns true without a progress
    // dialog.
    if (!m_document || m_document->isLaidOut())
        return m_document != nullptr;
    WorkProgress progress(tr("Laying out the pages..."), this);
    return m_document->layOutAll(progress.callback());
}

void ReportViewer::showPage(int page)
{
    if (!m_document)
        return;
    // Lays out up to the requested page first, so paging forward can go past the pages the timer
    // has done so far.
    m_document->layOutTo(page - 1);
    // Clamped to the laid-out pages: with 5 pages laid out and no more to come, page 8 shows page
    // 5, and page 0 shows page 1.
    const int target = std::clamp(page, 1, std::max(1, m_document->pagesLaidOut())) - 1;
    // Asking for the page already shown changes nothing and emits no pageChanged.
    if (target == m_page)
        return;
    m_page = target;
    m_view->update();
    m_scroll->verticalScrollBar()->setValue(0);
    updateControls();
    emit pageChanged(currentPage());
}

void ReportViewer::firstPage() { showPage(1); }
void ReportViewer::previousPage() { showPage(currentPage() - 1); }
void ReportViewer::nextPage() { showPage(currentPage() + 1); }
void ReportViewer::lastPage()
{
    // A cancelled layout leaves the current page as it was.
    if (layOutAll())
        showPage(pageCount());
}

void ReportViewer::setZoom(double zoom)
{
    // The factor is kept between 25% and 400%. A value that matches no item of the box leaves the
    // box's selection unchanged.
    m_zoom = std::clamp(zoom, 0.25, 4.0);
    const int index = m_zoomBox->findData(m_zoom);
    if (index >= 0)
        m_zoomBox->setCurrentIndex(index);
    m_view->refit();
}

void ReportViewer::zoomIn()
{
    for (int z : kZoomSteps) {
        // The 1e-9 margin keeps the current step from counting as above itself: at 1.0 the next is
        // 1.25, and at 3.0 there is none so nothing happens.
        if (z / 100.0 > m_zoom + 1e-9) {
            setZoom(z / 100.0);
            return;
        }
    }
}

void ReportViewer::zoomOut()
{
    for (auto it = kZoomSteps.crbegin(); it != kZoomSteps.crend(); ++it) {
        // This mirrors zoomIn: at 1.0 it goes to 0.75, and at 0.5 or below nothing happens.
        if (*it / 100.0 < m_zoom - 1e-9) {
            setZoom(*it / 100.0);
            return;
        }
    }
}

void ReportViewer::print()
{
    // The dialog offers the range of all pages.
    if (!layOutAll())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_document->title());
    printer.setFullPage(true);
    const QSizeF paper = m_document->paperSize();
    // QPageSize takes portrait dimensions, so wider-than-tall paper is transposed and marked
    // landscape: 297 x 210 mm becomes a 210 x 297 page in landscape orientation.
    const bool landscape = paper.width() > paper.height();
    printer.setPageLayout(QPageLayout(QPageSize(landscape ? paper.transposed() : paper, QPageSize::Millimeter),
                                      landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0)));
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, pageCount());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Pages are 0-based from here. A page range whose from-page is 0 counts as all pages, and
    // CurrentPage prints only the page on show.
    int from = 0, to = pageCount() - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = printer.fromPage() - 1;
        to = printer.toPage() - 1;
    } else if (printer.printRange() == QPrinter::CurrentPage) {
        from = to = m_page;
    }
    WorkProgress progress(tr("Printing the report..."), this);
    // On failure, a cancelled job is aborted without a message; any other failure gets one.
    if (!m_document->render(printer, from, to, progress.callback())) {
        if (progress.wasCancelled())
            printer.abort();
        else
            Messages::info(tr("The report could not be printed."));
    }
}

void ReportViewer::exportPdfAsk()
{
    if (!m_document)
        return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Suggests the report's title as the file name in the user's documents folder. An empty path
    // means the dialog was cancelled.
    const QString path = QFileDialog::getSaveFileName(this, tr("Export to PDF"),
                                                      folder + u'/' + m_document->title() + QStringLiteral(".pdf"),
                                                      tr("PDF files (*.pdf)"));
    if (!path.isEmpty())
        exportPdf(path);
}

bool ReportViewer::exportPdf(const QString &path)
{
    if (!m_document)
        return false;
    QString error;
    WorkProgress progress(tr("Exporting the report..."), this);
    if (!m_document->exportPdf(path, &error, progress.callback())) {
        // A cancelled export returns false without a message; any other error is shown.
        if (error != report::kCancelled)
            Messages::info(error);
        return false;
    }
    return true;
}

void ReportViewer::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_PageDown: nextPage(); break;
    case Qt::Key_PageUp: previousPage(); break;
    case Qt::Key_Home: firstPage(); break;
    case Qt::Key_End: lastPage(); break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void ReportViewer::updateControls()
{
    const bool has = m_document != nullptr;
    const bool known = has && m_document->isLaidOut();
    const int pages = has ? m_document->pagesLaidOut() : 0;
    // More pages exist when the next page is already laid out or when the count is not yet known.
    const bool more = has && (m_page + 1 < pages || !known);
    m_first->setEnabled(has && m_page > 0);
    m_previous->setEnabled(has && m_page > 0);
    m_next->setEnabled(more);
    m_last->setEnabled(more);
    m_print->setEnabled(has);
    m_export->setEnabled(has);
    if (!has)
        m_pageLabel->clear();
    else if (known)
        m_pageLabel->setText(tr("Page %1 of %2").arg(m_page + 1).arg(pages));
    else // the page being laid out counts too
        m_pageLabel->setText(tr("Page %1 of %2+").arg(m_page + 1).arg(pages + 1));
}

} // namespace orvane

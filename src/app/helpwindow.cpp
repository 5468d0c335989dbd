/*
 * Opens at most one help window per page and owner, finding an open one again by its object name.
 * It shows the page from the program folder, or a note that the page is missing.
 */
#include "app/helpwindow.h"

#include "core/programfolder.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace orvane {

HelpWindow::HelpWindow(const QString &baseName, QWidget *owner)
    : QDialog(owner), m_baseName(baseName), m_browser(new QTextBrowser(this))
{
    // For example, base name ORVANE gives object name help_ORVANE and file ORVANE.html.
    setObjectName(QStringLiteral("help_") + baseName);
    // Deleted on close, so the next open() builds a fresh window.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(720, 560);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    const QString file = ProgramFolder::file(baseName + QStringLiteral(".html"));
    if (QFileInfo::exists(file)) {
        m_browser->setSource(QUrl::fromLocalFile(file));
        setWindowTitle(m_browser->documentTitle().isEmpty() ? baseName : m_browser->documentTitle());
    } else {
        setWindowTitle(QStringLiteral("Help"));
        m_browser->setPlainText(QStringLiteral("The help file %1 could not be found.").arg(file));
    }
}

HelpWindow *HelpWindow::open(const QString &baseName, QWidget *owner)
{
    // Without an owner no search is made, and each call makes a new window.
    if (owner) {
        if (auto *existing = owner->findChild<HelpWindow *>(QStringLiteral("help_") + baseName))
            return existing;
    }
    return new HelpWindow(baseName, owner);
}

QString HelpWindow::pageText() const { return m_browser->toPlainText(); }

} // namespace orvane

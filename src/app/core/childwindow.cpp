/*
 * Runs a window's load handler at most once, and runs unload on close only after a load, at most
 * once; windows delete themselves when closed.
 */
#include "app/core/childwindow.h"

#include <QCloseEvent>

namespace orvane {

ChildWindow::ChildWindow(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

void ChildWindow::ensureLoaded()
{
    if (m_loaded)
        return;
    // Set before load() runs, so a call that comes back in while load() is running returns at
    // once.
    m_loaded = true;
    load();
}

void ChildWindow::closeEvent(QCloseEvent *event)
{
    if (m_loaded && !m_unloaded) {
        m_unloaded = true;
        unload();
    }
    emit unloaded();
    event->accept();
}

} // namespace orvane

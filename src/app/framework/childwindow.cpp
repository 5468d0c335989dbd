#include "app/framework/childwindow.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

namespace orvane {

ChildWindow::ChildWindow(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

void ChildWindow::ensureLoaded()
{
    if (m_loaded)
        return;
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
    // A window closed by its own button takes its frame with it; when the
    // frame is what is closing, this close is part of it and does nothing.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->close();
}

} // namespace orvane

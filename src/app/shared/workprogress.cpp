/*
 * Wraps a QProgressDialog for long work. The constructor makes it appear only after half a second
 * and keeps it open when the value reaches the maximum. callback() gives the work a function that
 * moves the bar and reports whether Cancel was pressed.
 */
#include "app/shared/workprogress.h"

#include "app/framework/messages.h"

#include <QApplication>
#include <QProgressDialog>

namespace orvane {

WorkProgress::WorkProgress(const QString &label, QWidget *parent, bool cancellable)
    : m_dialog(std::make_unique<QProgressDialog>(label, cancellable ? QStringLiteral("Cancel") : QString(), 0, 0,
                                                 parent ? parent : QApplication::activeWindow()))
{
    m_dialog->setWindowTitle(kAppTitle);
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setMinimumDuration(500);
    m_dialog->setAutoReset(false);
    m_dialog->setAutoClose(false);
}

WorkProgress::~WorkProgress() = default;

WorkProgress::Callback WorkProgress::callback()
{
    // The lambda captures this, so the work must not call it after the WorkProgress is gone.
    return [this](int done, int total) {
        if (m_dialog->maximum() != total)
            m_dialog->setMaximum(total);
        // A modal dialog's setValue also lets the windows repaint.
        m_dialog->setValue(total > 0 ? std::min(done, total) : done % 100);
        return !m_dialog->wasCanceled();
    };
}

bool WorkProgress::wasCancelled() const { return m_dialog->wasCanceled(); }

} // namespace orvane

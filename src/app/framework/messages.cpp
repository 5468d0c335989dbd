/*
 * Sends every message box through show. An installed handler answers first; without a QApplication
 * the text goes to stderr and the answer is Ok; otherwise a modal QMessageBox asks. Program::end
 * likewise calls a replaceable handler or exits the process. Both handlers live in function-local
 * statics and are replaced through setHandler or setEndHandler and cleared through resetHandler or
 * resetEndHandler.
 */
#include "app/framework/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

namespace orvane {

namespace {
Messages::Handler &handlerSlot()
{
    static Messages::Handler handler;
    return handler;
}
Program::EndHandler &endSlot()
{
    static Program::EndHandler handler;
    return handler;
}

QMessageBox::Icon toIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    }
    // Reached only for a value outside the listed enumerators.
    return QMessageBox::Information;
}

QMessageBox::StandardButtons toButtons(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return QMessageBox::Ok;
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

MsgAnswer fromButton(int button)
{
    switch (button) {
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Retry: return MsgAnswer::Retry;
    // Ok and any button not listed above map to MsgAnswer::Ok.
    default: return MsgAnswer::Ok;
    }
}
} // namespace

void Messages::info(const QString &text, const QString &caption, MsgIcon icon)
{
    show({text, caption, icon, MsgButtons::Ok});
}

void Messages::failure(const QString &text)
{
    show({text, kAppTitle, MsgIcon::None, MsgButtons::Ok});
}

MsgAnswer Messages::ask(const QString &text, const QString &caption, MsgButtons buttons,
                        MsgIcon icon)
{
    return show({text, caption, icon, buttons});
}

MsgAnswer Messages::show(const Message &message)
{
    if (handlerSlot())
        return handlerSlot()(message);
    // The cast fails under a plain QCoreApplication or when no application exists, where no box
    // can be shown.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(message.caption), qPrintable(message.text));
        return MsgAnswer::Ok;
    }
    // An empty caption falls back to kAppTitle; the box is parented to the active window.
    QMessageBox box(toIcon(message.icon), message.caption.isEmpty() ? kAppTitle : message.caption,
                    message.text, toButtons(message.buttons), QApplication::activeWindow());
    return fromButton(box.exec());
}

void Messages::beep()
{
    // While a handler is installed, beeps are dropped as well.
    if (!handlerSlot())
        QApplication::beep();
}

void Messages::setHandler(Handler handler) { handlerSlot() = std::move(handler); }
void Messages::resetHandler() { handlerSlot() = nullptr; }

void Program::end(int code)
{
    // With an end handler set, end returns to its caller instead of ending the process.
    if (endSlot()) {
        endSlot()(code);
        return;
    }
    // Flushes every open C output stream before exit.
    std::fflush(nullptr);
    std::exit(code);
}

void Program::setEndHandler(EndHandler handler) { endSlot() = std::move(handler); }
void Program::resetEndHandler() { endSlot() = nullptr; }

} // namespace orvane

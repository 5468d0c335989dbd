/*
 * Keeps one registry of window factories, live single instances and the frame they are placed in.
 * instance() creates a window through its factory and tracks it by name until it emits unloaded.
 * show() and showInstance() load a window on first use, then either show it top-level or wrap it
 * in a sub-window of the registered QMdiArea. setMdiArea must be called before showing, or windows
 * open top-level.
 */
#include "app/framework/windows.h"

#include "app/framework/programicon.h"

#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace orvane {

namespace {
// The QPointer fields go null by themselves when the window or area is deleted, so find() then
// returns nullptr.
struct Registry {
    QHash<QString, Windows::Factory> factories;
    QHash<QString, QPointer<ChildWindow>> instances;
    QPointer<QMdiArea> area;
};

Registry &registry()
{
    static Registry r;
    return r;
}

QMdiSubWindow *subWindowOf(ChildWindow *w)
{
    return qobject_cast<QMdiSubWindow *>(w->parentWidget());
}
} // namespace

void Windows::registerWindow(const QString &name, Factory factory)
{
    registry().factories.insert(name, std::move(factory));
}

bool Windows::isRegistered(const QString &name) { return registry().factories.contains(name); }

void Windows::setMdiArea(QMdiArea *area) { registry().area = area; }
QMdiArea *Windows::mdiArea() { return registry().area; }

ChildWindow *Windows::find(const QString &name)
{
    return registry().instances.value(name).data();
}

ChildWindow *Windows::instance(const QString &name)
{
    if (ChildWindow *existing = find(name))
        return existing;
    const auto factory = registry().factories.value(name);
    if (!factory)
        return nullptr;
    ChildWindow *w = factory();
    if (w && w->objectName().isEmpty())
        w->setObjectName(name);
    registry().instances.insert(name, w);
    // A closed window is gone: the next show creates and loads a fresh one.
    QObject::connect(w, &ChildWindow::unloaded, w, [name, w] {
        // Removes the entry only if it still points at this window, so a newer instance under the
        // same name is kept.
        if (registry().instances.value(name) == w)
            registry().instances.remove(name);
    });
    return w;
}

ChildWindow *Windows::show(const QString &name)
{
    return showInstance(instance(name));
}

ChildWindow *Windows::showInstance(ChildWindow *w)
{
    if (!w)
        return nullptr;
    // ensureLoaded can close and delete the window, and the guard notices that.
    QPointer<ChildWindow> guard(w);
    const bool firstShow = !w->isLoaded();
    w->ensureLoaded();
    if (!guard) // the load closed the window
        return nullptr;
    QMdiArea *area = registry().area;
    if (!area) {
        w->show();
        w->raise();
        w->activateWindow();
        return w;
    }
    QMdiSubWindow *sub = subWindowOf(w);
    if (!sub) {
        QMdiSubWindow *active = area->activeSubWindow();
        const bool otherMaximised = active && active->isMaximized();
        sub = area->addSubWindow(w);
        // Closing the sub-window deletes it together with the child inside it.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        // A child that set its own icon keeps it; the others get the program icon.
        sub->setWindowIcon(w->testAttribute(Qt::WA_SetWindowIcon) ? w->windowIcon() : programIcon());
        // A new child opens maximised when it asks to or when the active child already is, so the
        // maximised state carries over.
        if (w->opensMaximised() || otherMaximised)
            sub->showMaximized();
        else
            sub->show();
    } else if (firstShow || !sub->isVisible()) {
        sub->show();
    }
    area->setActiveSubWindow(sub);
    sub->raise();
    return w;
}

QString Windows::frameCaption()
{
    QMdiArea *area = registry().area;
    return area ? area->window()->windowTitle() : QString();
}

void Windows::reset()
{
    for (const auto &w : std::as_const(registry().instances)) {
        if (w)
            delete w.data();
    }
    registry().instances.clear();
    registry().factories.clear();
    registry().area = nullptr;
}

} // namespace orvane

#pragma once

#include "app/framework/childwindow.h"

#include <QString>
#include <functional>

class QMdiArea;

namespace orvane {

// Single instance per window name. Windows register a factory once; the main
// window's menus and toolbar show them by name.
class Windows {
public:
    using Factory = std::function<ChildWindow *()>;

    static void registerWindow(const QString &name, Factory factory);
    static bool isRegistered(const QString &name);

    // The frame children are placed in; without one they are top-level.
    static void setMdiArea(QMdiArea *area);
    static QMdiArea *mdiArea();

    // The window's single instance, created (not loaded) when missing;
    // nullptr when no window of that name is registered.
    static ChildWindow *instance(const QString &name);
    template <class T> static T *instance(const QString &name)
    {
        return qobject_cast<T *>(instance(name));
    }
    // The instance if it exists, without creating it.
    static ChildWindow *find(const QString &name);
    template <class T> static T *find(const QString &name) { return qobject_cast<T *>(find(name)); }

    // Loads the window when it is not loaded and shows it; otherwise brings
    // it to the front with its current contents.
    static ChildWindow *show(const QString &name);

    // The main window's caption: the title, and " - [child caption]" while a
    // child is maximised. Only shown: no window finds another through it (a
    // viewer is handed what it shows).
    static QString frameCaption();

    // Shows a window that is not single-instance (several estimate windows
    // may be open at once): loads it and places it in the frame.
    static ChildWindow *showInstance(ChildWindow *window);

    // Drops every instance and registration (tests).
    static void reset();
};

} // namespace orvane

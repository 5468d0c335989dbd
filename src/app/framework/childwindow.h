#pragma once

#include <QWidget>

namespace orvane {

// Base of every window the main window shows. Showing it through Windows
// runs load() once; closing it runs unload(). Public members can be read
// without loading the window.
class ChildWindow : public QWidget {
    Q_OBJECT
public:
    explicit ChildWindow(QWidget *parent = nullptr);

    bool isLoaded() const { return m_loaded; }
    // Runs the load handler unless it has run already.
    void ensureLoaded();
    // Children open maximised unless a window says otherwise.
    virtual bool opensMaximised() const { return true; }

signals:
    void unloaded();

protected:
    virtual void load() {}
    virtual void unload() {}
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_loaded = false;
    bool m_unloaded = false;
};

} // namespace orvane

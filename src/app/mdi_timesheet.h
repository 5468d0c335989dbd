#pragma once

#include <QMainWindow>
#include <memory>

class QLabel;
class QMdiSubWindow;

namespace Ui {
class MDI_TimeSheet;
}

namespace orvane {

// The one top-level window: its menus and toolbar show every other window as
// a child inside it.
class MDI_TimeSheet : public QMainWindow {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("Orvane Delivery Studio");

    explicit MDI_TimeSheet(QWidget *parent = nullptr);
    ~MDI_TimeSheet() override;

    // Load: applies the group rule of the current user.
    void load();
    // Rewrites status panel 1 with the current user's group.
    void activate();
    // Closes every child window, each with its unload handler (before another
    // user signs in, nothing of the previous user's stays open).
    void closeChildren();
    // The caption while the given child caption is maximised (empty: none).
    static QString captionFor(const QString &maximisedChildCaption);

    QString statusText() const;
    QAction *action(const QString &objectName) const;

    // Help: the user guide (message first) and the toolbar's help page.
    void showUserGuide();
    void showToolbarHelp();
    void showAbout();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectActions();
    void showWindow(const QString &name);
    void showAdministration();
    void updateCaption();
    void fillWindowMenu();
    void openHelp(const QString &baseName);

    std::unique_ptr<Ui::MDI_TimeSheet> ui;
    QLabel *m_panelStatus = nullptr;
    QLabel *m_panelDate = nullptr;
    QLabel *m_panelTime = nullptr;
    bool m_destroying = false;
};

} // namespace orvane

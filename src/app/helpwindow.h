#pragma once

#include <QDialog>

class QTextBrowser;

namespace orvane {

// Shows a help page of the program folder (base name + ".html") at its
// contents; a missing page is reported inside the help window.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    static HelpWindow *open(const QString &baseName, QWidget *owner);
    QString baseName() const { return m_baseName; }
    QString pageText() const;

private:
    HelpWindow(const QString &baseName, QWidget *owner);
    QString m_baseName;
    QTextBrowser *m_browser;
};

} // namespace orvane

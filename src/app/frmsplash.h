#pragma once

#include "app/shared/databasewindow.h"
#include <QWidget>
#include <memory>

class QTimer;

namespace Ui {
class frmSplash;
}

namespace orvane {


// The start-up window: the company name for two seconds, then the sign-in.
class frmSplash : public QWidget, protected WindowConnections {
    Q_OBJECT
public:
    static constexpr int kInterval = 2000;
    // The time on screen of splashes made from now on; tests shorten it.
    static void setDelay(int milliseconds);

    explicit frmSplash(QWidget *parent = nullptr);
    ~frmSplash() override;

    // Opens the main database (ending the program when it cannot), shows the
    // company name and starts the timer.
    void load();
    QTimer *timer() const { return m_timer; }
    QString companyText() const;

signals:
    // The timer's first tick: the splash is closed; the sign-in comes next.
    void finished();

private:
    void onTimer();

    std::unique_ptr<Ui::frmSplash> ui;
    QTimer *m_timer;
};

} // namespace orvane

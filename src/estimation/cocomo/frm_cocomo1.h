#pragma once

#include "app/shared/databasewindow.h"

#include <QString>
#include <memory>

class QComboBox;
class QKeyEvent;

namespace Ui {
class frm_cocomo1;
}

namespace orvane {


// Intermediate COCOMO estimate of one project: size, mode and the 15 cost
// drivers give the effort in person-months and the equivalent function points.
class frm_cocomo1 : public DatabaseWindow {
    Q_OBJECT
public:
    explicit frm_cocomo1(QWidget *parent = nullptr);
    ~frm_cocomo1() override;

    // The project this window serves, taken from the current project on load.
    QString projectId() const { return m_projectId; }
    QString projectName() const { return m_projectName; }

protected:
    void load() override;
    void unload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void attachKeyFilters();
    bool loadStoredEstimate();
    void loadProjectFigures(bool computed);
    void computeEffort();
    void perDaysLeft();
    // Writes the COCOMO row; returns the project id it was written for, or
    // an empty text when nothing was written.
    QString saveEstimate();
    void saveAll();
    void saveEstimateOnly();
    QComboBox *driverBox(const QString &control) const;

    std::unique_ptr<Ui::frm_cocomo1> ui;
    QString m_projectId;
    QString m_projectName;
};

// Registers the window as the "COCOMO-I" technique's estimate window.
void registerCocomoWindow();

} // namespace orvane

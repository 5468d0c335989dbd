#pragma once

#include "app/shared/databasewindow.h"
#include "reportview/frm_est_reps.h"

#include <QString>
#include <memory>

class QLineEdit;

namespace Ui {
class frm_tstpts;
}

namespace orvane {

struct TestPointBoxes;

// "Test Points Estimation": a project's testing effort from its consolidated
// size, the weights of the tests to run, the application type, tools and
// language, and a productivity in test points per person-day.
class frm_tstpts : public DatabaseWindow {
    Q_OBJECT
public:
    explicit frm_tstpts(QWidget *parent = nullptr);
    ~frm_tstpts() override;

    // The id of the project shown; empty before one is shown.
    QString projectId() const { return m_projectId; }

protected:
    void load() override;
    void unload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fill_testpoint_lists();
    void pickProject();
    void load_testpoints();
    void compute_testpoints();
    TestPointBoxes boxes() const;
    void productivityLeft();
    void sizeLeft();
    void pickApplication();
    void pickLanguage();
    void toolsClicked();
    void listClicked();
    void editTest();
    void writeTest();
    void deleteTest();
    void save();
    void printReport();

    std::unique_ptr<Ui::frm_tstpts> ui;
    QString m_projectId;
    int m_heldSlot = 0;   // the row taken by the last double-click
    QString m_heldSize;   // the size box's text when it got the focus
    bool m_sizeTyped = false; // the user typed in the size box since then
    bool m_estimatesCurrent = false; // the consolidation at load succeeded
};

inline const QString kTestPointsWindow = QStringLiteral("frm_tstpts");

// Registers the test-point window with the main window's menu.
void registerTestPointsWindow();

} // namespace orvane

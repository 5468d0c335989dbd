#pragma once

#include "app/shared/databasewindow.h"

#include <QString>
#include <memory>

class QLineEdit;
class QPushButton;

namespace Ui {
class Frm_Use_Case;
}

namespace orvane {


// A project's Use Case Points estimate: its use cases and actors, the
// technical and environmental factor ratings, the summary with effort and
// equivalent function points, and the project save.
class Frm_Use_Case : public DatabaseWindow {
    Q_OBJECT
public:
    explicit Frm_Use_Case(QWidget *parent = nullptr);
    ~Frm_Use_Case() override;

    // The project this window serves, fixed when it opens.
    QString ucp_project_id;
    // The factors last computed from the rating tabs.
    double ucp_tcf = 0.0;
    float ucp_ef = 0.0f;

    void fqvzv_Summ_Clear();
    void fqvzv_Summ_Disp();
    void fqvzv_TF_Clear();
    void fqvzv_TF_Cf_Disp();
    void fqvzv_EF_Cf_Disp();

protected:
    void load() override;
    void unload() override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void activated();
    void selectProject();
    void fillModules(bool selectFirst);
    void openSummary();
    void tabChanged(int index);
    void fillUseCaseList();
    void loadFactorTitles(bool technical);

    void saveUseCase();
    void clearEntry();
    void deleteUseCase();
    void editUseCase();
    void sortUseCaseList(int column);
    void checkModuleLength();

    void TF_Recalc();
    void EF_Recalc();
    void showStoredRatings(bool technical);
    void fqvzv_TF_Save();
    void fqvzv_EF_Save();
    bool leaveRating(QLineEdit *box);

    void fqvzv_Usumm_UAW();
    void unitChanged();
    bool leaveProductivity();
    bool leavePerDaysPerFp();
    void saveProject();
    void closeProject();

    bool canWrite() const;
    QString unitText() const;
    void showEquivalentFp();

    QLineEdit *ratingBox(bool technical, int index) const;
    QLineEdit *weightBox(bool technical, int index) const;
    QLineEdit *calculatedBox(bool technical, int index) const;

    std::unique_ptr<Ui::Frm_Use_Case> ui;
    QPushButton *m_defaultButton = nullptr;
    bool m_inLeaveCheck = false;
    bool m_unloading = false;
};

} // namespace orvane

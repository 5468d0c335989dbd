#pragma once

#include "app/shared/databasewindow.h"
#include "estimation/mark2/mark2_counting.h"

#include <QList>
#include <QString>
#include <memory>

class QLineEdit;

namespace Ui {
class mkiifpa;
}

namespace orvane {


// Mark II function point estimate of one project: its logical transactions,
// the twenty technical complexity ratings, effort, project save and report.
class mkiifpa : public DatabaseWindow {
    Q_OBJECT
public:
    explicit mkiifpa(QWidget *parent = nullptr);
    ~mkiifpa() override;

    // Project totals, FPI and effort from the stored transactions.
    void Mk2_Totals();
    // Shows the stored ratings and the TCAF.
    void Zv_VAF_Display();
    // Checks and stores the ratings.
    void ZV_VAF_Save();
    // Rebuilds the report database's summary row from the stored data.
    bool Fpa2_Report_Fill();

    QString projectId() const { return m_projectId; }
    const mark2::EtrSlots &etrSlots() const { return m_slots; }

protected:
    void load() override;
    void unload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tabChanged(int index);
    void Etr_Load();
    void Etr_Show();
    void addEtr();
    void removeEtr();
    void saveTransaction();
    void editTransaction();
    void deleteTransaction();
    void clearEntry();
    void fillTransactionList();
    void unitChosen();
    void productivityLeft();
    void EqFp_Calc();
    void saveProject();
    void printReport();
    void setTcaf(double tcaf);

    bool ensureMain();
    bool ensureReport();
    QString unitText() const;

    std::unique_ptr<Ui::mkiifpa> ui;
    QString m_projectId;
    QString m_projectName;
    mark2::EtrSlots m_slots;
    QList<QLineEdit *> m_ratings;
    bool m_checking = false;
};

// Registers the window with the estimate dispatcher.
void registerMarkII();

} // namespace orvane

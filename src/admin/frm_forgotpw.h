/*
 * Declares a dialog built with one employee's name and id, plus two refusal texts about
 * administrator rights that other windows can show. The dialog also takes WindowConnections as a
 * protected base, so its helpers stay hidden from callers.
 */
#pragma once

#include "app/shared/databasewindow.h"
#include <QDialog>
#include <memory>

namespace Ui {
class Frm_ForgotPW;
}

namespace orvane {


// Being inline, each file that includes this header shares one string.
inline const QString kOnlyAdministrators =
    QStringLiteral("Only an Administrator can set a new password for an employee");
inline const QString kOnlyAdministratorsSave =
    QStringLiteral("Only an Administrator can save changes in the administration window");

// Sets a new password for an employee who has forgotten theirs; for
// administrators only.
class Frm_ForgotPW : public QDialog, protected WindowConnections {
    Q_OBJECT
public:
    Frm_ForgotPW(const QString &empname, qint32 empid, QWidget *parent = nullptr);
    ~Frm_ForgotPW() override;

    void load();
    void change();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    std::unique_ptr<Ui::Frm_ForgotPW> ui;
    QString m_empname;
    qint32 m_empid;
};

} // namespace orvane

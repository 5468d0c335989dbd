#pragma once

#include "admin/adminrules.h"
#include "data/dberror.h"

#include <QList>
#include <QSqlDatabase>
#include <QWidget>

class QTreeWidget;

namespace orvane {

// Base of the administration window's tabs: the window's main connection,
// the checks every save makes and the length check of boxes as they are left.
class AdminTab : public QWidget {
    Q_OBJECT
public:
    explicit AdminTab(QWidget *parent = nullptr);

    // The window's connection; the tab reads nothing before it has one.
    void setDatabase(const QSqlDatabase &db) { m_db = db; }
    bool hasDatabase() const { return m_db.isValid(); }
    // Fills the tab as the user enters it.
    virtual void enter() = 0;
    // The window is closing: boxes left now are not checked.
    void setClosing() { m_closing = true; }

protected:
    QSqlDatabase db() const { return m_db; }
    // Every save asks again: the signed-in user may have changed since the
    // window opened.
    static bool administratorSaving();
    // Columns as wide as their contents and headings, after a fill.
    static void fitColumns(QTreeWidget *list);
    // Shows a failure once and returns false.
    static bool succeeded(const DbStatus &status);

    // Checks the length of the boxes named in limits as they are left.
    void checkLengthOf(const QList<BoxLimit> &limits);
    // A box's text the check skips (a list's choice rather than a typed text).
    virtual bool skipLengthCheck(QWidget *, const QString &) const { return false; }
    bool checkingLength() const { return m_checkingLength; }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool checkLength(QWidget *box);

    QSqlDatabase m_db;
    QList<BoxLimit> m_limits;
    bool m_checkingLength = false;
    bool m_closing = false;
};

} // namespace orvane

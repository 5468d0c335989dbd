#pragma once

#include "app/core/messages.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace orvane::test {

// A temporary program folder with both databases created by the setup code.
class TestProgram {
public:
    explicit TestProgram(bool createDatabases = true);
    ~TestProgram();

    QString path() const { return m_dir.path(); }
    // A connection to the main (or report) database for checks and fixtures.
    QSqlDatabase mainDb();
    QSqlDatabase reportDb();

    // Adds an employee and returns its id.
    int addEmployee(const QString &ename, const QString &userid, const QString &password,
                    const QString &group, const QString &status = QStringLiteral("A"));
    void addProject(const QString &id, const QString &name, const QString &technique = QString(),
                    const QString &incharge = QString());
    // Runs a statement on the main database; fails the test on error.
    void execMain(const QString &sql, const QVariantList &values = {});
    void execReport(const QString &sql, const QVariantList &values = {});
    QVariant scalarMain(const QString &sql, const QVariantList &values = {});
    QVariant scalarReport(const QString &sql, const QVariantList &values = {});

private:
    QTemporaryDir m_dir;
    QString m_mainName;
    QString m_reportName;
};

// Signs a user in without the sign-in window.
void signIn(const QString &username, const QString &userid, qint16 empid,
            const QString &group);

// Records every message box and program end; answers questions from a queue
// (Yes when the queue is empty).
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();

    QList<Message> messages;
    QList<int> endCodes;
    QList<MsgAnswer> answers;

    QStringList texts() const;
    QString lastText() const { return messages.isEmpty() ? QString() : messages.last().text; }
    void clear()
    {
        messages.clear();
        endCodes.clear();
    }
};

} // namespace orvane::test

#pragma once

#include "app/framework/messages.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <QComboBox>
#include <QTreeWidget>
#include <QWidget>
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

// Makes every estimate consolidation fail from now on, as a full disk would:
// the consolidated rows stay as they were.
void failConsolidation(TestProgram &program);
inline const QString kFullDisk = QStringLiteral("database or disk is full");

// Signs a user in without the sign-in window.
void signIn(const QString &username, const QString &userid, qint32 empid,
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

// A run of the command-line report renderer on a template of the source
// tree: whether it finished, its exit code, what it printed and complained.
struct RenderedReport {
    bool finished = false;
    int exitCode = -1;
    QString text;
    QByteArray errors;
};
RenderedReport renderReport(const QString &renderer, const QString &templateName,
                            const QStringList &arguments);
// The print date golden page texts are rendered with (--today).
inline const QString kGoldenToday = QStringLiteral("2024-03-15");

// Whether a report's whole page text equals a checked-in golden file (path
// from the source tree's root), line for line; otherwise *difference names
// the first line that differs and holds the whole text. With
// ORVANE_UPDATE_GOLDEN set the file is written instead (then read it over).
bool matchesGolden(const QString &text, const QString &goldenFile, QString *difference);

// Base of test classes that start every test function afresh: a new
// program folder, a signed-in user and the message recorder.
class FreshProgramTest : public QObject {
protected:
    std::unique_ptr<TestProgram> program;
    std::unique_ptr<MessageRecorder> rec;

    void start(const QString &username, const QString &userid, qint32 empid, const QString &group);
    void finish();
};

// A control of a window by its object name; a missing one ends the run.
template <class T = QWidget> T *child(QWidget *w, const QString &name)
{
    T *c = w->findChild<T *>(name);
    if (!c)
        qFatal("no control %s", qPrintable(name));
    return c;
}

// The text of a window's line edit.
QString text(QWidget *w, const QString &box);
// Clears a window's line edit and types into it as the user does.
void typeInto(QWidget *w, const QString &box, const QString &value);
// Clicks a window's push button as the user does.
void click(QWidget *w, const QString &button);
// The focus leaving a control, as when the user tabs away.
void leave(QWidget *control);
// A double-click on a list's row as the user makes it: a press first, then
// the double-click.
void doubleClick(QTreeWidget *list, int row);
// The entries of a choice box, in order.
QStringList comboTexts(const QComboBox *box);
// Makes a window the active one and waits for it, for tests that depend on focus.
void activate(QWidget *w);

} // namespace orvane::test

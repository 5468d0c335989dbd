/*
 * Fixtures shared by the test programs. TestProgram points the program folder at a temporary
 * directory and copies in a pair of databases, migrated once per process. It opens connections to
 * them under its own names when first asked and drops those connections when it is destroyed.
 * MessageRecorder replaces the message box and program-end handlers for as long as it lives. The
 * remaining helpers render reports, compare them with golden text files and drive widgets the way
 * a user does.
 */
#include "testsupport.h"

#include "core/conventions.h"
#include "core/passwords.h"
#include "core/programfolder.h"
#include "core/session.h"
#include "data/databasesetup.h"
#include "data/sqlitefile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <algorithm>

namespace orvane::test {

namespace {
// Every test program links this file: users created in tests get cheap hashes.
const bool kCheapPasswordHashes = (useMinimumPasswordCost(), true);

// The main and report database files; both are required in a shared template folder and both are
// copied for each test.
const QStringList kDatabaseFiles{QStringLiteral("orvane.db"), QStringLiteral("orvreps.db")};

// The folder holding a freshly migrated pair of databases: the one the ctest
// run built, or one built here at the first use.
QString migratedTemplate()
{
    // Computed once per process by the static initialiser; every TestProgram afterwards only
    // copies files.
    static const QString folder = [] {
        const QString shared = qEnvironmentVariable("ORVANE_TEST_TEMPLATE");
        // The folder named by ORVANE_TEST_TEMPLATE is used only when both database files exist
        // there; otherwise the pair is built here.
        if (!shared.isEmpty()
            && std::all_of(kDatabaseFiles.begin(), kDatabaseFiles.end(),
                           [&](const QString &f) { return QFileInfo::exists(QDir(shared).filePath(f)); }))
            return shared;
        // Static so the built databases last until the process ends.
        static QTemporaryDir own;
        QString error;
        if (!own.isValid() || !DatabaseSetup::ensure(own.path(), &error))
            qFatal("database setup failed: %s", qPrintable(error));
        return own.path();
    }();
    return folder;
}
} // namespace

// Each instance takes new connection names, so connections of two programs never mix.
TestProgram::TestProgram(bool createDatabases)
    : m_mainName(newConnectionName(QStringLiteral("test-main"))),
      m_reportName(newConnectionName(QStringLiteral("test-report")))
{
    // The program folder is set before any database is opened, so the code under test finds the
    // copied files.
    ProgramFolder::setPath(m_dir.path());
    if (createDatabases) {
        const QDir from(migratedTemplate());
        for (const QString &file : kDatabaseFiles) {
            const QString to = QDir(m_dir.path()).filePath(file);
            // A failed copy ends the whole run instead of failing one test.
            if (!QFile::copy(from.filePath(file), to))
                qFatal("cannot copy the migrated %s", qPrintable(file));
        }
    }
}

TestProgram::~TestProgram()
{
    // database(name, false) fetches the connection without opening it; it is closed before
    // removeDatabase drops the name.
    for (const QString &name : {m_mainName, m_reportName}) {
        if (QSqlDatabase::contains(name)) {
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
    }
}

QSqlDatabase TestProgram::mainDb()
{
    // The connection is opened on first use and found by name afterwards.
    if (!QSqlDatabase::contains(m_mainName)
        && !openExistingDatabase(m_mainName, QDir(path()).filePath(QStringLiteral("orvane.db"))))
        qFatal("cannot open the test main database");
    return QSqlDatabase::database(m_mainName);
}

QSqlDatabase TestProgram::reportDb()
{
    if (!QSqlDatabase::contains(m_reportName)
        && !openExistingDatabase(m_reportName,
                                 QDir(path()).filePath(QStringLiteral("orvreps.db"))))
        qFatal("cannot open the test report database");
    return QSqlDatabase::database(m_reportName);
}

namespace {
// Binds the values positionally, in list order. A failed statement ends the run with the SQL text
// and the driver's error.
QSqlQuery run(QSqlDatabase db, const QString &sql, const QVariantList &values)
{
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec())
        qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    return q;
}
} // namespace

void TestProgram::execMain(const QString &sql, const QVariantList &values) { run(mainDb(), sql, values); }
void TestProgram::execReport(const QString &sql, const QVariantList &values) { run(reportDb(), sql, values); }

QVariant TestProgram::scalarMain(const QString &sql, const QVariantList &values)
{
    QSqlQuery q = run(mainDb(), sql, values);
    // The first column of the first row, or an invalid QVariant when the query returns no rows.
    return q.next() ? q.value(0) : QVariant();
}

QVariant TestProgram::scalarReport(const QString &sql, const QVariantList &values)
{
    QSqlQuery q = run(reportDb(), sql, values);
    return q.next() ? q.value(0) : QVariant();
}

int TestProgram::addEmployee(const QString &ename, const QString &userid, const QString &password,
                             const QString &group, const QString &status)
{
    execMain(QStringLiteral("INSERT INTO emptable (ename, userid, password, empgroup, designation, "
                            "location, status, cname) VALUES (?, ?, ?, ?, 'Engineer', 'Head Office', "
                            "?, 'Default')"),
             {ename, userid, password.isEmpty() ? QVariant() : QVariant(hashPassword(password)),
              group, status});
    // The largest empid is taken as the new employee's id.
    return scalarMain(QStringLiteral("SELECT max(empid) FROM emptable")).toInt();
}

void TestProgram::addProject(const QString &id, const QString &name, const QString &technique,
                             const QString &incharge)
{
    // Every project gets type 'SDP' and an estimate flag of 0; technique and person in charge may
    // be empty.
    execMain(QStringLiteral("INSERT INTO project (fqv_zv_project_id, fqv_zv_project_name, "
                            "fqv_zv_project_type, fqv_zv_project_incharge, fqv_hv_est_tech, "
                            "fqv_zv_estime) VALUES (?, ?, 'SDP', ?, ?, 0)"),
             {id, name, incharge, technique});
}

void failConsolidation(TestProgram &program)
{
    // The trigger aborts every insert into Report_EstimationData with the kFullDisk text, so the
    // insert fails with that error.
    program.execReport(QStringLiteral("CREATE TRIGGER full_disk BEFORE INSERT ON Report_EstimationData "
                                      "BEGIN SELECT RAISE(ABORT, '%1'); END").arg(kFullDisk));
}

void signIn(const QString &username, const QString &userid, qint32 empid, const QString &group)
{
    CurrentUser &user = currentUser();
    user.username = username;
    user.userid = userid;
    user.empid = empid;
    user.empgroup = group;
    user.status = QStringLiteral("A");
}

MessageRecorder::MessageRecorder()
{
    // Ok-only messages are answered Ok. Questions take the next queued answer; when the queue is
    // empty, OkCancel gets Ok and anything else gets Yes.
    Messages::setHandler([this](const Message &m) {
        messages.append(m);
        if (m.buttons == MsgButtons::Ok)
            return MsgAnswer::Ok;
        if (!answers.isEmpty())
            return answers.takeFirst();
        return m.buttons == MsgButtons::OkCancel ? MsgAnswer::Ok : MsgAnswer::Yes;
    });
    // A program end is recorded instead of carried out.
    Program::setEndHandler([this](int code) { endCodes.append(code); });
}

MessageRecorder::~MessageRecorder()
{
    Messages::resetHandler();
    Program::resetEndHandler();
}

QStringList MessageRecorder::texts() const
{
    QStringList list;
    for (const Message &m : messages)
        list.append(m.text);
    return list;
}

RenderedReport renderReport(const QString &renderer, const QString &templateName,
                            const QStringList &arguments)
{
    QProcess process;
    // The renderer's first argument is the template path under ORVANE_SOURCE_DIR/templates,
    // followed by the caller's arguments.
    process.start(renderer, QStringList{qEnvironmentVariable("ORVANE_SOURCE_DIR")
                                        + QStringLiteral("/templates/") + templateName}
                                + arguments);
    RenderedReport report;
    // Waits up to 60 seconds; the exit code and output are read even when the wait times out.
    report.finished = process.waitForFinished(60000);
    report.exitCode = process.exitCode();
    report.text = QString::fromUtf8(process.readAllStandardOutput());
    report.errors = process.readAllStandardError();
    return report;
}

bool matchesGolden(const QString &renderedText, const QString &goldenFile, QString *difference)
{
    // The print date's form follows the locale: the files hold a mark instead.
    const QString text = QString(renderedText)
                             .replace(shortDateText(QDate::fromString(kGoldenToday, Qt::ISODate)),
                                      QStringLiteral("{today}"));
    const QString path = qEnvironmentVariable("ORVANE_SOURCE_DIR") + u'/' + goldenFile;
    QFile file(path);
    // In update mode the text is written and the check passes without comparing.
    if (qEnvironmentVariableIsSet("ORVANE_UPDATE_GOLDEN")) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write %s", qPrintable(path));
        file.write(text.toUtf8());
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *difference = QStringLiteral("cannot read ") + path;
        return false;
    }
    const QStringList expected = QString::fromUtf8(file.readAll()).split(u'\n');
    const QStringList actual = text.split(u'\n');
    for (qsizetype i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        const QString want = expected.value(i), got = actual.value(i);
        if (i >= expected.size() || i >= actual.size() || want != got) {
            *difference = QStringLiteral("%1 line %2: expected \"%3\", got \"%4\"\n--- whole text ---\n%5")
                              .arg(goldenFile)
                              .arg(i + 1)
                              .arg(i < expected.size() ? want : QStringLiteral("(end)"),
                                   i < actual.size() ? got : QStringLiteral("(end)"), text);
            return false;
        }
    }
    return true;
}

// Order matters: the program folder first, then the signed-in user, then the recorder. finish
// removes the recorder first, restoring the handlers before the folder goes.
void FreshProgramTest::start(const QString &username, const QString &userid, qint32 empid,
                             const QString &group)
{
    program = std::make_unique<TestProgram>();
    signIn(username, userid, empid, group);
    rec = std::make_unique<MessageRecorder>();
}

void FreshProgramTest::finish()
{
    rec.reset();
    program.reset();
}

QString text(QWidget *w, const QString &box) { return child<QLineEdit>(w, box)->text(); }

void typeInto(QWidget *w, const QString &box, const QString &value)
{
    auto *edit = child<QLineEdit>(w, box);
    // Cleared first, then typed key by key, so the edit sees each keystroke as it would from the
    // keyboard.
    edit->clear();
    QTest::keyClicks(edit, value);
}

void click(QWidget *w, const QString &button)
{
    QTest::mouseClick(child<QPushButton>(w, button), Qt::LeftButton);
}

void leave(QWidget *control)
{
    // The event goes straight to the control, without moving focus to any other widget.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(control, &out);
}

void doubleClick(QTreeWidget *list, int row)
{
    QTreeWidgetItem *item = list->topLevelItem(row);
    // Scrolled into view first so that the row's centre lies inside the viewport.
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

QStringList comboTexts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}

void activate(QWidget *w)
{
    QApplication::setActiveWindow(w);
    // A window that does not become active only logs a warning; the test goes on.
    if (!QTest::qWaitForWindowActive(w))
        qWarning("window not active");
}

} // namespace orvane::test

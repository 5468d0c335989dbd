#pragma once

// Report checks of the reports-and-graphs window's tests: the program
// folder's reports, and a layout's first page against
// tests/reportsform/golden/<layout>.txt.

#include "core/conventions.h"
#include "core/programfolder.h"
#include "reportview/engine/reportdocument.h"
#include "reportview/reportviewer.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTest>

namespace orvane::test {

inline void installReports()
{
    const QDir source(qEnvironmentVariable("ORVANE_SOURCE_DIR") + QStringLiteral("/templates"));
    QDir().mkpath(ProgramFolder::reportsFolder());
    for (const QString &f : source.entryList({QStringLiteral("*.rpt"), QStringLiteral("*.env")})) {
        const QString to = QDir(ProgramFolder::reportsFolder()).filePath(f);
        QFile::remove(to);
        QFile::copy(source.filePath(f), to);
    }
}

// Report viewers are top-level windows of their own: a test's cleanup closes
// them so the next test starts without them.
inline void closeReportViewers()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<ReportViewer *>(w))
            delete w;
    }
}

inline QStringList firstPage(ReportViewer *viewer)
{
    if (!viewer || !viewer->document())
        return {QStringLiteral("(no report)")};
    QStringList lines = viewer->document()->pageText(0);
    // Today's date is the only text that changes from run to run.
    lines.replaceInStrings(shortDateText(QDate::currentDate()), QStringLiteral("<today>"));
    return lines;
}

// The actual page is left in the temporary folder when it differs.
inline void compareWithGolden(ReportViewer *viewer, const QString &layout)
{
    QVERIFY2(viewer && viewer->document(), qPrintable(layout));
    QCOMPARE(viewer->windowTitle(), viewer->document()->title());
    const QString actual = firstPage(viewer).join(u'\n') + u'\n';
    QFile golden(qEnvironmentVariable("ORVANE_SOURCE_DIR") + QStringLiteral("/tests/reportsform/golden/") + layout
                 + QStringLiteral(".txt"));
    const QString expected = golden.open(QIODevice::ReadOnly) ? QString::fromUtf8(golden.readAll()) : QString();
    if (actual != expected) {
        QFile out(QDir::temp().filePath(layout + QStringLiteral(".actual.txt")));
        if (out.open(QIODevice::WriteOnly))
            out.write(actual.toUtf8());
    }
    QCOMPARE(actual, expected);
}

} // namespace orvane::test

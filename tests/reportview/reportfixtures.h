#pragma once

#include "core/programfolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace orvane::test {

// Copies a template (from tests/reportview/fixtures or templates/) into the
// test program folder's report folder under the given name.
inline void installTemplate(const QString &source, const QString &asName = QString())
{
    const QString root = qEnvironmentVariable("ORVANE_SOURCE_DIR");
    QString from = QDir(root).filePath(QStringLiteral("tests/reportview/fixtures/") + source);
    if (!QFile::exists(from))
        from = QDir(root).filePath(QStringLiteral("templates/") + source);
    QDir().mkpath(ProgramFolder::reportsFolder());
    const QString to = QDir(ProgramFolder::reportsFolder()).filePath(asName.isEmpty() ? source : asName);
    QFile::remove(to);
    if (!QFile::copy(from, to))
        qFatal("cannot copy %s", qPrintable(from));
}

} // namespace orvane::test

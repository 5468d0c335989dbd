/*
 * Finds the program folder in order of priority: a path given to setPath, then the
 * ORVANE_PROGRAM_DIR environment variable, then the executable's folder once a QCoreApplication
 * exists, and otherwise the working directory.
 */
#include "core/programfolder.h"

#include <QCoreApplication>
#include <QDir>

namespace orvane {

namespace {
QString &overridePath()
{
    static QString path;
    return path;
}
} // namespace

QString ProgramFolder::path()
{
    if (!overridePath().isEmpty())
        return overridePath();
    if (qEnvironmentVariableIsSet("ORVANE_PROGRAM_DIR"))
        return QDir::cleanPath(qEnvironmentVariable("ORVANE_PROGRAM_DIR"));
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void ProgramFolder::setPath(const QString &path) { overridePath() = QDir::cleanPath(path); }

QString ProgramFolder::file(const QString &name)
{
    QString n = name;
    // Leading slashes are dropped, so file("/reports") still lands inside the folder.
    while (n.startsWith(u'/') || n.startsWith(u'\\'))
        n.remove(0, 1);
    return path() + u'/' + n;
}

QString ProgramFolder::reportsFolder() { return file(QStringLiteral("reports")); }

} // namespace orvane

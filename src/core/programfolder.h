#pragma once

#include <QString>

namespace orvane {

// The folder that holds the executable, the two databases, the report
// templates and the help pages. Tests point it at a temporary folder.
class ProgramFolder {
public:
    static QString path();
    static void setPath(const QString &path);
    // program folder + "/" + name
    static QString file(const QString &name);
    static QString reportsFolder();
};

} // namespace orvane

#pragma once

#include <QString>

namespace orvane {

// Creates the two database files in a folder when they are missing and brings
// their tables up to the schema shipped with the program (tables and columns
// are added, never dropped; seed rows go in only where their table is empty).
class DatabaseSetup {
public:
    // Both files; false with a message in *error on failure.
    static bool ensure(const QString &folder, QString *error = nullptr);
    // Employee 1, the first administrator, when the table has no employee 1.
    // Returns true when it was created.
    static bool createAdministrator(const QString &folder, const QString &password,
                                    QString *error = nullptr);
    static bool hasAdministrator(const QString &folder);

    // Splits a script into statements (quotes and comments respected).
    static QStringList statements(const QString &script);
};

} // namespace orvane

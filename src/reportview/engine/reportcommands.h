#pragma once

#include "reportview/engine/expression.h"
#include "reportview/engine/rowreader.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace orvane::report {

// Report command sets: named, parameterised commands that report layouts
// are bound to (format: docs/report-templates.md, "Report command sets").

struct CommandParameter {
    enum class Type { WideText, Text, Integer, DateTime };
    QString name;
    Type type = Type::WideText;
    int size = 0;                 // characters, texts only
    bool returnValue = false;     // a procedure's return value: binds to no marker
};

// One level of a command's rows. Leaf levels read rows (a query, a table or
// a procedure); the others shape the rows of the levels below them.
struct CommandLevel {
    enum class Kind { Query, Table, Procedure, Grouping, Relation, GrandTotal };
    struct Aggregate {
        QString name;             // Aggregate1, ...: a field of this level's rows
        Expr::Agg function = Expr::Agg::Sum;
        QString field;            // a field of the level below
    };
    Kind kind = Kind::Query;
    QString name;
    QString database;             // leaf levels: "main" or "report"
    QString sql;                  // leaf levels: the statement, with ? markers
    int firstMarker = 0;          // leaf levels: input parameter of the first ? marker
    int markers = 0;
    QStringList by;               // grouping: the fields of one parent row
    std::vector<Aggregate> aggregates;                // grouping, grand total
    std::vector<QPair<QString, QString>> relate;      // relation: parent field -> child field
    std::vector<CommandLevel> children;               // grouping, grand total: 1; relation: parent, child

    bool isLeaf() const { return kind == Kind::Query || kind == Kind::Table || kind == Kind::Procedure; }
};

struct ReportCommand {
    enum class Kind { Sql, Table, Procedure, Hierarchical };
    QString name;
    QString connection;
    Kind kind = Kind::Sql;
    std::vector<CommandParameter> parameters;
    CommandLevel root;

    int parameterIndex(const QString &nameOrPosition) const;   // 1-based text position or name; -1
    int inputCount() const;
    // The level of that name (the command's own rows when empty); nullptr.
    const CommandLevel *level(const QString &name) const;
};

struct CommandSet {
    QString name;                          // DataEnvironment1, ...
    QString fileName;
    QMap<QString, QString> connections;    // name -> "main" / "report"
    std::vector<ReportCommand> commands;   // in order: position 1 is commands[0]
    // Layouts whose file is not named after them (another report has the
    // name): lower-case layout name -> file name in the report folder.
    QMap<QString, QString> layoutFiles;

    const ReportCommand *command(const QString &name) const;
    int position(const QString &name) const;   // 1-based; 0 when missing
    // The file of a layout bound to this set: <layout>.rpt unless the set names another.
    QString layoutFile(const QString &layout) const;

    // Reads a command set file. A missing or broken file gives nullptr and one
    // message naming the file, the fault and its line.
    static std::shared_ptr<const CommandSet> load(const QString &path, QString *error);
    static std::shared_ptr<const CommandSet> parse(const QByteArray &xml, const QString &fileName, QString *error);
};

// A command's rows flattened for a banded report: the leaf rows, parent
// fields beside them, ordered so that the rows of each parent row stand
// together. For every level above the leaves, outermost first, a column
// "#" + level name numbers the parent row the leaf row belongs to.
struct CommandRows {
    RowTable table;
    QStringList groupLevels;               // outermost first
    std::vector<const CommandLevel::Aggregate *> aggregates;
    QStringList aggregateLevels;           // parallel: the level whose rows an aggregate spans
};

// Opens the database a level reads ("main" or "report").
using DatabaseOpener = std::function<QSqlDatabase(const QString &database, QString *error)>;

// The group levels and aggregates of a command's level, without reading rows.
void describeCommand(const CommandLevel &root, QStringList *groupLevels,
                     std::vector<std::pair<const CommandLevel::Aggregate *, QString>> *aggregates);

// Runs the command (or its level `member`) with its parameters' values (one
// per parameter, return values included). False with *error on failure.
bool runCommand(const ReportCommand &command, const QString &member, const QVariantList &values,
                const DatabaseOpener &open, CommandRows *out, QString *error);

} // namespace orvane::report

#pragma once

#include "reportview/engine/expression.h"
#include "reportview/engine/reportcommands.h"

#include <QColor>
#include <QLineF>
#include <QMap>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace orvane::report {

// A report template as read from its XML file (format: docs/report-templates.md).

enum class SectionType { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };

struct TextStyle {
    QString font;
    double size = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Qt::Alignment align = Qt::AlignLeft;
};

struct Control {
    enum class Kind { Label, Field, Line, Box, SubreportArea };
    Kind kind = Kind::Label;
    QString name;
    QRectF rect;       // mm, from the section's top-left
    QLineF line;       // lines only
    TextStyle style;
    QString caption;   // labels
    ExprPtr value;     // fields
    QString format;
    bool blankWhenZero = false;
    bool canGrow = false;
    ExprPtr printWhen;
    double penWidth = 0.2;
    QColor fill;
    QString subreport; // sub-report areas
    struct Bind {
        QString parameter;
        ExprPtr value;
    };
    std::vector<Bind> binds;
};

struct Section {
    SectionType type = SectionType::Detail;
    QString name;
    int group = -1;
    double height = 5;
    ExprPtr printWhen;
    bool newPageAfter = false;
    bool grows = false;     // holds a canGrow control
    bool hasSubreport = false;
    std::vector<Control> controls;
};

struct Group {
    QString name;
    ExprPtr by;
    bool repeatHeader = false;
    bool newPage = false;
};

struct Parameter {
    enum class Type { Text, Number, Date };
    QString name;
    Type type = Type::Text;
};

struct Lookup {
    QString name;
    int table = 1;
    QString sql;
};

// What a report and each of its sub-reports declare.
struct ReportBody {
    QString name;
    QMap<int, QString> tables;   // table number -> "main" / "report"
    std::vector<Parameter> parameters;
    bool hasQuery = false;
    int queryTable = 1;
    QString sql;
    std::vector<Lookup> lookups;
    std::vector<Group> groups;
    std::vector<Section> sections;
    // A body bound to a report command reads the command's rows (its level
    // `commandMember` when given) instead of a query.
    std::shared_ptr<const CommandSet> commandSet;
    QString command;
    QString commandMember;
    // The command's aggregates with the level each spans; a field of that
    // name reads as the aggregate.
    std::vector<std::pair<const CommandLevel::Aggregate *, QString>> commandAggregates;

    // Sections of each kind in file order.
    std::vector<int> sectionsOf(SectionType type, int group = -1) const;
    int parameterIndex(const QString &nameOrPosition) const;
};

struct ReportDefinition : ReportBody {
    QString fileName;   // as found on disk, e.g. rpt_fpa.rpt
    QString title;
    QSizeF paper {210, 297};
    double left = 15, right = 15, top = 12, bottom = 12;
    std::vector<ReportBody> subreports;

    double printableWidth() const { return paper.width() - left - right; }
    const ReportBody *subreport(const QString &name) const;

    // Reads a template file. A missing or broken file gives nullptr and a
    // message naming the file.
    static std::shared_ptr<const ReportDefinition> load(const QString &path, QString *error);
    // A template bound to a report command finds the command set file
    // (<set>.env) in `folder`.
    static std::shared_ptr<const ReportDefinition> parse(const QByteArray &xml, const QString &fileName,
                                                         QString *error, const QString &folder = QString());
};

} // namespace orvane::report

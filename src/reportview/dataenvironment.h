#pragma once

#include "reportview/engine/reportcommands.h"
#include "reportview/engine/reportdocument.h"
#include "reportview/reportviewer.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <memory>
#include <vector>

namespace orvane {

// A report command set as a window uses it (reports/<name>.env): its commands
// by position or name, the values of their parameters, and the layouts bound
// to them, each shown in a preview window of its own.
class DataEnvironment {
public:
    class Command {
    public:
        QString name() const { return m_def ? m_def->name : QString(); }
        const report::ReportCommand *definition() const { return m_def; }
        // A parameter by name (or "1", "2", ... from 1) or by 0-based index;
        // unknown ones are ignored.
        void setParameter(const QString &name, const QVariant &value);
        void setParameter(int index, const QVariant &value);
        QVariant parameter(const QString &name) const;
        QVariantList values() const { return m_values; }
        // Open once a layout has read the command's rows, until closed.
        bool isOpen() const { return m_open; }
        void close() { m_open = false; }

    private:
        friend class DataEnvironment;
        const report::ReportCommand *m_def = nullptr;
        QVariantList m_values;
        bool m_open = false;
    };

    explicit DataEnvironment(const QString &name);
    ~DataEnvironment();

    QString name() const { return m_name; }
    // The set as read from its file; nullptr when it cannot be read (the
    // reason in error()).
    const report::CommandSet *definition();
    QString error() const { return m_error; }

    // 1-based position, as the set lists its commands; a position or name
    // the set does not hold gives a command that takes no values.
    Command &command(int position);
    Command &command(const QString &name);

    // Builds the layout (reports/<layout>.rpt, or the file the set names for
    // it) with the current values of the command it is bound to and the given
    // captions; the command is open after.
    std::unique_ptr<report::ReportDocument> build(const QString &layout,
                                                  const QList<report::LabelCaption> &labels, QString *error);
    // The same, shown in a preview window of its own (not modal). A layout
    // that cannot be built is reported once; nullptr then.
    ReportViewer *show(const QString &layout, const QList<report::LabelCaption> &labels = {},
                       QWidget *parent = nullptr);
    // The preview window of the last layout shown, while it is open.
    ReportViewer *lastShown() const { return m_lastShown; }

private:
    bool ensureRead();

    QString m_name;
    std::shared_ptr<const report::CommandSet> m_set;
    std::vector<Command> m_commands;
    Command m_none;
    QString m_error;
    QPointer<ReportViewer> m_lastShown;
};

} // namespace orvane

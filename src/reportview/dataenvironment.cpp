/*
 * Reads a report command set from its .env template on first use, keeps one Command per listed
 * command with a value slot per parameter, and builds or previews the layouts bound to those
 * commands. Callers set parameters on a Command, then build or show a layout; build checks that
 * the layout belongs to this set, hands the bound command's current values to ReportService and
 * marks that command open. Positions and names the set lacks resolve to the shared m_none Command,
 * which has no value slots, so writes to it go nowhere.
 */
#include "reportview/dataenvironment.h"

#include "app/framework/messages.h"
#include "app/shared/timeconnectionclass.h"
#include "reportview/reportservice.h"
#include "reportview/reportviewer.h"

namespace orvane {

DataEnvironment::DataEnvironment(const QString &name) : m_name(name) {}
DataEnvironment::~DataEnvironment() = default;

void DataEnvironment::Command::setParameter(const QString &name, const QVariant &value)
{
    // m_none has no definition, so it ignores every name; the index overload drops any index
    // outside the value list.
    if (m_def)
        setParameter(m_def->parameterIndex(name), value);
}

void DataEnvironment::Command::setParameter(int index, const QVariant &value)
{
    if (index >= 0 && index < m_values.size())
        m_values[index] = value;
}

QVariant DataEnvironment::Command::parameter(const QString &name) const
{
    const int i = m_def ? m_def->parameterIndex(name) : -1;
    // An index past the values gives an invalid QVariant through value().
    return i >= 0 ? m_values.value(i) : QVariant();
}

bool DataEnvironment::ensureRead()
{
    // Read once; a failed read leaves m_set null, so the next call tries the file again.
    if (m_set)
        return true;
    m_set = report::CommandSet::load(ReportService::templatePath(m_name + QStringLiteral(".env")), &m_error);
    if (!m_set)
        return false;
    // Each Command points into m_set, which this object keeps alive, and starts with one null
    // value per parameter.
    m_commands.resize(m_set->commands.size());
    for (size_t i = 0; i < m_commands.size(); ++i) {
        m_commands[i].m_def = &m_set->commands[i];
        for (size_t p = 0; p < m_set->commands[i].parameters.size(); ++p)
            m_commands[i].m_values << QVariant();
    }
    return true;
}

const report::CommandSet *DataEnvironment::definition() { return ensureRead() ? m_set.get() : nullptr; }

DataEnvironment::Command &DataEnvironment::command(int position)
{
    // Position 0 or past the last command lands on m_none; command(name) passes 0 when the set
    // cannot be read.
    if (!ensureRead() || position < 1 || position > int(m_commands.size()))
        return m_none;
    return m_commands[size_t(position - 1)];
}

DataEnvironment::Command &DataEnvironment::command(const QString &name)
{
    return command(ensureRead() ? m_set->position(name) : 0);
}

std::unique_ptr<report::ReportDocument> DataEnvironment::build(const QString &layout,
                                                               const QList<report::LabelCaption> &labels,
                                                               QString *error)
{
    if (!ensureRead()) {
        *error = m_error;
        return nullptr;
    }
    const QString file = m_set->layoutFile(layout);
    auto definition = report::ReportDefinition::load(ReportService::templatePath(file), error);
    if (!definition)
        return nullptr;
    // A layout whose command set has another name, compared without case, is refused rather than
    // fed this set's values.
    if (!definition->commandSet || definition->commandSet->name.compare(m_name, Qt::CaseInsensitive) != 0) {
        *error = QStringLiteral("The report layout \"%1\" is not bound to a command of %2.").arg(file, m_name);
        return nullptr;
    }
    Command &bound = command(definition->command);
    ReportRequest request;
    request.templateName = file;
    request.parameters = bound.values();
    request.labels = labels;
    auto document = ReportService::build(request, error);
    // The command is marked open only when a document was built.
    if (document)
        bound.m_open = true;
    return document;
}

ReportViewer *DataEnvironment::show(const QString &layout, const QList<report::LabelCaption> &labels,
                                    QWidget *parent)
{
    QString error;
    auto document = build(layout, labels, &error);
    if (!document) {
        // The build error is shown here, once, with nothing returned.
        Messages::info(error, kInformation, MsgIcon::Warning);
        return nullptr;
    }
    auto *viewer = new ReportViewer(parent);
    // Qt::Window keeps the preview a top-level window even with a parent, and WA_DeleteOnClose
    // frees it on close, which also clears the QPointer in m_lastShown.
    viewer->setWindowFlag(Qt::Window);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setWindowTitle(document->title());
    viewer->setDocument(std::move(document));
    viewer->resize(900, 700);
    viewer->show();
    m_lastShown = viewer;
    return viewer;
}

} // namespace orvane

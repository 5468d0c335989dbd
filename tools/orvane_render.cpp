// Renders a report template to PDF (and prints its page text), so reports can
// be checked without a display and compared in tests.

#include "core/programfolder.h"
#include "reportview/engine/reportdocument.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

using namespace orvane;
using namespace orvane::report;

namespace {

// Exit status 2 marks bad arguments, apart from 1 for a template that fails to load, build or
// export.
int usage(QTextStream &err)
{
    err << "usage: orvane-render TEMPLATE [-o out.pdf] [--text] [--main FILE] [--report FILE]\n"
           "       [--table N=main|report] [--param VALUE]...\n"
           "       [--sub NAME [--sub-table N=main|report] [--sub-param VALUE]...]...\n"
           "       [--label SECTION/CONTROL=TEXT]... [--today YYYY-MM-DD]\n";
    return 2;
}

// Parses N=NAME into a table binding, e.g. 3=report maps table 3 to report; a missing = or a
// non-numeric N fails, and the name itself is not checked.
bool tableBinding(const QString &arg, BodyInput &input)
{
    const int eq = arg.indexOf(u'=');
    bool ok = false;
    const int number = arg.left(eq).toInt(&ok);
    if (eq < 0 || !ok)
        return false;
    input.tables.insert(number, arg.mid(eq + 1));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Uses the offscreen platform unless the caller chose one, so it runs without a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    QStringList args = app.arguments().mid(1);

    QString templatePath, pdfPath;
    bool printText = false;
    ReportInput input;
    // Defaults from the program folder; --main and --report replace them.
    input.databases.insert(QStringLiteral("main"), ProgramFolder::file(QStringLiteral("orvane.db")));
    input.databases.insert(QStringLiteral("report"), ProgramFolder::file(QStringLiteral("orvreps.db")));
    QString currentSub;
    for (int i = 0; i < args.size(); ++i) {
        const QString a = args[i];
        // Consumes the following argument; at the end of the list it returns a null string, so a
        // trailing -o leaves pdfPath empty and the later check prints usage.
        auto next = [&]() -> QString { return i + 1 < args.size() ? args[++i] : QString(); };
        if (a == u"-o")
            pdfPath = next();
        else if (a == u"--text")
            printText = true;
        else if (a == u"--main")
            input.databases.insert(QStringLiteral("main"), next());
        else if (a == u"--report")
            input.databases.insert(QStringLiteral("report"), next());
        else if (a == u"--table") {
            if (!tableBinding(next(), input.main))
                return usage(err);
        } else if (a == u"--param")
            input.main.parameters << next();
        else if (a == u"--sub")
            currentSub = next();
        else if (a == u"--sub-table") {
            // Sub-report options apply to the latest --sub and fail before any; operator[] creates
            // the sub-report entry on first use.
            if (currentSub.isEmpty() || !tableBinding(next(), input.subreports[currentSub]))
                return usage(err);
        } else if (a == u"--sub-param") {
            if (currentSub.isEmpty())
                return usage(err);
            input.subreports[currentSub].parameters << next();
        } else if (a == u"--label") {
            const QString v = next();
            // Header/Title=Total splits into section Header, control Title and text Total; eq <
            // slash rejects a missing = or one before the slash.
            const int slash = v.indexOf(u'/'), eq = v.indexOf(u'=');
            if (slash < 0 || eq < slash)
                return usage(err);
            input.labels.append({v.left(slash), v.mid(slash + 1, eq - slash - 1), v.mid(eq + 1)});
        } else if (a == u"--today") {
            input.today = QDate::fromString(next(), Qt::ISODate);
            if (!input.today.isValid())
                return usage(err);
        } else if (a.startsWith(u'-') || !templatePath.isEmpty())
            return usage(err);
        else
            templatePath = a;
    }
    // A template and at least one output, PDF or text, are required.
    if (templatePath.isEmpty() || (pdfPath.isEmpty() && !printText))
        return usage(err);
    // A path that does not exist is taken relative to the reports folder, with one leading
    // backslash dropped.
    if (!QFileInfo::exists(templatePath))
        templatePath = QDir(ProgramFolder::reportsFolder()).filePath(templatePath.mid(templatePath.startsWith(u'\\') ? 1 : 0));

    QString error;
    auto definition = ReportDefinition::load(templatePath, &error);
    // build runs only when loading succeeded; either one fills error on failure.
    auto document = definition ? ReportDocument::build(definition, input, &error) : nullptr;
    if (!document) {
        err << error << "\n";
        return 1;
    }
    if (printText) {
        for (int p = 0; p < document->pageCount(); ++p) {
            out << "--- page " << p + 1 << " of " << document->pageCount() << " ---\n";
            for (const QString &line : document->pageText(p))
                out << line << "\n";
        }
    }
    // Text is printed before the export, so it still appears when the export fails.
    if (!pdfPath.isEmpty() && !document->exportPdf(pdfPath, &error)) {
        err << error << "\n";
        return 1;
    }
    return 0;
}

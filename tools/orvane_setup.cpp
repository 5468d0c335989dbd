// Creates orvane.db and orvreps.db in the program folder when they are
// missing, brings their tables up to date, and creates the first
// administrator ("Velmor") with a password from ORVANE_ADMIN_PASSWORD, or
// asked on the terminal when that is unset. Without either, the program asks
// for it in a window at its first start.
#include "core/passwords.h"
#include "core/programfolder.h"
#include "data/databasesetup.h"

#include <QCoreApplication>
#include <cstdio>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

QString readHidden(const char *prompt)
{
    std::fputs(prompt, stderr);
    std::fflush(stderr);
    termios old{};
    const bool tty = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &old) == 0;
    if (tty) {
        termios quiet = old;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    // One line through the C stream, whose buffer outlives the call: a line
    // typed ahead is still there for the next question.
    std::string text;
    bool any = false;
    for (int c = std::getc(stdin); c != EOF; c = std::getc(stdin)) {
        any = true;
        if (c == '\n')
            break;
        text.push_back(static_cast<char>(c));
    }
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    const QString line = any ? QString::fromLocal8Bit(text.c_str()) : QString();
    if (tty) {
        tcsetattr(STDIN_FILENO, TCSANOW, &old);
        std::fputs("\n", stderr);
    }
    return line;
}

const char kUsage[] =
    "Usage: orvane-setup [folder]\n"
    "Creates or upgrades the databases of a program folder and its first administrator.\n"
    "  folder      the program folder (default: the folder of this program)\n"
    "  --help      show this text\n";

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // An option is never taken for the folder to create databases in.
    for (const QString &arg : args) {
        if (arg.startsWith(u'-')) {
            std::fprintf(stderr, "orvane-setup: unknown option %s\n%s", qPrintable(arg), kUsage);
            return 1;
        }
    }
    const QString folder = args.isEmpty() ? orvane::ProgramFolder::path() : args.first();

    QString error;
    if (!orvane::DatabaseSetup::ensure(folder, &error)) {
        std::fprintf(stderr, "orvane-setup: %s\n", qPrintable(error));
        return 1;
    }
    if (!orvane::DatabaseSetup::hasAdministrator(folder)) {
        QString password = qEnvironmentVariable("ORVANE_ADMIN_PASSWORD");
        if (password.isEmpty()) {
            if (!isatty(STDIN_FILENO)) {
                std::printf("The program asks for the administrator's password (user id Velmor) "
                            "at its first start.\n");
                std::printf("Databases ready in %s\n", qPrintable(folder));
                return 0;
            }
            for (;;) {
                password = readHidden("Password for the administrator Velmor (8 to 64 characters): ");
                if (password.isNull())
                    return 2; // end of input
                if (const QString problem = orvane::passwordLengthProblem(password); !problem.isEmpty()) {
                    std::fprintf(stderr, "%s\n", qPrintable(problem));
                    continue;
                }
                if (password == readHidden("Repeat the password: "))
                    break;
                std::fprintf(stderr, "The two passwords differ; please enter them again.\n");
            }
        }
        if (!orvane::DatabaseSetup::createAdministrator(folder, password, &error)) {
            std::fprintf(stderr, "orvane-setup: %s\n", qPrintable(error));
            return 1;
        }
        std::fprintf(stderr, "orvane-setup: administrator Velmor created\n");
    }
    std::printf("Databases ready in %s\n", qPrintable(folder));
    return 0;
}

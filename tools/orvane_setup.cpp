// Creates orvane.db and orvreps.db in the program folder when they are
// missing, brings their tables up to date, and creates the first
// administrator ("Velmor") with a password from ORVANE_ADMIN_PASSWORD, or
// asked on the terminal when that is unset.
#include "app/core/programfolder.h"
#include "data/databasesetup.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>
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
    QTextStream in(stdin);
    const QString line = in.readLine();
    if (tty) {
        tcsetattr(STDIN_FILENO, TCSANOW, &old);
        std::fputs("\n", stderr);
    }
    return line;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : orvane::ProgramFolder::path();

    QString error;
    if (!orvane::DatabaseSetup::ensure(folder, &error)) {
        std::fprintf(stderr, "orvane-setup: %s\n", qPrintable(error));
        return 1;
    }
    if (!orvane::DatabaseSetup::hasAdministrator(folder)) {
        QString password = qEnvironmentVariable("ORVANE_ADMIN_PASSWORD");
        if (password.isEmpty()) {
            if (!isatty(STDIN_FILENO)) {
                std::fprintf(stderr, "orvane-setup: set ORVANE_ADMIN_PASSWORD to the password of "
                                     "the first administrator (user id Velmor)\n");
                return 2;
            }
            password = readHidden("Password for the administrator Velmor: ");
            if (password != readHidden("Repeat the password: ")) {
                std::fprintf(stderr, "orvane-setup: the two passwords differ\n");
                return 2;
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

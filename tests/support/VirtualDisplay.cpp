/*
 * Runs an Xvfb server as a child process for as long as the object lives, and learns the display's
 * number from it through a pipe.
 */
#include "support/VirtualDisplay.h"

#include <QFile>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <string>

namespace test {

// Not a QProcess: the server must exist before the application object and outlive it.
VirtualDisplay::VirtualDisplay()
{
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        qFatal("No pipe for Xvfb");

    const std::string writeEnd = std::to_string(ends[1]);
    _server = fork();
    if (_server == 0) {
        // Ends the server even if the test process dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", "1280x2048x24", "-nolisten",
               "tcp", "-noreset", nullptr);
        _exit(EXIT_FAILURE);
    }
    // With this copy open, readLine would wait for ever if the server failed to start.
    close(ends[1]);

    QFile announcement;
    announcement.open(ends[0], QIODevice::ReadOnly | QIODevice::Unbuffered, QFile::AutoCloseHandle);
    const QByteArray number = announcement.readLine().trimmed();
    if (number.isEmpty())
        qFatal("Xvfb did not start");
    // Xvfb announces a bare number, so 99 becomes ":99".
    _name = ':' + number;
}

VirtualDisplay::~VirtualDisplay()
{
    kill(_server, SIGTERM);
    waitpid(_server, nullptr, 0);
}

} // namespace test

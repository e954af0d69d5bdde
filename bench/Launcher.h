#pragma once

#include "Process.h"
#include "standin/Server.h"
#include "support/VirtualDisplay.h"

#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace bench {

/// Runs one program at a time on a private display, with a home folder of its own and the stand-in server.
class Launcher {
public:
    struct Program {
        QString file;
        QString firstItem; ///< The class of an item that its first useful frame shows.
    };

    enum class Until { FirstFrame, Rest };

    Launcher();

    /// Starts the program with the probe in it. "firstFrame" counts from the start of the process.
    Figures probe(const Program& program, Until until) const;

    /// Runs a scenario in a new process of this program.
    Figures run(const QString& scenario) const;

private:
    test::VirtualDisplay _display;
    standin::Server _server;
    QTemporaryDir _home;
    QProcessEnvironment _environment = QProcessEnvironment::systemEnvironment();
};

} // namespace bench

#pragma once

#include "journeys/Process.h"

#include <QUrl>

namespace test {

/// The built `tavolin-standin` on a free port, watched through what it prints.
class StandinProgram {
public:
    explicit StandinProgram(const QProcessEnvironment& environment);

    /// The environment, with the settings that send the application to this server.
    QProcessEnvironment clientEnvironment() const;

    /// Waits for a line such as "GET /terms", "view Home" or "event app/open", later than the last one
    /// that was waited for. Hits keep their order, but a request may overtake one.
    void hears(const char* line);

    /// Runs `tavolin-standin notify`. False while no application listens.
    [[nodiscard]] bool notify();

    Process& process() { return _process; }

private:
    QProcessEnvironment _environment;
    Process _process;
    QUrl _address;
    qsizetype _lastHeard = 0;
};

} // namespace test

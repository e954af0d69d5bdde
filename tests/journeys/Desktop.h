#pragma once

#include "journeys/Process.h"

#include <QTemporaryDir>

namespace test {

/// A login session of the test's own, on its display: an empty home folder, a session bus, and on that bus
/// nothing but an unlocked keyring.
class Desktop {
public:
    Desktop();

    /// What a program needs in order to run in this session.
    const QProcessEnvironment& environment() const { return _environment; }
    QString homePath() const { return _home.path(); }

private:
    void startBus();
    void startKeyring();

    QTemporaryDir _home;
    QProcessEnvironment _environment;
    std::optional<Process> _bus;
    std::optional<Process> _keyring;
};

} // namespace test

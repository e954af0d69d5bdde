#pragma once

#include <QProcess>

#include <chrono>
#include <functional>

namespace test {

/// Long enough for a sanitized program on a busy machine. Only a failing test waits it out.
constexpr std::chrono::seconds PATIENCE{90};

/// Waits for the condition, and ends the test if it never holds.
void waitFor(const QString& what, const std::function<bool()>& condition);

/// A program that runs beside the test, and no longer than it.
class Process {
public:
    Process(const QStringList& command, const QProcessEnvironment& environment, const QByteArray& input = {});
    ~Process();

    /// The whole lines of its standard output so far. Its standard error is the test's own.
    QStringList lines();
    QString waitForFirstLine();

    /// Waits for its end. False if it failed or crashed.
    [[nodiscard]] bool succeeds();

    /// Whether all its threads sleep: one that merely waits for a processor does not.
    bool isIdle() const;

private:
    QProcess _process;
    QByteArray _output;
};

} // namespace test

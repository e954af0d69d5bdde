#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace test {

/// The current test, run once more in a process of its own: to be killed, or to have a session bus that
/// nobody else uses. The test asks `isChild` which of the two it is.
class ChildTest {
public:
    enum class Bus { None, Private };

    static bool isChild();
    static bool hasPrivateBus();
    /// What the parent passed.
    static QString argument();

    explicit ChildTest(Bus, const QString& argument = {});

    [[nodiscard]] bool waitForOutput(const QByteArray& part);
    void kill();
    /// Waits for its end.
    testing::AssertionResult passes();

private:
    QTemporaryDir _home;
    QProcess _process;
    QByteArray _output;
};

} // namespace test

/*
 * Starts the test executable again with a filter for the running test alone, and tells parent from
 * child by an environment variable. The constructor starts the process at once; waitForOutput and
 * passes then gather what it prints in _output, so nothing that one has read is lost to the other.
 */
#include "support/ChildTest.h"

#include "support/Wait.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace test {

namespace {

constexpr auto argumentVariable = "TAVOLIN_TEST_CHILD";
constexpr auto busVariable = "TAVOLIN_TEST_PRIVATE_BUS";

QStringList commandOfCurrentTest()
{
    // Null outside a running test, so a ChildTest has to be made while one runs.
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + '.' + test->name();
    return {QCoreApplication::applicationFilePath(), QString::fromStdString(filter)};
}

QProcessEnvironment environmentWithHome(const QString& home)
{
    auto environment = QProcessEnvironment::systemEnvironment();
    for (const auto& name : {u"HOME"_s, u"TMPDIR"_s, u"XDG_DATA_HOME"_s, u"XDG_RUNTIME_DIR"_s})
        environment.insert(name, home);
    // It would lead the child to the keyring daemon of the session that runs the tests.
    environment.remove(u"GNOME_KEYRING_CONTROL"_s);
    return environment;
}

} // namespace

bool ChildTest::isChild()
{
    // Asks whether the variable is set, not what it holds, because the default argument is empty.
    return qEnvironmentVariableIsSet(argumentVariable);
}

bool ChildTest::hasPrivateBus()
{
    return qEnvironmentVariableIsSet(busVariable);
}

QString ChildTest::argument()
{
    return qEnvironmentVariable(argumentVariable);
}

ChildTest::ChildTest(Bus bus, const QString& argument)
{
    QStringList command = commandOfCurrentTest();
    auto environment = environmentWithHome(_home.path());
    environment.insert(QLatin1StringView(argumentVariable), argument);
    if (bus == Bus::Private) {
        environment.insert(QLatin1StringView(busVariable), u"1"_s);
        // dbus-run-session hands on the exit status of its command, so passes still sees the
        // test's own.
        command = QStringList{u"dbus-run-session"_s, u"--"_s} + command;
    }
    _process.setProcessEnvironment(environment);
    _process.setProcessChannelMode(QProcess::MergedChannels);
    _process.start(command.first(), command.sliced(1));
}

bool ChildTest::waitForOutput(const QByteArray& part)
{
    return waitUntil([&] { return _output.append(_process.readAll()).contains(part); });
}

void ChildTest::kill()
{
    _process.kill();
    _process.waitForFinished();
}

testing::AssertionResult ChildTest::passes()
{
    const bool ended = _process.waitForFinished(60'000) && _process.exitStatus() == QProcess::NormalExit;
    _output += _process.readAll();
    // A filter that matches nothing exits with 0 as well, hence the look at the summary.
    if (ended && _process.exitCode() == 0 && _output.contains("1 test."))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << _output.toStdString();
}

} // namespace test

/*
 * Runs a helper program beside the test, gathers its output and ties its life to that of the
 * object. Waiting goes through waitFor(), which throws after PATIENCE, so a stuck program ends the
 * test instead of hanging it.
 */
#include "journeys/Process.h"

#include "support/Wait.h"

#include <QDir>

#include <sys/prctl.h>

#include <algorithm>
#include <csignal>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace test {

void waitFor(const QString& what, const std::function<bool()>& condition)
{
    if (!waitUntil(condition, PATIENCE))
        throw std::runtime_error("Waited in vain for " + what.toStdString());
}

Process::Process(const QStringList& command, const QProcessEnvironment& environment, const QByteArray& input)
{
    _process.setProcessEnvironment(environment);
    _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The kernel then kills the child even if the test crashes and the destructor never runs.
    _process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    _process.start(command.first(), command.sliced(1));
    if (!_process.waitForStarted(-1))
        throw std::runtime_error("Cannot start " + command.first().toStdString());
    _process.write(input);
    // A program that reads its input to the end would otherwise wait for more.
    _process.closeWriteChannel();
}

Process::~Process()
{
    _process.kill();
    _process.waitForFinished();
}

QStringList Process::lines()
{
    // Bytes are kept undecoded, so a character split between two reads is not spoiled. The last
    // piece has no line break yet and is dropped: "a\nb" gives only "a".
    _output += _process.readAll();
    QStringList lines = QString::fromUtf8(_output).split(u'\n');
    lines.removeLast();
    return lines;
}

QString Process::waitForFirstLine()
{
    waitFor(_process.program() + u" to speak"_s, [this] { return !lines().isEmpty(); });
    return lines().first();
}

bool Process::succeeds()
{
    waitFor(_process.program() + u" to end"_s, [this] { return _process.state() == QProcess::NotRunning; });
    return _process.exitStatus() == QProcess::NormalExit && _process.exitCode() == EXIT_SUCCESS;
}

bool Process::isIdle() const
{
    // In a thread's stat file the state follows the name in brackets, and S means sleeping. A
    // program that has ended has no threads to list and counts as idle.
    const QDir threads(u"/proc/%1/task"_s.arg(_process.processId()));
    return std::ranges::all_of(threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot), [&](const QString& id) {
        QFile status(threads.filePath(id + u"/stat"_s));
        return status.open(QIODevice::ReadOnly) && status.readAll().contains(") S ");
    });
}

} // namespace test

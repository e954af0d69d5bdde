#include "journeys/StandinProgram.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace test {

namespace {

QString executable()
{
    return QCoreApplication::applicationDirPath() + u"/tavolin-standin"_s;
}

} // namespace

// Port 0 lets the system choose a free one, so the address is known only from the last word of the
// first line. The process must therefore be running before the address is set.
StandinProgram::StandinProgram(const QProcessEnvironment& environment)
    : _environment(environment)
    , _process({executable(), u"--port=0"_s, u"--verbose"_s}, environment)
    , _address(_process.waitForFirstLine().section(u' ', -1))
{
}

QProcessEnvironment StandinProgram::clientEnvironment() const
{
    const QString address = _address.toString();
    // A copy, so the services' addresses stay out of the server's own environment.
    QProcessEnvironment environment = _environment;
    for (const QString& service : {u"API"_s, u"WEBSITE"_s, u"IP_LOCATION"_s, u"GEOCODING"_s, u"ANALYTICS"_s})
        environment.insert(u"TAVOLIN_%1_URL"_s.arg(service), address);
    environment.insert(u"TAVOLIN_PUSH_URL"_s, address + u"/push"_s);
    environment.insert(u"TAVOLIN_ANALYTICS_PROPERTY"_s, u"UA-123456789-1"_s);
    return environment;
}

void StandinProgram::hears(const char* line)
{
    const QString wanted = QString::fromUtf8(line);
    // Looks only beyond the last line heard: after a match at 4 the search begins at 5. The same
    // text must be printed again to be heard twice, and lines have to be asked for in the order
    // they appear.
    const auto position = [&] { return _process.lines().indexOf(wanted, _lastHeard + 1); };
    waitFor(wanted, [&] { return position() >= 0; });
    _lastHeard = position();
}

bool StandinProgram::notify()
{
    // The same executable, started in another role, reaches the running server through its port.
    return Process({executable(), u"notify"_s, u"--port=%1"_s.arg(_address.port())}, _environment).succeeds();
}

} // namespace test

/*
 * Builds a private login session in a temporary folder and collects, in one set of environment
 * variables, what programs need to run in it. The bus starts first and adds its address to that
 * set, then the keyring starts with it. On destruction the keyring ends before the bus, and the
 * folder goes last.
 */
#include "journeys/Desktop.h"

#include <QDBusConnectionInterface>
#include <QFile>

using namespace Qt::StringLiterals;

namespace test {

namespace {

/// Unlike the usual configuration, it starts none of the machine's services on demand.
constexpr auto BUS_CONFIGURATION = R"(<busconfig>
    <type>session</type>
    <listen>unix:runtime=yes</listen>
    <policy context="default">
        <allow own="*"/> <allow send_destination="*"/> <allow receive_sender="*"/>
    </policy>
</busconfig>)";

} // namespace

Desktop::Desktop()
{
    // The set starts empty, so nothing else of the tester's own environment reaches the programs.
    for (const char* name : {"PATH", "DISPLAY", "ASAN_OPTIONS", "UBSAN_OPTIONS"})
        _environment.insert(QLatin1StringView(name), qEnvironmentVariable(name));
    for (const QString& name : {u"HOME"_s, u"TMPDIR"_s, u"XDG_RUNTIME_DIR"_s})
        _environment.insert(name, _home.path());
    _environment.insert(u"LANG"_s, u"C.UTF-8"_s);
    _environment.insert(u"DBUS_SYSTEM_BUS_ADDRESS"_s, u"disabled:"_s);
    // The graphics driver is unloaded before leaks are counted, and what it kept is then blamed on the
    // program.
    _environment.insert(u"LSAN_OPTIONS"_s, u"detect_leaks=0"_s);
    // The order matters: the keyring finds its bus through the address that startBus() adds.
    startBus();
    startKeyring();
}

void Desktop::startBus()
{
    QFile configuration(_home.filePath(u"bus.conf"_s));
    // Unbuffered, because the daemon reads the file while it is still open here.
    configuration.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    configuration.write(BUS_CONFIGURATION);
    _bus.emplace(
        QStringList{u"dbus-daemon"_s, u"--print-address"_s, u"--config-file"_s, configuration.fileName()},
        _environment);
    // The daemon prints its address as its first line, so this also waits until there is a bus to
    // connect to.
    _environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, _bus->waitForFirstLine());
}

void Desktop::startKeyring()
{
    _keyring.emplace(
        QProcess::splitCommand(u"gnome-keyring-daemon --foreground --unlock --components=secrets"),
        _environment, "password");
    // The output is kept, so the first line can be read a second time. The test itself runs
    // outside the session and must connect by address.
    const QString address = _bus->waitForFirstLine();
    const auto bus = QDBusConnection::connectToBus(address, address);
    waitFor(u"the keyring"_s,
            [&] { return bus.interface()->isServiceRegistered(u"org.freedesktop.secrets"_s).value(); });
    QDBusConnection::disconnectFromBus(address);
}

} // namespace test

/*
 * Starts programs in a prepared environment and reads their figures from standard output. The
 * constructor points display, folders and service addresses at the launcher's own, and both kinds
 * of run then pass their process to collect, which parses the expected lines and kills the
 * process. A run that yields too little ends the whole benchmark.
 */
#include "Launcher.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::StringLiterals;

namespace bench {

namespace {

// Limits each wait for output, not the whole run.
constexpr int PATIENCE_IN_MILLISECONDS = 300'000;

/// Ends the process once it has printed that many lines of figures.
Figures collect(QProcess& process, int lines)
{
    Figures figures;
    // Lines that are already buffered come first, since waitForReadyRead waits for new data only.
    while (lines > 0 && (process.canReadLine() || process.waitForReadyRead(PATIENCE_IN_MILLISECONDS))) {
        for (; process.canReadLine(); --lines)
            figures.insert(parse(process.readLine()));
    }
    // A probed program would go on running, as it does not quit by itself.
    process.kill();
    process.waitForFinished();
    if (lines > 0 || figures.isEmpty())
        qFatal("%s %s gave no figures:\n%s", qPrintable(process.program()),
               qPrintable(process.arguments().join(u' ')), process.readAllStandardError().right(2000).data());
    return figures;
}

} // namespace

Launcher::Launcher()
{
    _environment.insert(u"DISPLAY"_s, QString::fromLatin1(_display.name()));
    _environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    for (const QString& folder : {u"DATA"_s, u"CACHE"_s, u"CONFIG"_s})
        _environment.insert(u"XDG_%1_HOME"_s.arg(folder), _home.filePath(folder));
    for (const QString& bus : {u"SESSION"_s, u"SYSTEM"_s})
        _environment.insert(u"DBUS_%1_BUS_ADDRESS"_s.arg(bus), u"disabled:"_s);
    for (const QString& service : {u"API"_s, u"IP_LOCATION"_s, u"GEOCODING"_s, u"ANALYTICS"_s})
        _environment.insert(u"TAVOLIN_%1_URL"_s.arg(service), _server.address());
    _environment.insert(u"TAVOLIN_PUSH_URL"_s, _server.address("/push"));
}

Figures Launcher::probe(const Program& program, Until until) const
{
    // Works on a copy, so that the probe is not loaded into the processes that run() starts.
    QProcessEnvironment environment = _environment;
    environment.insert(u"LD_PRELOAD"_s, QStringLiteral(PROBE_LIBRARY));
    environment.insert(u"PROBE_FIRST_ITEM"_s, program.firstItem);
    QProcess process;
    process.setProcessEnvironment(environment);

    const double start = wallMilliseconds();
    process.start(QDir(QCoreApplication::applicationDirPath()).filePath(program.file), {});
    Figures figures = collect(process, until == Until::FirstFrame ? 1 : 2);
    // The probe prints a reading of the shared clock: started at 5000 and drawn at 5200, the
    // figure becomes 200.
    figures[u"firstFrame"_s] -= start;
    return figures;
}

Figures Launcher::run(const QString& scenario) const
{
    QProcess process;
    process.setProcessEnvironment(_environment);
    process.start(QCoreApplication::applicationFilePath(), {scenario});
    return collect(process, 1);
}

} // namespace bench

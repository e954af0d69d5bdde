#include "standin/Server.h"
#include "support/Printers.h"
#include "support/Wait.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

/// The installed program, with a home folder of its own and no service but the stand-in.
class ProgramOnDisplay : public testing::Test {
protected:
    void start(const QString& apiUrl)
    {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_DATA_HOME"_s, home.path());
        // Leaves the program without a system bus to connect to.
        environment.insert(u"DBUS_SYSTEM_BUS_ADDRESS"_s, u"disabled:"_s);
        environment.insert(u"TAVOLIN_API_URL"_s, apiUrl);
        for (const QString& service : {u"IP_LOCATION"_s, u"GEOCODING"_s, u"ANALYTICS"_s})
            environment.insert(u"TAVOLIN_%1_URL"_s.arg(service), server.address());
        environment.insert(u"TAVOLIN_PUSH_URL"_s, server.address("/push"));
        program.setProcessEnvironment(environment);
        // The program is expected in the same folder as the test binary.
        program.start(QCoreApplication::applicationDirPath() + u"/tavolin"_s, {});
    }

    void TearDown() override
    {
        // Waits after the kill, so that the process has ended before its data folder is removed.
        program.kill();
        program.waitForFinished();
    }

    // Declared ahead of the process and so destroyed after it, as members go in reverse order.
    standin::Server server;
    QTemporaryDir home;
    QProcess program;
};

TEST_F(ProgramOnDisplay, StartsItsTasksWithoutKeyringLocationServiceOrWebEngine)
{
    start(server.address());
    for (const char* route : {"GET /version-android", "POST */device/fcm/", "GET */geocode/json"})
        EXPECT_TRUE(test::waitUntil([&] { return !server.requests(route).isEmpty(); })) << route;
    EXPECT_TRUE(QFile::exists(home.filePath(u"tavolin/tvl291.db"_s)));

    // Linux lists here every file mapped into the process, so a loaded library shows up by name.
    // The program has to be still running for this.
    QFile libraries(u"/proc/%1/maps"_s.arg(program.processId()));
    ASSERT_TRUE(libraries.open(QIODevice::ReadOnly));
    EXPECT_FALSE(libraries.readAll().contains("WebEngine"));
}

TEST_F(ProgramOnDisplay, RefusesAMalformedAddress)
{
    // The program has to give up by itself, and its message must name the variable at fault.
    start(u"not an address"_s);
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitCode(), EXIT_FAILURE);
    EXPECT_TRUE(program.readAllStandardError().contains("TAVOLIN_API_URL"));
}

} // namespace

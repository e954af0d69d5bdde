#include "platform/RelayPush.h"
#include "standin/Server.h"
#include "support/ChildTest.h"
#include "support/FakeDevice.h"
#include "support/Printers.h"
#include "support/Wait.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QSignalSpy>
#include <QThread>

using namespace platform;
using test::ChildTest;
using test::waitUntil;

namespace {

/// The desktop's notification service, which gives every notification the number 7.
class NotificationService : public QDBusVirtualObject {
public:
    QVariantList shown;

    // The object comes before the name, so that whoever sees the name appear finds something to
    // call.
    NotificationService()
    {
        _bus.registerVirtualObject(_path, this);
        _bus.registerService(_name);
    }

    ~NotificationService() override { QDBusConnection::disconnectFromBus(_name); }

    void click(uint id)
    {
        // In the desktop notification protocol, the action "default" stands for a click on the
        // notification itself.
        _bus.send(QDBusMessage::createSignal(_path, _name, u"ActionInvoked"_s) << id << u"default"_s);
    }

private:
    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override
    {
        shown = call.arguments();
        return bus.send(call.createReply(uint(7)));
    }

    const QString _name = u"org.freedesktop.Notifications"_s;
    const QString _path = u"/org/freedesktop/Notifications"_s;
    // Members are initialised in the order of their declaration, so this must stay below the name
    // it uses.
    QDBusConnection _bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, _name);
};

struct PushRelay : testing::Test {
    standin::Server server;
    test::FakeDevice device;
    RelayPush push{server.address("/push"), device, 5ms};
    // The spies connect to the push service as they are built, so they are declared after it.
    QSignalSpy tokens{&push, &PushService::tokenReceived};
    QSignalSpy messages{&push, &PushService::notificationReceived};
    QSignalSpy failures{&push, &PushService::registrationFailed};

    bool isListening()
    {
        return waitUntil([this] { return server.listeningDevices() == 1 && !tokens.isEmpty(); });
    }
};

} // namespace

TEST_F(PushRelay, NeedsAnAddressAndIsGrantedPermissionLater)
{
    EXPECT_FALSE(RelayPush({}, device).isSupported());
    EXPECT_TRUE(push.initializeCore());

    QSignalSpy changes(&push, &PushService::authorizationChanged);
    push.requestAuthorization();
    // The request itself must change nothing yet; the permission arrives with the signal awaited
    // next.
    EXPECT_EQ(push.authorization(), PushService::Authorization::NotDetermined);
    EXPECT_TRUE(changes.wait());
    EXPECT_EQ(push.authorization(), PushService::Authorization::Authorized);
}

TEST_F(PushRelay, OutlastsARelayThatComesLateAndRestarts)
{
    server.stop();
    push.registerDevice();
    ASSERT_TRUE(waitUntil([&] { return failures.size() == 1; }));
    server.start();
    ASSERT_TRUE(isListening());

    server.stop();
    // Clears the first connection's request, so that the wait below can only be met by a new one.
    server.forgetRequests();
    server.start();
    ASSERT_TRUE(waitUntil([&] { return !server.requests("GET /push/stream").isEmpty(); }));
    ASSERT_TRUE(isListening());
    server.push("{\"n\":1}");

    ASSERT_TRUE(waitUntil([&] { return messages.size() == 1; }));
    EXPECT_EQ(messages.first().first().toByteArray(), "{\"n\":1}");
    // Reconnecting must not announce the token again.
    EXPECT_EQ(tokens.size(), 1);
}

TEST_F(PushRelay, ReadsEventsHoweverTheyAreCut)
{
    // The first event has CRLF line ends and two data lines, which are joined by a line break.
    // Only one space after the colon is dropped, so "data:  2" gives " 2". The second has plain LF
    // ends and no event line, so its name must be empty and not a leftover "a".
    const QByteArray stream = ": hello\r\n\r\nevent:a\r\ndata:1\r\ndata:  2\r\n\r\nid: 4\ndata: 3\n\n";
    const auto byteByByte = [stream, sent = 0]() mutable {
        QThread::usleep(200); // So that the bytes travel apart.
        return stream.mid(sent++ % stream.size(), 1);
    };
    server.faults().answer("*", standin::Reply{.contentType = "text/event-stream", .stream = byteByByte});

    const EventStream events(server.address(), 1h);
    const QSignalSpy received(&events, &EventStream::eventReceived);
    // The stream starts over after its last byte, so more than two events may have come by now.
    ASSERT_TRUE(waitUntil([&] { return received.size() >= 2; }));

    EXPECT_EQ(received.first(2), (QList<QVariantList>{{"a"_ba, "1\n 2"_ba}, {""_ba, "3"_ba}}));
}

TEST_F(PushRelay, TheDesktopShowsAMessageAsPlainTextAndReportsItsClick)
{
    if (!ChildTest::isChild()) {
        EXPECT_TRUE(ChildTest(ChildTest::Bus::Private).passes());
        return;
    }
    NotificationService desktop;
    const QSignalSpy selections(&push, &PushService::notificationSelected);
    push.configure({.showsInForeground = true});
    push.registerDevice();
    ASSERT_TRUE(isListening());

    server.notify({.title = u"Dine"_s, .body = u"<a>Tea & cake"_s});
    ASSERT_TRUE(waitUntil([&] { return !desktop.shown.isEmpty(); }));
    // Arguments 3 and 4 of the call are the title and the body. Desktops may read markup in the
    // body, hence the escapes.
    EXPECT_EQ(desktop.shown.mid(3, 2), (QVariantList{u"Dine"_s, u"&lt;a&gt;Tea &amp; cake"_s}));

    EXPECT_TRUE(waitUntil([&] {
        // Clicks anew at every poll, as a click may arrive before the reply that tells the
        // application the number 7.
        desktop.click(7);
        return selections.size() == 1;
    }));
}

#include "platform/RelayPush.h"
#include "standin/StandinFixture.h"
#include "support/FakeDevice.h"

#include <QProcess>
#include <QSignalSpy>

namespace {

/// The application's own push client, listening to the stand-in's relay.
class StandinRelay : public test::StandinFixture {
protected:
    void SetUp() override
    {
        push.registerDevice();
        // Without this wait a test could notify before the relay knows the device, and `tokens[0]`
        // could be read while still empty.
        ASSERT_TRUE(test::waitUntil([&] { return !tokens.isEmpty(); }));
    }

    QJsonDocument nextPayload()
    {
        if (!test::waitUntil([&] { return !payloads.isEmpty(); }))
            return {};
        // Taking the payload off the list makes the next call wait for the one after it.
        return QJsonDocument::fromJson(payloads.takeFirst()[0].toByteArray());
    }

    test::FakeDevice device;
    // Declared after the device that it is given and before the spies, which connect to it as they
    // are constructed.
    platform::RelayPush push{server->address("/push"), device};
    QSignalSpy tokens{&push, &platform::PushService::tokenReceived};
    QSignalSpy payloads{&push, &platform::PushService::notificationReceived};
};

TEST_F(StandinRelay, TheAndroidFormArrivesWithTextsOnly)
{
    EXPECT_EQ(server->notify({.id = 7, .title = u"Hi"_s, .body = u"a\nb"_s, .offerId = 3}), 1);

    // Numbers and flags become strings here, 7 to "7" and false to "false", and the title and body
    // travel as JSON nested in one string.
    const QJsonObject expected{{u"notification"_s, uR"({"body":"a\nb","title":"Hi"})"_s},
                               {u"notification_id"_s, u"7"_s},
                               {u"offer_id"_s, u"3"_s},
                               {u"user_specific"_s, u"false"_s}};
    EXPECT_EQ(nextPayload()[u"data"], expected);
}

TEST_F(StandinRelay, TheCommandLineSendsABannerInTheIosForm)
{
    const QString command = u"notify --banner --ios --user-specific --id 9 --title Hi --port %1"_s.arg(
        QUrl(server->address()).port());
    // The command is split at spaces, so no argument in it may contain one.
    ASSERT_EQ(QProcess::execute(QCoreApplication::applicationDirPath() + u"/tavolin-standin"_s,
                                command.split(u' ')),
              0);

    const QJsonDocument payload = nextPayload();
    EXPECT_EQ(payload[u"aps"][u"alert"][u"title"], u"Hi"_s);
    EXPECT_EQ(payload[u"notification_id"], 9);
    EXPECT_EQ(payload[u"user_specific"], true);
    EXPECT_EQ(payload[u"image_url"], server->address("/media/banner.png"));
    EXPECT_TRUE(payload[u"offer_id"].isUndefined());
}

TEST_F(StandinRelay, ADeviceIsSentNothingWhileItIsInactive)
{
    // Both rounds post the same registration id, so the second switches the existing device back
    // on: `notify` counts 0, then 1.
    for (const bool active : {false, true}) {
        send("POST", "/api/v1/push-notifications/device/fcm/",
             {{u"registration_id"_s, tokens[0][0].toString()},
              {u"cloud_message_type"_s, u"FCM"_s},
              {u"application_id"_s, u"android"_s},
              {u"active"_s, active}});
        EXPECT_EQ(server->notify({}), active ? 1 : 0);
    }
}

} // namespace

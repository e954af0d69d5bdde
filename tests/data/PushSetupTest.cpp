/*
 * Sends push messages and permission answers through a simulated phone and checks the registration
 * request, the stored notifications and the signals that follow. A message travels from the
 * phone's signal through PushSetup and PushPayload to the store, so a PushSetup has to exist
 * before receive() is called. Messages come in an Android and an iOS form, which differ in layout
 * and in how they mark a message as meant for one user.
 */
#include "data/NotificationStore.h"
#include "data/PostDeviceId.h"
#include "data/PushSetup.h"
#include "data/SettingsRecord.h"
#include "data/StartupRestore.h"
#include "support/ServicesFixture.h"

#include <QSignalSpy>

using namespace tavolin;
using test::query;
using testing::ElementsAre;
using Authorization = platform::PushService::Authorization;
using Form = PushPayload::Form;

namespace {

constexpr auto registrationRoute = "POST /api/v1/push-notifications/device/fcm/";

struct PushMessages : test::ServicesFixture {
    void receive(const standin::Notification& notification)
    {
        // Goes through the phone's own signal instead of calling PushSetup, so a message has no
        // effect unless something has connected to it.
        emit phone.push.notificationReceived(notification.payload());
    }

    static int unread() { return test::await<int>(NotificationStore::countUnread); }
};

} // namespace

TEST(PushPayloadForms, OnlyTheAndroidFormHasTextsThatDeny)
{
    // Each case gives a mark and whether it counts as user-specific on iOS and on Android. On iOS
    // any text that is not empty says yes, even "0"; on Android the texts "0", "False" and "NULL"
    // say no.
    const std::tuple<QByteArray, bool, bool> cases[] = {
        {"true", true, true},      {"2", true, true},      {"\"yes\"", true, true},
        {"false", false, false},   {"0", false, false},    {"null", false, false},
        {"\"\"", false, false},    {"\"0\"", true, false}, {"\"False\"", true, false},
        {"\"NULL\"", true, false},
    };
    for (const auto& [mark, onIos, onAndroid] : cases) {
        // The mark stands beside "aps" in the iOS form but inside "data" in the Android form.
        const QByteArray ios = R"({"aps": {}, "user_specific": )" + mark + '}';
        const QByteArray android = R"({"data": {"notification": "{}", "user_specific": )" + mark + "}}";
        EXPECT_EQ(PushPayload::fromJson(ios, Form::Ios).value().isUserSpecific, onIos) << mark.data();
        EXPECT_EQ(PushPayload::fromJson(android, Form::Android).value().isUserSpecific, onAndroid)
            << mark.data();
    }
}

TEST_F(PushMessages, RegisterOnceAuthorisedAndAgainForANewToken)
{
    // An undecided permission makes PushSetup ask for it as soon as it is created.
    phone.push.status = Authorization::NotDetermined;
    const PushSetup setup;
    EXPECT_TRUE(phone.push.wasAsked);
    EXPECT_EQ(phone.push.badge, 0);

    phone.push.answer(Authorization::Authorized);
    const standin::Request first = awaitRequest(registrationRoute);
    EXPECT_EQ(first.body,
              R"({"active":true,"application_id":"android","cloud_message_type":"FCM",)"
              R"("registration_id":"push-token-of-the-test"})");
    // Nobody is signed in, yet the device is registered, just without a token header.
    EXPECT_EQ(first.header("Authorization"), QString());

    // The platform changes before the new token arrives, so the second request shows that
    // application_id is determined when sending.
    phone.device.pretendIos();
    emit phone.push.tokenReceived(u"second-push-token"_s);
    const QJsonObject second = awaitRequest(registrationRoute, 2).json();
    EXPECT_EQ(second[u"registration_id"].toString(), u"second-push-token"_s);
    EXPECT_EQ(second[u"application_id"].toString(), u"ios"_s);
}

TEST_F(PushMessages, TheFirstRegistrationWaitsForTheStoredSessionAndSettings)
{
    signIn(standin::userWithOneCard);
    SettingsRecord{u"AE"_s, u"km"_s, 0}.save(Runtime::owner());
    restart();
    const StartupRestore restore;
    // Sent at once, while the restore is still running. The stored token and the active flag,
    // false from the saved 0, prove that the request waited for both.
    PostDeviceId::send();

    const standin::Request registration = awaitRequest(registrationRoute);
    EXPECT_EQ(registration.header("Authorization"), u"Token "_s + standin::userWithOneCard.token);
    EXPECT_EQ(registration.json().value(u"active"), false);
    // No PushSetup exists in this test to take a push token, so the registration carries null in
    // its place.
    EXPECT_TRUE(registration.json().value(u"registration_id").isNull());
}

TEST_F(PushMessages, AreStoredUnreadInEitherForm)
{
    const PushSetup setup;
    const QSignalSpy received(&setup, &PushSetup::notificationReceived);
    const QSignalSpy recounts(&setup, &PushSetup::updateNotificationBadge);

    receive({.id = 1, .title = u"Tea"_s, .body = u"It's free"_s, .offerId = 5, .imageUrl = u"null"_s});
    phone.device.pretendIos();
    receive({.id = 2,
             .title = u"Sale"_s,
             .imageUrl = u"http://a/b"_s,
             .userSpecific = true,
             .form = standin::Notification::Form::Ios});

    // Columns come in the order body, id, image, offer, unread, title, user-specific. The text
    // "null" as an image address is stored as NULL, and so is a missing offer.
    EXPECT_THAT(query(u"SELECT * FROM notifications"_s),
                ElementsAre(u"It's free|1|NULL|5|1|Tea|0"_s, u"|2|http://a/b|NULL|1|Sale|1"_s));
    EXPECT_EQ(received.size(), 2);
    EXPECT_EQ(recounts.size(), 2);
}

TEST_F(PushMessages, ThatCannotBeReadOrStoredChangeNothing)
{
    const PushSetup setup;
    const QSignalSpy received(&setup, &PushSetup::notificationReceived);
    // The payloads range from no JSON at all to a well-formed notification whose id is not a
    // number. Those that hold the word "private" also show that contents of a rejected message
    // stay out of the log.
    for (const char* payload : {"", "[]", R"({"aps": {"alert": {}}})", R"({"data": {"notification": {}}})",
                                R"({"data": {"notification": "private"}})",
                                R"({"data": {"notification": "{}", "notification_id": "private"}})"})
        emit phone.push.notificationReceived(payload);

    EXPECT_EQ(unread(), 0);
    EXPECT_TRUE(received.isEmpty());
    EXPECT_FALSE(log.holds(u"private"_s));
}

TEST_F(PushMessages, AreListedReadReplacedAndDeleted)
{
    const PushSetup setup;
    for (const int id : {2, 3, 1})
        receive({.id = id, .offerId = 10 * id});
    // Two of the three messages are read, which leaves only number 1 unread.
    NotificationStore::markRead(2);
    NotificationStore::markRead(3);
    EXPECT_EQ(unread(), 1);

    // A message with a known id replaces the whole row: number 2 is unread again, and its offer
    // goes from 20 to 0 because the new message names none.
    receive({.id = 2});
    NotificationStore::remove(1);

    QStringList inbox;
    for (const auto& row : test::await<QList<NotificationRecord>>(NotificationStore::list))
        inbox.append(u"%1 offer %2 unread %3"_s.arg(row.id).arg(row.offerId).arg(row.isUnread));
    // The higher id comes first, although number 2 arrived last.
    EXPECT_THAT(inbox, ElementsAre(u"3 offer 30 unread 0"_s, u"2 offer 0 unread 1"_s));
}

TEST_F(PushMessages, DoNotExistOnADeviceWithoutPush)
{
    phone.push.supported = false;
    const PushSetup setup;
    // Has to do nothing when there is no push service, so callers need not check for one.
    PushSetup::updateIconBadge();
    receive({});
    EXPECT_EQ(unread(), 0);
    EXPECT_FALSE(phone.push.badge || phone.push.configuration);
}

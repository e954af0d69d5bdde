/*
 * Spoils one field at a time, in server replies and in push messages, and checks that the texts
 * stay sound and the user can still get home. For a reply, an undamaged run records what the
 * server sends, Damage lists what can go wrong with it, and each damage is then tried on a fresh
 * Trial. That list is dealt out among several tests to keep each short. Push messages are instead
 * tried one after another on a single Trial.
 */
#include "journeys/faults/Damage.h"
#include "journeys/faults/Exchanges.h"

#include <QJsonDocument>

#include <mutex>

using namespace Qt::StringLiterals;
using standin::Notification;
using test::Damage;
using test::Exchange;
using test::Trial;

namespace {

/// One test's part of the fields of a reply.
struct Share {
    const Exchange* exchange;
    int number;
};

std::vector<Share> shares()
{
    std::vector<Share> all;
    for (const Exchange& exchange : test::exchanges()) {
        // An exchange with no field tests adds nothing here; one with 2 adds the shares 0 and 1.
        for (int number = 0; number < exchange.fieldTests; ++number)
            all.push_back({&exchange, number});
    }
    return all;
}

class ReplyFields : public testing::TestWithParam<Share> {
protected:
    /// Brings the exchange about with its reply rewritten, and gives that reply as it was.
    QJsonValue run(Trial& trial, const standin::Faults::Rewrite& rewrite) const
    {
        trial.server.faults().fail("GET /media/*", 404); // Pictures would take most of the time.
        exchange.prepare(trial);
        trial.rest();
        std::mutex mutex;
        QJsonValue original;
        trial.server.faults().rewrite(exchange.route, [&](const QJsonValue& reply) {
            const std::scoped_lock lock(mutex);
            // If the route is asked more than once, the last reply is the one that is returned.
            return rewrite(original = reply);
        });
        exchange.cause(trial);
        trial.rest();
        // Takes away the rewrite, which refers to locals of this method, and lets whatever follows
        // meet sound replies.
        trial.server.faults().clear();
        const std::scoped_lock lock(mutex);
        return original;
    }

    QJsonValue soundReply() const
    {
        Trial trial;
        return run(trial, std::identity());
    }

    const Exchange& exchange = *GetParam().exchange;
};

TEST_P(ReplyFields, MayBeAbsentNullOrMistyped)
{
    const QList<Damage> damages = Damage::allFor(soundReply());
    // A share beyond the end of the list would pass without trying a single damage.
    ASSERT_GT(damages.size(), GetParam().number);
    // Deals the damages out like cards: with 4 field tests, share 1 takes the indexes 1, 5, 9 and
    // so on.
    for (qsizetype index = GetParam().number; index < damages.size(); index += exchange.fieldTests) {
        const Damage& damage = damages[index];
        SCOPED_TRACE(damage.describe());
        Trial trial;
        // The value starts out as null, so a null result means that no reply went through the
        // rewrite and nothing was tested.
        EXPECT_FALSE(run(trial, [&](const QJsonValue& reply) { return damage.applyTo(reply); }).isNull());
        trial.expectSoundTexts();
        if (exchange.useResult)
            exchange.useResult(trial);
        trial.expectSoundTexts();
        trial.expectNoProgressAlert();
        trial.expectWayHome();
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, ReplyFields, testing::ValuesIn(shares()), [](const auto& test) {
    return test.param.exchange->name + std::to_string(test.param.number);
});

class PushFields : public testing::TestWithParam<Notification::Form>, protected Trial {
protected:
    void receiveAndOpen(const QJsonValue& message)
    {
        // With the older messages gone, the first row can only be the one that arrives now.
        app.sql("DELETE FROM notifications");
        emit phone.push.notificationReceived(QJsonDocument(message.toObject()).toJson());
        rest();
        expectSoundTexts();
        // A damaged message need not lead to this screen, and then there is no row to tap.
        if (app.screen() == u"notifications"_s)
            tapFirstRow();
    }
};

TEST_P(PushFields, MayBeAbsentNullOrMistyped)
{
    if (GetParam() == Notification::Form::Ios)
        phone.device.pretendIos();
    app.signIn(standin::userWithOneCard);
    const Notification notification{.title = u"News"_s,
                                    .body = u"Something for you"_s,
                                    .offerId = standin::sample::completeOffer,
                                    .imageUrl = server.address("/media/banner.png"),
                                    .form = GetParam()};
    const QJsonValue message = QJsonDocument::fromJson(notification.payload()).object();
    // The undamaged message has to open its offer first, or the damaged ones could pass without
    // ever being read.
    receiveAndOpen(message);
    ASSERT_EQ(app.screen(), u"notificationsOffer"_s);

    for (const Damage& damage : Damage::allFor(message)) {
        SCOPED_TRACE(damage.describe());
        // Leaves whatever the previous message opened, so each damage starts from Home.
        expectWayHome();
        receiveAndOpen(damage.applyTo(message));
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, PushFields,
                         testing::Values(Notification::Form::Android, Notification::Form::Ios),
                         [](const auto& test) { return test.index == 0 ? "Android" : "Ios"; });

} // namespace

/*
 * Trades the email and password for a token, begins a session with it and loads the account data
 * before it reports success. The login request and the load belong to `Runtime::owner()` and only
 * the callback is tied to the caller's owner, so the steps run on to their end without the screen.
 */
#include "screens/account/SignIn.h"

#include "data/AccountsData.h"
#include "data/Api.h"
#include "data/JsonObject.h"
#include "data/PostDeviceId.h"
#include "data/Runtime.h"
#include "data/Session.h"
#include "platform/Callbacks.h"
#include "screens/account/SessionEvents.h"

using namespace Qt::StringLiterals;

namespace tavolin {

namespace {

void openSession(const QString& token, const FlowResult::Callback& callback)
{
    // The session begins before the load, so a load that could not be stored has to take it back
    // with `forget`.
    Session::begin(token);
    AccountsData::execute(Runtime::owner(), [=](bool stored) {
        if (!stored) {
            Session::forget();
            return callback({FlowResult::Outcome::Failed});
        }
        PostDeviceId::send();
        emit SessionEvents::instance().loginComplete();
        callback({FlowResult::Outcome::Succeeded});
    });
}

} // namespace

void SignIn::start(const QString& email, const QString& password, QObject* owner,
                   FlowResult::Callback callback)
{
    callback = platform::ownedBy(owner, std::move(callback));
    const auto onReply = [=](const HttpReply& reply) {
        if (!reply.ok())
            return callback(FlowResult::ofFailedRequest(reply, {password}));
        const QString token = tokenOf(reply.body);
        // A reply can be ok and still hold no `key`. It counts as a failure, and no session is
        // begun.
        if (token.isEmpty())
            return callback({FlowResult::Outcome::Failed});
        openSession(token, callback);
    };
    Api::post(u"/rest-auth/login/"_s, {{u"email"_s, email}, {u"password"_s, password}}, Runtime::owner(),
              onReply, Api::Token::Omit);
}

QString SignIn::tokenOf(const QByteArray& body)
{
    // A body that does not parse is read as an empty object, so it too gives the empty string.
    return JsonObject::parse(body).value_or(JsonObject()).value(u"key").toString();
}

} // namespace tavolin

/*
 * Sends the edited profile with a PUT to the user endpoint, parses the record in the reply and
 * saves it, and reports success only once it is stored. The request and the save run under the
 * runtime's owner, while just the callback is tied to the caller's, so the record is kept even if
 * the screen has closed.
 */
#include "screens/account/AccountUpdate.h"

#include "data/AccountsData.h"
#include "data/Api.h"
#include "data/Constants.h"
#include "data/Runtime.h"
#include "data/Session.h"
#include "platform/Callbacks.h"
#include "platform/Log.h"

using namespace Qt::StringLiterals;

namespace tavolin {

namespace {

void store(const UserRecord& user, const FlowResult::Callback& callback)
{
    AccountsData::saveData(user, Runtime::owner(), [callback](bool stored) {
        if (!stored)
            platform::Log::write(u"something went wrong with saving accounts data"_s);
        callback({stored ? FlowResult::Outcome::Succeeded : FlowResult::Outcome::Abandoned});
    });
}

} // namespace

void AccountUpdate::start(const QString& username, const Profile& profile, QObject* owner,
                          FlowResult::Callback callback)
{
    const QString token = Constants::authToken;
    QJsonObject body = profile.toJson();
    body[u"username"] = username;
    body[u"token"] = token;
    callback = platform::ownedBy(owner, std::move(callback));
    Api::put(u"/rest-auth/user/"_s, body, Runtime::owner(), [=](const HttpReply& reply) {
        if (!reply.ok())
            return callback(FlowResult::ofFailedRequest(reply));
        const auto user = UserRecord::fromJson(reply.body);
        // The token was copied at the start. If the session has changed since, the record belongs
        // to a former one and must not be stored.
        if (!user || !Session::isCurrent(token))
            return callback({FlowResult::Outcome::Abandoned});
        store(*user, callback);
    });
}

} // namespace tavolin

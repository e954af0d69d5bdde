/*
 * Asks the server to end the session and, after an ok reply, ends it on the device. A failed
 * request leaves the device's session as it is. As in `SignIn`, the work belongs to
 * `Runtime::owner()` and only the callback to the caller's owner.
 */
#include "screens/account/SignOut.h"

#include "data/Api.h"
#include "data/Constants.h"
#include "data/JsonObject.h"
#include "data/Runtime.h"
#include "data/Session.h"
#include "platform/Callbacks.h"
#include "platform/Log.h"
#include "screens/account/SessionEvents.h"

using namespace Qt::StringLiterals;

namespace tavolin {

namespace {

void endSession(const FlowResult::Callback& callback)
{
    Session::end(Runtime::owner(), [callback](bool deleted) {
        // The Logout item stays for another try at the rows.
        if (!deleted)
            return callback({FlowResult::Outcome::Abandoned});
        // The caller hears of the success before the signal goes out to the display root.
        callback({FlowResult::Outcome::Succeeded});
        emit SessionEvents::instance().removeLogoutButton();
    });
}

} // namespace

void SignOut::start(QObject* owner, FlowResult::Callback callback)
{
    callback = platform::ownedBy(owner, std::move(callback));
    const auto onReply = [callback](const HttpReply& reply) {
        if (!reply.ok())
            return callback(FlowResult::ofFailedRequest(reply));
        // The reply's text only feeds the log. A body that does not parse skips the log, and the
        // session still ends.
        if (const auto json = JsonObject::parse(reply.body))
            platform::Log::write(json->text(u"success"));
        endSession(callback);
    };
    Api::post(u"/rest-auth/logout/"_s, {{u"token"_s, Constants::authToken}}, Runtime::owner(), onReply,
              Api::Token::Omit);
}

} // namespace tavolin

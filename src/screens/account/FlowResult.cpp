/*
 * Turns a failed reply into a result. A request that never started counts as abandoned and has no
 * messages; one that did start counts as failed and carries those read from its body.
 */
#include "screens/account/FlowResult.h"

#include "platform/Log.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tavolin {

FlowResult FlowResult::ofFailedRequest(const platform::HttpReply& reply, const QStringList& passwords)
{
    if (!reply.wasStarted()) {
        platform::Log::write(u"Unable to load the login API."_s);
        return {Outcome::Abandoned};
    }
    const auto errors = FieldErrorReply::fromJson(reply.body);
    const QString body = QString::fromUtf8(reply.body);
    // In the body a password may stand escaped; in the messages it does not.
    const QString said = body + errors.messages.join(u' ');
    // Empty passwords are skipped: every text contains the empty string, so the body would be
    // withheld from the log each time.
    const bool echoes = std::ranges::any_of(
        passwords, [&](const QString& password) { return !password.isEmpty() && said.contains(password); });
    platform::Log::write(u"IOError: %1 %2"_s.arg(reply.error, echoes ? QString() : body));
    return {Outcome::Failed, errors};
}

} // namespace tavolin

/*
 * Requests the API host's root page and turns the reply into one of two signals.
 */
#include "data/ConnectionChecker.h"

#include "data/Api.h"
#include "data/Runtime.h"

using platform::HttpRequest;

namespace tavolin {

ConnectionChecker::ConnectionChecker()
    : QObject(Runtime::owner())
{
}

void ConnectionChecker::check()
{
    // A cached page would hide a lost connection.
    const HttpRequest probe{.url = Api::hostUrl(), .caches = HttpRequest::Caches::Bypass};
    platform::Http::send(probe, this, [this](const HttpReply& reply) {
        // Deletion waits for the event loop, so the signal below can still be emitted.
        deleteLater();
        if (reply.ok() && !reply.body.isEmpty())
            emit connectionSuccess();
        else
            emit connectionError();
    });
}

} // namespace tavolin

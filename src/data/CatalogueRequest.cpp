/*
 * Fetches a catalogue, lets the caller's `store` keep its entries, and then reports the result.
 * Failures are logged, with the reply's body if the request was started and with the caller's
 * message if not.
 */
#include "data/CatalogueRequest.h"

#include "data/Api.h"
#include "data/Constants.h"
#include "data/Runtime.h"
#include "data/Session.h"
#include "platform/Log.h"

using namespace Qt::StringLiterals;

namespace tavolin {

void CatalogueRequest::send(const QString& path, const QString& notStartedMessage, const Store& store,
                            const ResultHandler& handler)
{
    const QString token = Constants::authToken;
    Api::get(path, Runtime::owner(), [=](const HttpReply& reply) {
        // A reply for an ended session is neither stored nor logged.
        if (!Session::isCurrent(token))
            return handler(false);
        const auto entries = reply.ok() ? JsonObject::parseList(reply.body) : std::nullopt;
        // An empty list still counts as loaded and is stored.
        if (entries)
            store(*entries);
        else if (reply.wasStarted())
            platform::Log::write(u"Save IOError: "_s + QString::fromUtf8(reply.body));
        else
            platform::Log::write(notStartedMessage);
        handler(entries.has_value());
    });
}

} // namespace tavolin

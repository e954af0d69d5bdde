/*
 * A session is a few static fields of Constants, which begin() fills and forget() clears; end()
 * also removes what the device has stored. Memory goes first, so from that moment isCurrent()
 * answers no for the old token, while the rows are still to be deleted.
 */
#include "data/Session.h"

#include "data/Constants.h"
#include "data/Runtime.h"
#include "platform/Callbacks.h"
#include "platform/Log.h"

using namespace Qt::StringLiterals;

namespace tavolin {

void Session::begin(const QString& token)
{
    platform::Log::conceal(token);
    Constants::loggedIn = true;
    Constants::authToken = token;
}

void Session::forget()
{
    Constants::loggedIn = false;
    Constants::authToken.clear();
    Constants::accountDetailsData.reset();
    Constants::myCardsData.reset();
    Constants::bankData.reset();
    Constants::cardData.reset();
}

void Session::end(QObject* owner, std::function<void(bool)> handler)
{
    forget();
    Constants::sessionEnded = true;
    // Whatever becomes of the rows, without the token the next start restores no session.
    Runtime::secrets().clear();

    const Batch deletions{
        {u"DELETE FROM user"_s},
        {u"DELETE FROM user_cards"_s},
        {u"DELETE FROM notifications WHERE user_specific = 1"_s},
    };
    // The batch is given Runtime's owner, and just the handler is bound to the caller's object.
    SQLService::getInstance().write(deletions, Runtime::owner(),
                                    platform::ownedBy(owner, std::move(handler)));
}

bool Session::isCurrent(const QString& token)
{
    // Signed out, the held token is empty, so without the first test an empty token would pass as
    // current.
    return !token.isEmpty() && token == Constants::authToken;
}

} // namespace tavolin

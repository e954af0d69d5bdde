/*
 * Carries the account from the server into `Constants`, then into the database, then writes the
 * token to the secret store. `execute` fetches and hands over to `saveData`, which does the rest.
 * Each stage compares the token taken at its start with the current session, so a late reply or
 * write cannot report success for a session that has ended.
 */
#include "data/AccountsData.h"

#include "data/Api.h"
#include "data/Constants.h"
#include "data/Runtime.h"
#include "data/Session.h"
#include "platform/Callbacks.h"

using namespace Qt::StringLiterals;

namespace tavolin {

namespace {

Batch replacementOfRows(const UserRecord& user)
{
    // The deletes come first, so the new rows replace the old ones. An account without a card set
    // still clears `user_cards`.
    Batch batch{{u"DELETE from user"_s}, {u"DELETE from user_cards"_s}, user.insertStatement()};
    for (const MyCardRecord& card : user.myCardsSet.value_or(QList<MyCardRecord>()))
        batch.append(card.insertStatement());
    return batch;
}

// A device without a keyring is no failure: the sign-in then lasts for this run.
void storeToken(const QString& token, const AccountsData::ResultHandler& handler)
{
    Runtime::secrets().write(token, Runtime::owner(), [=](bool) { handler(Session::isCurrent(token)); });
}

} // namespace

void AccountsData::execute(QObject* owner, ResultHandler handler)
{
    // Only the handler is tied to the caller's owner; the request itself belongs to the run.
    handler = platform::ownedBy(owner, std::move(handler));
    const QString token = Constants::authToken;
    Api::get(u"/rest-auth/user/"_s, Runtime::owner(), [=](const HttpReply& reply) {
        const auto user = UserRecord::fromJson(reply.body);
        if (reply.ok() && user && Session::isCurrent(token))
            saveData(*user, Runtime::owner(), handler);
        else
            handler(false);
    });
}

void AccountsData::saveData(const UserRecord& user, QObject* owner, ResultHandler handler)
{
    handler = platform::ownedBy(owner, std::move(handler));
    const QString token = Constants::authToken;
    if (!Session::isCurrent(token))
        return platform::callLater(owner, [handler] { handler(false); });

    Constants::accountDetailsData = user;
    Constants::myCardsData = user.myCardsSet;
    // Success is reported only after the rows are saved and the token write has finished.
    SQLService::getInstance().write(replacementOfRows(user), Runtime::owner(), [=](bool saved) {
        if (saved && Session::isCurrent(token))
            storeToken(token, handler);
        else
            handler(false);
    });
}

} // namespace tavolin

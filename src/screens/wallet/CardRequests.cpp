/*
 * Sends the requests of the card forms: fetching the catalogues, and adding, changing or deleting
 * a saved card. Saving and deleting both build their reply through replyHandler, which closes the
 * progress alert and then either reports the failure or clears the cached account, shows a toast
 * and calls back. The requests are given Runtime::owner(), while the form's callback is wrapped
 * with the form as its owner, so leaving the form drops the callback but not the toast or the
 * error message.
 */
#include "screens/wallet/CardRequests.h"

#include "data/Api.h"
#include "data/Constants.h"
#include "data/GetBankData.h"
#include "data/GetCardData.h"
#include "data/NoInternetAlert.h"
#include "data/Runtime.h"
#include "platform/Callbacks.h"
#include "platform/Log.h"
#include "screens/account/FieldErrorReply.h"
#include "ui/native/Dialogs.h"
#include "ui/popups/ProgressAlert.h"

using namespace Qt::StringLiterals;

namespace tavolin {

namespace {

/// Rewords a message of the server for the person; a message that it leaves alone comes back as it was.
using Rewording = QString (*)(const QString& message);

QString unchanged(const QString& message)
{
    return message;
}

/// The sentence is known with or without the full stop that a stock server ends it with.
QString rewordSaveFailure(const QString& message)
{
    static const QString duplicate = u"The fields card, bank, card_type, user must make a unique set"_s;
    // The view refers to the text of message, so nothing is copied, and one full stop at most is
    // dropped before the exact comparison.
    const QStringView sentence =
        message.endsWith(u'.') ? QStringView(message).chopped(1) : QStringView(message);
    return sentence == duplicate ? u"You have already saved this card!"_s : message;
}

// Id 7 gives "/mycards/7/", the path for both changing and deleting.
QString pathOf(int id)
{
    return u"/mycards/%1/"_s.arg(id);
}

void reportFailure(const HttpReply& reply, Rewording reword)
{
    platform::Log::write(u"IOError: %1 %2"_s.arg(reply.error, QString::fromUtf8(reply.body)));
    FieldErrorReply errors = FieldErrorReply::fromJson(reply.body);
    // The loop runs by reference, so the reworded texts replace the originals before they are
    // shown.
    for (QString& message : errors.messages)
        message = reword(message);
    errors.show();
    checkForConnection();
}

// Callers pass a temporary alert, so the returned handler captures a copy by value; a captured
// reference would dangle by the time the reply arrives.
Api::Callback replyHandler(const ui::ProgressAlert& progress, const QString& successToast,
                           const std::function<void()>& onSuccess, Rewording reword = unchanged)
{
    return [=](const HttpReply& reply) {
        progress.close();
        // A failure leaves both caches as they are and never reaches onSuccess.
        if (!reply.ok())
            return reportFailure(reply, reword);
        // The next screen that needs either fetches the account again.
        Constants::accountDetailsData.reset();
        Constants::myCardsData.reset();
        ui::Dialogs::toast(successToast);
        // Comes last: MyCardsScreen lists myCardsData at once when it is set, so a callback before
        // the reset could lead to the old cards.
        onSuccess();
    };
}

} // namespace

bool areLoaded(Catalogues needed)
{
    // The cards are needed in both cases; the banks count only for BanksAndCards.
    return Constants::cardData && (Constants::bankData || needed == Catalogues::Cards);
}

void loadCatalogues(Catalogues needed, QObject* owner, std::function<void(bool)> handler)
{
    // Wrapped before it is copied into the lambda below, so that each path calls the owned
    // version.
    handler = platform::ownedBy(owner, std::move(handler));
    if (needed == Catalogues::Cards || Constants::bankData)
        return GetCardData::execute(handler);
    // The card request waits for the banks. If they fail, the handler gets false here and the
    // cards are not requested.
    GetBankData::execute([handler](bool loaded) {
        if (loaded)
            GetCardData::execute(handler);
        else
            handler(false);
    });
}

void saveCard(std::optional<int> id, const QJsonObject& body, const QString& progressMessage, QObject* owner,
              std::function<void()> onSaved)
{
    const Api::Callback onReply = replyHandler(
        {u"Saving"_s, progressMessage}, id ? u"Card Updated successfully"_s : u"Card Added successfully"_s,
        platform::ownedBy(owner, std::move(onSaved)), rewordSaveFailure);
    // With an id the card at its own path is replaced by put; without one the body is posted to
    // the collection.
    if (id)
        Api::put(pathOf(*id), body, Runtime::owner(), onReply);
    else
        Api::post(u"/mycards/"_s, body, Runtime::owner(), onReply);
}

void deleteCard(int id, QObject* owner, std::function<void()> onDeleted)
{
    // No rewording is passed, so the server's messages about a failed deletion are shown
    // unchanged.
    Api::remove(pathOf(id), Runtime::owner(),
                replyHandler({u"Deleting"_s, u"Please wait ..."_s}, u"Card Deleted successfully"_s,
                             platform::ownedBy(owner, std::move(onDeleted))));
}

} // namespace tavolin

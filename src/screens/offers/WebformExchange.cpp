/*
 * Runs one exchange in two requests, a GET for the token and a POST with the form, and deletes
 * itself afterwards. A failure of either goes to onLoaderIOError(), success to messageSent(), and
 * both end in finish(). The second request starts only from the reply to the first, because its
 * header carries the token.
 */
#include "screens/offers/WebformExchange.h"

#include "data/Constants.h"
#include "data/Runtime.h"
#include "platform/Callbacks.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "ui/native/Dialogs.h"

using namespace Qt::StringLiterals;
using platform::HttpReply;

namespace tavolin {

void WebformExchange::send(WebformSubmission submission, const QString& progressText, QObject* owner,
                           Callback callback)
{
    // The exchange belongs to the application's owner object, not to the caller's, so it lives on
    // when the caller goes. Only the callback is tied to `owner`. No one else keeps the pointer.
    auto* exchange = new WebformExchange(std::move(submission), progressText,
                                         platform::ownedBy(owner, std::move(callback)));
    exchange->getToken();
}

WebformExchange::WebformExchange(WebformSubmission submission, const QString& progressText, Callback callback)
    : QObject(Runtime::owner())
    , _submission(std::move(submission))
    , _sendingAlert(u"Sending"_s, progressText)
    , _callback(std::move(callback))
{
}

void WebformExchange::getToken()
{
    platform::Http::get(QUrl(Constants::websiteURL + u"/rest/session/token"_s), this,
                        [this](const HttpReply& reply) { tokenReceived(reply); });
}

void WebformExchange::tokenReceived(const HttpReply& reply)
{
    if (!reply.ok())
        return onLoaderIOError(reply);
    sendMessageLoader(QString::fromUtf8(reply.body));
}

void WebformExchange::sendMessageLoader(const QString& xCSRFToken)
{
    const platform::HttpRequest request{
        .method = platform::HttpMethod::Post,
        .url = QUrl(Constants::websiteURL + u"/webform_rest/submit"_s),
        .headers = {{"Content-Type", u"application/json"_s}, {"X-CSRF-TOKEN", xCSRFToken}},
        .body = _submission.toJson(),
    };
    platform::Http::send(request, this, [this](const HttpReply& reply) {
        if (!reply.ok())
            return onLoaderIOError(reply);
        messageSent();
    });
}

void WebformExchange::messageSent()
{
    finish(u"Message Sent"_s, true);
}

void WebformExchange::onLoaderIOError(const HttpReply& reply)
{
    platform::Log::write(u"Unable to load: "_s + reply.error);
    finish(u"There was an error sending message"_s, false);
}

void WebformExchange::finish(const QString& toast, bool sent)
{
    _sendingAlert.close();
    ui::Dialogs::toast(toast);
    _callback(sent);
    // The deletion is deferred because this still runs inside a reply handler of the object
    // itself. Nothing may call finish() a second time.
    deleteLater();
}

} // namespace tavolin

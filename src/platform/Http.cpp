/*
 * Checks a request, binds its callback to the owner and hands both to an `HttpExchange` that runs
 * on one shared network manager. A request that fails the check never reaches the network; its
 * refusal is delivered later, through the same callback as a reply.
 */
#include "platform/Http.h"

#include "platform/Callbacks.h"
#include "platform/HttpExchange.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

QNetworkAccessManager& network()
{
    // The manager is deleted along with the application object, and the guarded pointer then turns
    // null, so that a later application object in the same process gets a new manager.
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

bool holdsControlCharacter(const QString& text)
{
    // A line break inside a value would end the header early and turn the rest into another one.
    return std::ranges::any_of(text, [](QChar c) { return c.category() == QChar::Other_Control; });
}

std::optional<QString> reasonToRefuse(const HttpRequest& request)
{
    if (!isWebAddress(request.url))
        return u"not an http or https address"_s;
    if (std::any_of(request.headers.begin(), request.headers.end(), holdsControlCharacter))
        return u"a header holds a control character"_s;
    return std::nullopt;
}

int effectivePort(const QUrl& url)
{
    // An https address that spells out port 443 thus has the same origin as one without a port.
    return url.port(url.scheme() == u"https" ? 443 : 80);
}

} // namespace

void Http::send(HttpRequest request, QObject* owner, Callback callback)
{
    callback = ownedBy(owner, std::move(callback));
    // Trimming comes before the check, so a line break at the end of a value is dropped and not
    // refused.
    for (QString& value : request.headers)
        value = value.trimmed();

    if (const auto reason = reasonToRefuse(request)) {
        const HttpReply refusal{.outcome = HttpReply::Outcome::NotStarted, .error = *reason};
        return callLater(owner, [callback, refusal] { callback(refusal); });
    }

    // The method has to be read here, because the request is moved from on the next line.
    const bool onlyReads = request.method == HttpMethod::Get;
    auto* exchange = new HttpExchange(network(), std::move(request), std::move(callback));
    // The network reply is a child of the exchange, so deleting the exchange ends the transfer
    // too.
    if (onlyReads)
        QObject::connect(owner, &QObject::destroyed, exchange, &QObject::deleteLater);
}

void Http::get(const QUrl& url, QObject* owner, Callback callback)
{
    send({.url = url}, owner, std::move(callback));
}

void Http::get(const QUrl& url, qint64 maximumSize, QObject* owner, Callback callback)
{
    send({.url = url, .maximumSize = maximumSize}, owner, std::move(callback));
}

bool isWebAddress(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == u"http" || url.scheme() == u"https");
}

bool isSameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme() == b.scheme() && a.host() == b.host() && effectivePort(a) == effectivePort(b);
}

} // namespace platform

/*
 * Carries one request to its end, one network reply at a time. A reply either finishes the
 * exchange or names a redirect target, in which case the stored request is changed and started
 * again. Every result goes through `finish`, which detaches the reply first, so that no later
 * signal can report a second time.
 */
#include "platform/HttpExchange.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

constexpr int MAXIMUM_REDIRECTS = 10;
constexpr auto CONTENT_TYPE = "Content-Type";

QNetworkRequest toNetworkRequest(const HttpRequest& request)
{
    QNetworkRequest result(request.url);
    // Qt would follow a redirect to another origin with every header.
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    result.setTransferTimeout(int(request.idleTimeout.count()));
    if (request.caches == HttpRequest::Caches::Bypass) {
        // The attribute keeps Qt from answering out of a local cache, while the header speaks to
        // the caches on the way to the server.
        result.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        result.setRawHeader("Cache-Control", "no-cache, no-store");
    }
    for (const auto& [name, value] : request.headers.asKeyValueRange())
        result.setRawHeader(name, value.toUtf8());
    return result;
}

QNetworkReply* transmit(QNetworkAccessManager& network, const HttpRequest& request)
{
    const QNetworkRequest networkRequest = toNetworkRequest(request);
    switch (request.method) {
    case HttpMethod::Get:
        return network.get(networkRequest);
    case HttpMethod::Post:
        return network.post(networkRequest, request.body);
    case HttpMethod::Put:
        return network.put(networkRequest, request.body);
    case HttpMethod::Delete:
        return network.deleteResource(networkRequest);
    }
    Q_UNREACHABLE();
}

// Not `errorString()`, which quotes the address and with it any key.
QString describeFailure(QNetworkReply::NetworkError error, int status)
{
    // A status from 300 up says more than Qt's error does. For a reply of status 200 that was cut
    // short, the name of the error is used: "RemoteHostClosedError".
    if (status >= 300)
        return u"status %1"_s.arg(status);
    // Qt aborts a reply whose transfer timeout expires, and that shows as a cancellation. Nothing
    // in this class aborts a reply itself.
    if (error == QNetworkReply::OperationCanceledError)
        return u"timed out"_s;
    return QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error));
}

// Depending on when the connection closes, Qt may report a reply that was cut short as whole.
QNetworkReply::NetworkError errorOf(const QNetworkReply& reply, qsizetype received)
{
    // Qt unpacks a compressed body, so its size cannot be compared with the announced length. A
    // missing length reads as 0, which no size is below; 600 bytes of an announced 1000 count as
    // cut short.
    const bool isCutShort = !reply.hasRawHeader("Content-Encoding")
        && received < reply.header(QNetworkRequest::ContentLengthHeader).toLongLong();
    return reply.error() == QNetworkReply::NoError && isCutShort ? QNetworkReply::RemoteHostClosedError
                                                                 : reply.error();
}

HttpReply read(QNetworkReply& reply)
{
    // Without an answer from a server the status attribute is empty and converts to 0. A failed
    // reply may already be closed, and then there is nothing to read.
    HttpReply result{.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                     .body = reply.isOpen() ? reply.readAll() : QByteArray()};
    const QNetworkReply::NetworkError error = errorOf(reply, result.body.size());
    if (error == QNetworkReply::NoError && result.status / 100 == 2)
        result.outcome = HttpReply::Outcome::Succeeded;
    else
        result.error = describeFailure(error, result.status);
    return result;
}

} // namespace

// The request is on its way when the constructor returns. As a child of the manager, the exchange
// cannot outlive the manager it refers to.
HttpExchange::HttpExchange(QNetworkAccessManager& network, HttpRequest request, Http::Callback callback)
    : QObject(&network)
    , _network(network)
    , _request(std::move(request))
    , _callback(std::move(callback))
{
    start();
}

void HttpExchange::start()
{
    _reply = transmit(_network, _request);
    _reply->setParent(this);
    connect(_reply, &QNetworkReply::finished, this, &HttpExchange::handleReply);
    if (_request.maximumSize)
        connect(_reply, &QNetworkReply::downloadProgress, this, &HttpExchange::checkSize);
}

void HttpExchange::checkSize(qint64 received, qint64 announced)
{
    // An unknown total is announced as -1 and never decides. With a limit of 1000, an announced
    // 5000 ends the exchange before the body is in. The bytes waiting in the reply count as well,
    // since unpacking can make them more than were sent.
    if (std::max({received, announced, _reply->bytesAvailable()}) > _request.maximumSize)
        finish({.error = u"the reply is too large"_s});
}

void HttpExchange::handleReply()
{
    // The target may be relative, such as "/login", and is therefore resolved against the address
    // of this hop.
    const QUrl target = _reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    const HttpReply reply = read(*_reply);
    if (target.isEmpty())
        finish(reply);
    else
        redirectTo(_request.url.resolved(target), reply.status);
}

void HttpExchange::redirectTo(const QUrl& target, int status)
{
    const bool losesEncryption = _request.url.scheme() == u"https" && target.scheme() != u"https";
    // The count rises before it is compared, so ten redirects are followed and the eleventh is
    // refused. Going from http to https is allowed, but not the way back.
    if (++_redirects > MAXIMUM_REDIRECTS || !isWebAddress(target) || losesEncryption)
        return finish({.status = status, .error = u"redirect refused"_s});

    // This compares with the address of the current hop and so must come before `_request.url`
    // changes. Dropped headers stay dropped, even if a later hop leads back to the first origin.
    if (!isSameOrigin(target, _request.url))
        _request.headers.removeIf([](const auto& header) { return header.key() != CONTENT_TYPE; });
    // A 303 turns any method into GET, a 301 or 302 only POST; 307 and 308 repeat the method with
    // its body. The body stays in the request, but `transmit` sends none with GET.
    if (status == 303 || (status < 303 && _request.method == HttpMethod::Post))
        _request.method = HttpMethod::Get;
    _request.url = target;
    dropReply();
    start();
}

void HttpExchange::finish(const HttpReply& reply)
{
    dropReply();
    // The deletion waits for the event loop, so the exchange and its callback outlast the call
    // below.
    deleteLater();
    _callback(reply);
}

void HttpExchange::dropReply()
{
    // This can run inside one of the reply's own signals, so the reply is deleted later, and
    // disconnected first so that it cannot call back in the meantime.
    _reply->disconnect(this);
    _reply->deleteLater();
    _reply = nullptr;
}

} // namespace platform

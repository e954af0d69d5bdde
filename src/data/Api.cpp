/*
 * Turns paths and JSON bodies into requests for the REST server. Each public method fills in a
 * request and passes it to the local `send`, the one place that sets headers. The token is read
 * from `Constants` at that moment, so a request carries the session in force when it was made.
 */
#include "data/Api.h"

#include "data/Constants.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;
using platform::HttpMethod;

namespace tavolin {

namespace {

void send(platform::HttpRequest request, Api::Token token, QObject* owner, Api::Callback callback)
{
    // The origin is compared because `get` also takes whole addresses, which may point to another
    // host.
    const bool isAuthorized = token == Api::Token::Send && !Constants::authToken.isEmpty()
        && platform::isSameOrigin(request.url, Api::hostUrl());
    if (isAuthorized)
        request.headers["Authorization"] = u"Token "_s + Constants::authToken.trimmed();
    // An authorized request is marked as JSON even without a body; an unauthorized one only when
    // it has a body.
    if (isAuthorized || !request.body.isEmpty())
        request.headers["Content-Type"] = u"application/json"_s;
    platform::Http::send(std::move(request), owner, std::move(callback));
}

QByteArray toBody(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

void Api::get(const QString& path, QObject* owner, Callback callback, Token token)
{
    get(url(path), owner, std::move(callback), token);
}

void Api::get(const QUrl& url, QObject* owner, Callback callback, Token token)
{
    send({.url = url}, token, owner, std::move(callback));
}

void Api::post(const QString& path, const QJsonObject& body, QObject* owner, Callback callback, Token token)
{
    send({.method = HttpMethod::Post, .url = url(path), .body = toBody(body)}, token, owner,
         std::move(callback));
}

void Api::put(const QString& path, const QJsonObject& body, QObject* owner, Callback callback)
{
    send({.method = HttpMethod::Put, .url = url(path), .body = toBody(body)}, Token::Send, owner,
         std::move(callback));
}

void Api::remove(const QString& path, QObject* owner, Callback callback)
{
    send({.method = HttpMethod::Delete, .url = url(path)}, Token::Send, owner, std::move(callback));
}

QUrl Api::url(const QString& path)
{
    return QUrl(Constants::apiURL + path);
}

QUrl Api::hostUrl(const QString& path)
{
    return QUrl(Constants::apiScheme + u"://"_s + Constants::domain + path);
}

QString Api::encoded(const QString& text)
{
    // A slash is encoded too, so "a/b" becomes "a%2Fb" and stays within one path segment.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace tavolin

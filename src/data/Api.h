#pragma once

#include "platform/Http.h"

#include <QJsonObject>

namespace tavolin {

using platform::HttpReply;

/// Requests to the REST server. A path begins with "/" and lies below `Constants::apiURL`; outside text
/// goes into it through `encoded`. The session token is sent while one is held, and only to the API's own
/// origin.
class Api {
public:
    using Callback = platform::Http::Callback;
    enum class Token { Send, Omit };

    Api() = delete;

    static void get(const QString& path, QObject* owner, Callback, Token = Token::Send);
    /// For an address that the server gave whole, such as that of a list's next page.
    static void get(const QUrl&, QObject* owner, Callback, Token = Token::Send);
    static void post(const QString& path, const QJsonObject& body, QObject* owner, Callback,
                     Token = Token::Send);
    static void put(const QString& path, const QJsonObject& body, QObject* owner, Callback);
    static void remove(const QString& path, QObject* owner, Callback);

    /// The address of a path below the API base.
    static QUrl url(const QString& path);
    /// The address of a page of the API host outside the API, such as "/terms".
    static QUrl hostUrl(const QString& path = {});
    static QString encoded(const QString& text);
};

} // namespace tavolin

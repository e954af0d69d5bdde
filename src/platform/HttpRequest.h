#pragma once

#include <QByteArray>
#include <QMap>
#include <QUrl>

#include <chrono>
#include <optional>

namespace platform {

enum class HttpMethod { Get, Post, Put, Delete };

/// What to send, and how much patience to have with the reply.
struct HttpRequest {
    enum class Caches { Allow, Bypass };

    HttpMethod method = HttpMethod::Get;
    QUrl url;
    /// White space around a value is dropped. A request with a control character in one is not started.
    QMap<QByteArray, QString> headers;
    QByteArray body;
    Caches caches = Caches::Allow;
    /// A reply of more bytes than this fails as soon as that is known.
    std::optional<qint64> maximumSize;
    /// The request fails after this long without traffic.
    std::chrono::milliseconds idleTimeout = std::chrono::seconds(30);
};

} // namespace platform

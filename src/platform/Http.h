#pragma once

#include "platform/HttpReply.h"
#include "platform/HttpRequest.h"

#include <QObject>

#include <functional>

namespace platform {

/// The HTTP client. It speaks only http and https, always verifies certificates, and follows redirects
/// without taking a request's credentials to another origin.
///
/// The callback comes once, on the UI thread and never from inside the call, unless the owner is gone by
/// then. A GET ends with its owner; a request that changes something on the server runs to its end.
class Http {
public:
    using Callback = std::function<void(const HttpReply&)>;

    Http() = delete;

    static void send(HttpRequest, QObject* owner, Callback = {});
    static void get(const QUrl&, QObject* owner, Callback);
    static void get(const QUrl&, qint64 maximumSize, QObject* owner, Callback);
};

/// Whether the address is http or https: the test for every address that comes from outside.
bool isWebAddress(const QUrl&);

/// Whether scheme, host and port are the same.
bool isSameOrigin(const QUrl&, const QUrl&);

} // namespace platform

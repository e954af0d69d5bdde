#pragma once

#include "platform/Http.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace platform {

/// One request of `Http` on its way, through its redirects. It deletes itself when it has reported.
class HttpExchange : public QObject {
public:
    HttpExchange(QNetworkAccessManager&, HttpRequest, Http::Callback);

private:
    void start();
    void checkSize(qint64 received, qint64 announced);
    void handleReply();
    void redirectTo(const QUrl&, int status);
    void finish(const HttpReply&);
    void dropReply();

    QNetworkAccessManager& _network;
    HttpRequest _request;
    Http::Callback _callback;
    QNetworkReply* _reply = nullptr;
    int _redirects = 0;
};

} // namespace platform

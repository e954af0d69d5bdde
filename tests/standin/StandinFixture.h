#pragma once

#include "standin/Server.h"
#include "support/Printers.h"
#include "support/Wait.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace test {

/// Talks to a stand-in server through Qt alone, so that no code of the application takes part.
class StandinFixture : public testing::Test {
protected:
    // An HTTP error such as 404 sets `failed` too; a status of 0 means that no response came. A
    // missing key reads as an undefined value.
    struct Answer {
        int status;
        bool failed;
        QByteArray body;

        QJsonValue operator[](QStringView key) const { return QJsonDocument::fromJson(body)[key]; }
        QStringList keys() const { return QJsonDocument::fromJson(body).object().keys(); }
    };

    /// The target is a path or a whole address.
    QNetworkReply* begin(const char* method, QAnyStringView target, const QJsonObject& body = {})
    {
        // The server's address is asked for each time, because a test may restart or replace the
        // server.
        QNetworkRequest request(QUrl(server->address()).resolved(QUrl(target.toString())));
        request.setRawHeader("Content-Type", "application/json");
        request.setRawHeader("X-CSRF-TOKEN", csrfToken);
        if (!token.isEmpty())
            request.setRawHeader("Authorization", "Token " + token.toUtf8());
        // An empty object is sent as no body at all, not as "{}".
        return network.sendCustomRequest(request, method, body.isEmpty() ? "" : QJsonDocument(body).toJson());
    }

    static Answer finish(QNetworkReply* reply)
    {
        EXPECT_TRUE(waitUntil([reply] { return reply->isFinished(); }));
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                reply->error() != QNetworkReply::NoError, reply->readAll()};
    }

    Answer send(const char* method, QAnyStringView target, const QJsonObject& body = {})
    {
        return finish(begin(method, target, body));
    }

    Answer get(QAnyStringView target) { return send("GET", target); }

    // Optional so that a test can replace it with `emplace`. Declared before `network`, so it
    // outlives the client on destruction.
    std::optional<standin::Server> server{std::in_place};
    QNetworkAccessManager network;
    QString token;
    QByteArray csrfToken;
};

} // namespace test

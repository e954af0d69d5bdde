#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QMap>

#include <functional>
#include <optional>

namespace standin {

/// What the server sends back, and how much of it gets through.
struct Reply {
    enum class Delivery { Whole, CutShort, Dropped };

    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    QMap<QByteArray, QByteArray> headers;
    Delivery delivery = Delivery::Whole;
    /// In place of a body: waits for the next piece of a stream, and gives nothing at its end.
    std::function<std::optional<QByteArray>()> stream;

    static Reply json(const QJsonValue& value, int status = 200);
    static Reply text(const QString& text);
    /// An error that concerns no single field.
    static Reply refusal(int status, const QString& detail);
    static Reply notFound();
};

} // namespace standin

#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QUrlQuery>

namespace standin {

/// One request, as it arrived.
struct Request {
    QString method;
    QString path; ///< Still percent-encoded.
    QUrlQuery query;
    QMap<QString, QString> headers; ///< By their names in lower case.
    QByteArray body;

    /// Empty when the header was not sent.
    QString header(QAnyStringView name) const;
    /// The body as a JSON object; empty when it is none.
    QJsonObject json() const;
    /// A field of a form-encoded body.
    QString formField(QAnyStringView name) const;
    /// Tests the method, a blank and the path against a pattern in which `*` stands for any text.
    bool matches(QAnyStringView route) const;
    /// The scheme and host under which the sender reached the server.
    QString origin() const;
};

} // namespace standin

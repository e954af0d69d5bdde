#pragma once

#include "standin/Reply.h"
#include "standin/Request.h"

#include <QDate>

namespace standin {

/// Reads the fields of a JSON body, and gathers the first thing that is wrong with each.
class Form {
public:
    explicit Form(const Request& request);

    QJsonValue value(QStringView field) const { return _fields.value(field); }
    bool has(QStringView field) const;

    // Each of these fields is required.
    QString text(QStringView field);
    QString email(QStringView field);
    QString choice(QStringView field, const QStringList& choices);
    /// Year, month and day joined by "-", with or without leading zeros.
    QDate date(QStringView field);

    void check(bool holds, QStringView field, const QString& message);

    bool isValid() const { return _errors.isEmpty(); }
    Reply errors() const { return Reply::json(_errors, 400); }

private:
    QJsonObject _fields;
    QJsonObject _errors;
};

} // namespace standin

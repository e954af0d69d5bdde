#pragma once

#include <QJsonObject>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace tavolin {

/// A JSON object or a database row, as the readers of records see it. A field that is absent, null or of
/// no usable type is simply not there, and numbers and their texts stand in for each other.
class JsonObject {
public:
    JsonObject() = default;
    JsonObject(QJsonObject);

    /// Nothing unless the text is a JSON object.
    static std::optional<JsonObject> parse(const QByteArray&);
    /// Nothing unless the text is a JSON list. Elements that are not objects are left out.
    static std::optional<QList<JsonObject>> parseList(const QByteArray&);

    /// A text as it is, a number in decimal, a Boolean as "true" or "false"; otherwise the null text.
    QString text(QStringView key) const;
    std::optional<double> number(QStringView key) const;
    /// Only a whole number that fits.
    std::optional<int> integer(QStringView key) const;
    /// A Boolean, the text "true" or "false" in any case, or whether a number is not 0.
    std::optional<bool> flag(QStringView key) const;
    /// The empty address unless the field holds an http or https address.
    QUrl webAddress(QStringView key) const;

    std::optional<JsonObject> object(QStringView key) const;
    /// Nothing unless the field is a list. Elements that are not objects are left out.
    std::optional<QList<JsonObject>> objects(QStringView key) const;
    /// The texts of a list's elements, without those that have none.
    QStringList texts(QStringView key) const;

    /// For the rare rule that depends on a value's JSON type.
    QJsonValue value(QStringView key) const { return _object.value(key); }

private:
    QJsonObject _object;
};

/// Reads each object with `Record::read`.
template <typename Record, typename Objects>
QList<Record> readEach(const Objects& objects)
{
    QList<Record> records;
    for (const auto& object : objects)
        records.append(Record::read(object));
    return records;
}

} // namespace tavolin

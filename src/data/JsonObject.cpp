/*
 * Reads JSON leniently, so that a wrong type becomes a missing value instead of an error. The
 * parsers build objects from bytes, and the typed readers all start from `value`. `integer` and
 * `flag` build on `number`, and `webAddress` on `text`, so a change to either base reader reaches
 * them as well.
 */
#include "data/JsonObject.h"

#include "platform/Http.h"
#include "utils/Decimal.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace tavolin {

namespace {

QString textOf(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        // An empty string must stay distinct from the null text, which means "no text" to `texts`.
        return value.toString().isEmpty() ? u""_s : value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? u"true"_s : u"false"_s;
    case QJsonValue::Double:
        // `toInteger` gives 0 for a fraction as well as for 0 itself, so 42 is printed here, while
        // 1.5 and 0 go on to `shortestDecimal`.
        if (const qint64 whole = value.toInteger())
            return QString::number(whole);
        return shortestDecimal(value.toDouble());
    default:
        return {};
    }
}

QList<JsonObject> objectsOf(const QJsonArray& array)
{
    QList<JsonObject> objects;
    for (const QJsonValue element : array) {
        if (element.isObject())
            objects.append(element.toObject());
    }
    return objects;
}

} // namespace

JsonObject::JsonObject(QJsonObject object)
    : _object(std::move(object))
{
}

std::optional<JsonObject> JsonObject::parse(const QByteArray& json)
{
    // Malformed input gives a null document, which is neither an object nor a list.
    const auto document = QJsonDocument::fromJson(json);
    return document.isObject() ? std::optional<JsonObject>(document.object()) : std::nullopt;
}

std::optional<QList<JsonObject>> JsonObject::parseList(const QByteArray& json)
{
    const auto document = QJsonDocument::fromJson(json);
    return document.isArray() ? std::optional(objectsOf(document.array())) : std::nullopt;
}

QString JsonObject::text(QStringView key) const
{
    return textOf(value(key));
}

std::optional<double> JsonObject::number(QStringView key) const
{
    const QJsonValue field = value(key);
    if (field.isDouble())
        return field.toDouble();
    bool isNumber = false;
    // A field that is not a string gives an empty text here, which fails to parse. The finite
    // check is needed because "inf" and "nan" do parse.
    const double parsed = field.toString().toDouble(&isNumber);
    return isNumber && std::isfinite(parsed) ? std::optional(parsed) : std::nullopt;
}

std::optional<int> JsonObject::integer(QStringView key) const
{
    const auto real = number(key);
    // Refuses 3.5 and magnitudes above 2147483647, so the cast below cannot overflow. The text "7"
    // passes as 7.
    if (!real || *real != std::trunc(*real) || std::abs(*real) > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*real);
}

std::optional<bool> JsonObject::flag(QStringView key) const
{
    // Numbers go first, so the text "0" gives false and "1" gives true; a JSON Boolean is not a
    // number and is read as a word below.
    if (const auto real = number(key))
        return *real != 0;
    const QString word = text(key).toLower();
    return word == u"true" || word == u"false" ? std::optional(word == u"true") : std::nullopt;
}

QUrl JsonObject::webAddress(QStringView key) const
{
    const QUrl url(text(key).trimmed());
    return platform::isWebAddress(url) ? url : QUrl();
}

std::optional<JsonObject> JsonObject::object(QStringView key) const
{
    const QJsonValue field = value(key);
    return field.isObject() ? std::optional<JsonObject>(field.toObject()) : std::nullopt;
}

std::optional<QList<JsonObject>> JsonObject::objects(QStringView key) const
{
    const QJsonValue field = value(key);
    return field.isArray() ? std::optional(objectsOf(field.toArray())) : std::nullopt;
}

QStringList JsonObject::texts(QStringView key) const
{
    QStringList texts;
    // A field that is not a list gives an empty array, hence no texts.
    for (const QJsonValue element : value(key).toArray()) {
        if (const QString text = textOf(element); !text.isNull())
            texts.append(text);
    }
    return texts;
}

} // namespace tavolin

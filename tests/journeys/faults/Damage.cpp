/*
 * Lists the ways to spoil the fields of a JSON document and applies one of them to a copy. The
 * listing walks down the document and notes the path to each field; applying follows such a path
 * down and rebuilds the document on the way back. Both open up text that holds a JSON object, so a
 * path can lead through it.
 */
#include "journeys/faults/Damage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <set>

using namespace Qt::StringLiterals;

namespace test {

namespace {

const QString EVERY_ELEMENT = u"*"_s;

/// The object that the value is, or holds as text.
QJsonObject objectIn(const QJsonValue& value)
{
    return value.isString() ? QJsonDocument::fromJson(value.toString().toUtf8()).object() : value.toObject();
}

// List elements share the step "*", so [{"id":1},{"id":2}] gives just "*" and "*.id"; the set
// drops the repeats.
void collectPaths(const QJsonValue& value, const QStringList& path, std::set<QStringList>& paths)
{
    if (!path.isEmpty())
        paths.insert(path);
    for (const QJsonValue element : value.toArray())
        collectPaths(element, path + QStringList{EVERY_ELEMENT}, paths);
    const QJsonObject object = objectIn(value);
    for (const QString& key : object.keys())
        collectPaths(object[key], path + QStringList{key}, paths);
}

QJsonValue damaged(const QJsonValue& value, Damage::Kind kind)
{
    if (kind != Damage::Kind::Mistyped)
        return kind == Damage::Kind::Absent ? QJsonValue::Undefined : QJsonValue::Null;
    // Text is wrapped in an object and anything else becomes text, so "a" turns into {"text":"a"}
    // and 5 into "seven".
    return value.isString() ? QJsonValue(QJsonObject{{u"text"_s, value}}) : u"seven"_s;
}

} // namespace

QList<Damage> Damage::allFor(const QJsonValue& document)
{
    std::set<QStringList> paths;
    collectPaths(document, {}, paths);
    QList<Damage> all;
    // The set is sorted, so equal documents give their damages in the same order and an index
    // means the same in each test.
    for (const QStringList& path : paths)
        all << QList<Damage>{{path, Kind::Absent}, {path, Kind::Null}, {path, Kind::Mistyped}};
    return all;
}

QJsonValue Damage::applyTo(const QJsonValue& document) const
{
    if (path.isEmpty())
        return damaged(document, kind);
    const Damage further{path.sliced(1), kind};
    if (document.isArray()) {
        QJsonArray elements;
        for (const QJsonValue element : document.toArray()) {
            // An absent element is left out, so "*" with Absent gives an empty list.
            if (const QJsonValue result = further.applyTo(element); !result.isUndefined())
                elements << result;
        }
        return elements;
    }
    QJsonObject object = objectIn(document);
    // Elements of one list may differ in their keys; one without this key stays as it is.
    if (!object.contains(path.first()))
        return document;
    object.insert(path.first(), further.applyTo(object.value(path.first()))); // Undefined removes the key.
    return document.isString() ? QJsonValue(QString::fromUtf8(QJsonDocument(object).toJson())) : object;
}

std::string Damage::describe() const
{
    constexpr const char* KINDS[]{" absent", " null", " mistyped"};
    return path.join(u'.').toStdString() + KINDS[static_cast<int>(kind)];
}

} // namespace test

/*
 * Flattens a JSON error reply into texts for toasts. Each top-level entry gives at most one
 * message: textOf and textsOf call each other down through nested lists and objects and join what
 * they find with commas, so {"email": ["Taken", "Too long"]} becomes "Taken,Too long".
 */
#include "screens/account/FieldErrorReply.h"

#include "ui/native/Dialogs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tavolin {

namespace {

QString textOf(const QJsonValue& value);

template <typename Values>
QStringList textsOf(const Values& values)
{
    QStringList texts;
    for (const auto& value : values) {
        // Null and empty values turn into empty text and are dropped, so no blank toast appears.
        if (const QString text = textOf(value); !text.isEmpty())
            texts << text;
    }
    return texts;
}

QString textOf(const QJsonValue& value)
{
    if (value.isArray())
        return textsOf(value.toArray()).join(u',');
    if (value.isObject())
        return textsOf(value.toObject()).join(u',');
    return value.toVariant().toString();
}

} // namespace

FieldErrorReply FieldErrorReply::fromJson(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    return {document.isArray() ? textsOf(document.array()) : textsOf(document.object())};
}

void FieldErrorReply::show() const
{
    for (const QString& message : messages)
        ui::Dialogs::toast(message);
}

} // namespace tavolin

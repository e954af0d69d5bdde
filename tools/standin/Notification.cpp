/*
 * Builds the JSON of a push message in one of two forms: with the fields at the top level beside
 * "aps", or gathered under "data". An offer or image that is not set is left out.
 */
#include "standin/Notification.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace standin {
namespace {

QByteArray compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

QByteArray Notification::payload() const
{
    const QJsonObject alert{{u"title"_s, title}, {u"body"_s, body}};
    QJsonObject fields{{u"notification_id"_s, id}, {u"user_specific"_s, userSpecific}};
    if (offerId)
        fields[u"offer_id"] = *offerId;
    if (!imageUrl.isEmpty())
        fields[u"image_url"] = imageUrl;

    if (form == Form::Ios) {
        fields[u"aps"] = QJsonObject{{u"alert"_s, alert}};
        return compact(fields);
    }
    // Under "data" every value is a string: the number 1 becomes "1" and false becomes "false".
    // The alert follows as JSON inside a string.
    for (QJsonValueRef value : fields)
        value = value.toVariant().toString();
    fields[u"notification"] = QString::fromUtf8(compact(alert));
    return compact({{u"data"_s, fields}});
}

} // namespace standin

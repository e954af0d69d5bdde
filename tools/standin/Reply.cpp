#include "standin/Reply.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace standin {

Reply Reply::json(const QJsonValue& value, int status)
{
    // A document is an object or an array, so any other value is written inside an array.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return {.status = status, .body = wrapped.sliced(1).chopped(1)};
}

Reply Reply::text(const QString& text)
{
    return {.contentType = "text/plain; charset=utf-8", .body = text.toUtf8()};
}

Reply Reply::refusal(int status, const QString& detail)
{
    return json(QJsonObject{{u"detail"_s, detail}}, status);
}

Reply Reply::notFound()
{
    return refusal(404, u"Not found."_s);
}

} // namespace standin

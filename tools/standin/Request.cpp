/*
 * Looks up headers and form fields, parses JSON and matches routes straight from the stored
 * request, with nothing cached between calls.
 */
#include "standin/Request.h"

#include <QJsonDocument>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace standin {

QString Request::header(QAnyStringView name) const
{
    return headers.value(name.toString().toLower());
}

QJsonObject Request::json() const
{
    return QJsonDocument::fromJson(body).object();
}

QString Request::formField(QAnyStringView name) const
{
    // Pluses become blanks before percent-decoding, so an encoded plus survives: "a+b%2Bc" gives
    // "a b+c".
    const QUrlQuery form(QString::fromUtf8(body).replace(u'+', u' '));
    return form.queryItemValue(name.toString(), QUrl::FullyDecoded);
}

bool Request::matches(QAnyStringView route) const
{
    // Escaping comes first, so only the asterisk keeps a special meaning.
    const QString pattern = QRegularExpression::escape(route.toString()).replace(u"\\*"_s, u".*"_s);
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern))
        .match(method + u' ' + path)
        .hasMatch();
}

QString Request::origin() const
{
    return u"http://"_s + header("Host");
}

} // namespace standin

/*
 * Masks the secrets registered so far and the queries of web addresses, then passes the line to
 * Qt's logging. A secret has to be given to `conceal` before the first line that may hold it.
 */
#include "platform/Log.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

QStringList& secrets()
{
    static QStringList list;
    return list;
}

QString withoutSecrets(QString line)
{
    static const QRegularExpression query(uR"((https?://[^\s?]*\?)\S+)"_s);
    for (const QString& secret : std::as_const(secrets()))
        line.replace(secret, u"***"_s);
    // Everything from the question mark to the next white space goes, so "?key=abc&x=1" becomes
    // "?***".
    return line.replace(query, uR"(\1***)"_s);
}

} // namespace

void Log::write(const QString& line)
{
    static const QLoggingCategory category("app");
    qCInfo(category).noquote() << withoutSecrets(line).simplified();
}

void Log::conceal(const QString& secret)
{
    const QString text = secret.trimmed();
    // An empty text would match between all characters and fill every line with asterisks.
    if (!text.isEmpty() && !secrets().contains(text))
        secrets().append(text);
}

} // namespace platform

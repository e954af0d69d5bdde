#include "screens/offers/DetailTexts.h"

#include <QLocale>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace tavolin {

QString shortenedTitle(const QString& title, qsizetype kept)
{
    constexpr qsizetype longestTitle = 35;
    if (title.size() <= longestTitle)
        return title;
    const bool splitsACharacter = title[kept].isLowSurrogate();
    return title.first(splitsACharacter ? kept - 1 : kept) + u"..."_s;
}

QString validityDate(QDate day)
{
    return QLocale::c().toString(day, u"dddd, d MMM, yyyy");
}

QUrl websiteAddress(const QString& given)
{
    static const QRegularExpression scheme(uR"(^\w+:/)"_s);
    static const QRegularExpression strayPercent(u"%(?![0-9A-Fa-f]{2})"_s);
    QString address = given.contains(scheme) ? given : u"http://"_s + given;
    address.replace(strayPercent, u"%25"_s);
    return QUrl::fromEncoded(QUrl::toPercentEncoding(address, "%!*'();/?:@&=+$,#"));
}

} // namespace tavolin

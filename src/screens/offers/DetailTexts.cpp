/*
 * Turns raw titles, dates and web addresses into the form that the detail screens show or load.
 */
#include "screens/offers/DetailTexts.h"

#include <QLocale>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace tavolin {

QString shortenedTitle(const QString& title, qsizetype kept)
{
    constexpr qsizetype LONGEST_TITLE = 35;
    if (title.size() <= LONGEST_TITLE)
        return title;
    // If the cut falls inside a surrogate pair, one unit fewer is kept. `kept` may be 35 at most,
    // since a title of 36 has 35 as its last index.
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
    static const QRegularExpression escapedEscape(u"%25(?=[0-9A-Fa-f]{2})"_s);
    const QString address = given.contains(scheme) ? given : u"http://"_s + given;
    QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(address, "!*'();/?:@&=+$,#"));
    return QUrl(encoded.replace(escapedEscape, u"%"_s));
}

} // namespace tavolin

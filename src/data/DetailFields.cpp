/*
 * Reads fields shared by offer and lounge details, using `JsonObject` for the conversions.
 */
#include "data/DetailFields.h"

namespace tavolin {

QStringList readImageSet(const JsonObject& json)
{
    QStringList addresses;
    for (const JsonObject& image : json.objects(u"image_set").value_or(QList<JsonObject>())) {
        // Pictures without a usable web address are skipped, so the list can be shorter than the
        // set.
        if (const QUrl address = image.webAddress(u"image_file"); !address.isEmpty())
            addresses << address.toString();
    }
    return addresses;
}

QString readTerms(const JsonObject& json, QStringView key)
{
    const QString terms = json.text(key);
    return terms == u"." ? QString() : terms;
}

} // namespace tavolin

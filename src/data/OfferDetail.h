#pragma once

#include "data/JsonObject.h"

#include <QDate>
#include <QGeoCoordinate>

namespace tavolin {

/// A card that gives an offer.
struct EligibleCard {
    QString name;
    /// The network's code, such as "VI".
    QString provider;
    QString bankImage;

    static EligibleCard read(const JsonObject&);
};

/// One offer in full. Whatever the server leaves out, or marks as none, is empty here.
struct OfferDetail {
    bool pdfOnly = false;
    QUrl pdfFile;
    QStringList imageSet;
    QString shortDescription;
    QString description;
    QString merchantName;
    QString merchantLogo;
    QString countryExclusions;
    QString merchantTerms;
    QString redemptionCode;
    QString redemptionUrl;
    QString redemptionEmail;
    QString redemptionTelephone;
    /// The days as the server wrote them, whatever its time zone.
    QDate validFrom;
    QDate validTo;
    QStringList addressLines;
    QGeoCoordinate position;
    QList<EligibleCard> cardSet;
    QString cardTerms;

    /// Nothing unless the body is a JSON object.
    static std::optional<OfferDetail> fromJson(const QByteArray& body);

    QString cardNames() const;
};

} // namespace tavolin

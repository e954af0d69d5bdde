#pragma once

#include "data/JsonObject.h"

namespace tavolin {

/// One page of a list of offers or of lounges.
struct ResultPage {
    /// Empty on the last page.
    QUrl next;
    QList<JsonObject> results;

    /// Nothing unless the body is an object with a list of results.
    static std::optional<ResultPage> fromJson(const QByteArray&);
};

/// An element of a list of offers.
struct OfferSummary {
    int id = 0;
    QString name;
    QString merchantName;
    QString logoThumb;
    /// In kilometres from the position that the request named.
    std::optional<double> distance;
    QString bankName;
    bool isFeatured = false;

    static OfferSummary read(const JsonObject&);
};

/// An element of a list of lounges.
struct LoungeSummary {
    int id = 0;
    QString loungeName;
    QString airportName;
    QString airportCode;
    QString terminal;
    /// Of the first picture.
    QString thumbFile;

    static LoungeSummary read(const JsonObject&);
};

} // namespace tavolin

#pragma once

#include "standin/data/Catalog.h"
#include "standin/data/Places.h"

namespace standin {

/// The values are the numbers in a list's address.
enum class Category { Retail = 1, Lifestyle = 2, Travel = 3, Other = 4, Dine = 5, Insurance = 8 };

struct Offer {
    enum class Kind { Ordinary, Document, Bare };

    int id;
    Category category;
    Kind kind = Kind::Ordinary;
    bool featured = false;
    QString merchant;
    QString icon; ///< The glyph of the merchant's logo.
    QString title;
    QString description;
    QString country;
    QString street;
    QString district;
    QString city;
    Position position;
    int bankId = 0;
    QList<int> productIds;

    int pictureCount() const;
    QString code() const;
};

QList<Offer> sampleOffers(const Catalog& catalog);
void addBulkOffers(QList<Offer>& offers, int count);

} // namespace standin

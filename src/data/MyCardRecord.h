#pragma once

#include "data/JsonObject.h"
#include "sql/BatchStatement.h"

namespace tavolin {

/// One saved card of the user, from the server or from table user_cards. An absent text is null.
struct MyCardRecord {
    /// The saved card's id on the server.
    int id = 0;
    /// "CC" for credit, "DB" for debit.
    QString cardType;
    /// Year, month and day joined by "-".
    QString expiry;
    std::optional<bool> notify;
    /// 24-bit RGB.
    std::optional<int> color;
    std::optional<int> bankId;
    QString bankName;
    QString bankCountry;
    /// The product's id in the card catalogue.
    std::optional<int> cardId;
    QString cardName;
    /// "VI", "MC" or "AE"; absent for a special card.
    QString cardProvider;
    QString cardImageFile;
    QString cardThumbFile;
    std::optional<int> cardParentCard;

    static MyCardRecord read(const JsonObject&);
    BatchStatement insertStatement() const;

    bool operator==(const MyCardRecord&) const = default;
};

} // namespace tavolin

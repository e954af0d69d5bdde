/*
 * Carries a saved card from JSON into a record and from the record into table user_cards. read and
 * insertStatement use the same names for the same fields, so a new field has to be added to both,
 * to the placeholders and to the table.
 */
#include "data/MyCardRecord.h"

#include "sql/QueryValue.h"

using namespace Qt::StringLiterals;

namespace tavolin {

MyCardRecord MyCardRecord::read(const JsonObject& json)
{
    // A missing id becomes 0, which insertStatement takes as "no id". The other numbers and the
    // flag stay optional, so that an absent value remains distinct from 0 or false.
    return {
        .id = json.integer(u"id").value_or(0),
        .cardType = json.text(u"card_type"),
        .expiry = json.text(u"expiry"),
        .notify = json.flag(u"notify"),
        .color = json.integer(u"color"),
        .bankId = json.integer(u"bank_id"),
        .bankName = json.text(u"bank_name"),
        .bankCountry = json.text(u"bank_country"),
        .cardId = json.integer(u"card_id"),
        .cardName = json.text(u"card_name"),
        .cardProvider = json.text(u"card_provider"),
        .cardImageFile = json.text(u"card_image_file"),
        .cardThumbFile = json.text(u"card_thumb_file"),
        .cardParentCard = json.integer(u"card_parent_card"),
    };
}

BatchStatement MyCardRecord::insertStatement() const
{
    // Values are bound by name, so the order within this map does not matter. An id of 0 is bound
    // as NULL.
    const QVariantMap values{
        {u"id"_s, id != 0 ? id : QVariant()},
        {u"card_type"_s, getQueryValue(cardType)},
        {u"expiry"_s, getQueryValue(expiry)},
        {u"notify"_s, getQueryValue(notify)},
        {u"color"_s, getQueryValue(color)},
        {u"bank_id"_s, getQueryValue(bankId)},
        {u"bank_name"_s, getQueryValue(bankName)},
        {u"bank_country"_s, getQueryValue(bankCountry)},
        {u"card_id"_s, getQueryValue(cardId)},
        {u"card_name"_s, getQueryValue(cardName)},
        {u"card_provider"_s, getQueryValue(cardProvider)},
        {u"card_image_file"_s, getQueryValue(cardImageFile)},
        {u"card_thumb_file"_s, getQueryValue(cardThumbFile)},
        {u"card_parent_card"_s, getQueryValue(cardParentCard)},
    };
    // The statement names no columns, so the placeholders must stand in the table's own column
    // order. OR REPLACE drops a conflicting row whole: a field that is absent here does not keep
    // its older value.
    return {uR"(INSERT OR REPLACE INTO user_cards VALUES (
                :id, :card_type, :expiry, :notify, :color, :bank_id, :bank_name, :bank_country, :card_id,
                :card_name, :card_provider, :card_image_file, :card_thumb_file, :card_parent_card))"_s,
            values};
}

} // namespace tavolin

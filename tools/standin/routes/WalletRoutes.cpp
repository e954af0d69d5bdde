#include "standin/routes/Form.h"
#include "standin/routes/Routes.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace standin {
namespace {

QJsonObject bankRecord(const Bank& bank, const QString& origin)
{
    const QString mark = bank.icon.isEmpty() ? QString() : origin + u"/media/banks/%1.png"_s.arg(bank.id);
    return {
        {u"id"_s, bank.id}, {u"name"_s, bank.name}, {u"country"_s, bank.country}, {u"image"_s, orNull(mark)}};
}

QString artAddress(const Product& product, const QString& origin, QStringView variant)
{
    return product.artColor ? origin + u"/media/cards/%1%2.png"_s.arg(product.id).arg(variant) : QString();
}

Reply listBanks(const Call& call)
{
    QJsonArray banks;
    for (const Bank& bank : call.world.catalog.banks)
        banks.append(bankRecord(bank, call.request.origin()));
    return Reply::json(banks);
}

Reply listProducts(const Call& call)
{
    QJsonArray products;
    for (const Product& product : call.world.catalog.products)
        products.append(productRecord(product, call.world.catalog, call.request.origin()));
    return Reply::json(products);
}

SavedCard readCard(Form& form, const Catalog& catalog)
{
    SavedCard card{.productId = form.value(u"card").toInt(),
                   .bankId = form.value(u"bank").toInt(),
                   .color = form.value(u"color").toInt(-1),
                   .expiry = form.has(u"expiry") ? form.date(u"expiry") : QDate(),
                   .notify = form.value(u"notify").toBool()};
    form.check(card.color >= 0 && card.color <= 0xFFFFFF, u"color", u"Select a valid colour."_s);

    const Product* product = withId(catalog.products, card.productId);
    form.check(product, u"card", u"Select a valid card."_s);
    if (product && !product->provider.isEmpty()) {
        card.type = form.choice(u"card_type", {u"CC"_s, u"DB"_s});
        form.check(withId(catalog.banks, card.bankId), u"bank", u"Select a valid bank."_s);
        form.check(!product->bankId || product->bankId == card.bankId, u"card",
                   u"This bank does not issue that card."_s);
    } else if (product) {
        form.check(!form.has(u"bank"), u"bank", u"A special card has no bank."_s);
    }
    return card;
}

/// Changes the given card, or adds one when there is none.
Reply saveCard(const Call& call, SavedCard* existing)
{
    Form form(call.request);
    SavedCard card = readCard(form, call.world.catalog);
    const bool duplicate =
        std::ranges::any_of(std::as_const(call.account->cards), [&](const SavedCard& other) {
            return &other != existing && other.productId == card.productId && other.bankId == card.bankId
                && other.type == card.type;
        });
    form.check(!duplicate, u"non_field_errors",
               u"The fields card, bank, card_type, user must make a unique set."_s);
    if (!form.isValid())
        return form.errors();

    card.id = existing ? existing->id : call.world.accounts.takeCardId();
    (existing ? *existing : call.account->cards.emplace_back()) = card;
    return call.saved(
        Reply::json(savedCardRecord(card, call.world.catalog, call.request.origin()), existing ? 200 : 201));
}

Reply addCard(const Call& call)
{
    return saveCard(call, nullptr);
}

Reply changeCard(const Call& call)
{
    SavedCard* card = withId(call.account->cards, call.number(1));
    return card ? saveCard(call, card) : Reply::notFound();
}

Reply deleteCard(const Call& call)
{
    const auto removed =
        call.account->cards.removeIf([&](const SavedCard& card) { return card.id == call.number(1); });
    return removed ? call.saved({.status = 204}) : Reply::notFound();
}

} // namespace

QJsonObject productRecord(const Product& product, const Catalog& catalog, const QString& origin)
{
    const Bank* bank = withId(catalog.banks, product.bankId);
    return {{u"id"_s, product.id},
            {u"name"_s, product.name},
            {u"provider"_s, orNull(product.provider)},
            {u"bank"_s, bank ? bankRecord(*bank, origin) : QJsonValue()},
            {u"image_file"_s, artAddress(product, origin, u"")}};
}

QJsonObject savedCardRecord(const SavedCard& card, const Catalog& catalog, const QString& origin)
{
    const auto valueOf = []<typename T>(const T* found) { return found ? *found : T{}; };
    const Bank bank = valueOf(withId(catalog.banks, card.bankId));
    const Product product = valueOf(withId(catalog.products, card.productId));
    return {{u"id"_s, card.id},
            {u"card_type"_s, orNull(card.type)},
            {u"expiry"_s, orNull(card.expiry.toString(Qt::ISODate))},
            {u"notify"_s, card.notify},
            {u"color"_s, card.color},
            {u"bank_id"_s, orNull(bank.id)},
            {u"bank_name"_s, orNull(bank.name)},
            {u"bank_country"_s, orNull(bank.country)},
            {u"card_id"_s, product.id},
            {u"card_name"_s, product.name},
            {u"card_provider"_s, orNull(product.provider)},
            {u"card_image_file"_s, artAddress(product, origin, u"")},
            {u"card_thumb_file"_s, artAddress(product, origin, u"-row")},
            {u"card_parent_card"_s, orNull(product.parentId)}};
}

QList<Route> walletRoutes()
{
    return {
        {"GET /api/v1/bank/", listBanks, Route::SignedIn},
        {"GET /api/v1/card/", listProducts, Route::SignedIn},
        {"POST /api/v1/mycards/", addCard, Route::SignedIn},
        {R"(PUT /api/v1/mycards/(\d+)/)", changeCard, Route::SignedIn},
        {R"(DELETE /api/v1/mycards/(\d+)/)", deleteCard, Route::SignedIn},
    };
}

} // namespace standin

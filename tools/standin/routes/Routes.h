#pragma once

#include "standin/Relay.h"
#include "standin/Reply.h"
#include "standin/Request.h"
#include "standin/data/Accounts.h"
#include "standin/data/Offers.h"

#include <QHash>
#include <QRegularExpression>
#include <QUuid>

namespace standin {

/// Everything that the routes read and change.
struct World {
    Accounts accounts;
    Catalog catalog;
    QList<Offer> offers = sampleOffers(catalog);
    QString requiredVersion = QStringLiteral("1.0.0");
    QString csrfToken = QUuid::createUuid().toString(QUuid::Id128);
    QHash<QString, Reply> drawn; ///< By path.
    Relay relay;
};

/// One request on its way through a route.
struct Call {
    const Request& request;
    World& world;
    QRegularExpressionMatch match;
    Account* account; ///< Whom the "Authorization" header names; null without one.

    /// A group of the route's pattern, decoded.
    QString text(int group) const { return QUrl::fromPercentEncoding(match.captured(group).toUtf8()); }
    int number(int group) const { return match.captured(group).toInt(); }

    /// The reply, once the changed accounts have been saved; else a failure.
    Reply saved(const Reply& reply) const;
};

struct Route {
    enum Access { Anyone, SignedIn };
    using Handler = Reply (*)(const Call&);

    /// The pattern is a regular expression for the method, a blank and the whole encoded path.
    Route(const char* pattern, Handler handler, Access access = Anyone);

    QRegularExpression pattern;
    Handler handler;
    Access access;
};

QList<Route> accountRoutes();
QList<Route> walletRoutes();
QList<Route> offerRoutes();
QList<Route> serviceRoutes();
QList<Route> pageRoutes();
QList<Route> mediaRoutes();

Reply route(const Request& request, World& world);

QJsonObject accountRecord(const Account& account, const Catalog& catalog, const QString& origin);
QJsonObject savedCardRecord(const SavedCard& card, const Catalog& catalog, const QString& origin);
QJsonObject productRecord(const Product& product, const Catalog& catalog, const QString& origin);

/// The API writes null for a text or an id that is not there.
QJsonValue orNull(const QString& text);
QJsonValue orNull(int id);

} // namespace standin

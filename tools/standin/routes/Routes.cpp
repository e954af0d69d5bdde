/*
 * Finds the route for a request and runs its handler. route() compares the method and path with
 * one table, built on the first request, and the first match wins. enter() then turns the
 * "Authorization" header into an account and refuses the call if that fails or the route needs
 * one. Only then does the handler see the Call.
 */
#include "standin/routes/Routes.h"

using namespace Qt::StringLiterals;

namespace standin {
namespace {

Reply enter(const Route& route, Call call)
{
    const QString authorization = call.request.header("Authorization");
    // Everything after the first blank is the token: "Token abc" gives "abc".
    if (authorization.startsWith(u"Token "))
        call.account = call.world.accounts.withToken(authorization.section(u' ', 1));
    // Holds for open routes too, so an outdated token is reported instead of being taken for a
    // visitor without an account.
    if (!call.account && !authorization.isEmpty())
        return Reply::refusal(401, u"Invalid token."_s);
    if (!call.account && route.access == Route::SignedIn)
        return Reply::refusal(401, u"Please sign in first."_s);
    return route.handler(call);
}

} // namespace

Route::Route(const char* pattern, Handler handler, Access access)
    : pattern(QRegularExpression::anchoredPattern(QString::fromUtf8(pattern)))
    , handler(handler)
    , access(access)
{
}

Reply Call::saved(const Reply& reply) const
{
    return world.accounts.save() ? reply
                                 : Reply::refusal(500, u"The stand-in cannot write its state file."_s);
}

Reply route(const Request& request, World& world)
{
    static const QList<Route> routes =
        mediaRoutes() + offerRoutes() + accountRoutes() + walletRoutes() + serviceRoutes() + pageRoutes();
    const QString line = request.method + u' ' + request.path;
    for (const Route& route : routes) {
        // The account is left out here and so starts as null.
        if (const auto match = route.pattern.match(line); match.hasMatch())
            return enter(route, {request, world, match});
    }
    // A known path with the wrong method ends here as well.
    return Reply::notFound();
}

QJsonValue orNull(const QString& text)
{
    return text.isEmpty() ? QJsonValue() : text;
}

QJsonValue orNull(int id)
{
    return id == 0 ? QJsonValue() : id;
}

} // namespace standin

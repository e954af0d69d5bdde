/*
 * Reads the service addresses and keys, and checks their form. One table ties each variable name
 * to its field and its kind; `load` walks it to fill the fields, and `problem` walks it again to
 * test them. `load` itself rejects nothing, so `problem` has to be asked before the settings are
 * used.
 */
#include "data/BuildSettings.h"

#include "data/BuildDefaults.h"
#include "platform/Http.h"

using namespace Qt::StringLiterals;

namespace tavolin {

namespace {

enum class Kind { Text, Origin, Address, OptionalAddress, AddressTemplate };

struct Setting {
    const char* name;
    // A pointer to member, which lets one loop write and read all the fields. A new setting needs
    // a row here, and a default under the same name.
    QString BuildSettings::*field;
    Kind kind;
};

constexpr Setting SETTINGS[] = {
    {"TAVOLIN_API_URL", &BuildSettings::apiUrl, Kind::Origin},
    {"TAVOLIN_WEBSITE_URL", &BuildSettings::websiteUrl, Kind::Address},
    {"TAVOLIN_IP_LOCATION_URL", &BuildSettings::ipLocationUrl, Kind::Address},
    {"TAVOLIN_IP_LOCATION_KEY", &BuildSettings::ipLocationKey, Kind::Text},
    {"TAVOLIN_GEOCODING_URL", &BuildSettings::geocodingUrl, Kind::Address},
    {"TAVOLIN_GEOCODING_KEY", &BuildSettings::geocodingKey, Kind::Text},
    {"TAVOLIN_ANALYTICS_URL", &BuildSettings::analyticsUrl, Kind::Address},
    {"TAVOLIN_ANALYTICS_PROPERTY", &BuildSettings::analyticsPropertyId, Kind::Text},
    {"TAVOLIN_PUSH_URL", &BuildSettings::pushUrl, Kind::OptionalAddress},
    {"TAVOLIN_MAP_TILES_URL", &BuildSettings::mapTilesUrl, Kind::AddressTemplate},
    {"TAVOLIN_MAP_ATTRIBUTION", &BuildSettings::mapAttribution, Kind::Text},
};

bool isWellFormed(const QString& value, Kind kind)
{
    if (kind == Kind::Text || (kind == Kind::OptionalAddress && value.isEmpty()))
        return true;
    // Braces are dropped before the check, so that "/{z}/{x}" is tested as "/z/x".
    if (kind == Kind::AddressTemplate)
        return platform::isWebAddress(QUrl(QString(value).remove(u'{').remove(u'}')));

    const QUrl url(value, QUrl::StrictMode);
    // Paths get appended to these addresses, and after a query or fragment they would become part
    // of it.
    const bool canBeExtended = !url.hasQuery() && !url.hasFragment();
    const bool isBare = url.path().isEmpty() && url.userInfo().isEmpty();
    return platform::isWebAddress(url) && canBeExtended && (kind != Kind::Origin || isBare);
}

} // namespace

BuildSettings BuildSettings::load(const QProcessEnvironment& environment)
{
    BuildSettings result;
    for (const auto& [name, field, kind] : SETTINGS) {
        const QString fallback = QString::fromUtf8(BUILD_DEFAULTS.at(name));
        // The default applies only when the variable is not set; one that is set but empty
        // overrides it with an empty value.
        QString value = environment.value(QString::fromLatin1(name), fallback).trimmed();
        // An origin typed with a closing slash thereby has an empty path, as `isWellFormed`
        // demands.
        if (kind != Kind::Text && value.endsWith(u'/'))
            value.chop(1);
        result.*field = value;
    }
    return result;
}

// The value is not quoted, since an address may hold a key.
std::optional<QString> BuildSettings::problem() const
{
    // The table's order decides which of several malformed settings is named.
    for (const auto& [name, field, kind] : SETTINGS) {
        if (isWellFormed(this->*field, kind))
            continue;
        return u"%1 must be an http or https address%2, such as https://example.com"_s.arg(
            QLatin1StringView(name), kind == Kind::Origin ? u" without a path"_s : QString());
    }
    return std::nullopt;
}

} // namespace tavolin

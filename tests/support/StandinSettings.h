#pragma once

#include "data/BuildSettings.h"
#include "standin/Server.h"

namespace test {

/// Settings that send everything to this server, with keys that must never be seen in the log.
inline tavolin::BuildSettings settingsFor(const standin::Server& server)
{
    return {
        .apiUrl = server.address(),
        .websiteUrl = server.address(),
        .ipLocationUrl = server.address(),
        .ipLocationKey = QStringLiteral("ip-location-key"),
        .geocodingUrl = server.address(),
        .geocodingKey = QStringLiteral("geocoding-key"),
        .analyticsUrl = server.address(),
        .analyticsPropertyId = QStringLiteral("UA-123456789-1"),
        .pushUrl = server.address("/push"),
        .mapTilesUrl = server.address("/tiles/{z}/{x}/{y}.png"),
        .mapAttribution = QStringLiteral("© Tavolin sample map"),
    };
}

} // namespace test

#pragma once

#include <QProcessEnvironment>
#include <QString>

#include <optional>

namespace tavolin {

/// Where the outside services are, and the keys to them. Each is a CMake option, which an environment
/// variable of the same name overrides at start. No address ends in a slash.
struct BuildSettings {
    /// Scheme and host only.
    QString apiUrl;
    QString websiteUrl;
    QString ipLocationUrl;
    QString ipLocationKey;
    QString geocodingUrl;
    QString geocodingKey;
    QString analyticsUrl;
    /// Empty switches analytics off.
    QString analyticsPropertyId;
    /// Empty switches push off.
    QString pushUrl;
    QString mapTilesUrl;
    QString mapAttribution;

    static BuildSettings load(const QProcessEnvironment& = QProcessEnvironment::systemEnvironment());

    /// One line that names the first malformed address. The program must not start with one.
    std::optional<QString> problem() const;
};

} // namespace tavolin

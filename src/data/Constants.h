#pragma once

#include "data/CatalogueBank.h"
#include "data/CatalogueCard.h"
#include "data/MyCardListItem.h"
#include "data/UserRecord.h"
#include "ui/controls/TextureCache.h"

#include <QtNumeric>

namespace tavolin {

struct BuildSettings;

/// The state that the whole application shares, on the UI thread alone. Screens never call one another:
/// one leaves here what the next one needs. An empty optional means "not loaded".
class Constants {
public:
    Constants() = delete;

    /// Takes the settings of the build, and gives every other field its initial value. A field that is
    /// added below is added there too.
    static void reset(const BuildSettings&);

    // Settings of the build, which stay as they are during a run.
    static inline QString apiScheme;
    /// The API host, with its port if it has one.
    static inline QString domain;
    static inline QString apiURL;
    static inline QString websiteURL;
    static inline QString ipLocationURL;
    static inline QString ipLocationAccessKey;
    static inline QString geocodingURL;
    static inline QString googe_map_api;
    static inline QString mapTilesURL;
    static inline QString mapAttribution;

    /// The downloaded pictures of the category rows and the galleries.
    static inline ui::TextureCache cache{50};

    // The signed-in user. `Session` begins and ends all of this.
    static inline bool loggedIn = false;
    static inline QString authToken;
    static inline std::optional<UserRecord> accountDetailsData;
    static inline std::optional<QList<MyCardRecord>> myCardsData;
    static inline std::optional<QList<CatalogueBank>> bankData;
    static inline std::optional<QList<CatalogueCard>> cardData;
    /// A session has ended in this run, so the stored one must not come back.
    static inline bool sessionEnded = false;
    static inline QString deviceTokenOrRegistrationId;

    // The user's settings.
    static inline QString defaultCountryCode;
    static inline QString settingsDistanceUnit = QStringLiteral("km");
    static inline int settingsNotifications = 1;
    /// The number of unread notifications.
    static inline int notificationBadge = 0;

    // Location.
    static inline double userLocationLat = qQNaN();
    static inline double userLocationLong = qQNaN();
    /// The home country has been looked up in this activation.
    static inline bool firstTimeLocationSaved = false;
    static inline bool altLocationInitialized = false;
    static inline bool extLocationInitialized = false;
    static inline bool extNativeMapsInitialized = false;

    /// Whether latitude and longitude are both numbers other than 0.
    static bool hasUserLocation();

    // Values handed from one screen to the next.
    static inline QString screenTitle;
    static inline QString selectedCat;
    static inline int offerId = 0;
    static inline int loungeId = 0;
    static inline qint64 notificationId = 0;
    static inline QString notificationImageUrl;
    static inline QString merchantName;
    static inline double merchantLocationLatitude = qQNaN();
    static inline double merchantLocationLongitude = qQNaN();
    /// The chosen location's address, on one line.
    static inline QString merchantOfferTitle;
    static inline QString offerWebsiteUrl;
    static inline MyCardListItem myCardSelectedItem;
    static inline bool isLounge = false;
    static inline bool addCardAlertSkipped = false;
    /// The sign-in screen reached as "homeLogin" was left without signing in.
    static inline bool closeWithoutLogin = false;
};

} // namespace tavolin

#pragma once

#include <QList>
#include <QString>

/// The part of the sample data that tests and people refer to by name.
namespace standin {

/// An account that exists from the start. Its token is valid without a sign-in, and a sign-in gives it again.
struct SampleUser {
    QString email;
    QString password;
    QString token;
    QString firstName;
    QString lastName;
};

extern const SampleUser userWithoutCards;
/// Holds the credit card "Dune Gold" of "Dune Bank", which opens no lounge.
extern const SampleUser userWithOneCard;
/// Holds "Dune Platinum" (lounge access), "Pearl Voyager" (card art), "Falcon Cashback" (a debit card
/// without expiry) and the special card "Palm Walk Privilege", in this order.
extern const SampleUser userWithFullWallet;

namespace sample {

constexpr int pageSize = 10;

/// Where the IP-location service places everyone, in the United Arab Emirates.
constexpr double latitude = 25.2048;
constexpr double longitude = 55.2708;

// The first three offers under Dine in that country. "Dune Gold" and "Dune Platinum" give them.
constexpr int completeOffer = 1; ///< "Saffron Terrace": featured, with every field filled.
constexpr int pdfOffer = 2; ///< "The Copper Pot": nothing but a document of three pages.
constexpr int bareOffer = 3; ///< "Corner Karak": no picture, code, contact, date or coordinates.

constexpr int completeLounge = 1; ///< "Horizon Lounge": every facility, and both texts of terms.
constexpr int bareLounge = 4; ///< "Transit Corner": no picture, terminal, facility or terms.

constexpr int duneBank = 1;
constexpr int duneGold = 101;
constexpr int dunePlatinum = 102;
constexpr int tavolinCard = 901; ///< A special card with card art.

} // namespace sample
} // namespace standin

#pragma once

// How the screens of one offer, lounge or banner word what they are given.

#include <QDate>
#include <QUrl>

namespace tavolin {

/// A title of more than 35 characters becomes its first `kept` and three dots.
QString shortenedTitle(const QString& title, qsizetype kept = 25);

/// "Wednesday, 1 May, 2019", whatever the device's language.
QString validityDate(QDate day);

/// A merchant's address, which may lack its scheme and its escapes, made fit to load.
QUrl websiteAddress(const QString& given);

} // namespace tavolin

#pragma once

#include "standin/data/Offers.h"

#include <QImage>

namespace standin {

QImage merchantLogo(const Offer& offer);
QImage bankMark(const Bank& bank);
/// The bank is null for a special card.
QImage cardArt(const Product& product, const Bank* bank, QSize size);

// The pictures of a gallery, counted from 1; twice as wide as high.
QImage offerScene(const Offer& offer, int number);
QImage loungeScene(int loungeId, int number);

QImage banner();

/// A tile of an endless invented town.
QImage mapTile(int zoom, int x, int y);

/// A PDF document of three pages.
QByteArray brochure(const Offer& offer);

} // namespace standin

/*
 * Packs pictures into one image and describes where each one lies. Every picture is packed with
 * its gutter included, then copied with its edges repeated into that gutter, and only the inner
 * rectangle is recorded under its key for the XML.
 */
#include "atlas/Sheet.h"

#include "atlas/Packer.h"

#include <QXmlStreamWriter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace atlas {
namespace {

constexpr QMargins GUTTER(1, 1, 1, 1);

void copyExtruded(const QImage& picture, QImage& sheet, const QRect& region)
{
    const auto cell = region + GUTTER;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        // Clamping repeats the edge pixels: for a region four pixels wide, the six columns of its
        // cell read the picture's columns 0, 0, 1, 2, 3, 3.
        const int row = std::clamp(y - region.y(), 0, region.height() - 1);
        for (int x = cell.left(); x <= cell.right(); ++x)
            sheet.setPixel(x, y, picture.pixel(std::clamp(x - region.x(), 0, region.width() - 1), row));
    }
}

} // namespace

Sheet::Sheet(const std::vector<Picture>& pictures, int width)
{
    std::vector<QSize> sizes;
    for (const auto& picture : pictures)
        sizes.push_back(picture.image.size().grownBy(GUTTER));
    const auto cells = pack(sizes, width);

    // The packer puts its first cell at the origin, so the size of the union is enough for the
    // image, which may be narrower than the strip.
    QRect bounds;
    for (const auto& cell : cells)
        bounds |= cell;
    _image = QImage(bounds.size(), QImage::Format_ARGB32);
    _image.fill(Qt::transparent);

    for (size_t i = 0; i < pictures.size(); ++i) {
        const auto region = cells[i] - GUTTER;
        copyExtruded(pictures[i].image.convertedTo(_image.format()), _image, region);
        _regions.insert(pictures[i].key, region);
    }
}

QString Sheet::description() const
{
    QString text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.writeStartElement(u"atlas"_s);
    // The map is sorted by key, so the numbered frames of an animation are listed in playing
    // order.
    for (const auto& [key, region] : _regions.asKeyValueRange()) {
        xml.writeEmptyElement(u"region"_s);
        xml.writeAttribute(u"name"_s, key);
        xml.writeAttribute(u"x"_s, QString::number(region.x()));
        xml.writeAttribute(u"y"_s, QString::number(region.y()));
        xml.writeAttribute(u"width"_s, QString::number(region.width()));
        xml.writeAttribute(u"height"_s, QString::number(region.height()));
    }
    // Closes the atlas element, which is still open here.
    xml.writeEndDocument();
    return text;
}

} // namespace atlas

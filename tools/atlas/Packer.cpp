/*
 * Packs rectangles into a strip by keeping a list of the largest free rectangles. The sizes are
 * taken longest side first; each goes to the highest free place that holds it, and every free
 * rectangle it touches is then replaced by what is left around it.
 */
#include "atlas/Packer.h"

#include "atlas/Failure.h"

#include <algorithm>
#include <array>
#include <numeric>

using namespace Qt::StringLiterals;

namespace atlas {
namespace {

/// The empty space, as all the largest rectangles that fit into it. They overlap one another.
using FreeSpace = std::vector<QRect>;

QRect highestPlace(const FreeSpace& space, QSize size)
{
    // False sorts before true, so places that fit come first, then the highest, then the leftmost.
    // If nothing fits, the result is a place that is too small, so the caller must rule that out.
    const auto rank = [size](const QRect& free) {
        const bool tooSmall = free.width() < size.width() || free.height() < size.height();
        return std::tuple(tooSmall, free.y(), free.x());
    };
    return {std::ranges::min(space, {}, rank).topLeft(), size};
}

/// The parts of `free` to the left of, to the right of, above and below `taken`; some may be empty.
std::array<QRect, 4> around(const QRect& free, const QRect& taken)
{
    // QRect's right and bottom are the last pixels inside, hence the steps of one. Taking 4x3 from
    // the corner of a free 10x10 leaves 6x10 on the right and 10x7 below, which overlap; the other
    // two parts are empty.
    return {
        QRect(free.topLeft(), QPoint(taken.left() - 1, free.bottom())),
        QRect(QPoint(taken.right() + 1, free.top()), free.bottomRight()),
        QRect(free.topLeft(), QPoint(free.right(), taken.top() - 1)),
        QRect(QPoint(free.left(), taken.bottom() + 1), free.bottomRight()),
    };
}

void addUnlessCovered(FreeSpace& space, const QRect& part)
{
    if (part.isEmpty() || std::ranges::any_of(space, [&](const QRect& free) { return free.contains(part); }))
        return;
    // Dropping what the new part covers keeps the list to the largest rectangles.
    std::erase_if(space, [&](const QRect& free) { return part.contains(free); });
    space.push_back(part);
}

void take(FreeSpace& space, const QRect& taken)
{
    const auto isCut = [&](const QRect& free) { return free.intersects(taken); };
    FreeSpace cut;
    std::ranges::copy_if(space, std::back_inserter(cut), isCut);
    // The cut rectangles must go before their parts are added, or each part would count as covered
    // by the one it came from.
    std::erase_if(space, isCut);
    for (const auto& free : cut) {
        for (const auto& part : around(free, taken))
            addUnlessCovered(space, part);
    }
}

std::vector<size_t> longestSideFirst(const std::vector<QSize>& sizes)
{
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Among equal longest sides the taller goes first, 4x10 before 10x4. The stable sort keeps
    // full ties in input order, so the same input gives the same sheet.
    std::ranges::stable_sort(order, std::greater(), [&](size_t i) {
        return std::pair(std::max(sizes[i].width(), sizes[i].height()), sizes[i].height());
    });
    return order;
}

} // namespace

std::vector<QRect> pack(const std::vector<QSize>& sizes, int width)
{
    constexpr int ENDLESS = 1 << 24;
    FreeSpace space{QRect(0, 0, width, ENDLESS)};
    std::vector<QRect> places(sizes.size());
    for (const auto i : longestSideFirst(sizes)) {
        if (sizes[i].width() > width)
            throw Failure(u"a picture is wider than the sheet's %1 pixels"_s.arg(width));
        // Stored under the input's index, so the answer keeps the caller's order whatever the
        // order of placing.
        places[i] = highestPlace(space, sizes[i]);
        take(space, places[i]);
    }
    return places;
}

} // namespace atlas

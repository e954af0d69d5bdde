#pragma once

#include <QRect>

#include <vector>

namespace atlas {

/// Places for rectangles of the given sizes, in the same order, on a strip of the given width that is
/// kept as short as it can be. A rectangle wider than the strip throws a Failure.
std::vector<QRect> pack(const std::vector<QSize>& sizes, int width);

} // namespace atlas

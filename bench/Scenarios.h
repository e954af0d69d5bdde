#pragma once

#include "Process.h"

/// The measurements that are taken from inside. Each needs a process of its own, and a display.
namespace bench {

/// "frameTime", the mean while a finger drags the list over rows whose pictures are still to be fetched.
Figures scrollBaseline();
Figures scrollCategory(int rows);

/// The most "batches" in a frame of the scrolling list, or those of "home" and "category". They need
/// QSG_RENDERER_DEBUG=render.
Figures countBaselineBatches();
Figures countBatches();

/// "stillFrames": what the category list draws in a second, once a drag has ended.
Figures watchStillCategory();

/// For each screen, the median UI-thread time from asking for it to the frame that shows its data.
Figures buildScreens();

/// The growth in "objects" and "memory" over the round trips from home to an offer and back.
Figures makeRoundTrips(int count);

} // namespace bench

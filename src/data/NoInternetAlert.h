#pragma once

// How a screen answers a failed request. Neither belongs to the screen: the alert comes even if it has been
// left.

#include "ui/popups/Alert.h"

namespace tavolin {

/// Probes the API host, and shows the alert only if that fails too.
void checkForConnection();

ui::Alert* showNoInternetAlert();

} // namespace tavolin

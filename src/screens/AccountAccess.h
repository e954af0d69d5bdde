#pragma once

// What the screens that need an account have in common.

#include "data/UserRecord.h"
#include "ui/navigation/PanelScreen.h"

namespace tavolin {

class LoadingAnimation;

/// Closes a screen whose user has just left the sign-in screen without signing in, and says whether it did.
[[nodiscard]] bool closeIfLoginDeclined(ui::PanelScreen& screen);

/// Fetches the account and its cards behind a loading animation, which goes only if that succeeds.
void fetchAccount(ui::PanelScreen& screen, const std::function<void()>& onFetched,
                  const std::function<void(LoadingAnimation&)>& onFailed = {});

/// Hands the screen the account that is held, or fetches it first.
void loadAccount(ui::PanelScreen& screen, const std::function<void(const UserRecord&)>& show);

} // namespace tavolin

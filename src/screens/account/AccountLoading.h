#pragma once

#include "data/UserRecord.h"
#include "ui/navigation/PanelScreen.h"

namespace tavolin {

/// Hands the screen the account that is held or, behind the loading animation, fetches it first. If that
/// fails, the animation keeps turning.
void loadAccount(ui::PanelScreen& screen, const std::function<void(const UserRecord&)>& show);

} // namespace tavolin

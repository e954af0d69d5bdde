#pragma once

// The quiet, icon-only buttons of headers and forms, and the header that holds them.

#include "ui/controls/Button.h"
#include "ui/navigation/PanelScreen.h"

namespace tavolin {

struct IconAction {
    QString name; ///< Says what the icon means; it is not drawn.
    ui::Texture icon;
    std::function<void()> onTriggered;
};

std::unique_ptr<ui::Button> makeIconButton(const IconAction& action);
std::unique_ptr<ui::Header> makeHeader(const IconAction& left, const std::optional<IconAction>& right = {});

/// "Menu", which opens the main menu.
IconAction menuAction(ui::PanelScreen& screen);

/// "Back", the chevron of a screen that slid in.
IconAction backAction(std::function<void()> goBack);

/// "Close", with the icon that points to where the screen leaves. It dispatches "complete".
IconAction closeAction(ui::PanelScreen& screen, const ui::Texture& icon);

} // namespace tavolin

/*
 * Picks the event for a back key by looking at the stack's root screen.
 */
#include "screens/ScreenEvents.h"

#include "ui/navigation/ScreenStack.h"

namespace tavolin {

void goBackOrHome(ui::PanelScreen& screen, const QString& menuScreenID)
{
    screen.dispatchEvent(screen.owner()->rootScreenID() == menuScreenID ? BACK_HOME_SCREEN : COMPLETE);
}

} // namespace tavolin

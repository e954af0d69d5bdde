/*
 * Lets a listener subscribe to one event type out of a signal that carries all; the subscription
 * ends with the listener.
 */
#include "ui/navigation/PanelScreen.h"

namespace ui {

void PanelScreen::addEventListener(const QString& type, QObject* listener, std::function<void()> handler)
{
    connect(this, &PanelScreen::eventDispatched, listener,
            [type, handler = std::move(handler)](const QString& dispatched) {
                if (dispatched == type)
                    handler();
            });
}

} // namespace ui

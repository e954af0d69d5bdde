#pragma once

#include "ui/controls/Panel.h"

namespace ui {

class ScreenStack;

/// A panel that is one screen of the application. It calls no other screen: it dispatches event types on
/// itself, and whoever shows it decides what they mean.
class PanelScreen : public Panel {
    Q_OBJECT
public:
    /// The identifier under which the screen is shown, and the stack that shows it; both are set before
    /// `initialize` runs. A screen in a drawer has neither.
    const QString& screenID() const { return _screenID; }
    ScreenStack* owner() const { return _owner; }

    void dispatchEvent(const QString& type) { emit eventDispatched(type); }

    /// Listens for as long as both the screen and `listener` live.
    void addEventListener(const QString& type, QObject* listener, std::function<void()> handler);

    /// Called for the back key while this is its stack's current screen.
    void setBackButtonHandler(std::function<void()> handler) { _backButtonHandler = std::move(handler); }

signals:
    void eventDispatched(const QString& type);
    /// Its stack is taking it off by a pop, before the screen beneath is built. A pop that something else
    /// overtook never comes.
    void popped();

protected:
    QString defaultHeaderStyleName() const override { return PANEL_SCREEN_HEADER_VARIANT; }

private:
    friend class ScreenStack;

    QString _screenID;
    ScreenStack* _owner = nullptr;
    std::function<void()> _backButtonHandler;
};

} // namespace ui

#pragma once

#include "ui/navigation/ScreenStack.h"

namespace ui {

/// A stack of screens with drawers that slide in over it, one at a time. A drawer is toggled by an event type
/// of the current screen, and closed by a tap outside.
class Drawers : public Control {
    Q_OBJECT
public:
    Drawers();

    ScreenStack* setContent(std::unique_ptr<ScreenStack> content);

    /// Builds the drawer at once. It spans its side and reaches in as far as its preferred size.
    template <typename T>
    T* setDrawer(Side side, std::unique_ptr<T> drawer, const QString& toggleEventType)
    {
        T* added = attach(std::move(drawer));
        addDrawer(side, added, toggleEventType);
        return added;
    }

    /// Lies over the content while a drawer is open.
    void setOverlaySkin(std::unique_ptr<DisplayObject> skin) { _overlay->setBackgroundSkin(std::move(skin)); }

    /// From the moment that the drawer starts to open until it starts to close.
    bool isOpen(Side side) const { return _open == side; }
    void close(Side side);

signals:
    void opening(ui::Side side);
    void opened(ui::Side side);

protected:
    QSizeF measureContent(Length) override { return {0, 0}; }
    void layoutContent(const QRectF& area) override;

private:
    struct Drawer {
        Control* panel;
        QString toggleEventType;
        qreal openness = 0;
        display::TweenHandle slide;
    };

    void addDrawer(Side side, Control* panel, const QString& toggleEventType);
    void onScreenEvent(const QString& type);
    void setOpen(std::optional<Side> side);
    void slide(Side side, qreal openness);

    ScreenStack* _content = nullptr;
    Control* _overlay;
    std::map<Side, Drawer> _drawers;
    std::optional<Side> _open;
};

} // namespace ui

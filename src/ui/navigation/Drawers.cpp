/*
 * Lays a screen stack under an overlay and sliding side panels. Events of the screens and taps on
 * the overlay end in setOpen, which changes _open at once and starts the slides. These only move
 * each drawer's openness between 0 and 1 and ask for a layout; layoutContent derives the panels'
 * positions and the overlay's dimming from it. _open therefore tells the target, and openness how
 * far the movement has come.
 */
#include "ui/navigation/Drawers.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr qreal OVERLAY_Z = 1;
// Above the overlay, so that a touch on an open panel does not land on the overlay and close it.
constexpr qreal DRAWER_Z = 2;
constexpr display::Seconds SLIDE_TIME{0.25};

QRectF openBounds(DisplayObject& panel, Side side, const QRectF& area)
{
    // Left and right drawers take the full height and their preferred width; the other two take
    // the full width and the height they prefer at that width.
    const bool upright = side == Side::Left || side == Side::Right;
    QRectF bounds(area.topLeft(),
                  upright ? QSizeF(panel.preferredSize().width(), area.height())
                          : QSizeF(area.width(), panel.preferredSize(area.width()).height()));
    if (side == Side::Right || side == Side::Bottom)
        bounds.moveBottomRight(area.bottomRight());
    return bounds;
}

} // namespace

Drawers::Drawers()
    : _overlay(attach(std::make_unique<Control>()))
{
    _overlay->setZ(OVERLAY_Z);
    _overlay->setTouchable(true);
    connect(_overlay, &DisplayObject::touched, this, [this](const Touch& touch) {
        if (touch.phase == Touch::Phase::Ended)
            setOpen(std::nullopt);
    });
}

ScreenStack* Drawers::setContent(std::unique_ptr<ScreenStack> content)
{
    _content = attach(std::move(content));
    connect(_content, &ScreenStack::screenEvent, this, &Drawers::onScreenEvent);
    return _content;
}

void Drawers::addDrawer(Side side, Control* panel, const QString& toggleEventType)
{
    _drawers.emplace(side, Drawer{panel, toggleEventType});
    panel->setZ(DRAWER_Z);
    panel->setTouchable(true); // Or a tap on its bare background would count as one outside.
    panel->ensureInitialized();
}

void Drawers::close(Side side)
{
    if (isOpen(side))
        setOpen(std::nullopt);
}

void Drawers::onScreenEvent(const QString& type)
{
    for (const auto& [side, drawer] : _drawers) {
        if (drawer.toggleEventType == type)
            setOpen(isOpen(side) ? std::nullopt : std::optional(side));
    }
}

void Drawers::setOpen(std::optional<Side> side)
{
    // When one drawer replaces another, both slides run together. _open already has its new value
    // here, so isOpen is right for listeners of opening.
    if (const auto previous = std::exchange(_open, side))
        slide(*previous, 0);
    if (side) {
        emit opening(*side);
        slide(*side, 1);
    }
    invalidateLayout();
}

void Drawers::slide(Side side, qreal openness)
{
    Drawer& drawer = _drawers.at(side);
    // The slide starts from the present openness, so a drawer turned back at 0.6 does not jump.
    // The captured reference stays valid because a std::map does not move its entries.
    const auto onUpdate = [this, &drawer, from = drawer.openness, openness](qreal progress) {
        drawer.openness = std::lerp(from, openness, progress);
        invalidateLayout();
    };
    const auto onComplete = [this, side] {
        // Closing slides end here too, and must not report opened.
        if (isOpen(side))
            emit opened(side);
    };
    // Otherwise the earlier slide would go on writing to the same openness.
    drawer.slide.cancel();
    drawer.slide = display::animate(
        this,
        {.duration = SLIDE_TIME, .ease = display::Ease::Out, .onUpdate = onUpdate, .onComplete = onComplete});
}

void Drawers::layoutContent(const QRectF& area)
{
    if (_content)
        _content->place(area);
    qreal dimming = 0;
    for (const auto& [side, drawer] : _drawers) {
        const QRectF bounds = openBounds(*drawer.panel, side, area);
        // A left drawer 300 wide at openness 0.25 is shifted by 225 towards its side, which leaves
        // 75 in view.
        drawer.panel->place(bounds.translated(offsetTowards(side, bounds.size()) * (1 - drawer.openness)));
        drawer.panel->setVisible(drawer.openness > 0);
        // The most open drawer sets the dimming while two of them change places.
        dimming = std::max(dimming, drawer.openness);
    }
    _overlay->place(area);
    _overlay->setOpacity(dimming);
    // Visible as soon as a drawer is to open, while openness is still 0, and until the last one
    // has slid out.
    _overlay->setVisible(_open || dimming > 0);
}

} // namespace ui

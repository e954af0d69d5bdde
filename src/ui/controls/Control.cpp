/*
 * Takes a control through its single initialisation and then through measuring and layout.
 * Preparing it initialises it first, so styles are in place before sizes are asked for. Measuring
 * and layout take the padding off, leave the rest to the content methods and bring in the
 * background skin.
 */
#include "ui/controls/Control.h"

#include "ui/style/StateObserver.h"
#include "ui/style/StyleProvider.h"

namespace ui {

Control::Control()
{
    connect(this, &QQuickItem::enabledChanged, this, &Control::refreshState);
}

void Control::ensureInitialized()
{
    // The flag is set before the work starts, so a call made from within initialize returns at
    // once.
    if (std::exchange(_initialized, true))
        return;
    const display::AuthorScope scope(display::Author::Screen);
    initialize();
    if (const StyleProvider* provider = defaultStyleProvider())
        provider->applyStyles(*this);
}

const StyleProvider* Control::defaultStyleProvider() const
{
    return StyleProvider::nearest(*metaObject());
}

void Control::addStyleName(const QString& name)
{
    if (!name.isEmpty() && !_styleNames.contains(name))
        _styleNames << name;
}

void Control::setBackgroundSkin(std::unique_ptr<DisplayObject> skin)
{
    if (skin)
        skin->setZ(SKIN_Z);
    replaceSkin(_backgroundSkin, std::move(skin));
}

bool Control::replaceSkin(Styled<DisplayObject*>& slot, std::unique_ptr<DisplayObject> skin)
{
    if (!replacePart(slot, std::move(skin)))
        return false;
    // The cast also gives null for an emptied slot, so no separate check is needed.
    if (auto* observer = dynamic_cast<StateObserver*>(*slot))
        observer->setStateContext(this);
    return true;
}

void Control::setPadding(qreal padding)
{
    setPaddingTop(padding);
    setPaddingRight(padding);
    setPaddingBottom(padding);
    setPaddingLeft(padding);
}

State Control::deriveState() const
{
    return isEnabled() ? State::Up : State::Disabled;
}

void Control::refreshState()
{
    const State state = deriveState();
    // The new state is stored before the signal goes out, so listeners read it from currentState.
    // An unchanged state stays silent.
    if (std::exchange(_state, state) == state)
        return;
    invalidate();
    emit stateChanged(state);
}

void Control::prepare()
{
    ensureInitialized();
    DisplayObject::prepare();
}

QSizeF Control::measure(Length width)
{
    // With paddings of 10 at each side, a width of 200 leaves 180 and one of 15 leaves 0. An unset
    // width stays unset.
    if (width)
        width = std::max<qreal>(0, *width - *_paddingLeft - *_paddingRight);
    const QSizeF size = measureContent(width).grownBy(padding());
    // The skin is compared with the padded size, since it fills the padding too.
    return backgroundSkin() ? size.expandedTo(backgroundSkin()->preferredSize()) : size;
}

void Control::layout()
{
    const QRectF bounds({}, size());
    if (backgroundSkin())
        backgroundSkin()->place(bounds);

    const QRectF area = bounds - padding();
    // Paddings of 8 in a control 10 wide would leave -6; the content gets 0 instead.
    layoutContent({area.topLeft(), area.size().expandedTo({0, 0})});
}

QSizeF Control::measureContent(Length)
{
    return {0, 0};
}

void Control::layoutContent(const QRectF&) { }

} // namespace ui

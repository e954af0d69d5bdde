/*
 * Sizes and arranges an icon and a label, and turns touches into states and a trigger. A touch
 * sets the pressed flag, from which the state is derived; commit then writes the text and its
 * format into the field. Measuring and layout both go through iconSize, labelSize and leastGap, so
 * they agree with each other. These read the text from the field, not from the label, so they see
 * what commit last wrote.
 */
#include "ui/controls/Button.h"

#include "display/Image.h"

namespace ui {

Button::Button(const QString& label, const Texture& icon)
    : _label(label)
    , _field(attach(std::make_unique<display::TextField>()))
{
    setTouchable(true);
    if (icon)
        setIcon(icon);
}

void Button::setIcon(std::unique_ptr<DisplayObject> icon)
{
    // The slot may now hold null, if the icon was taken away. The scale is part of iconSize, so a
    // change of it must bring a new layout.
    if (replaceSkin(_icon, std::move(icon)) && *_icon)
        connect(*_icon, &QQuickItem::scaleChanged, this, &Button::invalidate);
}

void Button::setIcon(const Texture& texture)
{
    // The cast gives null both when there is no icon and when it is something other than an image;
    // either way a new image takes its place.
    if (auto* image = qobject_cast<display::Image*>(icon()))
        image->setTexture(texture);
    else
        setIcon(std::make_unique<display::Image>(texture));
}

void Button::commit()
{
    _field->setFormat(currentTextFormat());
    _field->setText(*_hasLabel ? _label : QString());
}

bool Button::isStacked() const
{
    return *_iconPosition == Side::Top || *_iconPosition == Side::Bottom;
}

QSizeF Button::iconSize() const
{
    return icon() ? icon()->preferredSize() * icon()->scale() : QSizeF(0, 0);
}

QSizeF Button::labelSize(Length contentWidth) const
{
    const QSizeF natural = _field->preferredSize();
    if (!contentWidth)
        return natural;
    // Beside an icon 20 wide with a gap of 5, a content width of 100 leaves 75 for the label; in a
    // stack it gets all 100.
    const qreal room =
        std::max<qreal>(0, *contentWidth - (isStacked() ? 0 : iconSize().width() + leastGap()));
    // The hundredth absorbs rounding, so a label given exactly its natural width is not wrapped.
    return natural.width() > room + 0.01 ? _field->preferredSize(room) : natural;
}

qreal Button::leastGap() const
{
    // The gap counts only between two visible parts. A label that is switched off leaves the field
    // empty, so it takes no gap either.
    if (!icon() || _field->text().isEmpty())
        return 0;
    return *_gap == UNBOUNDED ? *_minGap : *_gap;
}

QSizeF Button::measureContent(Length width)
{
    const QSizeF picture = iconSize();
    const QSizeF text = labelSize(width);
    if (isStacked())
        return {std::max(picture.width(), text.width()), picture.height() + leastGap() + text.height()};
    return {picture.width() + leastGap() + text.width(), std::max(picture.height(), text.height())};
}

void Button::layoutContent(const QRectF& area)
{
    const auto aligned = [this](QSizeF size, const QRectF& within) {
        const QPointF offset(alignedOffset(*_horizontalAlign, within.width() - size.width()),
                             alignedOffset(*_verticalAlign, within.height() - size.height()));
        return QRectF(within.topLeft() + offset, size);
    };

    // Icon and label stand at the two ends of this box.
    QSizeF both = Button::measureContent(area.width());
    // An unbounded gap stretches the box along the line of the two parts: in an area 200 wide, a
    // row that needs 80 gets a box of 200 and its parts go to the edges. With a fixed gap the box
    // stays at 80.
    if (*_gap == UNBOUNDED && icon() && !_field->text().isEmpty())
        both = both.expandedTo(isStacked() ? QSizeF(0, area.height()) : QSizeF(area.width(), 0));
    const QRectF box = aligned(both, area);

    // Only the position across the line survives from these two; the moves below set the one along
    // it.
    QRectF picture = aligned(iconSize(), box);
    QRectF text = aligned(labelSize(area.width()), box);
    const bool iconLeads = *_iconPosition == Side::Left || *_iconPosition == Side::Top;
    QRectF& first = iconLeads ? picture : text;
    QRectF& last = iconLeads ? text : picture;
    isStacked() ? first.moveTop(box.top()) : first.moveLeft(box.left());
    isStacked() ? last.moveBottom(box.bottom()) : last.moveRight(box.right());

    _field->place(text.translated(*_labelOffset));
    if (icon()) {
        // The item's own scale acts on top of the size it is placed at, about its centre by
        // default. An icon 40 wide at scale 0.5 has a picture 20 wide, so it is placed 40 wide
        // around the same centre.
        QRectF unscaled({}, icon()->preferredSize());
        unscaled.moveCenter(picture.center() + *_iconOffset);
        icon()->place(unscaled);
    }
}

State Button::deriveState() const
{
    return !isEnabled() ? State::Disabled : _pressed ? State::Down : State::Up;
}

void Button::onTouch(const Touch& touch)
{
    const bool inside = contains(touch.position);
    const bool held = touch.phase == Touch::Phase::Began || touch.phase == Touch::Phase::Moved;
    // This comes before the trigger, so handlers of the signal no longer find the button pressed.
    // Keeping it down outside does not make a touch that ends there trigger.
    setPressed(held && (inside || *_keepDownOutside));
    if (touch.phase == Touch::Phase::Ended && inside && !isDisabled(currentState()))
        trigger();
}

void Button::setPressed(bool pressed)
{
    _pressed = pressed;
    refreshState();
}

void Button::trigger()
{
    emit triggered();
}

} // namespace ui

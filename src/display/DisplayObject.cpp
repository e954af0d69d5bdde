/*
 * Keeps a tree of items sized and laid out, doing the work late and once. Setters mark an object
 * and request a polish; updatePolish() then climbs to the outermost marked ancestor, and
 * validate() works downwards from there. Measured sizes are cached; a change drops them and tells
 * the parent, which must lay out again. Mouse events take a separate path through deliver(), which
 * turns them into touches.
 */
#include "display/DisplayObject.h"

namespace display {

namespace {

qreal limited(qreal length, qreal least, qreal most)
{
    // The upper limit wins a conflict: a length of 5 with limits 10 and 8 gives 8.
    return std::min(std::max(length, least), most);
}

} // namespace

DisplayObject::DisplayObject()
{
    polish();
}

void DisplayObject::adopt(DisplayObject* child)
{
    // The QObject parent owns the child, and the parent item gives it its place in the scene.
    child->setParent(this);
    child->setParentItem(this);
    if (child->_includeInLayout)
        childChanged();
}

void DisplayObject::dispose()
{
    setParentItem(nullptr);
    deleteLater();
}

bool DisplayObject::replacePart(Styled<DisplayObject*>& slot, std::unique_ptr<DisplayObject> part)
{
    DisplayObject* old = *slot;
    // On refusal the part is still owned here and is deleted on return, and the old one is not
    // disposed of.
    if (!slot.set(part.get()))
        return false;
    if (old)
        old->dispose();
    if (part)
        attach(std::move(part));
    invalidate();
    return true;
}

void DisplayObject::setExplicitWidth(Length width)
{
    if (_explicitWidth.set(width))
        sizeRequestChanged();
}

void DisplayObject::setExplicitHeight(Length height)
{
    if (_explicitHeight.set(height))
        sizeRequestChanged();
}

void DisplayObject::setExplicitSize(qreal width, qreal height)
{
    setExplicitWidth(width);
    setExplicitHeight(height);
}

void DisplayObject::setMinWidth(qreal width)
{
    if (_minWidth.set(width))
        sizeRequestChanged();
}

void DisplayObject::setMinHeight(qreal height)
{
    if (_minHeight.set(height))
        sizeRequestChanged();
}

void DisplayObject::setMaxWidth(qreal width)
{
    if (_maxWidth.set(width))
        sizeRequestChanged();
}

void DisplayObject::setMaxHeight(qreal height)
{
    if (_maxHeight.set(height))
        sizeRequestChanged();
}

void DisplayObject::setLayoutData(const LayoutData& data)
{
    if (std::exchange(_layoutData, data) != data)
        sizeRequestChanged();
}

void DisplayObject::setIncludeInLayout(bool include)
{
    if (std::exchange(_includeInLayout, include) == include)
        return;
    // Goes to the parent directly, because sizeRequestChanged() is silent for an object outside
    // the layout and would hide the step from true to false.
    if (DisplayObject* parent = container())
        parent->childChanged();
}

QSizeF DisplayObject::preferredSize(Length width)
{
    prepare();
    if (!width)
        width = explicitWidth();
    if (width && explicitHeight())
        return {*width, *explicitHeight()};

    // With a natural size of 300 by 20 and a maximum width of 200, the content is measured again
    // at 200, where it may need a height of 40; the answer is 200 by 40. A width that is passed in
    // or explicit is not held to the limits.
    QSizeF size = measured(width);
    if (!width) {
        width = limited(size.width(), minWidth(), maxWidth());
        if (*width != size.width())
            size = measured(width);
    }
    return {*width, explicitHeight().value_or(limited(size.height(), minHeight(), maxHeight()))};
}

QSizeF DisplayObject::measured(Length width)
{
    // The natural size and the size at the latest given width have separate slots, so that asking
    // for one does not push out the other.
    std::optional<Measurement>& known = width ? _constrained : _natural;
    if (!known || known->width != width)
        known = Measurement{width, measure(width)};
    return known->size;
}

QSizeF DisplayObject::measure(Length)
{
    QSizeF size(0, 0);
    for (QQuickItem* child : childItems()) {
        if (auto* part = qobject_cast<DisplayObject*>(child); part && part->_includeInLayout)
            size = size.expandedTo(part->preferredSize());
    }
    return size;
}

void DisplayObject::place(const QRectF& bounds)
{
    // From now on validate() leaves the size to whoever places the object. Negative lengths become
    // zero below.
    _placed = true;
    setPosition(bounds.topLeft());
    setSize(bounds.size().expandedTo({0, 0}));
}

void DisplayObject::prepare()
{
    // The mark is cleared before commit() runs, so a change made inside it sets the mark again and
    // is not lost.
    if (std::exchange(_needsCommit, false))
        commit();
}

void DisplayObject::validate()
{
    if (!_needsLayout || _inLayout)
        return;
    prepare();
    if (!_placed)
        setSize(preferredSize());

    // Cleared after setSize(), whose geometry change marks the object again, and before layout(),
    // so that marks made there last until the next pass.
    _needsLayout = false;
    _inLayout = true;
    layout();
    _inLayout = false;
    validateBelow(this);
}

void DisplayObject::validateBelow(QQuickItem* item)
{
    for (QQuickItem* child : item->childItems()) {
        // An object that places its parts goes on through its own validate(), which returns at
        // once when it is not marked. Other items are just passed through.
        if (auto* part = qobject_cast<DisplayObject*>(child); part && part->placesItsParts())
            part->validate();
        else
            validateBelow(child);
    }
}

// Parents first, so that no object is laid out at a size that it is about to lose.
void DisplayObject::updatePolish()
{
    if (!_needsLayout)
        return;
    DisplayObject* outermost = this;
    // The climb does not stop at an unmarked parent, since a marked one may stand above it.
    for (DisplayObject* parent = container(); parent; parent = parent->container()) {
        if (parent->_needsLayout)
            outermost = parent;
    }
    outermost->validate();
    // The way down ends at an unmarked object and may not have reached this one. If it has, this
    // call returns at once.
    validate();
}

void DisplayObject::invalidate()
{
    _needsCommit = true;
    invalidateLayout();
    forgetMeasurements();
}

void DisplayObject::invalidateLayout()
{
    _needsLayout = true;
    polish();
}

// Nobody depends on a size that was never asked for, so the news stops there.
void DisplayObject::forgetMeasurements()
{
    if (!_natural && !_constrained)
        return;
    _natural.reset();
    _constrained.reset();
    if (DisplayObject* parent = container(); parent && _includeInLayout)
        parent->childChanged();
}

void DisplayObject::sizeRequestChanged()
{
    // Unlike forgetMeasurements(), this tells the parent even when nothing is cached: with both
    // explicit lengths set, preferredSize() answers without measuring, so an empty cache does not
    // prove that nobody asked.
    _natural.reset();
    _constrained.reset();
    invalidateLayout();
    if (DisplayObject* parent = container(); parent && _includeInLayout)
        parent->childChanged();
}

void DisplayObject::childChanged()
{
    DisplayObject* placer = placesItsParts() ? this : container();
    // News that arrives during the placer's own layout() is dropped. Otherwise an object that
    // alters its parts there could mark itself anew in pass after pass.
    if (!placer || placer->_inLayout)
        return;
    placer->invalidateLayout();
    placer->forgetMeasurements();
}

DisplayObject* DisplayObject::container() const
{
    for (QQuickItem* item = parentItem(); item; item = item->parentItem()) {
        if (auto* object = qobject_cast<DisplayObject*>(item); object && object->placesItsParts())
            return object;
    }
    return nullptr;
}

void DisplayObject::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        invalidateLayout();
}

void DisplayObject::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemChildRemovedChange)
        return;
    // Removal is noticed here, arrival in adopt(). A plain item counts too, since it may have held
    // parts.
    if (const auto* part = qobject_cast<DisplayObject*>(data.item); !part || part->_includeInLayout)
        childChanged();
}

QPointF DisplayObject::center() const
{
    return QRectF(position(), size()).center();
}

void DisplayObject::setCenter(QPointF center)
{
    // The size must be settled first: centred on 100 at width 0, an object that then grew to 40
    // would cover 100 to 140 instead of 80 to 120.
    validate();
    setPosition(center - QPointF(width(), height()) / 2);
}

void DisplayObject::setTouchable(bool touchable)
{
    setAcceptedMouseButtons(touchable ? Qt::LeftButton : Qt::NoButton);
}

void DisplayObject::setMinTouchSize(QSizeF size)
{
    _minTouchSize.set(size);
}

bool DisplayObject::contains(const QPointF& point) const
{
    // A 20 by 20 object with a minimum of 44 by 44 takes touches from -12 to 32 on both axes.
    QRectF area({}, size().expandedTo(*_minTouchSize));
    area.moveCenter({width() / 2, height() / 2});
    return area.contains(point);
}

void DisplayObject::mousePressEvent(QMouseEvent* event)
{
    deliver(Touch::Phase::Began, event->scenePosition());
}

void DisplayObject::mouseMoveEvent(QMouseEvent* event)
{
    if (_finger)
        deliver(Touch::Phase::Moved, event->scenePosition());
}

void DisplayObject::mouseReleaseEvent(QMouseEvent* event)
{
    if (_finger)
        deliver(Touch::Phase::Ended, event->scenePosition());
}

void DisplayObject::mouseUngrabEvent()
{
    // An ungrab brings no position, so the last known one is used. After a release there is none,
    // and no cancellation follows an ended touch.
    if (_finger)
        deliver(Touch::Phase::Cancelled, *_finger);
}

void DisplayObject::deliver(Touch::Phase phase, QPointF stagePosition)
{
    const bool goesOn = phase == Touch::Phase::Began || phase == Touch::Phase::Moved;
    // Updated before the handlers run, so that losing the grab inside one of them does not report
    // a finished touch a second time.
    _finger = goesOn ? std::optional(stagePosition) : std::nullopt;

    const Touch touch{phase, mapFromScene(stagePosition), stagePosition};
    onTouch(touch);
    emit touched(touch);
}

} // namespace display

/*
 * Runs the window: it lays objects over the whole stage in layers, finds the object under a point,
 * and passes the back key to handlers. The single current stage is held in a global, which the
 * free size functions read, so they need a living Stage.
 */
#include "display/Stage.h"

#include <algorithm>

namespace display {

namespace {

Stage* currentStage = nullptr;

DisplayObject* topmostTouchable(QQuickItem* item, QPointF stagePoint)
{
    // A child may reach outside its parent and still be hit, unless the parent clips.
    const bool inside = item->contains(item->mapFromScene(stagePoint));
    if (!item->isVisible() || !item->isEnabled() || (item->clip() && !inside))
        return nullptr;

    QList<QQuickItem*> children = item->childItems();
    // The sort is stable, so siblings of equal z keep their order, and going backwards meets the
    // topmost first.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (DisplayObject* hit = topmostTouchable(*child, stagePoint))
            return hit;
    }
    auto* object = qobject_cast<DisplayObject*>(item);
    return object && object->isTouchable() && inside ? object : nullptr;
}

} // namespace

Stage::Stage(QSize size)
{
    Q_ASSERT(!currentStage);
    currentStage = this;
    resize(size);

    // Subpixel text would carry colour fringes through every slide and fade.
    qputenv("QSG_DISTANCEFIELD_ANTIALIASING", "gray");
}

// Looks for a child afresh after every deletion, since deleting one object may take others along.
Stage::~Stage()
{
    // Objects may still ask for the stage while they go.
    while (auto* object = contentItem()->findChild<DisplayObject*>({}, Qt::FindDirectChildrenOnly))
        delete object;
    currentStage = nullptr;
}

Stage* Stage::current()
{
    return currentStage;
}

void Stage::adopt(DisplayObject* object, Layer layer)
{
    object->setParent(contentItem());
    object->setParentItem(contentItem());
    object->setZ(static_cast<qreal>(layer));

    // With the object as context, the connections below end when it is deleted.
    const auto cover = [this, object] { object->place({{}, size()}); };
    connect(this, &QWindow::widthChanged, object, cover);
    connect(this, &QWindow::heightChanged, object, cover);
    cover();
}

void Stage::addBackKeyHandler(QObject* owner, Layer layer, std::function<bool()> handler)
{
    std::erase_if(_backKeyHandlers, [](const BackKeyHandler& entry) { return !entry.owner; });
    // The list stays sorted from the highest layer down. A new PopUps handler goes before the
    // older PopUps ones but after those of Notices.
    const auto firstNotAbove = std::ranges::find_if(
        _backKeyHandlers, [layer](const BackKeyHandler& entry) { return entry.layer <= layer; });
    _backKeyHandlers.insert(firstNotAbove, {owner, layer, std::move(handler)});
}

DisplayObject* Stage::hitTest(QPointF point) const
{
    return topmostTouchable(contentItem(), point);
}

void Stage::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape && event->key() != Qt::Key_Back)
        return QQuickWindow::keyPressEvent(event);
    if (event->isAutoRepeat())
        return;

    const auto handlers = _backKeyHandlers; // A handler may add others.
    // Stops at the first handler that returns true. An owner deleted by an earlier handler is
    // skipped, and if nobody takes the key the event is left ignored.
    event->setAccepted(std::ranges::any_of(
        handlers, [](const BackKeyHandler& entry) { return entry.owner && entry.handle(); }));
}

qreal stageWidth(qreal fraction)
{
    return currentStage->width() * fraction;
}

qreal stageHeight(qreal fraction)
{
    return currentStage->height() * fraction;
}

} // namespace display

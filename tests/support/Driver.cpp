/*
 * Plays a user against a real window while the animation clock stands still unless moved here.
 * Actions lay out the item tree, send input through QTest and then advance the clock in small
 * steps until nothing animates. Reading works on the same tree: collectVisible lists the visible
 * items in drawing order, from which texts, find and the templates in the header pick theirs.
 * Points are in scene coordinates throughout, so what boundsOf and centerOf return can be pressed
 * directly.
 */
#include "support/Driver.h"

#include "display/TextField.h"
#include "ui/controls/Scroller.h"

#include <QDir>
#include <QTest>

namespace test {

using display::TweenEngine;

namespace {

constexpr display::Seconds STEP{0.05};
constexpr int LONGEST_ANIMATION_IN_STEPS = 400;

// Depth first, a parent before its children, so that the last match in the list is the topmost
// one. A hidden or fully transparent item takes its whole subtree with it.
void collectVisible(QQuickItem* item, QList<QQuickItem*>& items)
{
    if (!item->isVisible() || item->opacity() == 0)
        return;
    items << item;
    if (item->inherits("ui::WebView"))
        return; // The engine's items are built without type information, and crash a dynamic_cast.
    QList<QQuickItem*> children = item->childItems();
    // Must be stable: siblings with equal z are drawn in the order of childItems.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children)
        collectVisible(child, items);
}

// Goes through hidden items as well, and passes through those that are no DisplayObject to reach
// their children.
void validateAll(QQuickItem* item)
{
    if (auto* object = qobject_cast<display::DisplayObject*>(item))
        object->validate();
    for (QQuickItem* child : item->childItems())
        validateAll(child);
}

QString textOf(const QQuickItem* item)
{
    if (const auto* field = qobject_cast<const display::TextField*>(item))
        return field->text();
    // What is drawn rather than what was typed, so a password field gives its mask characters.
    if (item->inherits("QQuickTextInput"))
        return item->property("displayText").toString();
    return item->inherits("QQuickTextEdit") ? item->property("text").toString() : QString();
}

} // namespace

Driver::Driver(display::Stage& stage)
    : _stage(stage)
{
    // The engine is shared by the whole process, which is why the destructor has to set the real
    // clock again.
    TweenEngine::instance().setClock(TweenEngine::Clock::Manual);
    _stage.show();
    _stage.requestActivate();
    EXPECT_TRUE(waitUntil([this] { return _stage.isExposed() && _stage.isActive(); }));
}

Driver::~Driver()
{
    TweenEngine::instance().setClock(TweenEngine::Clock::Real);
}

// Twice, because laying out may initialise a control, which changes what its parent measured.
void Driver::validate()
{
    processEvents();
    validateAll(_stage.contentItem());
    validateAll(_stage.contentItem());
}

Driver& Driver::settle()
{
    validate();
    // At most 400 steps of 0.05 s, or 20 s of animation time, so that an endless animation cannot
    // hang a test.
    for (int step = 0; step < LONGEST_ANIMATION_IN_STEPS && TweenEngine::instance().isAnimating(); ++step) {
        TweenEngine::instance().advance(STEP);
        validateAll(_stage.contentItem());
    }
    validate();
    return *this;
}

Driver& Driver::advance(display::Seconds time)
{
    validate();
    // The last step is cut to what remains: 0.12 s runs as 0.05, 0.05 and 0.02. Laying out after
    // each step lets controls follow the animation as they would frame by frame.
    for (; time > display::Seconds(); time -= STEP) {
        TweenEngine::instance().advance(std::min(time, STEP));
        validateAll(_stage.contentItem());
    }
    validate();
    return *this;
}

bool Driver::eventually(const std::function<bool()>& condition)
{
    return waitUntil([&] {
        settle();
        return condition();
    });
}

QList<QQuickItem*> Driver::visibleItems() const
{
    QList<QQuickItem*> items;
    collectVisible(_stage.contentItem(), items);
    return items;
}

QStringList Driver::texts()
{
    validate();
    QStringList texts;
    for (const QQuickItem* item : visibleItems())
        texts << textOf(item);
    // A null QString equals an empty one, so this drops items without a text and empty fields
    // alike.
    texts.removeAll(QString());
    return texts;
}

bool Driver::shows(const Text& text)
{
    return eventually([&] { return showsNow(text); });
}

bool Driver::showsNow(const Text& text)
{
    return texts().contains(text);
}

QQuickItem* Driver::find(const Text& text)
{
    validate();
    QQuickItem* topmost = nullptr;
    for (QQuickItem* item : visibleItems()) {
        const auto* button = qobject_cast<ui::Button*>(item);
        if (textOf(item) == text || (button && button->label() == text))
            topmost = item;
    }
    return topmost;
}

Driver& Driver::tap(const Text& text)
{
    if (eventually([&] { return find(text); }))
        return tap(find(text));
    ADD_FAILURE() << "Nothing reads \"" << text.toStdString() << "\" among "
                  << testing::PrintToString(texts());
    return *this;
}

Driver& Driver::tap(QQuickItem* item)
{
    if (!item) {
        ADD_FAILURE() << "Nothing to tap";
        return *this;
    }
    // Laying out may delete the item. The pointer is then null, the scrollers are left alone and
    // the tap goes to (-1, -1), outside the stage.
    const QPointer<QQuickItem> target = item;
    validate();
    // From the inside out, so that with nested scrollers each one brings the item into view.
    for (QQuickItem* outer = target ? item->parentItem() : nullptr; outer; outer = outer->parentItem()) {
        if (auto* scroller = qobject_cast<ui::Scroller*>(outer))
            scroller->reveal(*item);
    }
    return tap(target ? centerOf(item) : QPointF(-1, -1));
}

Driver& Driver::tap(QPointF point)
{
    // Moves the clock by 0.1 s even when nothing animates, because settle alone would stop at once
    // and leave a briefly delayed call waiting.
    return press(point).release().advance(2 * STEP).settle();
}

Driver& Driver::press(QPointF point)
{
    validate();
    _finger = point;
    QTest::mousePress(&_stage, Qt::LeftButton, {}, point.toPoint());
    return *this;
}

Driver& Driver::moveTo(QPointF point)
{
    constexpr int STEPS = 10;
    constexpr int MILLISECONDS_PER_STEP = 16;
    const QPointF from = std::exchange(_finger, point);
    for (int step = 1; step <= STEPS; ++step) {
        // Ten moves with real pauses, since a single jump would not look like a finger's path.
        // From y 0 to 100 they land on 10, 20 and so on up to 100.
        QTest::mouseMove(&_stage, (from + (point - from) * step / STEPS).toPoint(), MILLISECONDS_PER_STEP);
        validate();
    }
    return *this;
}

Driver& Driver::release()
{
    QTest::mouseRelease(&_stage, Qt::LeftButton, {}, _finger.toPoint());
    return *this;
}

Driver& Driver::drag(QPointF from, QPointF to)
{
    constexpr int MILLISECONDS_AT_REST = 300;
    press(from).moveTo(to);
    // The pause before the release lets the speed of the movement die away, which would otherwise
    // count as a flick.
    QTest::mouseRelease(&_stage, Qt::LeftButton, {}, to.toPoint(), MILLISECONDS_AT_REST);
    EXPECT_TRUE(
        eventually([this] { return std::ranges::none_of(all<ui::Scroller>(), &ui::Scroller::isScrolling); }));
    return *this;
}

Driver& Driver::type(const Text& text)
{
    for (const QChar character : text) {
        // The characters travel as the event's text, to whatever has the focus. Only a line break
        // needs a key code of its own.
        const Qt::Key key = character == u'\n' ? Qt::Key_Return : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, &_stage, key, QString(character), Qt::NoModifier);
    }
    return settle();
}

Driver& Driver::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    validate();
    QTest::keyClick(&_stage, key, modifiers);
    return settle();
}

QImage Driver::screenshot(const Text& name)
{
    settle();
    const QDir folder(QCoreApplication::applicationDirPath() + u"/../../screenshots"_s);
    folder.mkpath(u"."_s);
    QImage picture = _stage.grabWindow();
    EXPECT_TRUE(picture.save(folder.filePath(name + u".png"_s)));
    return picture;
}

QPointF Driver::centerOf(const QQuickItem* item)
{
    return boundsOf(item).center();
}

QRectF Driver::boundsOf(const QQuickItem* item)
{
    return item->mapRectToScene({{}, item->size()});
}

} // namespace test

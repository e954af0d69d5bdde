#pragma once

#include "display/Stage.h"
#include "display/TweenEngine.h"
#include "support/Printers.h"
#include "support/Wait.h"

namespace test {

/// A text that a test may write as a plain UTF-8 literal.
struct Text : QString {
    Text(const char* text)
        : QString(QString::fromUtf8(text))
    {
    }
    Text(const QString& text)
        : QString(text)
    {
    }
};

/// A person in front of the stage: reads what is on it, and touches it with real input events. While the
/// driver lives, animations move only by its clock. Each action ends with the stage settled.
class Driver {
public:
    explicit Driver(display::Stage& stage);
    ~Driver();

    /// Lays out and runs the animations to their end. Longer delayed calls, a toast's for one, keep waiting.
    Driver& settle();

    /// Moves the clock by just this much.
    Driver& advance(display::Seconds time);

    /// Settles again and again until the condition holds. False if it never does.
    [[nodiscard]] bool eventually(const std::function<bool()>& condition);

    /// The texts on the stage, in drawing order, with those scrolled out of view.
    QStringList texts();

    /// Waits for the text to appear. To see that a text is absent, use `showsNow`.
    [[nodiscard]] bool shows(const Text& text);
    [[nodiscard]] bool showsNow(const Text& text);

    /// The topmost item that shows the text, or button that bears it as an undrawn label.
    QQuickItem* find(const Text& text);

    /// Every visible object of a class, in drawing order; and the topmost one, or null.
    template <typename T>
    QList<T*> all()
    {
        QList<T*> found;
        for (QQuickItem* item : visibleItems()) {
            if (auto* match = dynamic_cast<T*>(item))
                found << match;
        }
        return found;
    }

    template <typename T>
    T* top()
    {
        const QList<T*> found = all<T>();
        return found.isEmpty() ? nullptr : found.last();
    }

    /// Waits for the text and scrolls it into view first.
    Driver& tap(const Text& text);
    Driver& tap(const char* text) { return tap(Text(text)); }
    Driver& tap(QQuickItem* item);
    Driver& tap(QPointF point);

    /// The parts of a touch, which do not settle.
    Driver& press(QPointF point);
    Driver& moveTo(QPointF point);
    Driver& release();

    /// Drags, lets go without a flick, and waits for every scroller to rest.
    Driver& drag(QPointF from, QPointF to);

    Driver& type(const Text& text);
    Driver& pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    Driver& back() { return pressKey(Qt::Key_Escape); }

    /// Writes build/screenshots/<name>.png. Needs a suite that has a display.
    QImage screenshot(const Text& name);

    static QPointF centerOf(const QQuickItem* item);
    static QRectF boundsOf(const QQuickItem* item);

private:
    QList<QQuickItem*> visibleItems() const;
    void validate();

    display::Stage& _stage;
    QPointF _finger;
};

} // namespace test

/*
 * Shows short messages one after another near the foot of the stage. A message waits in _waiting
 * until showNext turns it into the current toast, which fades in, stays for its reading time and
 * fades out; the end of that fade calls showNext again. _toast is null exactly while this chain is
 * at rest, and add uses that to decide whether to start it.
 */
#include "ui/native/ToastQueue.h"

#include "display/Stage.h"
#include "display/TweenEngine.h"
#include "ui/native/RoundedSkin.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

using display::Seconds;

constexpr int CORNER_RADIUS = 20;
constexpr qreal SIDE_MARGIN = 24;
constexpr qreal BOTTOM_MARGIN = 88;
constexpr qreal RISE = 12;
constexpr Seconds FADE_TIME{0.2};

Seconds readingTime(const QString& message)
{
    // A second plus a twentieth for each character, within limits: 60 characters stay for 4
    // seconds, up to 20 for 2, and 120 or more for 7.
    return std::clamp(Seconds(1 + 0.05 * static_cast<qreal>(message.size())), Seconds(2), Seconds(7));
}

/// A slate pill whose lighter rim sets it off from dark and light ground alike.
std::unique_ptr<DisplayObject> makePill()
{
    return makeRoundedSkin({.radius = CORNER_RADIUS, .fill = 0x3D4150, .rim = 0x666B7E});
}

std::unique_ptr<Label> makeToast(const QString& message)
{
    auto toast = std::make_unique<Label>(message);
    toast->setWordWrap(true);
    toast->setBackgroundSkin(makePill());
    toast->setPadding(11);
    toast->setPaddingLeft(CORNER_RADIUS);
    toast->setPaddingRight(CORNER_RADIUS);
    toast->setTextFormat({.font = toast->currentTextFormat().font,
                          .size = 16,
                          .color = 0xFFFFFF,
                          .horizontalAlign = HorizontalAlign::Center,
                          .verticalAlign = VerticalAlign::Middle});
    return toast;
}

} // namespace

ToastQueue& ToastQueue::onStage()
{
    // The pointer clears itself when the queue is deleted, so the next request makes a new one.
    static QPointer<ToastQueue> queue;
    if (!queue)
        queue =
            display::Stage::current()->add(std::make_unique<ToastQueue>(), display::Stage::Layer::Notices);
    return *queue;
}

void ToastQueue::add(const QString& message)
{
    if (message.trimmed().isEmpty())
        return;
    _waiting << message;
    emit added(message);
    if (!_toast)
        showNext();
}

void ToastQueue::showNext()
{
    // The old toast is let go before the test below, so an empty queue leaves _toast null and the
    // next add can start afresh.
    if (_toast)
        std::exchange(_toast, nullptr)->dispose();
    if (_waiting.isEmpty())
        return;
    _toast = attach(makeToast(_waiting.takeFirst()));
    _toast->setOpacity(0);
    fade(0, 1, [this] {
        display::delayCall(this, readingTime(_toast->text()), [this] { fade(1, 0, [this] { showNext(); }); });
    });
}

void ToastQueue::fade(qreal from, qreal to, std::function<void()> onComplete)
{
    // This relies on _toast staying in place during a fade: showNext replaces it only after the
    // fade-out has completed.
    const auto onUpdate = [this, from, to](qreal progress) {
        _toast->setOpacity(std::lerp(from, to, progress));
        // The toast's position depends on its opacity, so each step needs a new layout.
        invalidateLayout();
    };
    display::animate(this,
                     {.duration = FADE_TIME,
                      .ease = display::Ease::Out,
                      .onUpdate = onUpdate,
                      .onComplete = std::move(onComplete)});
}

void ToastQueue::layout()
{
    if (!_toast)
        return;
    const qreal toastWidth = std::min(_toast->preferredSize().width(), width() - 2 * SIDE_MARGIN);
    const qreal toastHeight = std::min(_toast->preferredSize(toastWidth).height(), height() / 2);
    // On a stage 800 high, the lower edge moves from 724 when transparent to 712 when opaque, and
    // sinks back during the fade-out.
    const qreal bottom = height() - BOTTOM_MARGIN + RISE * (1 - _toast->opacity());
    _toast->place({(width() - toastWidth) / 2, bottom - toastHeight, toastWidth, toastHeight});
}

} // namespace ui

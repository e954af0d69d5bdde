/*
 * Ties a reload wheel to the list's pull view. While the finger pulls, follow() sets the frame;
 * activate() lets the wheel play and starts the timer for refreshDue(). The wheel runs on until
 * finish() is called.
 */
#include "screens/offers/PullToRefresh.h"

#include "data/EmbeddedAssets.h"
#include "display/Stage.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace tavolin {

constexpr qreal RELOAD_FRAMES_PER_SECOND = 30;

PullToRefresh::PullToRefresh(ui::List* list)
    : QObject(list)
{
    auto wheel = std::make_unique<display::MovieClip>(
        EmbeddedAssets::getAtlas().getTextures(u"loader/reload_"_s), RELOAD_FRAMES_PER_SECOND);
    _wheel = wheel.get();
    _wheel->setExplicitSize(display::stageWidth(0.1), display::stageWidth(0.1));
    _wheel->stop();
    _pullView = list->setTopPullView(std::move(wheel));
    connect(_pullView, &ui::PullView::pulled, this, &PullToRefresh::follow);
    connect(_pullView, &ui::PullView::activated, this, &PullToRefresh::activate);
}

void PullToRefresh::follow(qreal ratio)
{
    const int frames = _wheel->frameCount();
    // A ratio of 1 is half the clip: with 12 frames it shows frame 6. The remainder wraps a longer
    // pull, so a ratio of 2 gives frame 0 instead of an index past the end.
    _wheel->setCurrentFrame(qRound(ratio * frames / 2) % frames);
    emit pulled();
}

void PullToRefresh::activate()
{
    _wheel->play();
    _timer.cancel();
    _timer = display::delayCall(this, 1s, [this] { emit refreshDue(); });
    emit activated();
}

void PullToRefresh::finish()
{
    _timer.cancel();
    _pullView->deactivate();
    _wheel->stop();
}

} // namespace tavolin

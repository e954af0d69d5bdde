/*
 * Steps an image through its frames with one delayed call at a time. Playing, stopping and changes
 * of window or visibility all go through scheduleNextFrame(), which starts or cancels that call.
 */
#include "display/MovieClip.h"

namespace display {

namespace {

bool isTransparent(const QQuickItem* item)
{
    // Opacity must be looked up through all ancestors, as an item at opacity 0 still counts as
    // visible.
    return item && (item->opacity() == 0 || isTransparent(item->parentItem()));
}

} // namespace

MovieClip::MovieClip(std::vector<Texture> frames, qreal framesPerSecond)
    : _frames(std::move(frames))
    , _frameTime(1 / framesPerSecond)
{
    setCurrentFrame(0);
}

void MovieClip::play()
{
    _playing = true;
    scheduleNextFrame();
}

void MovieClip::stop()
{
    _playing = false;
    scheduleNextFrame();
}

void MovieClip::setCurrentFrame(int frame)
{
    if (_frames.empty())
        return;
    // Wraps past the end: with 4 frames, frame 4 becomes 0.
    _currentFrame = std::max(frame, 0) % frameCount();
    setTexture(_frames[_currentFrame]);
}

void MovieClip::itemChange(ItemChange change, const ItemChangeData& data)
{
    Image::itemChange(change, data);
    if (change == ItemVisibleHasChanged || change == ItemSceneChange)
        scheduleNextFrame();
}

void MovieClip::scheduleNextFrame()
{
    if (!_playing || !window() || !isVisible())
        return _nextFrame.cancel();
    if (_nextFrame.isActive())
        return;
    _nextFrame = delayCall(this, _frameTime, [this] {
        if (!isTransparent(this))
            setCurrentFrame(_currentFrame + 1);
        scheduleNextFrame();
    });
}

} // namespace display

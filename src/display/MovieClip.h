#pragma once

#include "display/Image.h"
#include "display/TweenEngine.h"

namespace display {

/// Frames shown in a loop. It plays from the start, and draws nothing new while it is hidden or transparent.
class MovieClip : public Image {
    Q_OBJECT
public:
    MovieClip(std::vector<Texture> frames, qreal framesPerSecond);

    void play();
    void stop();
    bool isPlaying() const { return _playing; }

    int frameCount() const { return static_cast<int>(_frames.size()); }
    int currentFrame() const { return _currentFrame; }
    void setCurrentFrame(int frame);

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void scheduleNextFrame();

    std::vector<Texture> _frames;
    Seconds _frameTime;
    int _currentFrame = 0;
    bool _playing = true;
    TweenHandle _nextFrame;
};

} // namespace display

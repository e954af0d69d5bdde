/*
 * Sizes and places the animation, and switches its playing, visibility and share in the layout
 * together.
 */
#include "screens/LoadingAnimation.h"

#include "data/EmbeddedAssets.h"

using namespace Qt::StringLiterals;

namespace tavolin {

constexpr qreal FRAMES_PER_SECOND = 15;

LoadingAnimation::LoadingAnimation(qreal side)
    : MovieClip(EmbeddedAssets::getAtlas().getTextures(u"loader/loader_"_s), FRAMES_PER_SECOND)
{
    setExplicitSize(side, side);
    setLayoutData({.horizontalCenter = 0, .verticalCenter = 0});
}

LoadingAnimation* LoadingAnimation::standOnMiddleLine(display::DisplayObject& screen)
{
    auto* loader = screen.attach(std::make_unique<LoadingAnimation>());
    const QSizeF size = loader->preferredSize();
    // On a stage of 400 by 800 the default side is 100, so the top left corner is at 150, 300 and
    // the lower edge at 400.
    loader->setPosition(
        {display::stageWidth(0.5) - size.width() / 2, display::stageHeight(0.5) - size.height()});
    return loader;
}

void LoadingAnimation::showLoading()
{
    setVisible(true);
    setIncludeInLayout(true);
    play();
}

void LoadingAnimation::hideLoading()
{
    stop();
    setVisible(false);
    // If it were only invisible, it could still take up room in its layout.
    setIncludeInLayout(false);
}

} // namespace tavolin

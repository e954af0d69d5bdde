/*
 * Sends a halo out from the selected symbol shortly after a page indicator changes. The halo grows
 * from scale 0.7 to 1 while it fades, and tweenHalo returns it to its pool because the target
 * alpha is 0.
 */
#include "theme/feedback/PageIndicatorRadialAnimationManager.h"

#include "theme/feedback/Halo.h"
#include "ui/controls/ImageLoader.h"
#include "ui/controls/PageIndicator.h"

using namespace std::chrono_literals;

namespace tavolin {

namespace {

void pulse(ui::PageIndicator& indicator)
{
    indicator.validate();
    const auto* symbol = qobject_cast<ui::ImageLoader*>(indicator.selectedSymbol());
    // Symbols that show another texture get no halo.
    if (!symbol || symbol->texture() != PageIndicatorRadialAnimationManager::mSelectedSymbolTexture)
        return;

    display::Image* halo = indicator.attach(ToggleRadialEffectPool::pop(true));
    halo->setZ(1);
    halo->setScale(0.7);
    halo->setOpacity(1);
    halo->setCenter({symbol->center().x(), (indicator.height() - 1) / 2});
    tweenHalo(halo, {.scale = 1, .alpha = 0}, 1s);
}

} // namespace

void PageIndicatorRadialAnimationManager::add(ui::PageIndicator& indicator)
{
    constexpr auto ADDED = "pulses";
    // The mark on the indicator keeps a second add from connecting again, which would give two
    // halos per change.
    if (indicator.property(ADDED).toBool())
        return;
    indicator.setProperty(ADDED, true);
    QObject::connect(&indicator, &ui::PageIndicator::changed, &indicator, [&indicator] {
        display::delayCall(&indicator, 0.05s, [&indicator] { pulse(indicator); });
    });
}

} // namespace tavolin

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
    if (!symbol || symbol->texture() != PageIndicatorRadialAnimationManager::mSelectedSymbolTexture)
        return;

    display::Image* halo = indicator.attach(ToggleRadialEffectPool::pop(true));
    halo->setZ(1);
    halo->setScale(0.7);
    halo->setOpacity(1);
    halo->setCenter({symbol->center().x(), (indicator.height() - 1) / 2});
    tweenHalo(halo, {.scale = 1, .alpha = 0}, 1s);
}

/// A child of the indicator, and so the mark that it has been added.
class Pulser : public QObject {
    Q_OBJECT
public:
    explicit Pulser(ui::PageIndicator& indicator)
        : QObject(&indicator)
    {
        connect(&indicator, &ui::PageIndicator::changed, this,
                [this, &indicator] { display::delayCall(this, 0.05s, [&indicator] { pulse(indicator); }); });
    }
};

} // namespace

void PageIndicatorRadialAnimationManager::add(ui::PageIndicator& indicator)
{
    if (!indicator.findChild<Pulser*>({}, Qt::FindDirectChildrenOnly))
        new Pulser(indicator);
}

} // namespace tavolin

#include "PageIndicatorRadialAnimationManager.moc"

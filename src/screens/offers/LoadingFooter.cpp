/*
 * A bar with a text and a turning animation, built hidden and then shown or faded out by
 * `setLoading`.
 */
#include "screens/offers/LoadingFooter.h"

#include "screens/LoadingAnimation.h"
#include "theme/AppTheme.h"
#include "ui/controls/Label.h"
#include "utils/HorizontalLayoutBuilder.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace tavolin {

LoadingFooter::LoadingFooter()
    : LayoutGroup(HorizontalLayoutBuilder()
                      .setPadding(10)
                      .setGap(15)
                      .setHorizontalAlign(ui::HorizontalAlign::Center)
                      .setVerticalAlign(ui::VerticalAlign::Middle)
                      .build())
{
    addStyleName(AppTheme::EXPLORE_CATEGORY_FOOTER_TOOLBAR);
    setVisible(false);
    add<ui::Label>(u"Loading more ... "_s);
    add<LoadingAnimation>(display::stageHeight(0.05));
}

void LoadingFooter::setLoading(bool loading)
{
    // A fade still under way from the last page would otherwise go on and hide the bar while the
    // next page loads.
    _fade.cancel();
    if (loading) {
        // An earlier fade ended at opacity 0, so visibility alone would not bring the bar back.
        setOpacity(1);
        setVisible(true);
    } else {
        _fade = display::fadeTo(this, 0, {.duration = 500ms, .onComplete = [this] { setVisible(false); }});
    }
}

} // namespace tavolin

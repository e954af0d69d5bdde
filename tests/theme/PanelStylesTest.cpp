/*
 * Checks how panels, their headers and alerts lay themselves out, and saves a picture of the panel
 * styles. Panels come from addPanel(), which gives each the same size, a menu button at the left
 * of the header and one label as content, so only the kind, title and style name differ.
 */
#include "support/ThemedTest.h"
#include "theme/TavolinMobileThemeIcons.h"
#include "ui/controls/ButtonGroup.h"
#include "ui/controls/Label.h"
#include "ui/navigation/PanelScreen.h"
#include "ui/popups/Alert.h"
#include "utils/VerticalLayoutBuilder.h"

using namespace Qt::StringLiterals;
using namespace tavolin;

namespace {

class PanelStyles : public test::ThemedTest {
protected:
    template <typename Kind>
    Kind* addPanel(const QString& title, const QString& styleName = {})
    {
        auto* panel = root->add<Kind>();
        panel->addStyleName(styleName);
        panel->setExplicitSize(375, 110);
        panel->setTitle(title);
        // The button in the header is what a long title has to make room for.
        panel->setHeaderFactory([] {
            auto header = std::make_unique<ui::Header>();
            header->leftItems()
                .add<ui::Button>(u"Menu"_s, TavolinMobileThemeIcons::menuTexture)
                ->addStyleName(AppTheme::THEME_STYLE_NAME_BUTTON_HEADER_QUIET_ICON_ONLY);
            return header;
        });
        // The template keyword is needed because the type of panel depends on Kind.
        panel->template add<ui::Label>(u"Content"_s);
        return panel;
    }
};

using PanelScreenshots = PanelStyles;

TEST_F(PanelStyles, TitleIsCentredUntilItMustGiveWayToTheItems)
{
    auto* panel = addPanel<ui::PanelScreen>(u"Offer"_s);
    // 187.5 is half of the panel's width of 375.
    EXPECT_NEAR(user.centerOf(user.find("Offer")).x(), 187.5, 1);

    const QString longTitle = u"Offer "_s.repeated(30);
    panel->setTitle(longTitle);
    const QRectF title = user.boundsOf(user.find(longTitle));
    EXPECT_GT(title.left(), user.boundsOf(user.find("Menu")).right());
    EXPECT_LT(title.right(), 375);
}

TEST_F(PanelStyles, LongAlertScrollsAboveItsButtons)
{
    // QPointer turns null when the alert is deleted, which the last line relies on to see that
    // closing destroys it.
    const QPointer alert = ui::Alert::show(
        root, {.title = u"Error"_s, .message = u"word "_s.repeated(200), .buttons = {{u"Close"_s}}});
    user.settle();
    EXPECT_EQ(alert->size(), QSizeF(300, 300));
    EXPECT_GT(alert->maxScrollPosition().y(), 0);
    user.tap("Close");
    EXPECT_FALSE(alert);
}

// The suite goes by the alias, whose "Screenshots" asks for an X display; PanelStyles run alone
// stays offscreen.
TEST_F(PanelScreenshots, Panels)
{
    root->setLayout(VerticalLayoutBuilder().setGap(10).build());
    addPanel<ui::Panel>(u"Panel"_s);
    addPanel<ui::Panel>(u"Without padding"_s, AppTheme::THEME_STYLE_NAME_PANEL_WITHOUT_PADDING);
    addPanel<ui::Panel>(u"With shadow"_s, AppTheme::THEME_STYLE_NAME_HEADER_WITH_SHADOW);
    addPanel<ui::PanelScreen>(u"A screen whose title is too long to be shown whole"_s);
    auto* group = root->add<ui::ButtonGroup>();
    group->setExplicitWidth(375);
    group->addButton(u"Up"_s, {}, [] {});
    group->addButton(u"Disabled"_s, {}, [] {})->setEnabled(false);
    user.screenshot("panels");
}

} // namespace

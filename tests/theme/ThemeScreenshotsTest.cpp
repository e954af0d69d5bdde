/*
 * Lays the theme's controls out on one sheet per test, in states such as pressed, selected and
 * disabled, and saves a picture of each sheet. The fixture stacks everything in one justified
 * column, row() adds a line for controls side by side, and upDownAndDisabled() fills such a line
 * with one button in three states. A few expectations beside the pictures catch a blank sheet, a
 * text that does not scroll and a callout that leaves the stage.
 */
#include "support/ThemedTest.h"
#include "theme/TavolinMobileThemeIcons.h"
#include "ui/controls/NumericStepper.h"
#include "ui/controls/Panel.h"
#include "ui/controls/ProgressBar.h"
#include "ui/controls/ScrollText.h"
#include "ui/controls/TabBar.h"
#include "ui/media/MediaToggleButtons.h"
#include "ui/media/SeekSlider.h"
#include "ui/media/TimeLabel.h"
#include "ui/media/VolumeSlider.h"
#include "ui/popups/TextCallout.h"
#include "utils/HorizontalLayoutBuilder.h"
#include "utils/VerticalLayoutBuilder.h"

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using namespace tavolin;
using Icons = TavolinMobileThemeIcons;

namespace {

class ThemeScreenshots : public test::ThemedTest {
protected:
    ThemeScreenshots()
    {
        root->setLayout(VerticalLayoutBuilder()
                            .setGap(12)
                            .setPadding(12)
                            .setHorizontalAlign(ui::HorizontalAlign::Justify)
                            .build());
    }

    ui::LayoutGroup* row()
    {
        return root->add<ui::LayoutGroup>(
            HorizontalLayoutBuilder().setGap(12).setVerticalAlign(ui::VerticalAlign::Middle).build());
    }

    /// Goes down without a finger, so that many can be down at once.
    template <typename Kind>
    struct Held : Kind {
        using Kind::Kind;
        // The touch is made up and handed straight to the control as it initializes. No end
        // follows it, so the button stays down, and as the touch has no real position, being
        // outside the button must not release it.
        void initialize() override
        {
            this->setKeepDownOutside(true);
            this->onTouch({ui::Touch::Phase::Began, {}, {}});
        }
    };

    template <typename Kind = ui::Button>
    std::array<Kind*, 3> upDownAndDisabled(const QString& styleName, const ui::Texture& icon = {})
    {
        ui::LayoutGroup* line = row();
        // The held button is of a class derived from Kind, so all three fit one array and callers
        // can treat them alike.
        const std::array<Kind*, 3> buttons{line->add<Kind>(u"Up"_s, icon),
                                           line->add<Held<Kind>>(u"Down"_s, icon),
                                           line->add<Kind>(u"Off"_s, icon)};
        for (Kind* button : buttons)
            button->addStyleName(styleName);
        buttons.back()->setEnabled(false);
        return buttons;
    }
};

TEST_F(ThemeScreenshots, Buttons)
{
    const ui::Button* first = upDownAndDisabled({}, Icons::sendTexture).front();
    // Selecting all three shows the selected look while up, down and disabled.
    for (ui::ToggleButton* toggle : upDownAndDisabled<ui::ToggleButton>({}))
        toggle->setSelected(true);
    for (const auto name :
         {AppTheme::THEME_STYLE_NAME_BUTTON_ACCENT, ui::QUIET_BUTTON_VARIANT,
          AppTheme::THEME_STYLE_NAME_BUTTON_ACCENT_QUIET, AppTheme::THEME_STYLE_NAME_BUTTON_HEADER_QUIET,
          ui::BACK_BUTTON_VARIANT, ui::FORWARD_BUTTON_VARIANT})
        upDownAndDisabled(name);
    for (const auto name :
         {AppTheme::THEME_STYLE_NAME_BUTTON_HEADER_QUIET_ICON_ONLY, ui::CALL_TO_ACTION_BUTTON_VARIANT,
          AppTheme::THEME_STYLE_NAME_CALL_TO_ACTION_BUTTON_ACCENT})
        upDownAndDisabled(name, Icons::addTexture);

    const QImage sheet = user.settle().screenshot("controls-buttons");
    // A spot 6 in from the left edge of the first button shows its bare skin, clear of the icon
    // and the label.
    const QPointF onSkin = user.boundsOf(first).topLeft() + QPointF(6, 20);
    // The picture may have more pixels than the stage has units: at twice the width, x = 18 is
    // read at pixel 36.
    EXPECT_GT(sheet.pixelColor((onSkin * sheet.width() / stage.width()).toPoint()).red(), 150)
        << "the sheet is drawn";
}

TEST_F(ThemeScreenshots, RangesAndMedia)
{
    for (const bool enabled : {true, false}) {
        ui::LayoutGroup* line = row();
        // Disabling the line disables the controls in it. The progress bar further down is added
        // to the root, outside the line, and so needs its own call.
        line->setEnabled(enabled);
        line->add<ui::NumericStepper>()->setValue(100);
        line->add<ui::Slider>()->setValue(0.4);
        auto* upright = line->add<ui::Slider>();
        upright->setDirection(ui::Direction::Vertical);
        upright->setValue(0.7);
        line->add<ui::ProgressBar>(ui::Direction::Vertical)->setValue(0.3);
        auto* bar = root->add<ui::ProgressBar>();
        bar->setValue(0.6);
        bar->setEnabled(enabled);
    }
    for (const bool selected : {false, true}) {
        root->add<ui::SeekSlider>()->setValue(0.3);
        ui::LayoutGroup* line = row();
        line->add<ui::PlayPauseToggleButton>()->setSelected(selected);
        // 65 of 215 seconds, that is 1:05 of 3:35.
        line->add<ui::TimeLabel>()->setTime(65s, 215s);
        line->add<ui::MuteToggleButton>()->setSelected(selected);
        // Volume 0 goes with the selected mute button.
        line->add<ui::VolumeSlider>()->setValue(selected ? 0 : 0.6);
        line->add<ui::FullScreenToggleButton>()->setSelected(selected);
    }
    user.settle().screenshot("controls-ranges-and-media");
}

TEST_F(ThemeScreenshots, TabsAndLabels)
{
    const QString icons = AppTheme::THEME_STYLE_NAME_TAB_BAR_WITH_ICONS;
    const QString shadow = AppTheme::THEME_STYLE_NAME_TAB_BAR_SHADOW_BOTTOM;
    // The four bars cover each combination of the two style names, from neither to both.
    for (const QStringList& names : QList<QStringList>{{}, {shadow}, {icons}, {icons, shadow}}) {
        auto* bar = root->add<ui::TabBar>();
        for (const QString& name : names)
            bar->addStyleName(name);
        for (const QString& label : {u"Dine"_s, u"Travel"_s, u"Retail"_s})
            bar->addTab(label, names.contains(icons) ? Icons::storeTexture : ui::Texture());
        bar->setSelectedIndex(1);
    }
    // Each name serves twice, as the label's text and as its style, so the picture names the style
    // it shows.
    for (const auto name : {ui::HEADING_LABEL_VARIANT, ui::DETAIL_LABEL_VARIANT, AppTheme::DEFAULT_TEXT,
                            AppTheme::DEFAULT_TEXT_GREEN, AppTheme::DEFAULT_TEXT_GREY, AppTheme::SMALL_TEXT,
                            AppTheme::SMALL_TEXT_GREEN, AppTheme::TINY_TEXT})
        root->add<ui::Label>(name, name);
    user.settle().screenshot("controls-tabs-and-labels");
}

TEST_F(ThemeScreenshots, PanelsAndTexts)
{
    const QString text = u"Two for one on <b>main courses</b>, every day of the week. "_s;
    for (const QString& name : {QString(), QString(AppTheme::THEME_STYLE_NAME_HEADER_WITH_SHADOW)}) {
        auto* panel = root->add<ui::Panel>();
        panel->addStyleName(name);
        panel->setTitle(u"Panel"_s);
        panel->add<ui::Label>(u"Its content"_s)->setPadding(10);
    }
    auto* toolbar = root->add<ui::ScrollContainer>();
    toolbar->addStyleName(ui::TOOLBAR_SCROLL_CONTAINER_VARIANT);
    auto* origin = toolbar->add<ui::Button>(u"Toolbar"_s);
    // Repeated eight times, the text is taller than the 300 it is given, which leaves something to
    // scroll.
    auto* scrollText = root->add<ui::ScrollText>(text.repeated(8));
    scrollText->setExplicitHeight(300);
    scrollText->setScrollBarMode(ui::ScrollBarMode::Fixed);
    // Dragging 100 upwards moves the content up, so the scroll position grows.
    user.settle().drag({200, 540}, {200, 440});
    EXPECT_GT(scrollText->scrollPosition().y(), 0);

    const auto* callout = ui::TextCallout::show(text, origin);
    user.settle().screenshot("controls-panels-and-texts");
    EXPECT_TRUE(QRectF({}, stage.size()).contains(user.boundsOf(callout)));
}

} // namespace

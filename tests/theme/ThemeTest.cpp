/*
 * Checks what the application theme does to controls, labels, fonts and icon textures, and what is
 * left when it goes. The Theme tests run with a theme in place, while the ThemeLifetime tests
 * build and destroy their own, since the icon textures are static and have to be filled and
 * emptied with it. The last test reads the content atlas and needs no stage.
 */
#include "data/EmbeddedAssets.h"
#include "support/LogRecorder.h"
#include "support/ThemedTest.h"
#include "theme/FadeImageSkin.h"
#include "theme/TavolinMobileThemeIcons.h"
#include "ui/controls/GroupedListHeaderRenderer.h"
#include "ui/controls/ImageLoader.h"
#include "ui/controls/ItemRenderer.h"
#include "ui/controls/Label.h"
#include "ui/controls/PageIndicator.h"
#include "ui/controls/ToggleButton.h"
#include "ui/style/Variants.h"

#include <QFontInfo>

using namespace Qt::StringLiterals;
using namespace tavolin;
using Icons = TavolinMobileThemeIcons;

namespace {

class Theme : public test::ThemedTest {
protected:
    ui::Button* button(const QString& styleName, const ui::Texture& icon = {})
    {
        auto* made = root->add<ui::Button>(u"Go"_s, icon);
        made->addStyleName(styleName);
        user.settle();
        return made;
    }

    // Expects the background to be a FadeImageSkin. An empty result means that the skin shows
    // nothing in the control's current state.
    static ui::Texture skinOf(const ui::Control* control)
    {
        return qobject_cast<FadeImageSkin*>(control->backgroundSkin())->texture();
    }
};

TEST_F(Theme, StyleNameWithoutAFunctionTakesTheDefaultStyle)
{
    // The theme has no function for the danger style, so the button must look the same as one
    // without a style name. The quiet style does have one, and shows no texture while up.
    const ui::Button* danger = button(ui::DANGER_BUTTON_VARIANT);
    EXPECT_TRUE(skinOf(danger));
    EXPECT_EQ(skinOf(danger), skinOf(button({})));
    EXPECT_FALSE(skinOf(button(ui::QUIET_BUTTON_VARIANT)));
}

TEST_F(Theme, ButtonStylesPadScaleAndTintAroundTheIcon)
{
    struct Case {
        QString styleName;
        qreal paddingLeft;
        qreal iconScale;
        QRgb tint;
    };
    for (const Case& expected :
         {Case{{}, 10, 0.75, 0xFFFFFF}, Case{ui::QUIET_BUTTON_VARIANT, 10, 0.75, 0xEEEEEE},
          Case{AppTheme::THEME_STYLE_NAME_BUTTON_ACCENT_QUIET, 10, 0.75, 0xE54252},
          Case{AppTheme::THEME_STYLE_NAME_BUTTON_HEADER_QUIET_ICON_ONLY, 10, 1, 0xFFFFFF},
          Case{AppTheme::THEME_STYLE_NAME_CALL_TO_ACTION_BUTTON_ACCENT, 0, 1, 0x333333},
          Case{ui::BACK_BUTTON_VARIANT, 20, 0.75, 0xFFFFFF}}) {
        SCOPED_TRACE(expected.styleName.toStdString());
        const ui::Button* styled = button(expected.styleName, Icons::sendTexture);
        EXPECT_EQ(styled->padding().left(), expected.paddingLeft);
        EXPECT_EQ(styled->icon()->scale(), expected.iconScale);
        EXPECT_EQ(qobject_cast<display::Image*>(styled->icon())->color(), expected.tint);
    }
}

TEST_F(Theme, PressingAButtonWithoutASkinKeepsItsSize)
{
    const ui::Button* icon =
        button(AppTheme::THEME_STYLE_NAME_BUTTON_HEADER_QUIET_ICON_ONLY, Icons::menuTexture);
    user.press(user.centerOf(icon)).settle();
    EXPECT_TRUE(skinOf(icon));
    EXPECT_EQ(icon->size(), QSizeF(48, 48));
    user.release();
}

TEST_F(Theme, ApplicationLabelStylesHaveNoDisabledFormat)
{
    auto* plain = root->add<ui::Label>(u"Plain"_s);
    auto* tiny = root->add<ui::Label>(u"Tiny"_s, AppTheme::TINY_TEXT);
    // The labels are disabled through their parent. As their styles set no disabled format, the
    // colours expected below are the ordinary ones.
    root->setEnabled(false);
    user.settle();
    EXPECT_EQ(plain->currentTextFormat().color, 0x666666u);
    EXPECT_EQ(tiny->currentTextFormat().color, 0xEEEEEEu);
    EXPECT_EQ(tiny->currentTextFormat().size, 12);
}

TEST_F(Theme, FontNamesLeadToTheEmbeddedFaces)
{
    // QFontInfo tells which font was really found, not which was asked for, so a fallback to
    // another family would show.
    const auto face = [](const ui::TextFormat& format) { return QFontInfo(format.toFont()); };
    EXPECT_TRUE(face({.font = AppTheme::FONT_NAME}).family().startsWith(u"Quicksand"));
    EXPECT_EQ(face({.font = AppTheme::FONT_NAME, .bold = true}).styleName(), u"Bold"_s);
    EXPECT_TRUE(face({.font = AppTheme::FONT_NAME_CC}).family().startsWith(u"OCR"));
}

TEST_F(Theme, MissingIconIsReportedAndTheRestAreFilled)
{
    const test::LogRecorder log;
    // 96 pixels at a scale of 2 make a texture of 48 by 48, the size expected at the end.
    const ui::Texture sheet(QImage(96, 96, QImage::Format_ARGB32), 2);
    // The atlas describes one region only, so the home icon must come out empty with a warning
    // while the custom colour icon is still filled.
    Icons::initialize(
        {sheet, R"(<atlas><region name="Color_custom" x="0" y="0" width="96" height="96"/></atlas>)"});
    EXPECT_FALSE(Icons::homeTexture);
    EXPECT_TRUE(log.holds(u"[TavolinMobileThemeIcons - Warning] Texture for icon 'home-icon' not found."_s));
    EXPECT_EQ(Icons::colorCustomTexture.size(), QSizeF(48, 48));
}

using ThemeLifetime = test::StageTest;

TEST_F(ThemeLifetime, InstallsAgainAfterDisposalAndFindsEveryIcon)
{
    const test::LogRecorder log;
    // The textures are static, so the second round shows that a new theme fills them again after
    // the first was destroyed at the end of its round.
    for (int round = 0; round < 2; ++round) {
        const AppTheme theme;
        auto* button = root->add<ui::Button>(u"Go"_s);
        user.tap(button);
        EXPECT_TRUE(button->backgroundSkin());
        EXPECT_TRUE(Icons::homeTexture);
        EXPECT_EQ(stage.color(), QColor(0x20222A));
    }
    EXPECT_FALSE(log.holds(u"not found"_s));
    EXPECT_FALSE(Icons::homeTexture);

    const auto* bare = root->add<ui::Button>();
    user.settle();
    EXPECT_FALSE(bare->backgroundSkin());
}

TEST_F(ThemeLifetime, CompletesOnceWithEveryIconInPlace)
{
    const AppTheme theme;
    QList<bool> iconsFilled;
    // The connection is made after construction, so the signal has to come later, from the event
    // loop. The lambda records whether an icon was in place at that moment.
    QObject::connect(&theme, &AppTheme::complete, [&] { iconsFilled << bool(Icons::exitToAppTexture); });
    ASSERT_TRUE(test::waitUntil([&] { return !iconsFilled.isEmpty(); }));
    // One more round of events would deliver a second signal that is waiting, and make the list
    // longer than one.
    test::processEvents();
    EXPECT_THAT(iconsFilled, testing::ElementsAre(true));
}

TEST_F(ThemeLifetime, ControlsThatOutliveTheThemeStillMakeTheirParts)
{
    auto theme = std::make_unique<AppTheme>();
    auto* row = root->add<ui::ItemRenderer>();
    auto* header = root->add<ui::GroupedListHeaderRenderer>();
    auto* pages = root->add<ui::PageIndicator>();
    user.settle();
    // From here on the controls make their icons and page symbols with what the theme gave them
    // before it was destroyed, so nothing they kept may still refer to it.
    theme.reset();

    const ui::Texture picture(QImage(8, 8, QImage::Format_ARGB32), 1);
    row->setIconSource(picture);
    row->setAccessorySource(picture);
    header->setContent(picture);
    pages->setPageCount(3);
    user.settle();
    EXPECT_TRUE(row->icon() && row->accessory());
    EXPECT_EQ(header->findChildren<ui::ImageLoader*>().size(), 1);
    EXPECT_EQ(pages->findChildren<ui::ImageLoader*>().size(), 3);
}

TEST(ContentAtlas, GivesPicturesByKeyAndNothingForAnUnknownOne)
{
    const display::TextureAtlas& atlas = EmbeddedAssets::getAtlas();
    // Pictures are regions of one shared sheet, so a flag has the same source as the whole atlas
    // texture.
    EXPECT_EQ(atlas.getTexture(u"flags/do"_s).source(),
              EmbeddedAssets::getTexture(u"AtlasTexture"_s).source());
    EXPECT_EQ(atlas.getTexture(u"flags/do"_s).size(), QSizeF(24, 18));
    EXPECT_FALSE(atlas.getTextures(u"loader/loader_"_s).empty());
    EXPECT_FALSE(atlas.getTexture(u"flags/zz"_s));
}

} // namespace

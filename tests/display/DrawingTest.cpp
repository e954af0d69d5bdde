/*
 * Draws display objects on a stage and judges them by single pixels of the grabbed window, or by
 * the state of the items behind them. The pixel tests lay a small red and white image over a blue
 * stage, so blue means that nothing was drawn there. The later tests move time by hand or read the
 * size of the drawn text, and need no colours.
 */
#include "display/DropShadowFilter.h"
#include "display/MovieClip.h"
#include "display/Quad.h"
#include "display/TextField.h"
#include "display/TextureAtlas.h"
#include "support/StageTest.h"

#include <QPainter>

using namespace display;

namespace {

/// 12 by 12 and white, in a red frame 2 wide.
QImage framed()
{
    // Filling the middle 8 by 8 leaves 2 pixels of red on each side, as 2 + 8 + 2 = 12. The
    // painter is a temporary, so it has finished with the image before the return.
    QImage image(12, 12, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter(&image).fillRect(2, 2, 8, 8, Qt::white);
    return image;
}

class DrawingOnDisplay : public test::StageTest {
protected:
    DrawingOnDisplay() { stage.setColor(Qt::blue); }

    // Settles first, so that changes made just before the call are in the picture. The mask drops
    // the alpha byte, which lets the tests compare with plain 0xRRGGBB values.
    QRgb pixel(int x, int y)
    {
        user.settle();
        return stage.grabWindow().pixel(x, y) & 0xFFFFFF;
    }
};

TEST_F(DrawingOnDisplay, NineSlicesKeepTheirMarginsAndTakeTheTint)
{
    // The grid leaves margins of 4 that are not stretched, so the red frame stays 2 wide: columns
    // 10 and 11 on the left, 208 and 209 on the right. The tint multiplies each channel, turning
    // red 0xFF0000 into 0x800000 and white into the tint itself. Column 210 is the first one
    // outside.
    auto* image = root->add<Image>(Texture(framed()), QRectF(4, 4, 4, 4));
    image->place({10, 10, 200, 100});
    image->setColor(0x80FF00);

    EXPECT_EQ(pixel(11, 60), 0x800000u);
    EXPECT_EQ(pixel(13, 60), 0x80FF00u);
    EXPECT_EQ(pixel(208, 108), 0x800000u);
    EXPECT_EQ(pixel(210, 60), 0x0000FFu);
}

TEST_F(DrawingOnDisplay, AQuadBlendsItsCorners)
{
    // The colours run from red at the top to green at the bottom. Row 100 of 200 is halfway, so
    // about half of 255 is left of the red.
    root->add<Quad>(100, 200)->setColors({0xFF0000, 0xFF0000, 0x00FF00, 0x00FF00});
    EXPECT_NEAR(qRed(pixel(50, 100)), 127, 2);
    EXPECT_NEAR(qGreen(pixel(50, 199)), 255, 2);
}

TEST_F(DrawingOnDisplay, AMaskHoldsWhileItsImageGrows)
{
    // The region is the white middle alone, 4 wide, so at first it ends well short of row 10.
    // Enlarged 100 times it covers both points, and only the mask can keep (5, 5) blue: that point
    // is about 64 from the centre, beyond the radius of 50. A mask that grew with its image would
    // let it through.
    auto* image = root->add<Image>(Texture(framed()).region({4, 4, 4, 4}));
    image->setCenter({50, 50});
    image->setMask(root->add(Mask::circle(50)));
    EXPECT_EQ(pixel(50, 10), 0x0000FFu);

    image->setScale(100);
    EXPECT_EQ(pixel(50, 10), 0xFFFFFFu);
    EXPECT_EQ(pixel(5, 5), 0x0000FFu);
}

TEST_F(DrawingOnDisplay, AShadowFallsBelowItsImages)
{
    root->add<Image>(Texture(framed()));
    auto* shadow = root->attach(std::make_unique<DropShadowFilter>());
    EXPECT_EQ(pixel(6, 13), 0x0000FFu);

    // The image ends at row 11, and a shadow moved down by 4 reaches row 13. It lets 0.6 of the
    // blue through, about 153. The pixel inside the image stays white because the shadow lies
    // behind it.
    shadow->setDistance(4);
    EXPECT_NEAR(qBlue(pixel(6, 13)), 255 * 0.6, 4);
    EXPECT_EQ(pixel(6, 6), 0xFFFFFFu);
}

TEST(SheetOnDisplay, IsUploadedOnceForEachGpuContext)
{
    int restores = 0;
    // Counts how often the pixels are asked for again. With a scale of 2, the region of 4 by 4
    // pixels measures 2 by 2.
    const auto source = std::make_shared<TextureSource>(QSize(12, 12), [&] { return ++restores, framed(); });
    const TextureAtlas atlas(Texture(source, 2),
                             R"(<atlas><region name="white" x="4" y="4" width="4" height="4"/></atlas>)");
    EXPECT_EQ(atlas.getTexture(u"white"_s).size(), QSizeF(2, 2));

    for (const int context : {1, 2}) {
        Stage stage;
        stage.setColor(Qt::blue);
        test::Driver user(stage);
        // The second round uses the same sheet after its first image was deleted. The count must
        // not rise, so the upload has to outlive the image and last as long as its stage.
        for (int use = 0; use < 2; ++use) {
            auto* image = stage.add(std::make_unique<Image>(atlas.getTexture(u"white"_s)));
            EXPECT_EQ(stage.grabWindow().pixelColor(25, 25), Qt::white);
            delete image;
            EXPECT_EQ(stage.grabWindow().pixelColor(25, 25), Qt::blue);
        }
        EXPECT_EQ(restores, context);
    }
}

using Drawing = test::StageTest;

TEST_F(Drawing, AMovieClipStandsStillWhileItCannotBeSeen)
{
    // At 10 frames a second, 0.35s ends in the middle of frame 3, clear of rounding at a frame's
    // edge. The two hidden seconds would add 20 frames if they counted. The last 0.1s makes 0.45s
    // of visible time, which is frame 4.
    auto* clip = root->add<MovieClip>(std::vector(100, Texture(framed())), 10);
    user.advance(0.35s);
    EXPECT_EQ(clip->currentFrame(), 3);

    root->setOpacity(0);
    user.advance(1s);
    root->setOpacity(1);
    root->setVisible(false);
    user.advance(1s);
    EXPECT_EQ(clip->currentFrame(), 3);

    root->setVisible(true);
    user.advance(0.1s);
    EXPECT_EQ(clip->currentFrame(), 4);
}

TEST_F(Drawing, TextStaysInsideItsField)
{
    const QString longLine = u"a rather long line "_s.repeated(40);
    for (const QString& text :
         {longLine, QString(longLine + u"\nsecond"_s), u"مرحبا بالعالم "_s.repeated(40)}) {
        for (const bool wordWrap : {false, true}) {
            auto* field = root->add<TextField>();
            field->setText(text);
            field->setWordWrap(wordWrap);
            field->place({0, 0, 120, 50});
            user.settle();
            // The first child is the item that draws the text, and its content size tells what is
            // really painted, whatever size the field claims.
            const QQuickItem* drawn = field->childItems().first();
            EXPECT_LE(drawn->property("contentWidth").toReal(), 120);
            EXPECT_LE(drawn->property("contentHeight").toReal(), 50);
        }
    }
}

TEST_F(Drawing, MarkupIsShownAsItIs)
{
    auto* field = root->add<TextField>();
    field->setText(u"<b>bold</b>"_s);
    user.settle();
    // Read as markup, the text would shrink from eleven characters to four and no longer fill a
    // field measured for all of them.
    EXPECT_NEAR(field->childItems().first()->property("contentWidth").toReal(), field->width(), 2);
}

} // namespace

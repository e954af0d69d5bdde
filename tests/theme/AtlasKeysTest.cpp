// A key that a sheet lacks gives an empty picture and no complaint, so the keys are gathered from the
// sources.

#include "data/EmbeddedAssets.h"
#include "support/Printers.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QResource>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// What the pattern's group captures anywhere in the sources.
QStringList keysInSources(const QString& pattern)
{
    const QRegularExpression expression(pattern);
    QStringList keys;
    QDirIterator sources(QStringLiteral(SOURCES), {u"*.cpp"_s, u"*.h"_s}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        QFile file(sources.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QRegularExpressionMatch& match : expression.globalMatch(QString::fromUtf8(file.readAll())))
            keys << match.captured(1);
    }
    return keys;
}

TEST(AtlasKeys, TheThemeSheetHasEveryTextureOfTheTheme)
{
    const display::TextureAtlas atlas(
        display::Texture::fromPng(QResource(u":/atlas/theme.png"_s).uncompressedData()),
        QResource(u":/atlas/theme.xml"_s).uncompressedData());
    // Matches table entries that pair the address of a variable ending in Texture or Icon with a
    // name, such as {&Icons::homeTexture, "home-icon"}, and captures the name.
    const QStringList keys = keysInSources(uR"re(\{&[\w:]+(?:Texture|Icon),\s+"([^"]+)"\})re"_s);
    // Without known keys in the list, a pattern that no longer matches the sources would leave the
    // loop empty and the test green.
    ASSERT_TRUE(keys.contains(u"button-primary-up") && keys.contains(u"notification-badge"));
    for (const QString& key : keys)
        EXPECT_TRUE(atlas.getTexture(key)) << key.toStdString();
}

TEST(AtlasKeys, TheContentSheetHasEveryPictureAndAnimationOfTheScreens)
{
    const display::TextureAtlas& atlas = tavolin::EmbeddedAssets::getAtlas();
    // A string literal that starts with one of the three folders counts as a key, wherever in the
    // sources it is written.
    const QStringList keys = keysInSources(uR"re("((?:tvl|cards|loader)/[^"]+)")re"_s);
    ASSERT_TRUE(keys.contains(u"tvl/logo") && keys.contains(u"loader/reload_"));
    for (const QString& key : keys) {
        // A key that ends in an underscore is the common beginning of an animation's frame names:
        // loader/reload_ needs at least one frame, tvl/logo exactly that picture.
        const bool isAnimation = key.endsWith(u'_');
        EXPECT_TRUE(isAnimation ? !atlas.getTextures(key).empty() : bool(atlas.getTexture(key)))
            << key.toStdString();
    }
}

} // namespace

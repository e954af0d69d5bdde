/*
 * Loads the texture atlas from the program's resources and sets up the base theme and the icons
 * from it, all during construction. Completion is signalled through the event loop, and so after
 * the constructor has returned.
 */
#include "theme/TavolinMobileThemeWithIcons.h"

#include "theme/TavolinMobileThemeIcons.h"

#include <QResource>

namespace tavolin {

namespace {

constexpr QLatin1StringView ATLAS_BITMAP{":/atlas/theme.png"};
constexpr QLatin1StringView ATLAS_XML{":/atlas/theme.xml"};
constexpr qreal PIXELS_PER_POINT = 2;

} // namespace

TavolinMobileThemeWithIcons::TavolinMobileThemeWithIcons()
{
    initialize();
}

TavolinMobileThemeWithIcons::~TavolinMobileThemeWithIcons()
{
    // The icons are static, not part of this object, so they have to be cleared by hand.
    TavolinMobileThemeIcons::clear();
}

void TavolinMobileThemeWithIcons::initialize()
{
    // The atlas must come first, because initializeTextures() dereferences mAtlas.
    initializeTextureAtlas();
    BaseTavolinMobileTheme::initialize();
    // Later, so that whoever made the theme can hear it.
    QMetaObject::invokeMethod(this, &TavolinMobileThemeWithIcons::complete, Qt::QueuedConnection);
}

void TavolinMobileThemeWithIcons::initializeTextures()
{
    BaseTavolinMobileTheme::initializeTextures();
    TavolinMobileThemeIcons::initialize(*mAtlas);
}

void TavolinMobileThemeWithIcons::initializeTextureAtlas()
{
    const auto sheet = ui::Texture::fromPng(QResource(ATLAS_BITMAP).uncompressedData(), PIXELS_PER_POINT);
    mAtlas.emplace(sheet, QResource(ATLAS_XML).uncompressedData());
}

} // namespace tavolin

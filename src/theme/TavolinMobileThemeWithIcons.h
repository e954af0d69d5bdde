#pragma once

#include "theme/BaseTavolinMobileTheme.h"

namespace tavolin {

/// The theme with its art: builds the atlas from the packaged sprite sheet and fills the icon registry.
class TavolinMobileThemeWithIcons : public BaseTavolinMobileTheme {
public:
    TavolinMobileThemeWithIcons();
    ~TavolinMobileThemeWithIcons() override;

protected:
    /// For a subclass, which calls `initialize` itself: its overrides do not exist until it is constructed.
    struct InitializeLater { };
    explicit TavolinMobileThemeWithIcons(InitializeLater) { }

    void initialize() final;
    void initializeTextures() override;

private:
    static void initializeTextureAtlas();
};

} // namespace tavolin

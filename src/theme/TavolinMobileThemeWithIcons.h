#pragma once

#include "theme/BaseTavolinMobileTheme.h"

#include <QObject>

namespace tavolin {

/// The theme with its art: builds the atlas from the packaged sprite sheet and fills the icon registry.
class TavolinMobileThemeWithIcons : public QObject, public BaseTavolinMobileTheme {
    Q_OBJECT
public:
    TavolinMobileThemeWithIcons();
    ~TavolinMobileThemeWithIcons() override;

signals:
    /// Once, on the turn after construction. The theme is whole before that: nothing needs to wait for it.
    void complete();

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

#pragma once

#include "display/Stage.h"
#include "ui/Types.h"

namespace ui {

/// Shows objects above the screens. Nothing beneath a pop-up takes touches or the back key.
class PopUpManager {
public:
    using OverlayFactory = std::function<std::unique_ptr<DisplayObject>()>;

    /// Where the pop-up goes, given the stage's size. The result is cut and moved to lie within the stage.
    using Placement = std::function<QRectF(DisplayObject& popUp, QSizeF stage)>;

    enum class Backdrop { Dimmed, Clear };

    struct Options {
        Backdrop backdrop; ///< Dimmed unless it is given.
        Placement
            placement; ///< Centred at its preferred size when empty. Asked again when that size changes.
        std::function<void()> onDismiss; ///< For a tap outside and the back key; without it they do nothing.
    };

    /// What dims the stage behind a pop-up.
    static void setOverlayFactory(OverlayFactory factory);

    /// The pop-up stays until it is disposed of or `owner` is destroyed.
    template <typename T>
    static T* addPopUp(QObject* owner, std::unique_ptr<T> popUp, Options options = {})
    {
        T* shown = popUp.get();
        show(owner, std::move(popUp), std::move(options));
        return shown;
    }

    /// From the bottom up.
    static std::vector<DisplayObject*> popUps();

private:
    static void show(QObject* owner, std::unique_ptr<DisplayObject> popUp, Options options);
};

} // namespace ui

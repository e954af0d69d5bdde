#pragma once

#include "data/MyCardListItem.h"
#include "ui/controls/ItemRenderer.h"

namespace tavolin {

/// A saved card as a card face: its own art if it has any, else chip, names and network on its colour.
class MyCardRenderer : public ui::ItemRenderer {
    Q_OBJECT
public:
    MyCardRenderer();

    void commitData(const MyCardListItem& item);

    /// Dark on a light card, white on a dark one.
    static QRgb getFontColor(QRgb cardColor);

private:
    void showArt(const QString& address);
    void showFace(const MyCardListItem& item);

    /// The present background if it is of that class, else a new one.
    template <typename Skin, typename... Arguments>
    Skin& skin(Arguments... arguments);
};

} // namespace tavolin

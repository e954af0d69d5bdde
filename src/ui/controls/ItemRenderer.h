#pragma once

#include "ui/controls/ImageLoader.h"
#include "ui/controls/ToggleButton.h"
#include "ui/lists/ListRow.h"

namespace ui {

/// The default row of a list: a label with an icon, and beside them an accessory, which may take touches
/// of its own.
class ItemRenderer : public ToggleButton, public ListRow {
    Q_OBJECT
public:
    using LoaderFactory = std::function<std::unique_ptr<ImageLoader>()>;

    Control& control() override { return *this; }
    void setSelected(bool selected) override { ToggleButton::setSelected(selected); }

    /// Disables the row as `setEnabled` would, but leaves its accessory to take taps.
    void setItemEnabled(bool enabled);

    /// A texture, or an address to load, shown by a loader from the factory. An empty one is no icon.
    void setIconSource(const ImageSource& source);
    void setIconLabel(const QString& text);
    void setIconLoaderFactory(LoaderFactory factory) { _iconLoaderFactory.set(std::move(factory)); }
    void setIconLabelFormat(const TextFormat& format) { _iconLabelFormat.set(format); }

    /// Without it the item's icon source and icon label are not shown.
    void setItemHasIcon(bool hasIcon) { _itemHasIcon.set(hasIcon); }

    DisplayObject* accessory() const { return *_accessory; }
    void setAccessory(std::unique_ptr<DisplayObject> accessory);
    void setAccessorySource(const ImageSource& source);
    void setAccessoryLabel(const QString& text);
    void setAccessoryLoaderFactory(LoaderFactory factory) { _accessoryLoaderFactory.set(std::move(factory)); }
    void setAccessoryLabelFormat(const TextFormat& format) { _accessoryLabelFormat.set(format); }

    /// Left or Right. An UNBOUNDED gap pushes the accessory to the edge, at least the minimum gap away.
    void setAccessoryPosition(Side side) { change(_accessoryPosition, side); }
    void setAccessoryGap(qreal gap) { change(_accessoryGap, gap); }
    void setMinAccessoryGap(qreal gap) { change(_minAccessoryGap, gap); }

protected:
    /// The list decides what is selected.
    void toggle() override { }
    void trigger() override;

    QSizeF measureContent(Length width) override;
    void layoutContent(const QRectF& area) override;
    State deriveState() const override;

private:
    QSizeF accessorySize() const;
    qreal accessoryRoom() const;

    Styled<DisplayObject*> _accessory;
    Styled<Side> _accessoryPosition{Side::Right};
    Styled<qreal> _accessoryGap{UNBOUNDED};
    Styled<qreal> _minAccessoryGap;
    Styled<LoaderFactory> _iconLoaderFactory;
    Styled<LoaderFactory> _accessoryLoaderFactory;
    Styled<TextFormat> _iconLabelFormat;
    Styled<TextFormat> _accessoryLabelFormat;
    Styled<bool> _itemHasIcon{true};
    bool _itemEnabled = true;
};

} // namespace ui

/*
 * Fills a list row's icon and accessory, and gives the accessory room beside the button's own
 * label and icon. Sources and texts pass through `showSource` or `showText`, which update the part
 * in place or install another. Measuring and layout share `accessoryRoom`, so the width taken from
 * the button's content matches the strip left for the accessory. A disabled item ignores taps
 * without the control itself being disabled.
 */
#include "ui/controls/ItemRenderer.h"

#include "ui/controls/Label.h"

namespace ui {

namespace {

using Install = std::function<void(std::unique_ptr<DisplayObject>)>;

// Both keep the part that is there if it will do, so that recycling a row makes nothing.

void showSource(DisplayObject* part, const ImageSource& source, const ItemRenderer::LoaderFactory& factory,
                const Install& install)
{
    // Sources are equal only if they hold the same alternative, so an empty texture and an empty
    // address need a test each.
    if (source == ImageSource(Texture()) || source == ImageSource(QString()))
        return install(nullptr);
    if (auto* present = qobject_cast<ImageLoader*>(part))
        return present->setSource(source);
    auto loader = factory ? factory() : std::make_unique<ImageLoader>();
    loader->setSource(source);
    install(std::move(loader));
}

void showText(DisplayObject* part, const QString& text, const TextFormat& format, const Install& install)
{
    if (text.isEmpty())
        return install(nullptr);
    // A label already there keeps its own format; `format` reaches new labels alone.
    if (auto* present = qobject_cast<Label*>(part))
        return present->setText(text);
    auto label = std::make_unique<Label>(text);
    label->setTextFormat(format);
    install(std::move(label));
}

} // namespace

void ItemRenderer::setItemEnabled(bool enabled)
{
    _itemEnabled = enabled;
    refreshState();
}

void ItemRenderer::setIconSource(const ImageSource& source)
{
    ensureInitialized();
    if (*_itemHasIcon)
        showSource(icon(), source, *_iconLoaderFactory, [this](auto part) { setIcon(std::move(part)); });
}

void ItemRenderer::setIconLabel(const QString& text)
{
    ensureInitialized();
    if (*_itemHasIcon)
        showText(icon(), text, *_iconLabelFormat, [this](auto part) { setIcon(std::move(part)); });
}

void ItemRenderer::setAccessory(std::unique_ptr<DisplayObject> accessory)
{
    replacePart(_accessory, std::move(accessory));
}

void ItemRenderer::setAccessorySource(const ImageSource& source)
{
    ensureInitialized();
    showSource(*_accessory, source, *_accessoryLoaderFactory,
               [this](auto part) { setAccessory(std::move(part)); });
}

void ItemRenderer::setAccessoryLabel(const QString& text)
{
    ensureInitialized();
    showText(*_accessory, text, *_accessoryLabelFormat, [this](auto part) { setAccessory(std::move(part)); });
}

void ItemRenderer::trigger()
{
    // Returning here also withholds `reportTap`, so the list hears nothing of a tap on a disabled
    // item.
    if (!_itemEnabled)
        return;
    ToggleButton::trigger();
    reportTap();
}

QSizeF ItemRenderer::measureContent(Length width)
{
    // With a width of 300, an accessory of 40 and a gap of 10, the button's content gets 250 and
    // the 50 is added back below.
    const qreal room = accessoryRoom();
    const QSizeF main =
        ToggleButton::measureContent(width ? Length(std::max<qreal>(*width - room, 0)) : width);
    return {main.width() + room, std::max(main.height(), accessorySize().height())};
}

void ItemRenderer::layoutContent(const QRectF& area)
{
    if (!*_accessory)
        return ToggleButton::layoutContent(area);
    const qreal room = accessoryRoom();
    QRectF used = area;
    if (*_accessoryGap != UNBOUNDED) {
        // A fixed gap keeps the accessory next to the content, so the row shrinks to its natural
        // width and moves as one block. Content of 120 and room of 50 in an area of 300 use 170
        // and leave 130 for the alignment.
        used.setWidth(std::min(ToggleButton::measureContent({}).width() + room, area.width()));
        used.translate(alignedOffset(horizontalAlign(), area.width() - used.width()), 0);
    }
    const bool leads = *_accessoryPosition == Side::Left;
    ToggleButton::layoutContent(leads ? used.adjusted(room, 0, 0, 0) : used.adjusted(0, 0, -room, 0));
    const QSizeF size = accessorySize();
    const qreal left = leads ? used.left() : used.right() - size.width();
    (*_accessory)->place({{left, area.center().y() - size.height() / 2}, size});
}

State ItemRenderer::deriveState() const
{
    if (_itemEnabled)
        return ToggleButton::deriveState();
    return isSelected() ? State::DisabledAndSelected : State::Disabled;
}

QSizeF ItemRenderer::accessorySize() const
{
    return *_accessory ? (*_accessory)->preferredSize() : QSizeF(0, 0);
}

qreal ItemRenderer::accessoryRoom() const
{
    if (!*_accessory)
        return 0;
    return accessorySize().width() + (*_accessoryGap == UNBOUNDED ? *_minAccessoryGap : *_accessoryGap);
}

} // namespace ui

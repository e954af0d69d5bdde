/*
 * Joins a text control and a list row in one object, so the row's control is the object itself.
 * Content and styles are stored here and reach the label or the loader at the next commit.
 */
#pragma once

#include "ui/controls/ItemRenderer.h"
#include "ui/controls/Label.h"

namespace ui {

/// The header or the footer of a group: a text or a picture, which takes no touches.
class GroupedListHeaderRenderer : public TextControl, public ListRow {
    Q_OBJECT
public:
    using Content = std::variant<QString, Texture>;

    GroupedListHeaderRenderer();

    Control& control() override { return *this; }
    void setSelected(bool /*selected*/) override { }

    void setContent(const Content& content) { change(_content, content); }
    void setHorizontalAlign(HorizontalAlign align) { change(_horizontalAlign, align); }
    // The factory is called once, when the first picture is committed; setting it later does not
    // replace the loader.
    void setContentLoaderFactory(ItemRenderer::LoaderFactory factory)
    {
        _loaderFactory.set(std::move(factory));
    }
    void setCustomContentLabelStyleName(const QString& name) { _label->addStyleName(name); }

protected:
    void commit() override;
    QSizeF measureContent(Length width) override;
    void layoutContent(const QRectF& area) override;

private:
    DisplayObject& shownPart() const;

    // Starts as an empty text, since QString is the first alternative.
    Content _content;
    Label* _label;
    // Null until the first picture is committed.
    ImageLoader* _loader = nullptr;
    Styled<HorizontalAlign> _horizontalAlign{HorizontalAlign::Center};
    Styled<ItemRenderer::LoaderFactory> _loaderFactory;
};

} // namespace ui

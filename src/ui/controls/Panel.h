#pragma once

#include "ui/controls/Header.h"
#include "ui/controls/ScrollContainer.h"
#include "ui/style/Variants.h"

namespace ui {

/// A scroll container between a header and an optional footer, which stand still and lie outside its padding.
class Panel : public ScrollContainer {
    Q_OBJECT
public:
    using HeaderFactory = std::function<std::unique_ptr<Header>()>;

    const QString& title() const { return _title; }
    void setTitle(const QString& title) { change(_title, title); }

    /// Null until the panel is first measured, so that its own set-up and the theme can choose factory and
    /// style.
    Header* header() const { return _header; }
    void setHeaderFactory(HeaderFactory factory) { _headerFactory = std::move(factory); }
    void setCustomHeaderStyleName(const QString& name) { _headerStyleName.set(name); }

    template <typename T>
    T* setFooter(std::unique_ptr<T> footer)
    {
        T* added = footer.get();
        replacePart(_footer, std::move(footer));
        return added;
    }

protected:
    virtual QString defaultHeaderStyleName() const { return PANEL_HEADER_VARIANT; }

    void commit() override;
    QSizeF measureContent(Length width) override;
    void layoutContent(const QRectF& area) override;

private:
    QString _title;
    Header* _header = nullptr;
    HeaderFactory _headerFactory;
    Styled<std::optional<QString>> _headerStyleName;
    Styled<DisplayObject*> _footer;
};

} // namespace ui

#pragma once

#include "ui/controls/Container.h"
#include "ui/controls/Control.h"

namespace ui {

/// Items placed by a layout. To take an item out, dispose of it.
class LayoutGroup : public Control, public Container {
    Q_OBJECT
public:
    explicit LayoutGroup(std::shared_ptr<Layout> layout = {});

    void setLayout(std::shared_ptr<Layout> layout) override;

    /// The items that take part in the layout.
    std::vector<DisplayObject*> items() const;

protected:
    const Layout* currentLayout() const { return _layout->get(); }

    void addItem(std::unique_ptr<DisplayObject> item) override;
    QSizeF measureContent(Length width) override;
    void layoutContent(const QRectF& area) override;

private:
    Styled<std::shared_ptr<Layout>> _layout;
    std::vector<QPointer<DisplayObject>> _items;
};

} // namespace ui

#pragma once

#include "ui/controls/LayoutGroup.h"
#include "ui/controls/Scroller.h"

namespace ui {

/// Items placed by a layout, which scroll when they do not fit. They get at least the viewport to lie in.
class ScrollContainer : public Scroller, public Container {
    Q_OBJECT
public:
    ScrollContainer();

    void setLayout(std::shared_ptr<Layout> layout) override { _body->setLayout(std::move(layout)); }

protected:
    void addItem(std::unique_ptr<DisplayObject> item) override { _body->add(std::move(item)); }
    QSizeF measureContent(Length width) override;
    QSizeF layoutViewport(QSizeF viewport) override;

private:
    LayoutGroup* _body;
};

} // namespace ui

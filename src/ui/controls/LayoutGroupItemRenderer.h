#pragma once

#include "ui/controls/LayoutGroup.h"
#include "ui/lists/ListRow.h"

namespace ui {

/// The base of rows that lay out parts of their own. The whole rectangle takes the tap, but for parts that
/// take touches themselves.
class LayoutGroupItemRenderer : public LayoutGroup, public ListRow {
    Q_OBJECT
public:
    explicit LayoutGroupItemRenderer(std::shared_ptr<Layout> layout = {});

    Control& control() override { return *this; }
    void setSelected(bool selected) override;

protected:
    State deriveState() const override;
    void onTouch(const Touch& touch) override;

private:
    bool _selected = false;
};

} // namespace ui

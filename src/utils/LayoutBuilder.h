/*
 * Lets a layout be set up in one chain of calls that ends in build(). Each setter goes through
 * set(), which copies the layout's options, changes one field and hands the whole set back.
 */
#pragma once

#include "ui/layouts/LinearLayout.h"

#include <memory>

namespace tavolin {

/// The setters that the row and the column builder share. Each writes straight into the one layout.
template <typename Builder, typename Layout>
class LayoutBuilder {
public:
    Builder& setGap(qreal gap) { return set(&Options::gap, gap); }
    Builder& setFirstGap(qreal gap) { return set(&Options::firstGap, gap); }
    Builder& setLastGap(qreal gap) { return set(&Options::lastGap, gap); }
    // Adding a number to empty margins puts it on all four sides.
    Builder& setPadding(qreal padding) { return set(&Options::padding, QMarginsF() + padding); }
    Builder& setHorizontalAlign(ui::HorizontalAlign align) { return set(&Options::horizontalAlign, align); }
    Builder& setVerticalAlign(ui::VerticalAlign align) { return set(&Options::verticalAlign, align); }

    // Hands out the layout itself and not a copy, so a setter called later still changes it.
    std::shared_ptr<Layout> build() const { return _layout; }

protected:
    using Options = ui::LinearLayout::Options;

    // T is deduced from the member pointer alone; the value then converts to the type of that
    // field.
    template <typename T>
    Builder& set(T Options::*option, std::type_identity_t<T> value)
    {
        Options options = _layout->options();
        options.*option = value;
        _layout->setOptions(options);
        return static_cast<Builder&>(*this);
    }

private:
    std::shared_ptr<Layout> _layout = std::make_shared<Layout>();
};

} // namespace tavolin

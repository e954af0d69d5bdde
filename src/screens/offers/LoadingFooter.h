#pragma once

#include "display/TweenEngine.h"
#include "ui/controls/LayoutGroup.h"

namespace tavolin {

/// The bar that lies over the end of a list while its next page is on its way.
class LoadingFooter : public ui::LayoutGroup {
    Q_OBJECT
public:
    LoadingFooter();

    /// It appears at once, and fades away.
    void setLoading(bool loading);

private:
    display::TweenHandle _fade;
};

} // namespace tavolin

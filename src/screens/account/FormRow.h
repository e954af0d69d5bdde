#pragma once

#include "screens/FormParts.h"
#include "ui/controls/LayoutGroup.h"
#include "ui/controls/TextInput.h"

namespace tavolin {

/// One row of a form: a caption over whatever is added, which is stretched to the row's width.
class FormRow : public ui::LayoutGroup {
    Q_OBJECT
public:
    /// As a fraction of the stage's width.
    static constexpr qreal USUAL_WIDTH = 0.9;

    explicit FormRow(const QString& name, qreal width = USUAL_WIDTH, Colon colon = Colon::With);

    ui::TextInput* addInput(ui::Keyboard keyboard, const QString& text = {});
    /// For controls that stand side by side.
    ui::LayoutGroup* addLine();
};

} // namespace tavolin

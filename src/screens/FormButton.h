#pragma once

#include "ui/controls/Button.h"

namespace tavolin {

/// A button of a form: its icon, if it has one, follows its label, and a tap runs the action.
class FormButton : public ui::Button {
    Q_OBJECT
public:
    struct Options {
        ui::Texture icon;
        ui::Length width; ///< As a fraction of the stage's width.
        QString styleName;
    };

    FormButton(const QString& label, const Options& options, std::function<void()> action);
    FormButton(const QString& label, std::function<void()> action);
};

} // namespace tavolin

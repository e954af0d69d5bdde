/*
 * Sets up a button from its options and runs the action on each tap.
 */
#include "screens/FormButton.h"

#include "display/Stage.h"

using display::stageWidth;

namespace tavolin {

FormButton::FormButton(const QString& label, const Options& options, std::function<void()> action)
    : Button(label, options.icon)
{
    setIconPosition(ui::Side::Right);
    // Without a width or a style name, the button keeps what it has by default.
    if (options.width)
        setExplicitWidth(stageWidth(*options.width));
    if (!options.styleName.isEmpty())
        addStyleName(options.styleName);
    connect(this, &Button::triggered, this, std::move(action));
}

FormButton::FormButton(const QString& label, std::function<void()> action)
    : FormButton(label, Options(), std::move(action))
{
}

} // namespace tavolin

/*
 * Gives a callout a wrapping label and caps its width at that of the stage.
 */
#include "ui/popups/TextCallout.h"

#include "display/Stage.h"

namespace ui {

TextCallout* TextCallout::show(const QString& text, DisplayObject* origin)
{
    auto callout = std::make_unique<TextCallout>(text);
    // Set before `popUp`, so that the first placement already measures the wrapped text.
    callout->setMaxWidth(display::stageWidth());
    return static_cast<TextCallout*>(popUp(std::move(callout), origin));
}

TextCallout::TextCallout(const QString& text)
    : Callout(std::make_unique<Label>(text))
{
    label()->setWordWrap(true);
}

} // namespace ui

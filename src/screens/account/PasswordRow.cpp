/*
 * Places a masked input and an eye button in one anchored group below the caption, with the button
 * over the input's right end. Pressing it flips the mask, and the icon is chosen from the input's
 * own state, so there is no separate flag to keep in step.
 */
#include "screens/account/PasswordRow.h"

#include "display/Stage.h"
#include "screens/IconButtons.h"
#include "theme/TavolinMobileThemeIcons.h"
#include "ui/layouts/AnchorLayout.h"

using namespace Qt::StringLiterals;
using display::stageWidth;

namespace tavolin {

using Icons = TavolinMobileThemeIcons;

PasswordRow::PasswordRow(const QString& name, Colon colon)
    : FormRow(name, USUAL_WIDTH, colon)
{
    const qreal eyeWidth = stageWidth(0.15);
    auto* field = add<ui::LayoutGroup>(std::make_shared<ui::AnchorLayout>());

    _input = field->add<ui::TextInput>();
    _input->setMasked(true);
    // Reserves the button's width, so that the text does not run beneath it.
    _input->setPaddingRight(eyeWidth);
    _input->setLayoutData({.right = 0, .left = 0});
    field->setExplicitHeight(_input->preferredSize().height());

    _showPasswordIcon = field->add(
        makeIconButton({u"Show "_s + name, Icons::visibilityOffTexture, [this] { showPassword_Handler(); }}));
    _showPasswordIcon->setExplicitWidth(eyeWidth);
    // With no minimum height or padding of its own, the button can shrink to the input's height.
    _showPasswordIcon->setMinHeight(0);
    _showPasswordIcon->setPadding(0);
    _showPasswordIcon->setLayoutData({.top = 0, .right = 0, .bottom = 0});
}

void PasswordRow::showPassword_Handler()
{
    _input->setMasked(!_input->isMasked());
    _showPasswordIcon->setIcon(_input->isMasked() ? Icons::visibilityOffTexture : Icons::visibilityTexture);
}

} // namespace tavolin

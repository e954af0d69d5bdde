/*
 * Lays out an icon, a text field and a clear button, and reports each change of the text. Typing,
 * setText() and clear() all come together in the input's changed signal, which first adjusts the
 * bar and then passes the text on to listeners.
 */
#include "screens/offers/SearchBar.h"

#include "display/Image.h"
#include "display/Stage.h"
#include "theme/BaseTavolinMobileTheme.h"
#include "theme/TavolinMobileThemeIcons.h"
#include "ui/layouts/AnchorLayout.h"

using namespace Qt::StringLiterals;
using display::stageWidth;

namespace tavolin {

SearchBar::SearchBar()
    : LayoutGroup(std::make_shared<ui::AnchorLayout>())
{
    setExplicitSize(stageWidth(), display::stageHeight(0.1));
    addIcon();
    addInput();
    addClearButton();
    // This sets the first width and hides the button of the empty field. It touches both the input
    // and the button, so it must come after both are made.
    followText();
}

void SearchBar::addIcon()
{
    auto* icon = add<display::Image>(TavolinMobileThemeIcons::searchTexture);
    icon->setExplicitSize(stageWidth(0.09), stageWidth(0.09));
    icon->setLayoutData({.left = stageWidth(0.01), .verticalCenter = 0});
}

void SearchBar::addInput()
{
    _input = add<ui::TextInput>(u"Search"_s);
    _input->setExplicitHeight(35);
    _input->setPaddingTop(0);
    _input->setPaddingBottom(5);
    _input->setLayoutData({.left = stageWidth(0.1), .verticalCenter = 0});
    connect(_input, &ui::TextInput::changed, this, [this] {
        followText();
        emit changed(_input->text());
    });
}

void SearchBar::addClearButton()
{
    _clearButton = add<ui::Button>(u"Clear"_s, TavolinMobileThemeIcons::clearTexture);
    _clearButton->addStyleName(BaseTavolinMobileTheme::THEME_STYLE_NAME_BUTTON_ACCENT_QUIET);
    _clearButton->setHasLabel(false);
    _clearButton->setIconPosition(ui::Side::Top);
    _clearButton->setExplicitWidth(stageWidth(0.15));
    _clearButton->setLayoutData({.right = 0, .verticalCenter = -1});
    connect(_clearButton, &ui::Button::triggered, this, &SearchBar::clear);
}

void SearchBar::followText()
{
    const bool hasText = !_input->text().isEmpty();
    _clearButton->setVisible(hasText);
    // The field starts at 0.1 of the stage's width. Empty, it reaches to 0.975; with a text it
    // ends at 0.85, just where the clear button, 0.15 wide at the right edge, begins.
    _input->setExplicitWidth(stageWidth(hasText ? 0.75 : 0.875));
}

} // namespace tavolin
